/*
 * Hands events to the client, passing the parameters by address and a null pointer when an event
 * has none.
 */
#include "game/services/AMAnalatics.h"

#include "outside/analytics/AnalyticsClient.h"

void AMAnalatics::LogAppEvent(const std::string& name, const AnalyticsParams& parameters) {
    if (_client) _client->ReportEvent(name, &parameters);
}

void AMAnalatics::LogAppEvent(const std::string& name) {
    if (_client) _client->ReportEvent(name, nullptr);
}

void AMAnalatics::BufferSave() {
    if (_client) _client->Flush();
}
