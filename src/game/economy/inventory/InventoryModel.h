#pragma once
// Everything the player owns apart from currencies: one record per catalogue weapon
// and spell (owned or not), the armour pieces in the bag (a worn piece lives only in
// GlobalDataModel::WearedArmor until it is taken off), the display lists of the three
// inventory tabs and the forge selection.
//
// Ids: a weapon's and a spell's id is its position in the catalogue (from 0). Armour
// ids come only from AddNewArmor: the counter + 1, so the first piece ever obtained
// is 1 and an id is never reused while the counter lasts (at INT_MAX the lowest id no
// piece holds is taken); a piece keeps its id when worn and taken off.
#include "game/core/GuardedEvent.h"
#include "game/combat/ThrowObjectModel.h"
#include "game/combat/ThrowObjectName.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/InventoryItemModel.h"
#include "game/economy/InventoryState.h"
#include "game/economy/SpellModel.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class GlobalContext;

class InventoryModel {
public:
    explicit InventoryModel(GlobalContext& context);
    InventoryModel(const InventoryModel&) = delete;
    InventoryModel& operator=(const InventoryModel&) = delete;

    GuardedEvent<> OnInventoryStateChanged{"OnInventoryStateChanged"};
    GuardedEvent<> OnArmorsItemsChanged{"OnArmorsItemsChanged"};
    GuardedEvent<> OnItemsUncheckedChanged{"OnItemsUncheckedChanged"};

    bool IsForging = false;
    std::vector<InventoryItemModel> InventoryItemsWeapons;
    std::vector<InventoryItemModel> InventoryItemsArmors;
    std::vector<InventoryItemModel> InventoryItemsSpells;
    // Records shared with the save store's lists (and a worn spell with the battle slots).
    std::map<int, std::shared_ptr<ThrowObjectModel>> Weapons;
    int ArmorsIdCounter = 0;  // the last armour id handed out
    std::map<int, ArmorModel> Armors;
    std::map<int, std::shared_ptr<SpellModel>> Spells;
    std::optional<Rank> CurrentForgeRank;
    std::optional<ArmorName> CurrentForgeName;
    std::map<int, ArmorModel> SelectedObjects;  // at most three, in the forge

    InventoryState CurrentInventoryState() const { return _currentInventoryState; }
    void SetCurrentInventoryState(InventoryState state);
    void SetInventoryState(InventoryState state) { SetCurrentInventoryState(state); }
    int UncheckedItemsCount() const { return _uncheckedItemsCount; }
    void SetUncheckedItemsCount(int value);

    // Takes the save store's lists and the armour container (run by InventoryManager
    // on the load event). Builds the weapon and spell lists, not the armour list.
    void Load();

    // A piece taken off goes back into the bag under its own id; nothing is saved.
    void AddArmor(const ArmorModel& armorModel);
    // A newly obtained piece: the next id, into the bag, saved at once. Returns the id.
    int AddNewArmor(ArmorModel armorModel);
    // Takes the piece out of the bag, deletes its five stored entries and saves the
    // armour group, all in one transaction; then rebuilds the armour list.
    void RemoveArmor(const ArmorModel& armorModel);

    void UpdateWeaponsInventoryItems();
    // One cell per bag piece, sorted by rank (high first), slot, name (high first),
    // level (high first); equal pieces keep id order.
    void UpdateArmorInventoryItems();
    // Worn spells have no cell.
    void UpdateSpellInventoryItems();

    ThrowObjectModel* GetWeapon(ThrowObjectName name);
    ThrowObjectModel* GetWeapon(int id);
    SpellModel* GetSpell(int id);

private:
    InventoryItemModel WeaponCell(int id, const ThrowObjectModel& weapon, InventoryItemState state) const;
    InventoryItemModel ArmorCell(const ArmorModel& armor) const;
    InventoryItemModel SpellCell(const SpellModel& spell) const;
    int NextArmorId();

    InventoryState _currentInventoryState = InventoryState::Weapons;
    int _uncheckedItemsCount = 0;
    bool _loggedIdsExhausted = false;
    GlobalContext& _globalContext;
};
