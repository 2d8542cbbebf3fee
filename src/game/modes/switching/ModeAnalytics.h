#pragma once
// The mode controllers' way to the analytics sink of the service object; nothing
// happens without one.
#include "game/services/AMAnalatics.h"
#include "game/services/IAnalytics.h"
#include "game/services/Media.h"

namespace ModeAnalytics {

inline AMAnalatics* Sink() { return Media::Instance ? Media::Instance->AMAnalytics() : nullptr; }

inline void Send(const char* name, const AnalyticsParams& params) {
    if (AMAnalatics* sink = Sink()) sink->LogAppEvent(name, params);
}

// Writes the buffered events out (at a battle's end).
inline void Flush() {
    if (AMAnalatics* sink = Sink()) sink->BufferSave();
}

}  // namespace ModeAnalytics
