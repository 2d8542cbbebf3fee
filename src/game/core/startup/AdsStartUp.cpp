/*
 * Links the advert policy and the rewarded videos to an ad layer that may turn up after the
 * start-up or not at all. The policy's hooks look the layer up at the moment they are called, so
 * they can be connected early, while the reward table is handed over once by a routine that polls
 * for the layer. The rewards work through the context's managers and models.
 */
#include "game/core/startup/AdsStartUp.h"

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/Ads.h"
#include "game/services/Media.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace AdsStartUp {
namespace {

Ads* AdLayer() { return Media::Instance ? Media::Instance->AdsProvider : nullptr; }

}  // namespace

// Needs the AnalyticsManager field set, since the hooks are written straight into it. Without an
// ad layer a hook does nothing, and the interstitial's onShown is then not called.
void ConnectAdPolicy(GlobalContext& globalContext) {
    AnalyticsManager::AdNetwork& hooks = globalContext.AnalyticsManager->Ads;
    hooks.ShowBanner = [] {
        if (Ads* ads = AdLayer()) ads->ShowBanner();
    };
    hooks.HideBanner = [] {
        if (Ads* ads = AdLayer()) ads->HideBanner();
    };
    hooks.ShowInterstitial = [](std::function<void()> onShown) {
        if (Ads* ads = AdLayer()) ads->ShowInterstitial(onShown);
    };
}

// The handlers keep a pointer to the context and read its fields when a reward is paid, so the
// context must outlive them.
std::map<VideoRewards, std::function<void()>> VideoRewardHandlers(GlobalContext& globalContext) {
    GlobalContext* ctx = &globalContext;
    return {
        {VideoRewards::rw_gold,
         [ctx] {
             const auto& shop = ctx->ShopConfig->GoldShopItemsByKey;
             auto it = shop.find(GoldShopPurchases::gold_shop_video_ads_item);
             // With no such item in the gold shop the video pays nothing.
             if (it == shop.end()) return;
             GlobalDataModel& progress = ctx->GlobalDataManager->Model;
             progress.SetGold(engine::SaturatingAdd(progress.Gold(), it->second.Count));
             progress.SaveCurrentData();
         }},
        // Above the cap too: the energy manager decides what a full pool does with it.
        {VideoRewards::rw_energy,
         [ctx] {
             EnergyManager& energy = *ctx->EnergyManager;
             energy.SetEnergy(
                 engine::SaturatingAdd(energy.Energy(), GlobalConstants::ENERGY_SHOP_ENERGY_COUNT_FOR_ADS));
         }},
        {VideoRewards::rw_reset_battle, [ctx] { ctx->GameplayManager->RestoreByAds(); }},
        {VideoRewards::rw_chest,
         [ctx] {
             ChestsModel& chests = ctx->ChestsManager->Model;
             chests.AddChest(ChestItem::GoldChest);
             chests.SaveCurrentData();
         }},
    };
}

engine::Routine InitializeAds(GlobalContext& globalContext) {
    co_await engine::NextFrame();
    for (int checks = 0; !AdLayer(); ++checks) {
        // With 100 checks, the hundredth miss (checks = 99) ends the routine and no rewards are
        // registered.
        if (checks + 1 >= MEDIA_CHECKS) co_return;
        co_await engine::NextFrame();
    }
    AdLayer()->SetVideoAdsAction(VideoRewardHandlers(globalContext));
    engine::Log::Info("ADS REWARDS WAS INITIALIZED");
}

}  // namespace AdsStartUp
