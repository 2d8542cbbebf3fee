// Opening chests: free once a kind's timer has run out, from the stock while it runs,
// else at the price of the opening's place in the run; the shop when the player is
// short, with nothing spent; the ten-chest bundle's guaranteed piece; the timers
// across a clock change; and what a crash right after an opening leaves in the store.
#include "EconomyGame.h"

#include "game/core/RandomSource.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"
#include "support/AnalyticsParamsReading.h"

#include <gtest/gtest.h>

using economy_test::EconomyGame;
using test_support::As;

namespace {

// A text inside the nested report of a chest's reward.
std::string RewardText(const test_support::CapturedEvent& event, const std::string& key) {
    const auto& tree = As<outside::AnalyticsTree>(event.params, "chestReward");
    for (const auto& [k, v] : std::get<outside::AnalyticsTreeMap>(tree.value))
        if (k == key) return std::get<std::string>(v.value);
    return "(no " + key + ")";
}

class ChestOpenings : public ::testing::Test {
protected:
    void SetUp() override {
        w.Start();
        w.Ctx().StateMachine->SetState(State::ChestsMenu);
    }
    // The pieces of every opening, as the opener is told them.
    void Follow() {
        w.Chests().OnChestOpened.Add([this](ChestItem, const std::vector<ArmorModel>& pieces) { shown = pieces; });
    }
    size_t BagSize() { return w.Bag().Armors.size(); }

