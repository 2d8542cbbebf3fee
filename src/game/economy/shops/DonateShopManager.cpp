/*
 * Hands the store's purchaser one callback per product and pays out when that callback runs. The
 * constructor starts a short wait, OnLoad then builds the callbacks once, and a tile's click
 * merely asks the purchaser to buy. The contents of a pack or set are looked up in ShopConfig at
 * the moment of the grant, not at binding. Each grant changes the models in memory first and saves
 * them last.
 */
#include "game/economy/shops/DonateShopManager.h"

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AMAnalatics.h"
#include "game/services/Media.h"
#include "game/services/Purchaser.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Looked up anew on each call, because the service object and its purchaser may appear after this
// manager; null until then.
Purchaser* ThePurchaser() { return Media::Instance ? Media::Instance->Purchaser : nullptr; }

}  // namespace

DonateShopManager::DonateShopManager(GlobalContext& context) : _globalContext(context) {
    if (context.Platform && context.Platform->Routines) _wait = context.Platform->Routines->Start(WaitForPurchaser());
}

engine::Routine DonateShopManager::WaitForPurchaser() {
    for (int check = 0; check < PURCHASER_CHECKS; ++check) {
        // Sleeps before it looks, so the first check comes after 0.05 s and the last after about
        // 0.5 s (10 x 0.05). After that the routine ends, and a later binding needs a direct call
        // to OnLoad.
        co_await engine::WaitForSecondsRealtime(PURCHASER_CHECK_SECONDS);
        if (ThePurchaser()) {
            OnLoad();
            co_return;
        }
    }
}

void DonateShopManager::OnLoad() {
    Purchaser* purchaser = ThePurchaser();
    if (!purchaser || _bound) return;
    std::map<std::string, std::function<void()>> grants;
    for (const auto& m : EnumInfo<PurchasesList>::Members) {
        // Splits the products by enum order: values up to zelvansmoney6 are jewel packs, those
        // after it are sets. A pack added behind zelvansmoney6 would be looked up among the sets.
        const bool pack = static_cast<int>(m.value) <= static_cast<int>(PurchasesList::zelvansmoney6);
        grants[std::string(m.name)] = pack ? GetMiniItemAction(m.value) : GetBigItemAction(m.value);
    }
    purchaser->InitPurchaserActions(std::move(grants));
    _bound = true;
    engine::Log::Info("Donate shop was initialized");
}

void DonateShopManager::OnItemClicked(PurchasesList product) {
    if (Purchaser* purchaser = ThePurchaser()) purchaser->BuyProduct(product);
}

void DonateShopManager::CompleteGrant(PurchasesList product) {
    if (Media::Instance)
        if (AMAnalatics* analytics = Media::Instance->AMAnalytics())
            analytics->LogAppEvent("donate_shop_item_buyed", {{"name", std::string(EnumName(product))}});
    // Set in memory here; both grants call this before they save SettingsModel, and that order is
    // what gets the flag saved.
    _globalContext.GlobalDataManager->SettingsModel.IsNoAdsAvailable = true;
}

std::function<void()> DonateShopManager::GetMiniItemAction(PurchasesList product) {
    return [this, product] {
        const auto& packs = _globalContext.ShopConfig->DonateShopItemsMiniByKey;
        auto it = packs.find(product);
        if (it == packs.end()) {
            engine::Log::Warning(std::string("store: ") + std::string(EnumName(product)) + " is in no jewel pack of ShopConfig");
            return;
        }
        GlobalDataManager& data = *_globalContext.GlobalDataManager;
        // The sum stops at the type's limit instead of wrapping round.
        data.Model.SetJewels(engine::SaturatingAdd(data.Model.Jewels(), it->second.JewelsCount));
        CompleteGrant(product);
        data.Model.SaveCurrentData();
        data.SettingsModel.SaveCurrentData();
    };
}

std::function<void()> DonateShopManager::GetBigItemAction(PurchasesList product) {
    return [this, product] {
        const auto& sets = _globalContext.ShopConfig->DonateShopItemsByKey;
        auto it = sets.find(product);
        // A product found in no set leaves before anything is paid, so it neither switches the
        // adverts off nor saves.
        if (it == sets.end()) {
            engine::Log::Warning(std::string("store: ") + std::string(EnumName(product)) + " is in no set of ShopConfig");
            return;
        }
        const DonateShopItemModel& set = it->second;
        GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
        progress.SetGold(engine::SaturatingAdd(progress.Gold(), set.GoldCount));
        progress.SetJewels(engine::SaturatingAdd(progress.Jewels(), set.JewelsCount));
        progress.SetHonor(engine::SaturatingAdd(progress.Honor(), set.HonorCount));
        std::vector<ArmorModel> pieces;
        for (const RewardedArmorModel& r : set.Armors) {
            ArmorModel piece;
            piece.Level = 1;
            piece.ID = 0;
            piece.Name = r.Name;
            piece.Rank = r.Rank;
            piece.Type = r.Type;
            pieces.push_back(piece);
        }
        for (const ArmorModel& piece : pieces) _globalContext.InventoryManager->Model.AddNewArmor(piece);
        CompleteGrant(product);
        _globalContext.GlobalDataManager->SettingsModel.SaveCurrentData();
        progress.SaveCurrentData();
    };
}
