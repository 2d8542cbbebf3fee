#pragma once
// The service object: the one scene object that the outside services hang off (the
// analytics sink on the desktop). Callers check Media::Instance for presence before
// use.
#include "game/core/SingletonBehaviour.h"
#include "game/services/AMAnalatics.h"

#include <memory>

namespace outside { class AnalyticsClient; }

class Media : public SingletonBehaviour<Media> {
public:
    explicit Media(outside::AnalyticsClient* analyticsClient) : _analyticsClient(analyticsClient) {}

    // Starts the services: the analytics sender.
    void Start();

    // The analytics sender, created on first use.
    AMAnalatics* AMAnalytics();

private:
    void InitAnalytics();

    outside::AnalyticsClient* _analyticsClient;
    std::unique_ptr<AMAnalatics> _aMAnalytics;
};