    EconomyGame w;
    std::vector<ArmorModel> shown;
};

TEST_F(ChestOpenings, AFreeOpeningWinsOverTheStockOnceTheTimerHasRunOut) {
    w.ChestStock().AddChest(ChestItem::GoldChest);
    w.Jump(4 * 3600);
    w.Chests().OnClickChest(ChestItem::GoldChest);
    EXPECT_EQ(w.ChestStock().ChestsCount().at(ChestItem::GoldChest), 1) << "the stock waits while the timer is free";
    EXPECT_EQ(BagSize(), 1u);
    EXPECT_EQ(w.Chests().SecondsToFreeOpening(ChestItem::GoldChest), 4 * 3600) << "the timer starts again now";
    EXPECT_EQ(w.Ctx().StateMachine->CurrentState, State::ChestOpener);
}

TEST_F(ChestOpenings, WhileTheTimerRunsTheStockIsUsedThenThePrice) {
    w.ChestStock().AddChest(ChestItem::GoldChest);
    w.SetWallet(300, 0);
    w.Chests().OnClickChest(ChestItem::GoldChest);
    EXPECT_EQ(w.ChestStock().ChestsCount().at(ChestItem::GoldChest), 0);
    EXPECT_EQ(w.Progress().Gold(), 300) << "a chest of the stock costs nothing";
    w.Frames(40);
    w.Ctx().StateMachine->SetState(State::ChestsMenu);
    w.Chests().OnClickChest(ChestItem::GoldChest);
    EXPECT_EQ(w.Progress().Gold(), 0) << "exactly the price: nothing left";
    EXPECT_EQ(BagSize(), 2u);
}

TEST_F(ChestOpenings, AKindWithoutAFreeTimerNeverUsesItsStock) {
    w.ChestStock().ChestsCount()[ChestItem::DiamondChestX10] = 2;
    w.SetWallet(0, 500);
    w.Chests().OnClickChest(ChestItem::DiamondChestX10);
    EXPECT_EQ(w.Progress().Jewels(), 0);
    EXPECT_EQ(w.ChestStock().ChestsCount().at(ChestItem::DiamondChestX10), 2);
    EXPECT_EQ(BagSize(), 10u);
}

struct Short {
    ChestItem chest;
    int gold, jewels;
    State shop;
};

class ShortOfCurrency : public ChestOpenings, public ::testing::WithParamInterface<Short> {};

TEST_P(ShortOfCurrency, LeadsToTheShopOfThatCurrencyAndSpendsNothing) {
    const Short& c = GetParam();
    w.SetWallet(c.gold, c.jewels);
    w.Frames(40);  // past the quick-switch guard of the chest menu
    w.Chests().OnClickChest(c.chest);
    EXPECT_EQ(w.Ctx().StateMachine->CurrentState, c.shop);
    EXPECT_EQ(w.Progress().Gold(), c.gold);
    EXPECT_EQ(w.Progress().Jewels(), c.jewels);
    EXPECT_EQ(BagSize(), 0u);
    EXPECT_EQ(w.game.analytics.Count("chest_opened"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortOfCurrency,
                         ::testing::Values(Short{ChestItem::GoldChest, 299, 1000, State::GoldShop},
                                           Short{ChestItem::DiamondChest, 5000, 59, State::DonateShop},
                                           Short{ChestItem::DiamondChestX10, 5000, 499, State::DonateShop}));

TEST_F(ChestOpenings, EachOpeningInARunCostsTheNextPriceAndTheOfferIsWhatTheTapCharges) {
    w.SetWallet(0, 1000);
    int jewels = 1000;
    const int prices[] = {60, 50, 45, 45};
    for (int i = 0; i < 4; ++i) {
        const ChestOpening offer = w.Chests().NextOpening(ChestItem::DiamondChest);
        EXPECT_EQ(offer.Payment, ChestPayment::Price);
        EXPECT_EQ(offer.Price, prices[i]) << "opening " << i;
        w.Chests().OnClickChest(ChestItem::DiamondChest);
        jewels -= prices[i];
        EXPECT_EQ(w.Progress().Jewels(), jewels) << "opening " << i;
    }
    // The run counted in the reports: the second opening is the first one "again".
    const auto again = w.game.analytics.Named("chest_opened_again");
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(test_support::Keys(again[0]->params), (std::vector<std::string>{"chestName", "count"}));
    EXPECT_EQ(As<int>(again[0]->params, "count"), 1);
    EXPECT_EQ(As<int>(again[2]->params, "count"), 3);
    EXPECT_EQ(As<std::string>(again[0]->params, "chestName"), "DiamondChest");
    // Back in the chest menu a run starts over, and the menu charges what it shows.
    w.Frames(40);  // past the menus' quick-switch guard
    w.Ctx().StateMachine->SetState(State::ChestsMenu);
    ASSERT_EQ(w.Ctx().StateMachine->CurrentState, State::ChestsMenu);
    EXPECT_EQ(w.Chests().NextOpening(ChestItem::DiamondChest).Price, 60);
    w.Chests().OnClickChest(ChestItem::DiamondChest);
    EXPECT_EQ(w.Progress().Jewels(), jewels - 60);
}

// The chest menu redraws while the state changes back to it, before the run's count is
// reset: it must already show the price a tap will charge there.
TEST(ChestRun, WhatIsDrawnDuringTheChangeBackToTheMenuIsTheFirstPrice) {
    EconomyGame w;
    w.Start(false, true);
    StateMachine& states = *w.Ctx().StateMachine;
    int shown = -1;
    states.OnStateChanged.Add([&] {
        if (states.CurrentState == State::ChestsMenu) shown = w.Chests().NextOpening(ChestItem::DiamondChest).Price;
    });
    w.Ctx().SaveLoadManager->ExecuteLoad();
    w.Ctx().SaveLoadManager->ExecuteAfterLoad();
    states.SetState(State::ChestsMenu);
    w.SetWallet(0, 110);
    w.Chests().OnClickChest(ChestItem::DiamondChest);
    w.Chests().OnClickChest(ChestItem::DiamondChest);
    EXPECT_EQ(w.Progress().Jewels(), 0);
    w.Frames(40);
    states.SetState(State::ChestsMenu);
    EXPECT_EQ(shown, 60);
}

TEST_F(ChestOpenings, EveryPieceIsReportedWithItsChestNameAndRank) {
    Follow();
    w.SetWallet(300, 0);
    w.Chests().OnClickChest(ChestItem::GoldChest);
    ASSERT_EQ(shown.size(), 1u);
    const auto* event = w.game.analytics.Last("chest_opened");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(test_support::Keys(event->params), (std::vector<std::string>{"chestName", "chestReward"}));
    EXPECT_EQ(As<std::string>(event->params, "chestName"), "GoldChest");
    EXPECT_EQ(RewardText(*event, "armor_name"), std::string(EnumName(shown[0].Name)));
    EXPECT_EQ(RewardText(*event, "armor_rank"), std::string(EnumName(shown[0].Rank)));
    EXPECT_EQ(w.game.analytics.Count("chest_opened_again"), 0) << "the first of a run is no opening again";
    // The piece is in the bag under the id it is shown with.
    EXPECT_TRUE(w.Bag().Armors.count(shown[0].ID));
}

// The bundle over many seeds: ten pieces, ten reports, the last drawn always Mythic.
TEST_F(ChestOpenings, TheBundlesTenthPieceIsMythicWhateverTheDraw) {
    Follow();
    w.SetWallet(0, 500 * 200);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        GameRandom(RandomConcern::Chests).Reseed(seed);
        w.Ctx().StateMachine->SetState(State::ChestsMenu);
        const int reports = w.game.analytics.Count("chest_opened");
        w.Chests().OnClickChest(ChestItem::DiamondChestX10);
        ASSERT_EQ(shown.size(), 10u) << "seed " << seed;
        EXPECT_EQ(shown[9].Rank, Rank::Mythic) << "seed " << seed;
        EXPECT_EQ(w.game.analytics.Count("chest_opened") - reports, 10) << "seed " << seed;
    }
    EXPECT_EQ(w.Bag().Armors.size(), 2000u);
}

TEST_F(ChestOpenings, ABundleOpenedAgainInARunIsReportedOnceAsAgain) {
    w.SetWallet(0, 980);
    w.Chests().OnClickChest(ChestItem::DiamondChestX10);
    w.Chests().OnClickChest(ChestItem::DiamondChestX10);
    EXPECT_EQ(w.Progress().Jewels(), 0) << "500, then 480";
    EXPECT_EQ(w.game.analytics.Count("chest_opened"), 20);
    EXPECT_EQ(w.game.analytics.Count("chest_opened_again"), 1);
}

struct ClockCase {
    const char* what;
    double jump;      // seconds the device clock moves
    int remaining;    // seconds to the free opening after it
};

class FreeTimer : public ChestOpenings, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FreeTimer, CountsFromTheLastFreeOpeningAndNeverLongerThanAPeriod) {
    // The timer starts at the first start: the gold chest is free in four hours.
    w.Jump(GetParam().jump);
    EXPECT_EQ(w.Chests().SecondsToFreeOpening(ChestItem::GoldChest), GetParam().remaining) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeTimer,
    ::testing::Values(ClockCase{"an hour later", 3600, 3 * 3600}, ClockCase{"four hours later", 4 * 3600, 0},
                      ClockCase{"a day later", 24 * 3600, -20 * 3600},
                      // Set back a day: the last free opening "lies ahead"; the wait restarts
                      // instead of growing to 28 hours.
                      ClockCase{"the clock set back a day", -24 * 3600, 4 * 3600}));

TEST_F(ChestOpenings, AClockSetBackThenForwardAgainWaitsOnePeriodFromTheChange) {
    w.Jump(-24 * 3600);
    EXPECT_EQ(w.Chests().SecondsToFreeOpening(ChestItem::GoldChest), 4 * 3600);
    w.Jump(4 * 3600);
    EXPECT_LE(w.Chests().SecondsToFreeOpening(ChestItem::GoldChest), 0);
}

TEST_F(ChestOpenings, ACrashRightAfterAnOpeningKeepsWhatWasPaidAndWhatItGave) {
    w.SetWallet(1000, 0);
    w.Progress().SaveCurrentData();
    w.Chests().OnClickChest(ChestItem::GoldChest);
    const int id = w.Bag().ArmorsIdCounter;
    w.Crash();
    w.Start();
    EXPECT_EQ(w.Progress().Gold(), 700) << "the price reached the store with the piece";
    EXPECT_TRUE(w.Bag().Armors.count(id));
}

TEST_F(ChestOpenings, AChestWhoseDropsNameAPieceTheCatalogueLacksIsNotPaidFor) {
    auto& chest = const_cast<ChestsConfig&>(*w.Ctx().ChestsConfig).ChestDatasByName.at(ChestItem::GoldChest);
    chest.DropsAvailable[1].Armors = {ArmorName::BOOTS_PUBG};
    w.SetWallet(1000, 0);
    w.Chests().OnClickChest(ChestItem::GoldChest);
    EXPECT_EQ(w.Progress().Gold(), 1000);
    EXPECT_EQ(BagSize(), 0u);
    EXPECT_EQ(w.Ctx().StateMachine->CurrentState, State::ChestsMenu);
}

}  // namespace
