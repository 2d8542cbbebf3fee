#pragma once
// Sends one analytics event through the service object, when there is one; events
// are never waited for and are dropped without it.
#include "game/services/Media.h"

#include <string>

inline void LogAnalyticsEvent(const std::string& name, const AnalyticsParams& parameters = {}) {
    if (!Media::Instance) return;
    if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) {
        if (parameters.empty()) analytics->LogAppEvent(name);
        else analytics->LogAppEvent(name, parameters);
    }
}
