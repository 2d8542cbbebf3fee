#pragma once
// The donate shop's purchases: binds each store product to what it grants (a jewel
// pack's jewels; a set's gold, jewels, honour and armour pieces), and every completed
// purchase switches the adverts off for good. It binds once the service object's
// purchaser exists (checked ten times, every 0.05 s); until then nothing is granted.
#include "engine/routines/ScopedRoutine.h"
#include "game/economy/PurchasesList.h"

#include <functional>

class GlobalContext;

class DonateShopManager {
public:
    static constexpr int PURCHASER_CHECKS = 10;
    static constexpr float PURCHASER_CHECK_SECONDS = 0.05f;

    explicit DonateShopManager(GlobalContext& context);
    DonateShopManager(const DonateShopManager&) = delete;
    DonateShopManager& operator=(const DonateShopManager&) = delete;

    // Hands the purchaser the grants.
    void OnLoad();
    // A tile's buy button.
    void OnItemClicked(PurchasesList product);
    std::function<void()> GetMiniItemAction(PurchasesList product);
    std::function<void()> GetBigItemAction(PurchasesList product);
    bool IsBound() const { return _bound; }

private:
    engine::Routine WaitForPurchaser();
    // What every grant ends with: its analytics event, and no more adverts.
    void CompleteGrant(PurchasesList product);

    GlobalContext& _globalContext;
    bool _bound = false;
    engine::ScopedRoutine _wait;
};
