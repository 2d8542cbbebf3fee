#include "outside/analytics/AnalyticsClient.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace outside {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    nlohmann::ordered_json outer = nlohmann::ordered_json::object();
    for (auto& [k, inner] : std::get<AnalyticsNestedMap>(v)) {
        nlohmann::ordered_json m = nlohmann::ordered_json::object();
        for (auto& [ik, iv] : inner) m[ik] = iv;
        outer[k] = std::move(m);
    }
    return outer;
}

}  // namespace

JsonlAnalyticsClient::JsonlAnalyticsClient(std::string path, std::function<std::string()> nowIso)
    : _path(std::move(path)), _nowIso(std::move(nowIso)) {
    _file = std::fopen(_path.c_str(), "a");
    if (!_file) engine::Log::Error("analytics: cannot open " + _path + " for appending; events are dropped");
}

JsonlAnalyticsClient::~JsonlAnalyticsClient() {
    if (_file) std::fclose(_file);
}

void JsonlAnalyticsClient::ReportEvent(const std::string& name, const AnalyticsParams* params) {
    if (!_file) return;
    nlohmann::ordered_json line;
    line["name"] = name;
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    if (params)
        for (auto& [k, v] : *params) p[k] = ToJson(v);
    line["parameters"] = std::move(p);
    line["time"] = _nowIso ? _nowIso() : std::string();
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), _file);
    std::fflush(_file);
}

void JsonlAnalyticsClient::Flush() {
    if (_file) std::fflush(_file);
}

}  // namespace outside
