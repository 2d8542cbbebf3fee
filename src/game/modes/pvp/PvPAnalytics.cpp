#include "game/modes/pvp/PvPAnalytics.h"

#include "game/modes/Mode.h"

namespace PvPAnalytics {
namespace {

std::string StatusText(EndStatus status) {
    switch (status) {
        case EndStatus::Win: return "win";
        case EndStatus::Leave: return "leave";
        case EndStatus::Defeat: break;
    }
    return "defeat";
}

}  // namespace

AnalyticsParams BattleEndParams(const BattleEndReport& report) {
    return {
        {"new_rating", report.NewRating},
        {"old_rating", report.OldRating},
        {"status", StatusText(report.Status)},
        {"armors", report.Armors},
        {"weapons", report.Weapons},
        {"league", report.League},
        {"pvp_matches_played", report.MatchesPlayed},
    };
}

AnalyticsParams LevelFinishParams(int pvpStartCount, bool isWin, double seconds) {
    return {
        {"level_number", std::string("1")},
        {"level_name", std::string("Level 1")},
        {"level_count", pvpStartCount},
        {"game_mode", std::string(ModeName(Mode::PvP))},
        {"level_diff", std::string("default")},
        {"level_random", std::string("0")},
        {"level_type", std::string("normal")},
        {"result", std::string(isWin ? "win" : "lose")},
        {"time", seconds},
        {"progress", std::string("100%")},
    };
}

}  // namespace PvPAnalytics
