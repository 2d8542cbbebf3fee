// The arithmetic of a campaign battle: progress and the continue offer, accuracy and
// stars, the star rewards of a result against the saved best, and the level reward.
#include "game/modes/campaign/CampaignBattleRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace CampaignBattleRules;

// A row gives the state of a battle at a fall and, in the last field, whether the continue has to
// be offered.
struct ContinueCase {
    int kills;
    int enemies;
    int safePercent;
    bool isSaveUsed;
    bool offered;
};

class ContinueOffer : public ::testing::TestWithParam<ContinueCase> {};

// The kills go through Progress first, so each row checks both functions together. Six of ten are
// 60%, past 50, and the offer stands unless the save is used. A used save refuses it at any
// progress.
TEST_P(ContinueOffer, OnlyStrictlyPastTheSafePercentAndOnlyOnce) {
    const ContinueCase c = GetParam();
    EXPECT_EQ(IsContinueOffered(c.isSaveUsed, Progress(c.kills, c.enemies), c.safePercent), c.offered)
        << c.kills << " of " << c.enemies << " at " << c.safePercent << "%, used " << c.isSaveUsed;
}

INSTANTIATE_TEST_SUITE_P(Table, ContinueOffer,
                         ::testing::Values(ContinueCase{5, 10, 50, false, false},  // exactly 50% is not past it
                                           ContinueCase{6, 10, 50, false, true},
                                           ContinueCase{6, 10, 50, true, false},  // the one continue is gone
                                           ContinueCase{9, 10, 50, true, false}, ContinueCase{0, 10, 50, false, false},
                                           ContinueCase{1, 3, 50, false, false},  // 33.3%
                                           ContinueCase{2, 3, 50, false, true},   // 66.7%
                                           ContinueCase{1, 3, 33, false, true},   // 33.333332 > 33
                                           ContinueCase{0, 3, 0, false, false},   // 0 is not past 0
                                           ContinueCase{1, 100, 0, false, true},
                                           ContinueCase{0, 0, 0, false, false}));  // no enemies: progress 0

TEST(CampaignProgress, IsSinglePrecisionPercentOfTheList) {
    // 100 / 3 may round differently from 1 / 3 * 100, so this line allows a few units of the last
    // place. The next one repeats the steps of the calculation and can compare exactly.
    EXPECT_FLOAT_EQ(Progress(1, 3), 100.0f / 3.0f);
    EXPECT_EQ(Progress(2, 3), 2.0f / 3.0f * 100.0f);
    EXPECT_EQ(Progress(3, 3), 100.0f);
    EXPECT_EQ(Progress(0, 4), 0.0f);
    // An empty enemy list gives 0 instead of a division by zero.
    EXPECT_EQ(Progress(2, 0), 0.0f);
}

TEST(CampaignAccuracy, HitsOverThrowsAndZeroWithoutThrows) {
    EXPECT_EQ(Accuracy(2, 3), 2.0f / 3.0f * 100.0f);
    EXPECT_EQ(Accuracy(3, 3), 100.0f);
    EXPECT_EQ(Accuracy(0, 5), 0.0f);
    // Without a throw the quotient would be 0 / 0, which is not a number and would fail every
    // threshold. The rule answers 0 instead.
    EXPECT_EQ(Accuracy(0, 0), 0.0f);
    EXPECT_EQ(Accuracy(4, 2), 200.0f);  // one throw through two enemies counts twice
}

struct StarsCase {
    float accuracy;
    int stars;
};

class StarThresholds : public ::testing::TestWithParam<StarsCase> {};

// The rows stand in pairs around each bound: 39.99 still gives one star, 40 gives two. Accuracy
// above 100 is possible and stays at three.
TEST_P(StarThresholds, EachThresholdIsInclusive) {
    GameLevelModel level;
    level.CAMPAIGN_ONE_STAR_ACCURACY_PERCENT = 10;
    level.CAMPAIGN_TWO_STAR_ACCURACY_PERCENT = 40;
    level.CAMPAIGN_THREE_STAR_ACCURACY_PERCENT = 70;
    EXPECT_EQ(StarsForAccuracy(GetParam().accuracy, level), GetParam().stars) << "accuracy " << GetParam().accuracy;
}

INSTANTIATE_TEST_SUITE_P(Table, StarThresholds,
                         ::testing::Values(StarsCase{0.0f, 0}, StarsCase{9.99f, 0}, StarsCase{10.0f, 1},
                                           StarsCase{39.99f, 1}, StarsCase{40.0f, 2}, StarsCase{69.99f, 2},
                                           StarsCase{70.0f, 3}, StarsCase{100.0f, 3}, StarsCase{250.0f, 3}));

TEST(CampaignStars, AZeroOneStarThresholdGivesEveryWinAStar) {
    GameLevelModel level;
    level.CAMPAIGN_ONE_STAR_ACCURACY_PERCENT = 0;
    level.CAMPAIGN_TWO_STAR_ACCURACY_PERCENT = 40;
    level.CAMPAIGN_THREE_STAR_ACCURACY_PERCENT = 70;
    // No throws give an accuracy of 0, and 0 reaches a threshold of 0 because the bounds are
    // inclusive.
    EXPECT_EQ(StarsForAccuracy(Accuracy(0, 0), level), 1);
    EXPECT_EQ(StarsForAccuracy(Accuracy(2, 3), level), 2);
}

