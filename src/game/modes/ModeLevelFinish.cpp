/*
 * Builds the event's parameters; only start count, mode, result and time vary.
 */
#include "game/modes/ModeLevelFinish.h"

AnalyticsParams ModeLevelFinishParams(Mode mode, int startCount, const std::string& result, double seconds) {
    // Fixed values are wrapped in std::string so that they are passed as text, even the
    // numeric-looking "1" and "0".
    return {
        {"level_number", std::string("1")},
        {"level_name", std::string("Level 1")},
        {"level_count", startCount},
        {"game_mode", std::string(ModeName(mode))},
        {"level_diff", std::string("default")},
        {"level_random", std::string("0")},
        {"level_type", std::string("normal")},
        {"result", result},
        {"time", seconds},
        {"progress", std::string("100%")},
    };
}
