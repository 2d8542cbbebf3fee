/*
 * Fetches text settings from a file or a web address and falls back to a cached copy. Fetch puts
 * its callback in _waiting and either reads the file at once or starts a download, which later
 * requests share while it runs. Finish parses the outcome and moves the waiting callbacks, paired
 * with their answer, into _answers. Callbacks run only from Pump, which also notices a finished
 * download.
 */
#include "outside/remote/FileRemoteConfig.h"

#include "engine/log/Log.h"
#include "outside/web/HttpClient.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace outside {
namespace {

// The settings are a few short texts; a bigger answer is not ours.
constexpr size_t kMaxSettingsBytes = 1u << 20;

bool IsWebAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

// On failure `why` is worded to follow the source's name in a log line, as in "settings.json is
// larger than 1048576 bytes".
std::optional<std::string> ReadSmallFile(const std::string& path, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        why = "cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > kMaxSettingsBytes) {
        why = "is larger than " + std::to_string(kMaxSettingsBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace

FileRemoteConfig::FileRemoteConfig(std::string source, std::string cacheFile, HttpClient* web, double timeoutSeconds)
    : _source(std::move(source)), _cacheFile(std::move(cacheFile)), _web(web), _timeoutSeconds(timeoutSeconds) {}

std::optional<std::map<std::string, std::string>> FileRemoteConfig::ParseSettings(const std::string& text,
                                                                                 std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        why = "is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = "is not a JSON object of settings";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // Settings that are not texts are dropped one by one: {"sets": "Squid", "n": 3} yields just
    // "sets". An empty object is valid and yields no settings.
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            engine::Log::Warning("remote config: the setting \"" + key + "\" is not a text; it is left out");
    }
    return values;
}

void FileRemoteConfig::Fetch(OnFetched onFetched) {
    _waiting.push_back(std::move(onFetched));
    if (_download) return;  // the download under way answers this one too
    if (_source.empty()) {
        // Having no source is not a failure, so there is no warning and the cache is not
        // consulted.
        _answers.push_back({RemoteConfigAnswer{}, std::move(_waiting)});
        _waiting.clear();
        return;
    }
    if (IsWebAddress(_source)) {
        // An address without a client is treated as a failed fetch, so the cached settings can
        // still answer.
        if (!_web) {
            Finish(std::nullopt, "no web client");
            return;
        }
        HttpRequest request;
        request.url = _source;
        request.timeoutSeconds = _timeoutSeconds;
        request.maxBytes = kMaxSettingsBytes;
        _download = _web->Send(std::move(request));
        return;
    }
    std::string why;
    std::optional<std::string> text = ReadSmallFile(_source, why);
    Finish(std::move(text), why);
}

void FileRemoteConfig::Pump() {
    if (_download && _download->Done()) {
        HttpResponse response = _download->Take();
        // Fetch starts nothing while _download is set, so it has to be released for the next
        // request to download again.
        _download.reset();
        if (response.ok)
            Finish(std::move(response.body), "");
        else
            Finish(std::nullopt, response.error);
    }
    // The answers are taken out first because a callback may call Fetch, which can append to
    // _answers during the loop. Such an answer waits for the next Pump.
    auto answers = std::move(_answers);
    _answers.clear();
    for (auto& [answer, callbacks] : answers)
        for (auto& callback : callbacks)
            if (callback) callback(answer);
}

// No text means the fetch itself failed, for the reason in `failure`; text that does not parse
// gets its reason from ParseSettings. Both take the same way back to the last good settings.
void FileRemoteConfig::Finish(std::optional<std::string> text, const std::string& failure) {
    RemoteConfigAnswer answer;
    std::string why = failure;
    std::optional<std::map<std::string, std::string>> values;
    if (text) values = ParseSettings(*text, why);
    if (values) {
        answer.Origin = ConfigOrigin::Remote;
        answer.Values = std::move(*values);
        // The raw text is kept only after it has parsed, so a bad answer does not replace a good
        // cache.
        KeepAsLastGood(*text);
    } else {
        engine::Log::Warning("remote config: " + _source + " " + why + "; the last good settings stay");
        answer = LastGood();
    }
    _answers.push_back({std::move(answer), std::move(_waiting)});
    _waiting.clear();
}

RemoteConfigAnswer FileRemoteConfig::LastGood() const {
    RemoteConfigAnswer answer;
    // A missing cache is normal before the first good fetch and gives a Default answer without a
    // warning.
    if (_cacheFile.empty() || !std::filesystem::exists(_cacheFile)) return answer;
    std::string why;
    std::optional<std::string> text = ReadSmallFile(_cacheFile, why);
    std::optional<std::map<std::string, std::string>> values;
    if (text) values = ParseSettings(*text, why);
    if (!values) {
        engine::Log::Warning("remote config: the cache " + _cacheFile + " " + why + "; it is not used");
        return answer;
    }
    answer.Origin = ConfigOrigin::Cached;
    answer.Values = std::move(*values);
    return answer;
}

void FileRemoteConfig::KeepAsLastGood(const std::string& text) const {
    if (_cacheFile.empty()) return;
    // Whole or not at all: a cut-off cache would be refused next time.
    const std::string temporary = _cacheFile + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.good()) {
            engine::Log::Warning("remote config: the cache " + _cacheFile + " could not be written");
            return;
        }
    }
    if (std::rename(temporary.c_str(), _cacheFile.c_str()) != 0)
        engine::Log::Warning("remote config: the cache " + _cacheFile + " could not be replaced");
}

}  // namespace outside
