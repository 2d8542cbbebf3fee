/*
 * Turns a finished battle's report into named analytics parameters, passing values through
 * unchanged except the status, which becomes text.
 */
#include "game/modes/pvp/PvPAnalytics.h"

namespace PvPAnalytics {
namespace {

std::string StatusText(EndStatus status) {
    switch (status) {
        case EndStatus::Win: return "win";
        case EndStatus::Leave: return "leave";
        // Leaves the switch for the shared return below, so a value outside the enum also reads
        // "defeat".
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

}  // namespace PvPAnalytics
