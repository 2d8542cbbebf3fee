#pragma once
// The service object: the one scene object that all outside services hang off
// (analytics now; ads, store, remote config and cloud saves as they land). Callers
// check Media::Instance for presence before use.
#include "game/core/SingletonBehaviour.h"
#include "game/services/AMAnalatics.h"

#include <memory>

namespace outside { class AnalyticsClient; }
class Purchaser;
class Ads;
class CloudSaves;
class RemoteConfig;

class Media : public SingletonBehaviour<Media> {
public:
    explicit Media(outside::AnalyticsClient* analyticsClient) : _analyticsClient(analyticsClient) {}

    // The start order of the services: ads, analytics, store, remote config, cloud
    // saves. Only the services that exist are started.
    void Start();

    // The analytics sender, created on first use.
    AMAnalatics* AMAnalytics();

    // The other outside services; nullptr until their services exist in this build.
    ::Purchaser* Purchaser = nullptr;
    Ads* AdsProvider = nullptr;
    ::CloudSaves* CloudSaves = nullptr;
    ::RemoteConfig* RemoteConfig = nullptr;

private:
    void InitAnalytics();

    outside::AnalyticsClient* _analyticsClient;
    std::unique_ptr<AMAnalatics> _aMAnalytics;
};
