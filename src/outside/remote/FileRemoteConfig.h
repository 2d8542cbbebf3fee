#pragma once
// The desktop's remote configuration service (the driver's --remote-config): the
// settings are a JSON object of texts, {"sets": "Squid"}, read from a file or
// downloaded from an http:// or https:// address. A fetch that fails, times out or
// brings something else keeps the last good settings: those of the cache file the
// last good fetch wrote, answered as Cached; without one the answer is Default. No
// source at all is a device without the service: every answer is Default.
#include "outside/remote/RemoteConfigService.h"

#include <memory>
#include <optional>
#include <vector>

namespace outside {

class HttpClient;
class PendingHttp;

class FileRemoteConfig : public RemoteConfigService {
public:
    // `web` is used for addresses and may be nullptr when the source is a file.
    FileRemoteConfig(std::string source, std::string cacheFile, HttpClient* web, double timeoutSeconds = 10.0);

    void Fetch(OnFetched onFetched) override;
    void Pump() override;

    // The settings of a JSON text: every member whose value is a text. nullopt (and
    // `why` says what is wrong) when the text is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ParseSettings(const std::string& text, std::string& why);

private:
    void Finish(std::optional<std::string> text, const std::string& failure);
    RemoteConfigAnswer LastGood() const;
    void KeepAsLastGood(const std::string& text) const;

    std::string _source;
    std::string _cacheFile;
    HttpClient* _web;
    double _timeoutSeconds;
    std::shared_ptr<PendingHttp> _download;
    std::vector<OnFetched> _waiting;
    std::vector<std::pair<RemoteConfigAnswer, std::vector<OnFetched>>> _answers;
};

}  // namespace outside
