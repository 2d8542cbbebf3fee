// Purchases of the donate shop on the real start-up with the desktop store: a bought
// jewel pack or set is granted exactly once, also when the game stops between the
// store's success and the grant; prices are kept for later runs; failures grant
// nothing and are reported.
#include "game/economy/ShopConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/shops/DonateShopManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/services/Purchaser.h"
#include "game/ui/shops/DonateShopView.h"
#include "outside/store/DesktopStore.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using outside::StoreBehaviour;

// A game on a store kept in a folder, restarted as often as a test needs; each start
// brings a fresh desktop store, as a new run of the game would.
class ShopGame {
public:
    explicit ShopGame(const std::string& tag) : dir(tag), game({.storeDir = dir.Path()}) {}
    ~ShopGame() {
        // After Kill the game is already stopped; the flag keeps it from being stopped twice.
        if (running) game.Stop();
    }

    // Without a store the object is still made but not handed to the platform, so a test can check
    // that its dialog stayed closed.
    void Start(StoreBehaviour behaviour = StoreBehaviour::Ok, bool withStore = true) {
        // The new store knows nothing of earlier purchases, so whatever is granted after a restart
        // must come from the game's own saved records.
        store = std::make_unique<outside::DesktopStore>(behaviour);
        // The platform gets a plain pointer while this class keeps ownership. The game must
        // therefore be stopped before the store is replaced, as Restart does through Kill.
        game.platform.Store = withStore ? store.get() : nullptr;
        game.Start(test_support::Bare());
        running = true;
        // The shop exists only once the game has started, so this listens from here on. A grant
        // still owed from an earlier run is made during the wait below and lands in the outcomes.
        ended = Shop().OnPurchaseEnded.Subscribe([this](PurchasesList, PurchaseOutcome o) { outcomes.push_back(o); });
        // The shop binds within ten checks of 0.05 s.
        game.Wait(0.6);
    }
    // A stop as a crash leaves things: nothing more is saved.
    void Kill() {
        // The subscription is let go while the shop it belongs to is still there.
        ended.Reset();
        game.Stop();
        running = false;
    }
    void Restart(StoreBehaviour behaviour = StoreBehaviour::Ok) {
        Kill();
        // Cleared between the runs, so after a restart the outcomes tell only what the new run
        // did.
        outcomes.clear();
        Start(behaviour);
    }
    Purchaser& Shop() { return *Media::Instance->Purchaser; }
    GlobalContext& Ctx() { return game.Ctx(); }
    int Jewels() { return Ctx().GlobalDataManager->Model.Jewels(); }
    // What the store holds, as the next start reads it.
    int Stored(const std::string& key) { return game.Prefs().GetInt(key, -1); }
    // The buy button of a tile, then the dialog's answer.
    void Buy(PurchasesList product, bool confirm = true) {
        // Goes through the shop manager as a tap does, not straight to the store. A failed ASSERT
        // leaves only this helper, not the test that called it.
        Ctx().DonateShopManager->OnItemClicked(product);
        ASSERT_TRUE(store->Dialog()) << "the store's dialog opens";
        // The answer is only queued here; the caller has to run frames before the game hears of
        // it.
        store->Answer(confirm);
    }

    // The order of these members matters: the folder is made before the game that takes its path
    // and removed after the game is gone.
    test_support::TempDir dir;
    test_support::TestGame game;
    std::unique_ptr<outside::DesktopStore> store;
    std::vector<PurchaseOutcome> outcomes;
    engine::Subscription ended;
    bool running = false;
};

// Read from the shop's configuration, so the tests follow a change of the pack sizes; a product
// without an entry throws.
int PackJewels(GlobalContext& ctx, PurchasesList p) { return ctx.ShopConfig->DonateShopItemsMiniByKey.at(p).JewelsCount; }

TEST(Purchase, AJewelPackIsGrantedOnceWithItsCountAndEvents) {
    ShopGame w("purchase_pack");
    w.Start();
    const int jewels = w.Jewels();
    const int pack = PackJewels(w.Ctx(), PurchasesList::zelvansmoney1);
    // With an empty pack the jewel check below would pass without any grant.
    ASSERT_GT(pack, 0);
    w.Buy(PurchasesList::zelvansmoney1);
    w.game.Frames(3);
    EXPECT_EQ(w.Jewels(), jewels + pack);
    EXPECT_EQ(w.outcomes, std::vector<PurchaseOutcome>{PurchaseOutcome::Granted});
    EXPECT_EQ(w.Stored("Boughtzelvansmoney1"), 1);
    // Stored gives -1 for a missing key, so this demands that the record was removed, not merely
    // set to 0.
    EXPECT_EQ(w.Stored("PendingPurchasezelvansmoney1"), -1) << "nothing is owed any more";
    EXPECT_TRUE(w.store->Unconsumed().empty()) << "the store was told it is complete";
    EXPECT_TRUE(w.Ctx().GlobalDataManager->SettingsModel.IsNoAdsAvailable) << "a purchase ends the adverts";
    EXPECT_EQ(w.game.analytics.Count("donate_shop_item_buyed"), 1);
    // The values are variants, so the kind counts too: revenue and quantity must be sent as text,
    // and a numeric 1 would not equal "1".
    const outside::AnalyticsParams& af = w.game.analytics.ParamsOf("af_purchase");
    const outside::AnalyticsParams expected{{"af_currency", std::string("USD")}, {"af_revenue", std::string("0.99")},
                                            {"af_quantity", std::string("1")},
                                            {"af_content_type", std::string("zelvansmoney1")},
                                            {"af_content_id", std::string("zelvansmoney1")}};
    EXPECT_EQ(af, expected);

    // A second purchase counts on; the next start grants nothing more.
    w.Buy(PurchasesList::zelvansmoney1);
    w.game.Frames(3);
    EXPECT_EQ(w.Stored("Boughtzelvansmoney1"), 2);
    w.Restart();
    // Two purchases add two packs and the restart adds none. The empty outcomes confirm it, since
    // Restart cleared those of the first run.
    EXPECT_EQ(w.Jewels(), jewels + 2 * pack);
    EXPECT_TRUE(w.outcomes.empty());
    EXPECT_TRUE(w.Ctx().GlobalDataManager->SettingsModel.IsNoAdsAvailable) << "and stays so";
}

