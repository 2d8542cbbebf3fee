#pragma once
// The parameters of "pvp_battle_end", built from plain values so the key table can
// be checked without a battle ("levelfinish" is ModeLevelFinishParams).
#include "game/services/IAnalytics.h"

#include <string>

namespace PvPAnalytics {

inline constexpr const char* BattleEndEvent = "pvp_battle_end";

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

}  // namespace PvPAnalytics
