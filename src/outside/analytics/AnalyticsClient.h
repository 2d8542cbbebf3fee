#pragma once
// The product-analytics service as the game sees it. A phone build puts the
// vendor's SDK behind this interface; the desktop build writes JSON lines.
#include "outside/analytics/AnalyticsValue.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace outside {

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void ReportEvent(const std::string& name, const AnalyticsParams* params) = 0;
    // Sends what is buffered now.
    virtual void Flush() = 0;
};

// Appends one JSON object per event to a file: {"name":..., "parameters":{...}, "time":"...Z"}.
// Each line is written and flushed whole, so a crash loses at most the event being written.
// A file that cannot be opened or written (a full disk) is logged once; WriteFailed()
// then tells the driver that its record of the run is not whole.
class JsonlAnalyticsClient : public AnalyticsClient {
public:
    // nowIso returns the event time as ISO-8601 text (the game's clock, so the driver's clock shows).
    JsonlAnalyticsClient(std::string path, std::function<std::string()> nowIso);
    ~JsonlAnalyticsClient() override;
    void ReportEvent(const std::string& name, const AnalyticsParams* params) override;
    void Flush() override;
    const std::string& Path() const { return _path; }
    bool WriteFailed() const { return _failed; }

private:
    void Fail(const std::string& why);

    std::string _path;
    std::function<std::string()> _nowIso;
    FILE* _file = nullptr;
    bool _failed = false;
};

}  // namespace outside
