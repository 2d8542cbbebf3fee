// The desktop store: how each --store choice ends a confirmed purchase, the dialog's
// own cancel, and that answers come only from Pump.
#include "outside/store/DesktopStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using outside::DesktopStore;
using outside::PurchaseFailureReason;
using outside::StoreBehaviour;

// Turns each callback into one line of text, so a single vector comparison checks which answers
// came, in what order and for which product.
class Heard : public outside::StoreListener {
public:
    void OnInitialized() override { events.push_back("initialized"); }
    void OnInitializeFailed(const std::string& e) override { events.push_back("init failed " + e); }
    void ProcessPurchase(const outside::StoreProduct& p) override { events.push_back("bought " + p.Id); }
    void OnPurchaseFailed(const outside::StoreProduct& p, PurchaseFailureReason r) override {
        events.push_back("failed " + p.Id + " " + outside::FailureReasonName(r));
    }
    void OnPurchaseDeferred(const outside::StoreProduct& p) override { events.push_back("deferred " + p.Id); }
    std::vector<std::string> events;
};

const std::vector<std::string> kIds{"zelvansmoney1", "zelvansset6"};

TEST(DesktopStore, AConfirmedPurchaseEndsAsTheBehaviourSays) {
    struct Case {
        StoreBehaviour behaviour;
        bool buy;  // the dialog's answer
        std::string heard;
        // Expected count for the product in Unconsumed(); 0 also stands for no entry at all.
        int unconsumed;
    };
    // The last two rows leave the dialog without buying, and that outranks the behaviour: Pending
    // with buy false is heard as UserCancelled, not as deferred.
    const std::vector<Case> cases{
        {StoreBehaviour::Ok, true, "bought zelvansmoney1", 1},
        {StoreBehaviour::Cancel, true, "failed zelvansmoney1 UserCancelled", 0},
        {StoreBehaviour::Fail, true, "failed zelvansmoney1 PaymentDeclined", 0},
        {StoreBehaviour::Pending, true, "deferred zelvansmoney1", 0},
        {StoreBehaviour::Ok, false, "failed zelvansmoney1 UserCancelled", 0},
        {StoreBehaviour::Pending, false, "failed zelvansmoney1 UserCancelled", 0},
    };
    for (const Case& c : cases) {
        // UserCancelled is expected in three rows, so the suffix tells the confirmed one from
        // those where the dialog was cancelled.
        SCOPED_TRACE(c.heard + (c.buy ? " (bought)" : " (dialog cancelled)"));
        DesktopStore store(c.behaviour);
        Heard heard;
        store.Initialize(kIds, &heard);
        // Takes the start's own answer out of the way, so the event count of 1 further down is a
        // known baseline.
        store.Pump();
        ASSERT_EQ(heard.events, std::vector<std::string>{"initialized"});
        store.InitiatePurchase("zelvansmoney1");
        ASSERT_TRUE(store.Dialog());
        EXPECT_EQ(store.Dialog()->ProductId, "zelvansmoney1");
        EXPECT_EQ(store.Dialog()->Price, "$0.99");
        store.Answer(c.buy);
        EXPECT_FALSE(store.Dialog());
        EXPECT_EQ(heard.events.size(), 1u) << "nothing is heard before Pump";
        store.Pump();
        EXPECT_EQ(heard.events, (std::vector<std::string>{"initialized", c.heard}));
        // The entry is looked up with find because a purchase that was not bought may leave none,
        // and that has to read as 0.
        const auto it = store.Unconsumed().find("zelvansmoney1");
        EXPECT_EQ(it == store.Unconsumed().end() ? 0 : it->second, c.unconsumed);
    }
}

TEST(DesktopStore, PricesProductsAndTheOneDialogAtATime) {
    DesktopStore store(StoreBehaviour::Ok);
    Heard heard;
    EXPECT_FALSE(store.Product("zelvansmoney1")) << "nothing before the store starts";
    store.Initialize(kIds, &heard);
    // No Pump has run yet: products and prices can be read straight after Initialize, before the
    // listener is called.
    ASSERT_TRUE(store.Product("zelvansset6"));
    EXPECT_EQ(store.Product("zelvansset6")->LocalizedPriceString, "$99.99");
    EXPECT_EQ(store.Product("zelvansset6")->LocalizedPrice, "99.99");
    EXPECT_EQ(store.Product("zelvansset6")->IsoCurrencyCode, "USD");
    EXPECT_FALSE(store.Product("zelvansset2")) << "only registered products";
    // An id that was never registered opens no dialog, so it does not block the purchase that
    // follows.
    store.InitiatePurchase("nothing");
    EXPECT_FALSE(store.Dialog());
    store.InitiatePurchase("zelvansmoney1");
    store.InitiatePurchase("zelvansset6");
    // The refusal of the second purchase is queued like other answers. Only the last event is
    // compared, as the start's answer arrives in the same Pump.
    store.Pump();
    EXPECT_EQ(heard.events.back(), "failed zelvansset6 ExistingPurchasePending");
    EXPECT_EQ(store.Dialog()->ProductId, "zelvansmoney1") << "the first dialog stays";
}

TEST(DesktopStore, ABoughtPurchaseStaysUnconsumedUntilConfirmed) {
    DesktopStore store(StoreBehaviour::Ok);
    Heard heard;
    store.Initialize(kIds, &heard);
    // Answer closes the dialog, so the second round is not refused as ExistingPurchasePending
    // although nothing has been pumped yet. One Pump then delivers both successes.
    for (int i = 0; i < 2; ++i) {
        store.InitiatePurchase("zelvansmoney1");
        store.Answer(true);
    }
    store.Pump();
    EXPECT_EQ(store.Unconsumed().at("zelvansmoney1"), 2);
    store.ConfirmPendingPurchase("zelvansmoney1");
    EXPECT_EQ(store.Unconsumed().at("zelvansmoney1"), 1);
    // The count goes from 2 to 1 to 0, and the entry disappears at 0. The third confirmation finds
    // nothing left and must neither fail nor leave a negative count.
    store.ConfirmPendingPurchase("zelvansmoney1");
    store.ConfirmPendingPurchase("zelvansmoney1");
    EXPECT_TRUE(store.Unconsumed().empty());
}

TEST(DesktopStore, BehaviourNames) {
    EXPECT_EQ(outside::StoreBehaviourFromName("ok"), StoreBehaviour::Ok);
    EXPECT_EQ(outside::StoreBehaviourFromName("cancel"), StoreBehaviour::Cancel);
    EXPECT_EQ(outside::StoreBehaviourFromName("fail"), StoreBehaviour::Fail);
    EXPECT_EQ(outside::StoreBehaviourFromName("pending"), StoreBehaviour::Pending);
    // Names are matched by exact case, and an unknown one gives an empty result instead of a
    // default behaviour.
    EXPECT_FALSE(outside::StoreBehaviourFromName("OK"));
}

}  // namespace
