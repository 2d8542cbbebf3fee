/*
 * Stores analytics events in order of arrival and answers questions about them by scanning that
 * one list. Last, Named and ParamsOf hand out pointers or references into it, which a later event
 * can invalidate when the vector grows.
 */
#include "support/Recorders.h"

#include "game/services/AudioConfig.h"

#include <algorithm>
#include <stdexcept>

namespace test_support {

void CapturingAnalytics::ReportEvent(const std::string& name, const outside::AnalyticsParams* params) {
    events.push_back({name, params ? *params : outside::AnalyticsParams{}});
    // Called after the event is stored, so the callback can already look it up.
    if (onReport) onReport(name);
}

void CapturingAnalytics::Flush() {
    ++flushes;
    // A flush reaches the callback but is not added to the events.
    if (onReport) onReport("flush");
}

int CapturingAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const CapturedEvent& e) { return e.name == name; }));
}

const CapturedEvent* CapturingAnalytics::Last(const std::string& name) const {
    // Searched from the back, so the newest of several events with this name is found.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::vector<const CapturedEvent*> CapturingAnalytics::Named(const std::string& name) const {
    std::vector<const CapturedEvent*> out;
    for (const CapturedEvent& e : events)
        if (e.name == name) out.push_back(&e);
    return out;
}

const outside::AnalyticsParams& CapturingAnalytics::ParamsOf(const std::string& name) const {
    const CapturedEvent* e = Last(name);
    if (!e) throw std::runtime_error("no event " + name);
    return e->params;
}

std::vector<std::string> CapturingAnalytics::Names() const {
    std::vector<std::string> names;
    for (const CapturedEvent& e : events) names.push_back(e.name);
    return names;
}

int RecordingOutput::Count(const std::string& clip) const {
    // Effects are recorded by file, so the clip's name is translated first.
    const std::string file = AudioClipPath(clip);
    return static_cast<int>(std::count(effects.begin(), effects.end(), file));
}

}  // namespace test_support
