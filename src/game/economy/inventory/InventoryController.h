#pragma once
// What the player does in the inventory: upgrading weapons, armour pieces and spells
// for gold, buying spells, raising a weapon's rank for honour, wearing and taking off
// armour and spells, opening an item, the forge's selection and merge, recycling. It
// keeps the open tab's display list in step with the data, owns the weapons whose
// unlock condition is met, and counts the armour arrivals the player has not seen.
//
// Every action checks its own conditions again (the item is there, below its cap, the
// player can pay, the catalogue knows the piece) and does nothing when one fails; the
// screens grey or hide the same buttons by the same rules. What an action paid and
// what it gave are saved in one transaction.
//
// The inventory screens sit above this class: they call the actions and follow the
// events below.
#include "game/combat/ThrowObjectName.h"
#include "game/core/GuardedEvent.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/InventoryItemParams.h"
#include "game/economy/InventoryItemState.h"
#include "game/economy/Rank.h"

#include <functional>
#include <optional>
#include <string>

class GlobalContext;
class InventoryModel;
class SaveLoadManager;
struct InventoryItemModel;
struct SpellModel;
struct ThrowObjectModel;

class InventoryController {
public:
    InventoryController(GlobalContext& context, InventoryModel& model);
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    // The open tab's cells, the worn slots or the open tab itself changed: the grid,
    // the tab selectors and the fighter panel redraw.
    GuardedEvent<> OnItemsRefreshed{"InventoryController.OnItemsRefreshed"};
    // Open the item window on that record, or draw it again after a change.
    GuardedEvent<const InventoryItemParams&> OnItemWindowOpened{"InventoryController.OnItemWindowOpened"};
    GuardedEvent<> OnItemWindowClosed{"InventoryController.OnItemWindowClosed"};
    // A bag piece joined the forge's selection (the forge window places it).
    GuardedEvent<const ArmorModel&> OnForgeItemSelected{"InventoryController.OnForgeItemSelected"};
    // A message for the player: title and text ids.
    GuardedEvent<int, int> OnInformation{"InventoryController.OnInformation"};

    // The honour a weapon's rank-up costs (WeaponsManager::GetHonorCost), set by the
    // weapons manager when it is made. Unset: out of reach (9999).
    std::function<int(ThrowObjectName name, Rank rank)> HonorCost;

    bool isInitialized = false;

    // Once, after the model has loaded: follows the UI state, the tab and the bag.
    void OnLoad();
    void OnStateChanged();
    // The tab refresh: rebuilds the open tab's list, then OnItemsRefreshed.
    void OnInventoryStateChanged();
    void OnArmorsItemsChanged();
    void InitInventory();

    void OnUpgradeWeaponItemClicked(ThrowObjectName name);
    void OnUpRankItemClicked(ThrowObjectName name);
    // An armour piece (bag or worn) or a spell: one level for gold; an unbought spell is bought.
    void OnUpgradeItemClicked(const InventoryItemParams& obj);
    // Wears or takes off an armour piece, puts a spell into a battle slot or takes it
    // out; the item window closes in every case.
    void OnSetItemClicked(const InventoryItemParams& data);

    // A cell of the open tab (Forge: the selection), a slot of the fighter panel.
    void InventoryItemClicked(int id);
    void PlayerInventoryArmorItemClicked(int id, ItemType itemType);

    // Forge: a placed piece taken back out, the piece the three selected make, the merge.
    void DeselectForgeItem(const ArmorModel& model);
    ArmorModel GetForgedItemModel() const;
    void OnForgeComplete();
    // Recycle: the piece (worn in slot `type` when isWeared) is destroyed for gold.
    void OnRecycleComplete(const ArmorModel& model, ArmorType type, bool isWeared);

    // Every weapon record whose unlock test passes becomes owned; the weapon records
    // are then saved. Returns how many became owned by this call.
    int CheckOpenWeapons();

    // The weapon record of that name and its id (key in InventoryModel::Weapons).
    std::optional<int> WeaponId(ThrowObjectName name) const;
    // Whether the weapon may be upgraded and ranked up (owned, or its unlock met).
    bool IsWeaponOpen(const ThrowObjectModel& weapon) const;
    // Whether a spell below its last level may be raised (or bought) now: bought, or
    // unlocked and not yet bought.
    bool CanRaiseSpell(const SpellModel& spell) const;

private:
    bool IsInventoryShown() const;
    void SetItem(const InventoryItemParams& data);
    void WearArmor(int id);
    void TakeOffArmor(int id);
    void WearSpell(int id);
    void TakeOffSpell(int id);
    void UpgradeArmor(const InventoryItemParams& obj);
    // Takes `cost` gold and runs `buy` when the player has it, saving both (and the
    // group `save` writes) in one transaction. False, with nothing changed, when short.
    bool PayGold(int cost, const std::function<void()>& buy, bool (SaveLoadManager::*save)());
    void UpgradeSpell(const InventoryItemParams& obj);
    // The worn piece with that id, else the bag's; nullptr when neither has it.
    ArmorModel* FindArmor(int id, bool* worn);
    // The catalogue knows the piece; else `action` is refused with a log line.
    bool IsKnownArmor(const ArmorModel& piece, const char* action) const;
    void SelectForForge(int id);
    // The looks of the bag's cells in the forge tab: Immortal and pieces that do not
    // match the locked name and rank Locked, the selected ones Selected, others Normal.
    void ApplyForgeLooks();
    InventoryItemModel* ArmorCell(int id);
    void OpenItemWindow(int id, ItemType type, bool isWeared);
    void PlaySound(const std::string& clip) const;

    GlobalContext& _globalContext;
    InventoryModel& _model;
};
