// The key table of an infinity run's "levelfinish", by how the run ended.
#include "game/modes/infinity/InfinityAnalytics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Value = outside::AnalyticsValue;

// The parameters are a sequence of pairs compared by position, so a moved key fails as surely as a
// wrong value.
TEST(InfinityAnalytics, LevelFinishHasItsKeysInOrder) {
    // The leave flag keeps its default here, and the result must then be "win".
    InfinityAnalytics::LevelFinishReport report;
    report.StartCount = 4;
    report.Seconds = 12.5;
    report.IsSaveUsed = false;
    const AnalyticsParams expected = {
        {"level_number", Value(std::string("1"))},     {"level_name", Value(std::string("Level 1"))},
        {"level_count", Value(4)},                     {"game_mode", Value(std::string("Infinity"))},
        {"level_diff", Value(std::string("default"))}, {"level_random", Value(std::string("0"))},
        {"level_type", Value(std::string("normal"))},  {"result", Value(std::string("win"))},
        {"time", Value(12.5)},                         {"progress", Value(std::string("100%"))},
        {"continue", Value(std::string("0"))},
    };
    EXPECT_EQ(InfinityAnalytics::LevelFinishParams(report), expected);

    report.IsLeave = true;
    report.IsSaveUsed = true;
    AnalyticsParams left = expected;
    // Drops "continue", the last entry; index 7 is "result". The save is marked as used so that
    // leaving has to suppress the key even when a continue was taken.
    left.pop_back();
    left[7].second = Value(std::string("leave"));
    EXPECT_EQ(InfinityAnalytics::LevelFinishParams(report), left) << "leaving reports no continue";
}

}  // namespace
