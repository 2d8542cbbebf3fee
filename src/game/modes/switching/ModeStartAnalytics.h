#pragma once
// The two events that report a battle's start, "match_started" and "levelstart",
// built from what the mode switcher knows at that moment. Keys are added in the
// order the reports are read in.
#include "game/modes/Mode.h"
#include "game/services/IAnalytics.h"

struct ModeStartFacts {
    ::Mode GameMode = Mode::None;
    int WorldId = 0;         // campaign
    int LevelId = 0;         // campaign
    bool IsBossLevel = false;  // campaign
    int Rating = 0;          // PvP
    int StartCount = 0;      // the mode's own start count, after this start
    outside::AnalyticsNestedMap OpenedWeapons;
    outside::AnalyticsValue Armors;
};

AnalyticsParams MatchStartedParameters(const ModeStartFacts& facts);
AnalyticsParams LevelStartParameters(const ModeStartFacts& facts);
