/*
 * Builds the parameter lists of the infinity run's events from plain values. The level-finish keys
 * match those of the campaign event of the same name, with fixed texts where an endless run has no
 * level of its own.
 */
#include "game/modes/infinity/InfinityAnalytics.h"

#include "game/modes/Mode.h"

#include <string>

namespace InfinityAnalytics {

AnalyticsParams KillsParams(int kills) { return {{"kills", kills}}; }

AnalyticsParams LevelFinishParams(const LevelFinishReport& report) {
    AnalyticsParams params = {
        {"level_number", std::string("1")},
        {"level_name", std::string("Level 1")},
        {"level_count", report.StartCount},
        {"game_mode", std::string(ModeName(Mode::Infinity))},
        {"level_diff", std::string("default")},
        {"level_random", std::string("0")},
        {"level_type", std::string("normal")},
        {"result", std::string(report.IsLeave ? "leave" : "win")},
        {"time", report.Seconds},
        {"progress", std::string("100%")},
    };
    // Appended last to keep the key order: a run ended by a fall has eleven keys, a left one ten.
    if (!report.IsLeave) params.emplace_back("continue", std::string(report.IsSaveUsed ? "1" : "0"));
    return params;
}

}  // namespace InfinityAnalytics
