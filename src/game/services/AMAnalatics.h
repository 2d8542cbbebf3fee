#pragma once
// The analytics sender: forwards events to the analytics service's client when one
// exists and drops them silently otherwise; the game never waits for analytics.
#include "game/services/IAnalytics.h"

namespace outside { class AnalyticsClient; }

class AMAnalatics : public IAnalytics {
public:
    // client may be nullptr (no analytics service on this device).
    explicit AMAnalatics(outside::AnalyticsClient* client) : _client(client) {}

    void LogAppEvent(const std::string& name, const AnalyticsParams& parameters) override;
    void LogAppEvent(const std::string& name) override;
    // Asks the service to send its buffered events now.
    void BufferSave();

private:
    outside::AnalyticsClient* _client;
};
