// The gold shop: gold for jewels at the shop config's rates, the jewel store (its
// coming-soon notice for now) for a player one jewel short with nothing spent, and the
// video tile, which pays only for a video watched to the end.
#include "EconomyGame.h"

#include "engine/log/Log.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/shops/GoldShopManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"
#include "support/AnalyticsParamsReading.h"

#include <gtest/gtest.h>

using economy_test::EconomyGame;
using test_support::As;
using test_support::Keys;

namespace {

// Drives a running game through a click on one offer, then compares the wallet, the state machine
// and the analytics with the offer's own numbers from the loaded shop config. SetUp has to start
// the game before Ctx() is read, and it opens the shop before the test clicks. Prices and counts
// come through Item, so changed rates do not break the expectations.
class GoldShop : public ::testing::Test {
protected:
    void SetUp() override {
        w.Start();
        w.Ctx().StateMachine->SetState(State::GoldShop);
        w.Frames(40);  // past the shops' quick-switch guard
    }
    // at() throws for an offer the config lacks, so such a test fails at once and compares no
    // made-up numbers.
    const GoldShopItemModel& Item(GoldShopPurchases key) { return w.Ctx().ShopConfig->GoldShopItemsByKey.at(key); }
    EconomyGame w;
};

TEST_F(GoldShop, ExactlyThePriceInJewelsBuysTheGoldAndLeavesNoJewels) {
    for (GoldShopPurchases key : {GoldShopPurchases::gold_shop_big_item_1, GoldShopPurchases::gold_shop_mini_item_3}) {
        const GoldShopItemModel& item = Item(key);
        // Gold comes first and jewels second. Starting with 7 gold shows that the purchase adds to
        // the balance: 7 + item.Count, not item.Count.
        w.SetWallet(7, item.JewelsCost);
        w.Ctx().GoldShopManager->OnItemClicked(key);
        EXPECT_EQ(w.Progress().Jewels(), 0) << EnumName(key);
        EXPECT_EQ(w.Progress().Gold(), 7 + item.Count) << EnumName(key);
        const auto* event = w.game.analytics.Last("gold_shop_item_buyed");
        ASSERT_NE(event, nullptr);
        // The keys are compared as a list, so their order counts as well as their names.
        EXPECT_EQ(Keys(event->params), (std::vector<std::string>{"name", "gold_count", "cost_jewels"}));
        EXPECT_EQ(As<std::string>(event->params, "name"), std::string(EnumName(key)));
        EXPECT_EQ(As<int>(event->params, "gold_count"), item.Count);
        EXPECT_EQ(As<int>(event->params, "cost_jewels"), item.JewelsCost);
    }
}

TEST_F(GoldShop, OneJewelShortLeadsToTheJewelStoreAndSpendsNothing) {
    const GoldShopItemModel& item = Item(GoldShopPurchases::gold_shop_big_item_2);
    w.SetWallet(7, item.JewelsCost - 1);
    w.Ctx().GoldShopManager->OnItemClicked(GoldShopPurchases::gold_shop_big_item_2);
    EXPECT_EQ(w.Ctx().StateMachine->CurrentState, State::DonateShop);
    EXPECT_EQ(w.Progress().Jewels(), item.JewelsCost - 1);
    EXPECT_EQ(w.Progress().Gold(), 7);
    EXPECT_EQ(w.game.analytics.Count("gold_shop_item_buyed"), 0);
}

TEST_F(GoldShop, TheVideoTileTouchesNoJewelsAndPaysNothingWithoutAWatchedVideo) {
    w.SetWallet(7, 100);
    w.Ctx().GoldShopManager->OnItemClicked(GoldShopPurchases::gold_shop_video_ads_item);
    // Ten frames give a reward that comes late the time to show up before the wallet is read.
    w.Frames(10);
    EXPECT_EQ(w.Progress().Jewels(), 100);
    EXPECT_EQ(w.Progress().Gold(), 7);
    EXPECT_EQ(w.Ctx().StateMachine->CurrentState, State::GoldShop);
}

TEST_F(GoldShop, AnOfferMissingFromTheConfigIsLoggedAndBuysNothing) {
    auto& items = const_cast<ShopConfig&>(*w.Ctx().ShopConfig).GoldShopItemsByKey;
    items.erase(GoldShopPurchases::gold_shop_mini_item_4);
    w.SetWallet(7, 100);
    // The capture has to exist before the click, or the refusal line would be written unseen.
    engine::LogCapture log;
    w.Ctx().GoldShopManager->OnItemClicked(GoldShopPurchases::gold_shop_mini_item_4);
    EXPECT_TRUE(log.Contains("no gold shop item gold_shop_mini_item_4"));
    EXPECT_EQ(w.Progress().Jewels(), 100);
    EXPECT_EQ(w.Progress().Gold(), 7);
}

}  // namespace
