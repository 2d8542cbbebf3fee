/*
 * Checks a table of levels against the player attack delay, which falls in a straight line and
 * then holds at a floor.
 */
#include "game/core/GlobalConstants.h"

#include <gtest/gtest.h>

namespace {

struct DelayCase {
    int level;
    float expected;
};

class AttackDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(AttackDelay, ShrinksPerLevelDownToTheLimit) {
    EXPECT_NEAR(GlobalConstants::PlayerAttackDelay(GetParam().level), GetParam().expected, 1e-6f);
}

// One level takes off 0.005: level 39 gives 0.5 - 0.195 = 0.305, and from 40 on the result stays
// at 0.3.
INSTANTIATE_TEST_SUITE_P(Cases, AttackDelay,
                         ::testing::Values(DelayCase{0, 0.5f}, DelayCase{1, 0.495f}, DelayCase{20, 0.4f},
                                           DelayCase{39, 0.305f}, DelayCase{40, 0.3f}, DelayCase{41, 0.3f},
                                           DelayCase{100, 0.3f}, DelayCase{100000, 0.3f}));

}  // namespace
