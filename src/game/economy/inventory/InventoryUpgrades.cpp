// Upgrades for gold and the weapons' rank-up for honour.
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/economy/inventory/InventoryController.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/SaveTogether.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AudioConfig.h"

namespace {

constexpr int kHonorOutOfReach = 9999;

// Callers send this after the purchase, so the level is the new one and the cost is what was paid.
void SendUpgradeForGold(std::string_view name, int level, int cost) {
    LogAnalyticsEvent("inventory_item_upgrade_for_gold", {{"name", std::string(name)}, {"level", level}, {"cost", cost}});
}

}  // namespace

// Runs the purchase for weapons, spells and armour alike. Gold equal to the cost is enough: 100
// gold and a cost of 100 leave 0. The caller has to work out the cost beforehand, because the buy
// step changes the level the price depends on.
bool InventoryController::PayGold(int cost, const std::function<void()>& buy, bool (SaveLoadManager::*save)()) {
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    if (progress.Gold() < cost) return false;
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    SaveTogether(store, [&] {
        progress.SetGold(progress.Gold() - cost);
        buy();
        (store.*save)();
        // The gold is part of the progress data, so this save is needed whichever group the caller
        // names.
        store.SaveGlobalData();
    });
    return true;
}

void InventoryController::OnUpgradeWeaponItemClicked(ThrowObjectName name) {
    const std::optional<int> id = WeaponId(name);
    ThrowObjectModel* weapon = id ? _model.GetWeapon(*id) : nullptr;
    if (!weapon || !IsWeaponOpen(*weapon)) return;
    // Tested with >= so that a record already above its cap is refused as well.
    if (weapon->Level >= _globalContext.ArmorConfig->GetMaximulLevelByRank(*weapon)) return;
    const int cost = _globalContext.ThrowObjectsConfig->GetUpgradeCost(*weapon);
    if (!PayGold(cost, [weapon] { weapon->Level += 1; }, &SaveLoadManager::SaveWeapons)) return;
    // Only after the payment went through: the open window is drawn again with the new level, then
    // the tab's list is rebuilt, since its cells still hold the old one.
    OpenItemWindow(*id, ItemType::Weapon, false);
    OnInventoryStateChanged();
    SendUpgradeForGold(EnumName(name), weapon->Level, cost);
    PlaySound(_globalContext.AudioConfig->UpgradeForGold);
}

void InventoryController::OnUpRankItemClicked(ThrowObjectName name) {
    const std::optional<int> id = WeaponId(name);
    ThrowObjectModel* weapon = id ? _model.GetWeapon(*id) : nullptr;
    // Refusing Immortal keeps the rank increase below from stepping past the last rank.
    if (!weapon || !IsWeaponOpen(*weapon) || weapon->Rank == Rank::Immortal) return;
    // The price is asked for the current rank, before it is raised.
    const int cost = HonorCost ? HonorCost(name, weapon->Rank) : kHonorOutOfReach;
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    if (progress.Honor() < cost) return;
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    // PayGold deals only in gold, so the honour, the new rank and both saves are grouped here in
    // the same way.
    SaveTogether(store, [&] {
        progress.SetHonor(progress.Honor() - cost);
        weapon->Rank = static_cast<Rank>(static_cast<int>(weapon->Rank) + 1);
        store.SaveWeapons();
        store.SaveGlobalData();
    });
    OpenItemWindow(*id, ItemType::Weapon, false);
    OnInventoryStateChanged();
    LogAnalyticsEvent("inventory_item_upgrade_for_honor", {{"name", std::string(EnumName(name))},
                                                           {"rank", std::string(EnumName(weapon->Rank))},
                                                           {"cost_honor", cost}});
    PlaySound(_globalContext.AudioConfig->UpgradeForHonor);
}

// Handles spells and armour only; a weapon passed here does nothing, as weapons have their own
// action.
void InventoryController::OnUpgradeItemClicked(const InventoryItemParams& obj) {
    if (obj.itemType == ItemType::Spell) UpgradeSpell(obj);
    if (obj.itemType == ItemType::Armor) UpgradeArmor(obj);
}

void InventoryController::UpgradeSpell(const InventoryItemParams& obj) {
    SpellModel* spell = _model.GetSpell(obj.ID);
    // The window offers nothing past the last level or for a locked spell; a spell
    // raised past its last row would have no battle values, so the action refuses too.
    if (!spell || !CanRaiseSpell(*spell)) return;
    const int cost = _globalContext.SpellsConfig->GetUpgradeCost(*spell);
    // One payment does one thing. An unbought spell at level 1 becomes bought and stays at level
    // 1; the next payment raises it to 2.
    const auto buy = [spell] {
        if (spell->IsBought) spell->Level += 1;
        else spell->IsBought = true;
    };
    if (!PayGold(cost, buy, &SaveLoadManager::SaveSpells)) return;
    OpenItemWindow(obj.ID, ItemType::Spell, obj.isWeared);
    OnInventoryStateChanged();
    SendUpgradeForGold(EnumName(spell->Name), spell->Level, cost);
    PlaySound(_globalContext.AudioConfig->UpgradeForGold);
}

void InventoryController::UpgradeArmor(const InventoryItemParams& obj) {
    bool worn = false;
    // Where the piece is comes from this search and not from the caller's isWeared flag, so the
    // right copy is raised even if the piece was put on or taken off in the meantime.
    ArmorModel* piece = FindArmor(obj.ID, &worn);
    if (!piece || !IsKnownArmor(*piece, "upgrade")) return;
    const ArmorConfig& catalogue = *_globalContext.ArmorConfig;
    if (piece->Level >= catalogue.GetMaximulLevelByRank(*piece)) return;
    const int cost = catalogue.GetUpgradeCost(*piece);
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    const auto raise = [&] {
        piece->Level += 1;
        // A worn piece is put back into its slot: the slot's event makes the fighter
        // count its stats again, and the progress save writes the new level.
        if (worn) progress.SetArmor(piece->Type, *piece);
    };
    // PayGold saves the armour group and the progress data, which covers a bag piece and a worn
    // one alike.
    if (!PayGold(cost, raise, &SaveLoadManager::SaveArmor)) return;
    OpenItemWindow(obj.ID, ItemType::Armor, worn);
    OnInventoryStateChanged();
    SendUpgradeForGold(EnumName(piece->Name), piece->Level, cost);
    PlaySound(_globalContext.AudioConfig->UpgradeForGold);
}