TEST(Purchase, AGameStoppedBetweenTheStoresSuccessAndTheGrantGrantsItAtTheNextStart) {
    ShopGame w("purchase_kill");
    w.Start();
    const int jewels = w.Jewels();
    const int pack = PackJewels(w.Ctx(), PurchasesList::zelvansmoney3);
    w.Buy(PurchasesList::zelvansmoney3);
    // Frame by frame until the store's success is recorded, and stop right there.
    for (int i = 0; i < 10 && w.Stored("PendingPurchasezelvansmoney3") < 1; ++i) w.game.Frame();
    // A missing key reads as -1, so the loop goes on until the record appears or ten frames have
    // passed. This tells the two endings apart.
    ASSERT_EQ(w.Stored("PendingPurchasezelvansmoney3"), 1);
    ASSERT_EQ(w.Jewels(), jewels) << "stopped before the grant";
    // The purchase is already confirmed to the store, so the saved record is the only thing left
    // that can bring the grant back.
    EXPECT_TRUE(w.store->Unconsumed().empty()) << "the store already counts it as done";
    w.Restart();
    EXPECT_EQ(w.Jewels(), jewels + pack);
    // Exactly one outcome: the owed purchase is reported through the same event as an ordinary
    // one.
    EXPECT_EQ(w.outcomes, std::vector<PurchaseOutcome>{PurchaseOutcome::Granted});
    EXPECT_EQ(w.Stored("Boughtzelvansmoney3"), 1);
    EXPECT_EQ(w.Stored("PendingPurchasezelvansmoney3"), -1);
    // Stopped again right after that grant: it was saved with the record's removal.
    w.Restart();
    EXPECT_EQ(w.Jewels(), jewels + pack);
    EXPECT_TRUE(w.outcomes.empty());
}

TEST(Purchase, ASetGrantsItsCurrenciesAndItsArmourPieces) {
    ShopGame w("purchase_set");
    w.Start();
    // This reference belongs to the current run. After the restart below the model is asked for
    // again through Ctx().
    GlobalDataModel& progress = w.Ctx().GlobalDataManager->Model;
    // A copy: the catalogue goes with the run.
    const DonateShopItemModel set = w.Ctx().ShopConfig->DonateShopItemsByKey.at(PurchasesList::zelvansset2);
    // Without pieces in the set the armour checks below would prove nothing.
    ASSERT_FALSE(set.Armors.empty());
    const int gold = progress.Gold(), jewels = progress.Jewels(), honor = progress.Honor();
    const size_t pieces = w.Ctx().InventoryManager->Model.Armors.size();
    w.Buy(PurchasesList::zelvansset2);
    w.game.Frames(3);
    EXPECT_EQ(progress.Gold(), gold + set.GoldCount);
    EXPECT_EQ(progress.Jewels(), jewels + set.JewelsCount);
    EXPECT_EQ(progress.Honor(), honor + set.HonorCount);
    std::vector<ArmorName> added;
    for (const auto& [id, piece] : w.Ctx().InventoryManager->Model.Armors) added.push_back(piece.Name);
    // The names cover all pieces, also those owned before, so finding a name does not prove a
    // grant. The count does: it must grow by exactly the number of pieces in the set.
    EXPECT_EQ(w.Ctx().InventoryManager->Model.Armors.size(), pieces + set.Armors.size());
    for (const RewardedArmorModel& r : set.Armors)
        EXPECT_NE(std::find(added.begin(), added.end(), r.Name), added.end()) << EnumName(r.Name);
    w.Restart();
    EXPECT_EQ(w.Ctx().InventoryManager->Model.Armors.size(), pieces + set.Armors.size()) << "saved, and not granted again";
    EXPECT_EQ(w.Ctx().GlobalDataManager->Model.Gold(), gold + set.GoldCount);
}

