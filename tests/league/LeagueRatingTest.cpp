// The rating after a battle: 20000 / rating up on a win, the band's coefficient times
// that down on a loss, the lower limit standing in for low ratings, never below 0.
#include "game/modes/league/LeagueRating.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name becomes part of the test's name, so it must be unique and hold nothing but letters,
// digits and underscores.
struct RatingCase {
    std::string name;
    int rating;
    int lowerLimit;
    float levelCoef;
    bool isWin;
    int expected;
};

class RatingAfter : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RatingAfter, FollowsTheRule) {
    const RatingCase& c = GetParam();
    EXPECT_EQ(RatingAfterBattle(c.rating, c.lowerLimit, c.levelCoef, c.isWin), c.expected);
}

// At 1000 the step is 20000 / 1000 = 20: a win gives 1020, a loss takes 1.5 * 20 = 30 and gives
// 970. At 50 the limit 100 divides instead, so the step is 200. At 1500 the step is 13, and 0.94 *
// 13 = 12.22 costs 12. A saved -40 is kept in the sum, -40 + 200 = 160. Rating and limit both 0
// must not end in a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Table, RatingAfter,
    ::testing::Values(
        RatingCase{"win_above_the_limit_adds_20000_over_the_rating", 1000, 100, 1.5f, true, 1020},
        RatingCase{"loss_above_the_limit_takes_the_coefficient_times_that", 1000, 100, 1.5f, false, 970},
        RatingCase{"win_below_the_limit_counts_as_at_the_limit", 50, 100, 1.5f, true, 250},
        RatingCase{"loss_below_the_limit_never_goes_under_0", 50, 100, 1.5f, false, 0},
        RatingCase{"at_the_limit_the_limit_is_the_divisor", 100, 100, 1.0f, true, 300},
        RatingCase{"rating_0_with_limit_0_gains_nothing", 0, 0, 1.5f, true, 0},
        RatingCase{"steps_are_whole_divisions", 1500, 100, 1.0f, true, 1513},
        RatingCase{"the_loss_is_truncated_toward_zero", 1500, 100, 0.94f, false, 1488},
        RatingCase{"a_coefficient_of_0_costs_nothing", 700, 100, 0.0f, false, 700},
        RatingCase{"a_rating_above_20000_moves_by_0", 20001, 100, 1.5f, true, 20001},
        RatingCase{"a_negative_saved_rating_climbs_back_from_0_up", -40, 100, 1.0f, true, 160},
        RatingCase{"a_wild_coefficient_floors_the_rating_at_0", 1000, 100, 1e30f, false, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
