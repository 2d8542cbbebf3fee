#pragma once
// The gold shop's purchases: gold for jewels at the catalogue's rates, or the video
// tile's gold for a rewarded video (paid by the ad layer when a video was watched to
// the end, never by this manager). A player short of jewels is sent to the jewel
// store and nothing is paid. The shop keeps no state of its own.
#include "game/economy/GoldShopPurchases.h"
#include "game/progress/ILoaderZelvans.h"

class GlobalContext;

class GoldShopManager : public ILoaderZelvans {
public:
    explicit GoldShopManager(GlobalContext& context);
    GoldShopManager(const GoldShopManager&) = delete;
    GoldShopManager& operator=(const GoldShopManager&) = delete;

    bool isInstalled = false;

    void SubscribeLoader() override;
    void OnLoad() override { isInstalled = true; }
    void SaveCurrentData() override {}

    // A tile's buy button. A key the catalogue has not is logged and buys nothing.
    void OnItemClicked(GoldShopPurchases key);

private:
    GlobalContext& _globalContext;
};
