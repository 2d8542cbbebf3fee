// The end panel's reward line: the amounts won that are not zero, gold, honour,
// jewels, gold chests, diamond chests, each as its icon and the amount.
#include "game/ui/battle_end/RewardLine.h"

#include "game/core/StringExtentions.h"

#include <gtest/gtest.h>

namespace {

std::string Part(Icons icon, int amount) {
    return StringExtentions::GetCurrencyTextSprite(icon, REWARD_ICON_SIZE) + " " + std::to_string(amount);
}

struct LineCase {
    const char* name;
    CurrecyAddData won;
    std::string line;
};

class RewardLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RewardLineTest, NonZeroAmountsInTheirOrder) { EXPECT_EQ(RewardLine(GetParam().won), GetParam().line); }

INSTANTIATE_TEST_SUITE_P(
    Lines, RewardLineTest,
    ::testing::Values(
        LineCase{"GoldThenAGoldChest", {30, 0, 0, 1, 0}, Part(Icons::Gold, 30) + " " + Part(Icons::GoldChest, 1)},
        LineCase{"AllFiveHonourBeforeJewels",
                 {10, 2, 3, 4, 5},
                 Part(Icons::Gold, 10) + " " + Part(Icons::Honor, 3) + " " + Part(Icons::Jewels, 2) + " " +
                     Part(Icons::GoldChest, 4) + " " + Part(Icons::DiamondChest, 5)},
        LineCase{"OnlyAChestNoLeadingSpace", {0, 0, 0, 1, 0}, Part(Icons::GoldChest, 1)},
        LineCase{"NothingWon", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
