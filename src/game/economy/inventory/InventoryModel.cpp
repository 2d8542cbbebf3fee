/*
 * Holds the player's weapons, spells and bag armour in maps by id and builds from them the flat
 * cell lists that the tabs show. Load fills the maps from the save store, and the Update methods
 * rebuild a list from its map. A cell is a snapshot, so it goes stale when its record changes
 * until the next rebuild. Armour changes raise an event for listeners, and gaining a new piece or
 * removing one also saves the armour group.
 */
#include "game/economy/inventory/InventoryModel.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"

#include <algorithm>
#include <climits>
#include <optional>

InventoryModel::InventoryModel(GlobalContext& context) : _globalContext(context) {}

// The value is stored before the event, so listeners read the new tab. Setting the same tab again
// still raises it, which makes this usable as a refresh.
void InventoryModel::SetCurrentInventoryState(InventoryState state) {
    _currentInventoryState = state;
    OnInventoryStateChanged.Raise();
}

void InventoryModel::SetUncheckedItemsCount(int value) {
    _uncheckedItemsCount = value;
    OnItemsUncheckedChanged.Raise();
}

// The maps and cell lists for weapons and spells are cleared first, so a repeated load leaves no
// old records behind.
void InventoryModel::Load() {
    SaveLoadManager* store = _globalContext.SaveLoadManager;
    Weapons.clear();
    InventoryItemsWeapons.clear();
    for (size_t i = 0; i < store->Weapons.size(); ++i) {
        const int id = static_cast<int>(i);
        const auto& weapon = store->Weapons[i];
        // A null entry is skipped but still uses up its index, which keeps ids equal to catalogue
        // positions: a record, a null and a record get ids 0 and 2.
        if (!weapon) continue;
        Weapons[id] = weapon;
        // Right after loading only ownership counts; unlocks show from the next rebuild.
        InventoryItemsWeapons.push_back(
            WeaponCell(id, *weapon, weapon->IsBought ? InventoryItemState::Normal : InventoryItemState::Locked));
    }
    Spells.clear();
    InventoryItemsSpells.clear();
    for (size_t i = 0; i < store->Spells.size(); ++i) {
        const int id = static_cast<int>(i);
        const auto& spell = store->Spells[i];
        if (!spell) continue;
        // Must come before SpellCell, which copies the id into the cell.
        spell->ID = id;
        Spells[id] = spell;
        if (!spell->IsWeared) InventoryItemsSpells.push_back(SpellCell(*spell));
    }
    SetUncheckedItemsCount(store->ArmorDataContainer.UncheckedItemsCount);
    Armors = store->ArmorDataContainer.Armors;
    // Restored together with the bag, so that NextArmorId goes on from the last id handed out.
    ArmorsIdCounter = store->ArmorDataContainer.ArmorIdCounter;
}

InventoryItemModel InventoryModel::WeaponCell(int id, const ThrowObjectModel& weapon, InventoryItemState state) const {
    InventoryItemModel cell;
    cell.Type = ItemType::Weapon;
    const auto& catalogue = _globalContext.ThrowObjectsConfig->ThrowObjectsByName;
    // A name the catalogue lacks still gets a cell, just without an icon from it.
    if (auto it = catalogue.find(weapon.Name); it != catalogue.end()) cell.Icon = it->second.Icon;
    cell.ID = id;
    cell.Rank = weapon.Rank;
    cell.Level = weapon.Level;
    cell.State = state;
    return cell;
}

InventoryItemModel InventoryModel::ArmorCell(const ArmorModel& armor) const {
    InventoryItemModel cell;
    cell.Type = ItemType::Armor;
    if (const ArmorData* data = _globalContext.ArmorConfig->FindArmor(armor.Name)) cell.Icon = data->Icon;
    cell.ID = armor.ID;
    cell.Rank = armor.Rank;
    cell.Level = armor.Level;
    cell.ArmorType = armor.Type;
    cell.ArmorName = armor.Name;
    cell.State = InventoryItemState::Normal;
    return cell;
}

InventoryItemModel InventoryModel::SpellCell(const SpellModel& spell) const {
    InventoryItemModel cell;
    cell.Type = ItemType::Spell;
    cell.ID = spell.ID;
    cell.Level = spell.Level;
    // A fallback from ownership alone. When the catalogue knows the spell, the state is replaced
    // below by one that also takes the unlock progress into account.
    cell.State = spell.IsBought ? InventoryItemState::Spell : InventoryItemState::LockedSpell;
    const SpellsConfig& config = *_globalContext.SpellsConfig;
    if (const SpellData* data = config.FindSpell(spell.Name)) {
        cell.Icon = data->Icon;
        const UnlockProgress progress = _globalContext.GlobalDataManager->Controller.GetUnlockProgress();
        cell.State = config.CheckSpellAvailableState(spell.IsBought, *data, progress);
    }
    cell.CurrencyAndCost =
        StringExtentions::GetCurrencyTextSprite(Icons::Gold, 150) + std::to_string(config.GetUpgradeCost(spell));
    return cell;
}

void InventoryModel::AddArmor(const ArmorModel& armorModel) {
    Armors[armorModel.ID] = armorModel;
    // The cell goes to the end of the list; it reaches its sorted place at the next
    // UpdateArmorInventoryItems.
    InventoryItemsArmors.push_back(ArmorCell(armorModel));
    OnArmorsItemsChanged.Raise();
}

