#pragma once
// The parameters of the two events a finished PvP battle sends, built from plain
// values so the key tables can be checked without a battle.
#include "game/services/IAnalytics.h"

#include <string>

namespace PvPAnalytics {

inline constexpr const char* BattleEndEvent = "pvp_battle_end";
inline constexpr const char* LevelFinishEvent = "levelfinish";

enum class EndStatus { Win, Defeat, Leave };

struct BattleEndReport {
    int NewRating = 0;
    int OldRating = 0;
    EndStatus Status = EndStatus::Defeat;
    outside::AnalyticsValue Armors;          // AnalyticsManager::GetWearedArmors
    outside::AnalyticsNestedMap Weapons;     // AnalyticsManager::GetOpenedWeapons
    std::string League;                      // AnalyticsManager::GetPVPLeagueRange
    int MatchesPlayed = 0;                   // wins + defeats, this battle counted
};

// "new_rating", "old_rating", "status" ("win", "defeat", "leave"), "armors",
// "weapons", "league", "pvp_matches_played".
AnalyticsParams BattleEndParams(const BattleEndReport& report);
// The ten keys of a finished duel, in their order; every duel is level "1".
AnalyticsParams LevelFinishParams(int pvpStartCount, bool isWin, double seconds);

}  // namespace PvPAnalytics
