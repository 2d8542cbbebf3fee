/*
 * Turns analytics events into JSON and appends each to a file as one line. ReportEvent builds the
 * object, the ToJson overloads convert each parameter by its type, and the text is written and
 * flushed at once. Failures go through Fail, which logs the first and sets the flag behind
 * WriteFailed. If the file did not open, _file stays null and later reports and flushes do
 * nothing.
 */
#include "outside/analytics/AnalyticsClient.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace outside {
namespace {

// A float goes out as its shortest decimal text read back as a double, so 66.66667f
// is written 66.66667 and not 66.66666412353516.
double ShortestFloat(float f) {
    // Ample for any float's shortest text, so to_chars cannot run out of room.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), f);
    double d = f;
    // to_chars writes no closing zero, so the end pointer bounds the parse.
    std::from_chars(text, written.ptr, d);
    return d;
}

nlohmann::ordered_json ToJson(const AnalyticsTree& t) {
    if (auto* i = std::get_if<int>(&t.value)) return *i;
    if (auto* f = std::get_if<float>(&t.value)) return ShortestFloat(*f);
    if (auto* d = std::get_if<double>(&t.value)) return *d;
    if (auto* s = std::get_if<std::string>(&t.value)) return *s;
    if (auto* list = std::get_if<AnalyticsTreeList>(&t.value)) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (const AnalyticsTree& item : *list) a.push_back(ToJson(item));
        return a;
    }
    // Only the map is left here. A type added to the variant needs its own branch above, or
    // std::get throws.
    nlohmann::ordered_json m = nlohmann::ordered_json::object();
    // A repeated key keeps its first place but takes the last value.
    for (const auto& [k, item] : std::get<AnalyticsTreeMap>(t.value)) m[k] = ToJson(item);
    return m;
}

nlohmann::ordered_json ToJson(const AnalyticsValue& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* d = std::get_if<double>(&v)) return *d;
    // Trees go to the recursive overload above.
    if (auto* t = std::get_if<AnalyticsTree>(&v)) return ToJson(*t);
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
    // Append mode keeps the lines already in the file.
    _file = std::fopen(_path.c_str(), "a");
    if (!_file) Fail("cannot open it for appending: " + std::string(std::strerror(errno)));
}

JsonlAnalyticsClient::~JsonlAnalyticsClient() {
    if (_file && std::fclose(_file) != 0) Fail("cannot close it: " + std::string(std::strerror(errno)));
}

void JsonlAnalyticsClient::Fail(const std::string& why) {
    if (!_failed) engine::Log::Error("analytics: " + _path + ": " + why + "; events are dropped");
    _failed = true;
}

void JsonlAnalyticsClient::ReportEvent(const std::string& name, const AnalyticsParams* params) {
    if (!_file) return;
    nlohmann::ordered_json line;
    line["name"] = name;
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // Null params still give an empty "parameters" object, so each line has the same three keys.
    if (params)
        for (auto& [k, v] : *params) p[k] = ToJson(v);
    line["parameters"] = std::move(p);
    // Calling an empty std::function would throw, so without a clock the time is an empty text.
    line["time"] = _nowIso ? _nowIso() : std::string();
    // Indent -1 puts the object on one line, and line breaks inside strings are escaped, so one
    // event is one line. Invalid UTF-8 is replaced; the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), _file) == text.size();
    // The flush is tried only if every byte was accepted; a short write or a failed flush counts
    // as a failure.
    if (!written || std::fflush(_file) != 0) Fail("cannot write an event: " + std::string(std::strerror(errno)));
}

void JsonlAnalyticsClient::Flush() {
    if (_file && std::fflush(_file) != 0) Fail("cannot write: " + std::string(std::strerror(errno)));
}

}  // namespace outside
