#pragma once
// The platform's remote configuration service as the game sees it: named text
// settings, fetched on request, with where the answer came from. Answers run from
// Pump() on the caller's thread (the frame loop).
#include <functional>
#include <map>
#include <string>

namespace outside {

// Default: nothing was ever fetched; Cached: what the last good fetch brought (this
// one failed); Remote: fresh from the service.
enum class ConfigOrigin { Default, Cached, Remote };

struct RemoteConfigAnswer {
    ConfigOrigin Origin = ConfigOrigin::Default;
    std::map<std::string, std::string> Values;
};

class RemoteConfigService {
public:
    using OnFetched = std::function<void(const RemoteConfigAnswer&)>;
    virtual ~RemoteConfigService() = default;
    virtual void Fetch(OnFetched onFetched) = 0;
    virtual void Pump() = 0;
};

}  // namespace outside
