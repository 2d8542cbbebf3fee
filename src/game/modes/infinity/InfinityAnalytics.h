#pragma once
// The parameters of the infinity run's analytics events, built from plain values so
// the key tables can be checked without a run.
#include "game/services/IAnalytics.h"

namespace InfinityAnalytics {

inline constexpr const char* BattleEndEvent = "infinity_battle_end";
inline constexpr const char* BattleLeaveEvent = "infinity_battle_leave";
inline constexpr const char* LevelFinishEvent = "levelfinish";

struct LevelFinishReport {
    int StartCount = 0;       // infinity starts so far
    bool IsLeave = false;     // left through the pause panel
    double Seconds = 0.0;     // since the run's energy was charged
    bool IsSaveUsed = false;  // the continue was offered
};

// "kills": the run's kill count.
AnalyticsParams KillsParams(int kills);
// The keys of a finished run in their order; a run that ends by a fall reports "win",
// and a left run has no "continue".
AnalyticsParams LevelFinishParams(const LevelFinishReport& report);

}  // namespace InfinityAnalytics