int InventoryModel::NextArmorId() {
    // The limit is tested before the increment, so the counter cannot overflow. A counter of 12
    // becomes 13 and 13 is returned.
    if (ArmorsIdCounter < INT_MAX) return ++ArmorsIdCounter;
    // The counter has reached the top of the int range (a saved value, most likely):
    // the lowest id that no piece holds, in the bag or worn, serves instead.
    if (!_loggedIdsExhausted) {
        // Keeps the warning to one per model, since every later piece takes this path too: the
        // counter stays at its limit.
        _loggedIdsExhausted = true;
        engine::Log::Warning("inventory: the armour id counter is at its limit (" + std::to_string(INT_MAX) +
                             "); new pieces take the lowest free id");
    }
    GlobalDataManager* progress = _globalContext.GlobalDataManager;
    // A worn piece is not in Armors, so the bag alone would not show that its id is taken.
    auto worn = [progress](int id) { return progress && progress->Model.GetArmorModelByID(id) != nullptr; };
    // With ids 0, 1 and 3 in the bag and 2 worn, the search ends at 4.
    int id = 0;
    while (Armors.count(id) || worn(id)) ++id;
    return id;
}

// Whatever id the caller's piece carries is replaced in the local copy, so the returned id is the
// one to use for finding the piece.
int InventoryModel::AddNewArmor(ArmorModel armorModel) {
    armorModel.ID = NextArmorId();
    Armors[armorModel.ID] = armorModel;
    InventoryItemsArmors.push_back(ArmorCell(armorModel));
    OnArmorsItemsChanged.Raise();
    _globalContext.SaveLoadManager->SaveArmor();
    return armorModel.ID;
}

void InventoryModel::RemoveArmor(const ArmorModel& armorModel) {
    // Copied first because the argument may refer to the very entry in Armors that the erase
    // destroys.
    const int id = armorModel.ID;
    Armors.erase(id);
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    engine::PreferenceStore& prefs = store.Prefs();
    {
        // The deletions and the save of the rest are one transaction.
        auto tx = prefs.BeginGroup();
        constexpr auto kProtected = engine::PrefVariant::Protected;
        bool deleted = prefs.DeleteKey(SaveKeys::ArmorInventoryItemId(id), kProtected);
        // DeleteKey stands to the left of the && so that it runs even when an earlier deletion
        // failed; the other way round, the first failure would skip the remaining keys.
        deleted = prefs.DeleteKey(SaveKeys::ArmorInventoryItemLevel(id), kProtected) && deleted;
        deleted = prefs.DeleteKey(SaveKeys::ArmorInventoryItemName(id), kProtected) && deleted;
        deleted = prefs.DeleteKey(SaveKeys::ArmorInventoryItemType(id), kProtected) && deleted;
        deleted = prefs.DeleteKey(SaveKeys::ArmorInventoryItemRank(id), kProtected) && deleted;
        // A failed deletion is only logged; the rest of the group is still saved and committed.
        if (!deleted) engine::Log::Error("DELETE KEY FAILED");
        store.SaveArmor();
        tx.Commit();
    }
    // Rebuilt before the event, so listeners find a list without the removed piece.
    UpdateArmorInventoryItems();
    OnArmorsItemsChanged.Raise();
}

void InventoryModel::UpdateWeaponsInventoryItems() {
    InventoryItemsWeapons.clear();
    const GlobalDataController& rules = _globalContext.GlobalDataManager->Controller;
    for (const auto& [id, weapon] : Weapons) {
        if (!weapon) continue;
        // Unlike the list built in Load, this one also shows a weapon as open when its unlock
        // condition is met but it is not owned yet.
        const bool open = weapon->IsBought || rules.CheckWeaponAvailable(weapon->Name);
        InventoryItemsWeapons.push_back(WeaponCell(id, *weapon, open ? InventoryItemState::Normal : InventoryItemState::Locked));
    }
}

void InventoryModel::UpdateArmorInventoryItems() {
    InventoryItemsArmors.clear();
    for (const auto& [id, piece] : Armors) InventoryItemsArmors.push_back(ArmorCell(piece));
    // The map is walked in rising id order, and the stable sort keeps that order for equal pieces.
    // Rank outweighs level: a level 1 piece of a higher rank comes before a level 9 Common one.
    std::stable_sort(InventoryItemsArmors.begin(), InventoryItemsArmors.end(),
                     [](const InventoryItemModel& a, const InventoryItemModel& b) {
                         const int rankA = static_cast<int>(a.Rank.value_or(Rank::Common));
                         const int rankB = static_cast<int>(b.Rank.value_or(Rank::Common));
                         if (rankA != rankB) return rankA > rankB;
                         if (a.ArmorType != b.ArmorType) return static_cast<int>(a.ArmorType) < static_cast<int>(b.ArmorType);
                         if (a.ArmorName != b.ArmorName) return static_cast<int>(a.ArmorName) > static_cast<int>(b.ArmorName);
                         return a.Level > b.Level;
                     });
}

void InventoryModel::UpdateSpellInventoryItems() {
    InventoryItemsSpells.clear();
    for (const auto& [id, spell] : Spells)
        if (spell && !spell->IsWeared) InventoryItemsSpells.push_back(SpellCell(*spell));
}

// Searches by name in id order and gives nullptr when no record matches. The record is owned by
// the shared pointer in the map, so the result should not be kept across a Load, which replaces
// the entries.
ThrowObjectModel* InventoryModel::GetWeapon(ThrowObjectName name) {
    for (auto& [id, weapon] : Weapons)
        if (weapon && weapon->Name == name) return weapon.get();
    return nullptr;
}

ThrowObjectModel* InventoryModel::GetWeapon(int id) {
    auto it = Weapons.find(id);
    return it == Weapons.end() ? nullptr : it->second.get();
}

SpellModel* InventoryModel::GetSpell(int id) {
    auto it = Spells.find(id);
    return it == Spells.end() ? nullptr : it->second.get();
}
