/*
 * Sells gold for jewels, or hands the video tile over to the ad flow. A click is resolved against
 * ShopConfig, the jewel balance is checked, and then both balances change on the shared progress
 * model, with an analytics event after them. The constructor hooks the manager to the loader's
 * OnLoad event, which marks it installed.
 */
#include "game/economy/shops/GoldShopManager.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ShopConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/AnalyticsEvent.h"
#include "game/ui/StateMachine.h"

GoldShopManager::GoldShopManager(GlobalContext& context) : _globalContext(context) { SubscribeLoader(); }

void GoldShopManager::SubscribeLoader() {
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void GoldShopManager::OnItemClicked(GoldShopPurchases key) {
    if (key == GoldShopPurchases::gold_shop_video_ads_item) {
        _globalContext.GlobalDataManager->Controller.StartVideo(VideoRewards::rw_gold);
        return;
    }
    const auto& items = _globalContext.ShopConfig->GoldShopItemsByKey;
    auto entry = items.find(key);
    if (entry == items.end()) {
        engine::Log::Error("ShopConfig: no gold shop item " + std::string(EnumName(key)) + "; nothing is bought");
        return;
    }
    const GoldShopItemModel& item = entry->second;
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    // The exact price is enough: with a cost of 50, a balance of 50 buys and leaves 0, while 49
    // opens the jewel store.
    if (progress.Jewels() < item.JewelsCost) {
        _globalContext.StateMachine->SetState(State::DonateShop);
        return;
    }
    progress.SetJewels(progress.Jewels() - item.JewelsCost);
    progress.SetGold(progress.Gold() + item.Count);
    LogAnalyticsEvent("gold_shop_item_buyed", {{"name", std::string(EnumName(key))},
                                               {"gold_count", item.Count},
                                               {"cost_jewels", item.JewelsCost}});
}