// The first two fields are the saved stars and those of the new result. Then comes what is
// expected: the stars to save, the experience and the gold.
struct StarRewardCase {
    int before;
    int now;
    int stars;
    int exp;
    int gold;
};

class StarRewards : public ::testing::TestWithParam<StarRewardCase> {};

// Star n is paid by entry n - 1, and only the stars above the saved best count. From 1 to 3 that
// is entries 1 and 2: gold 30 + 50 = 80, experience 40 + 60 = 100. A result that is no better pays
// nothing and keeps the saved stars.
TEST_P(StarRewards, EachNewStarPaysItsEntryOnce) {
    const std::vector<CampaignStarReward> rewards{{20, 30}, {30, 40}, {50, 60}};
    const StarRewardCase c = GetParam();
    const StarRewardGain gain = NewStarRewards(rewards, c.before, c.now);
    EXPECT_EQ(gain.Stars, c.stars) << c.before << " -> " << c.now;
    EXPECT_EQ(gain.Exp, c.exp) << c.before << " -> " << c.now;
    EXPECT_EQ(gain.Gold, c.gold) << c.before << " -> " << c.now;
}

INSTANTIATE_TEST_SUITE_P(Table, StarRewards,
                         ::testing::Values(StarRewardCase{0, 0, 0, 0, 0},      //
                                           StarRewardCase{0, 1, 1, 30, 20},    // entry 0
                                           StarRewardCase{0, 2, 2, 70, 50},    // entries 0 and 1
                                           StarRewardCase{2, 3, 3, 60, 50},    // only entry 2
                                           StarRewardCase{0, 3, 3, 130, 100},  // all three
                                           StarRewardCase{1, 3, 3, 100, 80},   // entries 1 and 2
                                           StarRewardCase{3, 3, 3, 0, 0},      // a replay at the best
                                           StarRewardCase{3, 1, 3, 0, 0},      // stars never go down
                                           StarRewardCase{2, 0, 2, 0, 0}));

TEST(CampaignStarRewardsShortList, MissingEntriesPayNothing) {
    const std::vector<CampaignStarReward> one{{20, 30}};
    const StarRewardGain gain = NewStarRewards(one, 0, 3);
    // The stars are counted in full even where the list has no entry for them. Only the payout is
    // cut short, here to entry 0.
    EXPECT_EQ(gain.Stars, 3);
    EXPECT_EQ(gain.Exp, 30);
    EXPECT_EQ(gain.Gold, 20);
    EXPECT_EQ(NewStarRewards({}, 0, 2).Gold, 0);
}

TEST(CampaignStarRewardsAtTheLimit, SumsStopAtTheTopOfTheInt) {
    // Both columns reach the limit with one entry and go on adding after it, in a different order
    // for gold and experience. The sum has to stay at the top, not wrap around.
    const std::vector<CampaignStarReward> huge{{INT_MAX, INT_MAX}, {INT_MAX, 1}, {5, INT_MAX}};
    const StarRewardGain gain = NewStarRewards(huge, 0, 3);
    EXPECT_EQ(gain.Gold, INT_MAX);
    EXPECT_EQ(gain.Exp, INT_MAX);

    CurrecyAddData currency;
    currency.Gold = INT_MAX - 3;
    // The gold passes its limit from a balance already there, since 10 is added where 3 are free.
    // The jewels and chests pass it through two entries of the same type.
    AddLevelRewards({{10, RewardType::Gold}, {INT_MAX, RewardType::Jewels}, {INT_MAX, RewardType::Jewels},
                     {INT_MAX, RewardType::DiamondChest}, {1, RewardType::DiamondChest}},
                    currency);
    EXPECT_EQ(currency.Gold, INT_MAX);
    EXPECT_EQ(currency.Jewels, INT_MAX);
    EXPECT_EQ(currency.DiamondChest, INT_MAX);
}

TEST(CampaignLevelReward, EveryTypeGoesToItsAmount) {
    CurrecyAddData currency;
    currency.Gold = 10;  // the base gold already in the payout
    // The amounts are added to what the payout already holds, and a type may appear more than
    // once: gold is 10 + 50 + 25 = 85.
    AddLevelRewards({{50, RewardType::Gold},
                     {5, RewardType::Jewels},
                     {7, RewardType::Honor},
                     {1, RewardType::GoldChest},
                     {2, RewardType::DiamondChest},
                     {25, RewardType::Gold}},
                    currency);
    EXPECT_EQ(currency.Gold, 85);
    EXPECT_EQ(currency.Jewels, 5);
    EXPECT_EQ(currency.Honor, 7);
    EXPECT_EQ(currency.GoldChest, 1);
    EXPECT_EQ(currency.DiamondChest, 2);
}

}  // namespace
