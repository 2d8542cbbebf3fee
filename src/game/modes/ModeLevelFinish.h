#pragma once
// "levelfinish" of the modes that have no levels of their own (PvP, two players,
// infinity): every battle is reported as level 1, in the mode's name, with the
// mode's start count and how long it lasted. Keys in the order they are read.
#include "game/modes/Mode.h"
#include "game/services/IAnalytics.h"

#include <string>

inline constexpr const char* ModeLevelFinishEvent = "levelfinish";

// "level_number" "1", "level_name" "Level 1", "level_count", "game_mode", "level_diff"
// "default", "level_random" "0", "level_type" "normal", "result", "time" (seconds),
// "progress" "100%".
AnalyticsParams ModeLevelFinishParams(Mode mode, int startCount, const std::string& result, double seconds);
