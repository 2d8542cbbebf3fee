#pragma once
// The sink every part of the game sends its analytics events through.
#include "outside/analytics/AnalyticsValue.h"

#include <string>

using AnalyticsParams = outside::AnalyticsParams;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogAppEvent(const std::string& name, const AnalyticsParams& parameters) = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
};