TEST(Purchase, CancelledFailedAndPendingPurchasesGrantNothing) {
    struct Case {
        StoreBehaviour behaviour;
        bool confirm;
        PurchaseOutcome outcome;
        const char* reason;  // nullptr: no failure event
    };
    // The store's Cancel and the dialog's own cancel must look the same to the shop, with one
    // outcome and one reason. Pending is the only row without a failure.
    const std::vector<Case> cases{
        {StoreBehaviour::Cancel, true, PurchaseOutcome::Cancelled, "UserCancelled"},
        {StoreBehaviour::Ok, false, PurchaseOutcome::Cancelled, "UserCancelled"},
        {StoreBehaviour::Fail, true, PurchaseOutcome::Failed, "PaymentDeclined"},
        {StoreBehaviour::Pending, true, PurchaseOutcome::Pending, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason ? c.reason : "pending");
        // Each row has a game of its own, stopped by the destructor at the end of the pass, so
        // outcomes and event counts start afresh.
        ShopGame w("purchase_fail");
        w.Start(c.behaviour);
        const int jewels = w.Jewels();
        w.Buy(PurchasesList::zelvansmoney2, c.confirm);
        w.game.Frames(3);
        EXPECT_EQ(w.Jewels(), jewels);
        EXPECT_EQ(w.outcomes, std::vector<PurchaseOutcome>{c.outcome});
        // The key was never written, as opposed to holding a count of 0.
        EXPECT_EQ(w.Stored("Boughtzelvansmoney2"), -1);
        EXPECT_FALSE(w.Ctx().GlobalDataManager->SettingsModel.IsNoAdsAvailable);
        EXPECT_EQ(w.game.analytics.Count("donate_shop_item_buyed"), 0);
        EXPECT_EQ(w.game.analytics.Count("af_purchase"), 0);
        // A deferred purchase is reported as an outcome but is no failure, so there are no event
        // parameters to compare.
        if (!c.reason) {
            EXPECT_EQ(w.game.analytics.Count("donate_shop_item_buy_failure"), 0);
            continue;
        }
        const outside::AnalyticsParams expected{{"name", std::string("zelvansmoney2")},
                                                {"failureReason", std::string(c.reason)}};
        EXPECT_EQ(w.game.analytics.ParamsOf("donate_shop_item_buy_failure"), expected);
    }
}

// Three runs on one folder: without a store, with one, and without again. Only the middle run can
// learn the prices, so the last one has to read them from what was saved.
TEST(Purchase, PricesReadLoadingUntilTheStoreFirstAnswersThenTheKeptOnes) {
    ShopGame w("purchase_prices");
    w.Start(StoreBehaviour::Ok, /*withStore=*/false);
    // Goes through the enum's members, so a product added later is checked as well.
    for (const auto& m : EnumInfo<PurchasesList>::Members) EXPECT_EQ(w.Shop().TryGetPrice(m.value), "Loading");
    w.Ctx().DonateShopManager->OnItemClicked(PurchasesList::zelvansmoney1);
    EXPECT_FALSE(w.store->Dialog()) << "without a store a tap does nothing";
    w.Restart();
    EXPECT_EQ(w.Shop().TryGetPrice(PurchasesList::zelvansmoney1), "$0.99");
    EXPECT_EQ(w.Shop().TryGetPrice(PurchasesList::zelvansset6), "$99.99");
    // Restart always brings a store, so this run is stopped and started by hand.
    w.Kill();
    w.Start(StoreBehaviour::Ok, /*withStore=*/false);
    EXPECT_EQ(w.Shop().TryGetPrice(PurchasesList::zelvansset6), "$99.99") << "kept for a run whose store has not answered";
}

TEST(Purchase, TheSetsCurrencyTextHasALineForEachCurrencyItHolds) {
    test_support::TestGame game;
    game.Start(test_support::Bare());
    const LM& lm = *game.Ctx().LM;
    // Gold keeps its default and must give no line, so two currencies mean a single line break.
    DonateShopItemModel jewelsAndHonour;
    jewelsAndHonour.JewelsCount = 500;
    jewelsAndHonour.HonorCount = 20;
    const std::string text = DonateShopView::GetCurrencyString(jewelsAndHonour, lm);
    // The first and last break being the same means at most one. With none at all both searches
    // give npos and also agree, which is why the next check is needed.
    EXPECT_EQ(text.find('\n'), text.rfind('\n')) << "two lines: " << text;
    EXPECT_NE(text.find('\n'), std::string::npos);
    EXPECT_NE(text.front(), '\n') << "the jewels line first, with no leading break";
    EXPECT_LT(text.find(lm.Decorate("500")), text.find(lm.Decorate("20")));
    DonateShopItemModel all = jewelsAndHonour;
    all.GoldCount = 1000;
    // Three currencies give three lines and so two breaks, with gold placed ahead of jewels.
    const std::string three = DonateShopView::GetCurrencyString(all, lm);
    EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 2);
    EXPECT_LT(three.find(lm.Decorate("1000")), three.find(lm.Decorate("500")));
    // With no currency in the set there is no text at all, not even a break.
    EXPECT_EQ(DonateShopView::GetCurrencyString(DonateShopItemModel{}, lm), "");
}

}  // namespace
