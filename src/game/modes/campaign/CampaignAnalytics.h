#pragma once
// The parameters of the campaign battle's analytics events, built from plain values
// so the key tables can be checked without a battle.
#include "game/combat/ThrowObjectName.h"
#include "game/economy/SpellName.h"
#include "game/services/FloatText.h"
#include "game/services/IAnalytics.h"

#include <string>
#include <utility>
#include <vector>

namespace CampaignAnalytics {

inline constexpr const char* LevelWinEvent = "campaign_level_win";
inline constexpr const char* EndedByEvent = "campaign_ended_by";
inline constexpr const char* LevelFinishEvent = "levelfinish";

struct LevelWinReport {
    int WorldId = 0;
    int LevelId = 0;
    float Accuracy = 0.0f;
    int LevelPlayedCount = 0;
    std::vector<ThrowObjectName> OpenedWeapons;              // owned weapons, in inventory order
    std::vector<std::pair<SpellName, int>> SpellsUsedCount;  // casts this battle, in the fighter's order
};

struct LevelFinishReport {
    int LevelNumber = 0;  // the campaign level id
    int LevelCount = 0;   // campaign starts so far
    bool IsBoss = false;
    bool IsWin = false;
    double Seconds = 0.0;     // since the battle's energy was charged
    float Progress = 0.0f;    // percent of the level's enemies killed
    bool IsSaveUsed = false;  // the continue was offered
};

// "levels" -> {"worldId", "levelId", "stats" -> {"accuracy", "levelPlayedCount",
// "openedWeapons"}, "spell_used_count" -> {spell: casts} or "none"}.
AnalyticsParams LevelWinParams(const LevelWinReport& report);
// "ended_by": "melee" or "range".
AnalyticsParams EndedByParams(bool byMelee);
// "ended_by": "leave" (the level left through the pause panel, neither won nor lost).
AnalyticsParams EndedByLeaveParams();
// The eleven keys of a finished level, in their order.
AnalyticsParams LevelFinishParams(const LevelFinishReport& report);

}  // namespace CampaignAnalytics
