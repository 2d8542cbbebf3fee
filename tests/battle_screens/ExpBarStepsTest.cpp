// The end panel's experience routine as the steps it shows: one level filled in 15
// steps, a level-up filled once per level passed through with the next level's number
// pulsing for every level after the first.
#include "game/ui/battle_end/ExpBarSteps.h"

#include "ExpGrant.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ExpBarStepsTest, WithinOneLevelTheNewBarFillsInFifteenStepsOverTheOld) {
    // The grant starts and ends in level 3, the case that gives a single fill.
    const std::vector<ExpBarStep> steps = ExpBarSteps(Grant(3, 3, 0.2f, 0.7f));
    ASSERT_EQ(steps.size(), 15u);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].FromLevel, 3);
        EXPECT_EQ(steps[i].ToLevel, 4);
        EXPECT_FLOAT_EQ(steps[i].OldBar, 0.2f);
        // Fifteen steps have fourteen gaps, hence the division by 14: step 0 is empty, step 7
        // shows 0.35 and step 14 reaches the full 0.7.
        EXPECT_FLOAT_EQ(steps[i].NewBar, 0.7f * static_cast<float>(i) / 14.0f);
        EXPECT_FLOAT_EQ(steps[i].ToLevelScale, 1.0f) << "no level reached, no pulse";
    }
}

TEST(ExpBarStepsTest, ALevelUpFromFourToSixFillsThreeTimesAndPulsesForFiveAndSix) {
    const std::vector<ExpBarStep> steps = ExpBarSteps(Grant(4, 6, 0.6f, 0.25f));
    // Stops the test on a wrong size, because the slices below are cut by position and would run
    // past the end of a shorter list.
    ASSERT_EQ(steps.size(), 60u) << "levels 4, 5 and 6, 20 steps each";
    for (int level = 4; level <= 6; ++level) {
        SCOPED_TRACE(level);
        // Each level owns 20 steps in a row: level 4 has steps 0 to 19, level 5 has 20 to 39 and
        // level 6 has 40 to 59.
        const auto first = steps.begin() + (level - 4) * 20;
        const std::vector<ExpBarStep> run(first, first + 20);
        for (const ExpBarStep& s : run) {
            EXPECT_EQ(s.FromLevel, level);
            EXPECT_EQ(s.ToLevel, level + 1);
            EXPECT_FLOAT_EQ(s.OldBar, level == 4 ? 0.6f : 0.0f) << "the old experience on the first level only";
        }
        EXPECT_FLOAT_EQ(run.front().NewBar, 0.0f);
        EXPECT_FLOAT_EQ(run.back().NewBar, level == 6 ? 0.25f : 1.0f) << "full for every level passed through";
        const float peak = std::max_element(run.begin(), run.end(), [](const ExpBarStep& a, const ExpBarStep& b) {
                               return a.ToLevelScale < b.ToLevelScale;
                           })->ToLevelScale;
        if (level == 4) {
            EXPECT_FLOAT_EQ(peak, 1.0f) << "the level the grant started in does not pulse";
        } else {
            // The first step of the run already counts as growth, so the peak of ten amounts above
            // 1 is reached at index 9. The ten steps left, 10 to 19, bring it back to 1.
            EXPECT_NEAR(peak, 1.0f + 10 * EXP_LEVEL_SCALE_AMOUNT, 1e-4f) << "grows for ten steps";
            EXPECT_NEAR(run[9].ToLevelScale, peak, 1e-4f);
            EXPECT_NEAR(run.back().ToLevelScale, 1.0f, 1e-4f) << "and shrinks back in the last ten";
        }
    }
}

TEST(ExpBarStepsTest, AOneLevelUpStartsOnTheOldLevelAndEndsOnTheNew) {
    const std::vector<ExpBarStep> steps = ExpBarSteps(Grant(1, 2, 0.9f, 0.1f));
    // Two fills of 20 steps: level 1 up to full, then level 2 up to 0.1. The level reached gets a
    // whole run of its own, however little of it is filled.
    ASSERT_EQ(steps.size(), 40u);
    EXPECT_EQ(steps.front().FromLevel, 1);
    EXPECT_EQ(steps.back().FromLevel, 2);
    EXPECT_EQ(steps.back().ToLevel, 3);
    EXPECT_FLOAT_EQ(steps.back().NewBar, 0.1f);
}

}  // namespace
