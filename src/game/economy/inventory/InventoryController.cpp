/*
 * Runs the inventory screen between the model's data and the UI. OnLoad subscribes to screen, tab
 * and armour changes; their handlers refresh the model's cell lists or the unseen count, and
 * OnItemsRefreshed tells the display to follow. The current InventoryState decides both what is
 * rebuilt and what a click on a cell means. The later functions are lookups and checks over the
 * bag, the worn pieces, the configs and the player's progress.
 */
#include "game/economy/inventory/InventoryController.h"

#include "game/core/GlobalContext.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/audio/AudioManager.h"
#include "game/ui/StateMachine.h"

InventoryController::InventoryController(GlobalContext& context, InventoryModel& model)
    : _globalContext(context), _model(model) {}

void InventoryController::OnLoad() {
    // Without this a repeated load would subscribe the handlers again, and one armour change would
    // then add 2 to the unseen count.
    if (isInitialized) return;
    isInitialized = true;
    _globalContext.StateMachine->OnStateChanged.Add([this] { OnStateChanged(); });
    _model.OnInventoryStateChanged.Add([this] { OnInventoryStateChanged(); });
    _model.OnArmorsItemsChanged.Add([this] { OnArmorsItemsChanged(); });
}

bool InventoryController::IsInventoryShown() const {
    return _globalContext.StateMachine->CurrentState == State::Inventory;
}

void InventoryController::OnStateChanged() {
    if (!IsInventoryShown()) return;
    // Opening the inventory counts as having seen everything new, whichever tab is current.
    _model.SetUncheckedItemsCount(0);
    InitInventory();
}

// The grid is built with the screen at start-up, so it is ready whenever the
// inventory opens: the tab is drawn at once.
void InventoryController::InitInventory() { OnInventoryStateChanged(); }

void InventoryController::OnInventoryStateChanged() {
    switch (_model.CurrentInventoryState()) {
        case InventoryState::Weapons:
            _model.UpdateWeaponsInventoryItems();
            break;
        case InventoryState::Armors:
            _model.UpdateArmorInventoryItems();
            // Done after the update so that new cells are covered too; the tab starts with no cell
            // in a special state.
            for (InventoryItemModel& cell : _model.InventoryItemsArmors) cell.State = InventoryItemState::Normal;
            LogAnalyticsEvent("inventory_armors_state_on");
            break;
        case InventoryState::Spells:
            _model.UpdateSpellInventoryItems();
            LogAnalyticsEvent("inventory_spells_state_on");
            break;
        case InventoryState::Forge:
            ApplyForgeLooks();
            break;
        // This state has no list of its own to rebuild, yet OnItemsRefreshed is still raised
        // below.
        case InventoryState::Item:
            break;
    }
    OnItemsRefreshed.Raise();
}

// Away from the inventory each event adds one to the unseen count, and the list is left for
// OnStateChanged to rebuild on the next visit. While the inventory is up the count stays as it is
// and only the display is refreshed.
void InventoryController::OnArmorsItemsChanged() {
    if (!IsInventoryShown()) {
        _model.SetUncheckedItemsCount(_model.UncheckedItemsCount() + 1);
        return;
    }
    if (_model.CurrentInventoryState() == InventoryState::Forge) ApplyForgeLooks();
    OnItemsRefreshed.Raise();
}

void InventoryController::OpenItemWindow(int id, ItemType type, bool isWeared) {
    OnItemWindowOpened.Raise(InventoryItemParams{id, type, isWeared});
}

void InventoryController::InventoryItemClicked(int id) {
    switch (_model.CurrentInventoryState()) {
        case InventoryState::Weapons: {
            const ThrowObjectModel* weapon = _model.GetWeapon(id);
            // An id the model does not hold ends here, with neither a window nor an analytics
            // event.
            if (!weapon) return;
            OpenItemWindow(id, ItemType::Weapon, false);
            LogAnalyticsEvent(weapon->IsBought ? "inventory_opened_weapon_clicked" : "inventory_closed_weapon_clicked",
                              {{"name", std::string(EnumName(weapon->Name))}});
            break;
        }
        case InventoryState::Armors:
            // Only pieces in the bag are accepted; a click on a worn piece comes in through
            // PlayerInventoryArmorItemClicked.
            if (_model.Armors.count(id)) OpenItemWindow(id, ItemType::Armor, false);
            break;
        case InventoryState::Spells: {
            const SpellModel* spell = _model.GetSpell(id);
            // Null both for an unknown id and for a spell that SpellsConfig does not list, so the
            // one check below covers both.
            const SpellData* data = spell ? _globalContext.SpellsConfig->FindSpell(spell->Name) : nullptr;
            if (!data) return;
            OpenItemWindow(id, ItemType::Spell, spell->IsWeared);
            const InventoryItemState state = _globalContext.SpellsConfig->CheckSpellAvailableState(
                spell->IsBought, *data, _globalContext.GlobalDataManager->Controller.GetUnlockProgress());
            // "opened" is a spell not yet bought but available, the same state in which
            // CanRaiseSpell accepts an unbought spell.
            const char* status = state == InventoryItemState::Spell           ? "bought"
                                 : state == InventoryItemState::NotBoughtSpell ? "opened"
                                                                               : "closed";
            LogAnalyticsEvent("inventory_spell_clicked",
                              {{"spell_name", std::string(EnumName(spell->Name))}, {"status", std::string(status)}});
            break;
        }
        case InventoryState::Forge:
            SelectForForge(id);
            break;
        case InventoryState::Item:
            break;
    }
}

void InventoryController::PlayerInventoryArmorItemClicked(int id, ItemType itemType) {
    // While the forge is up, clicks on worn items do nothing, so no item window opens over it.
    if (_model.CurrentInventoryState() == InventoryState::Forge) return;
    if (itemType == ItemType::Spell && _model.GetSpell(id)) OpenItemWindow(id, ItemType::Spell, true);
    if (itemType == ItemType::Armor && _globalContext.GlobalDataManager->Model.GetArmorModelByID(id))
        OpenItemWindow(id, ItemType::Armor, true);
}

// Marks as bought the weapons that progress has made available and returns how many were new.
// Those already bought are skipped, so a second call with the same progress returns 0. The save
// runs even when nothing was opened.
int InventoryController::CheckOpenWeapons() {
    const GlobalDataController& progress = _globalContext.GlobalDataManager->Controller;
    int opened = 0;
    for (auto& [id, weapon] : _model.Weapons) {
        if (!weapon || weapon->IsBought || !progress.CheckWeaponAvailable(weapon->Name)) continue;
        weapon->IsBought = true;
        ++opened;
    }
    if (opened > 0) _model.UpdateWeaponsInventoryItems();
    _globalContext.InventoryManager->SaveCurrentData();
    return opened;
}

std::optional<int> InventoryController::WeaponId(ThrowObjectName name) const {
    for (const auto& [id, weapon] : _model.Weapons)
        if (weapon && weapon->Name == name) return id;
    return std::nullopt;
}

// Also true for a weapon that progress already allows but CheckOpenWeapons has not yet marked as
// bought.
bool InventoryController::IsWeaponOpen(const ThrowObjectModel& weapon) const {
    return weapon.IsBought || _globalContext.GlobalDataManager->Controller.CheckWeaponAvailable(weapon.Name);
}

// For a bought spell, raising means one more level, and the number of Stats entries is the top
// one: with 5 entries level 4 can be raised and level 5 cannot. For an unbought spell it means
// that the spell is available to buy. A spell missing from the config can do neither.
bool InventoryController::CanRaiseSpell(const SpellModel& spell) const {
    const SpellData* data = _globalContext.SpellsConfig->FindSpell(spell.Name);
    if (!data) return false;
    if (spell.IsBought) return spell.Level < static_cast<int>(data->Stats.size());
    return _globalContext.SpellsConfig->CheckSpellAvailableState(
               false, *data, _globalContext.GlobalDataManager->Controller.GetUnlockProgress()) ==
           InventoryItemState::NotBoughtSpell;
}

// The name is logged as its number, since a value the catalogue lacks may have no readable name.
// The action text completes the log line with what was refused.
bool InventoryController::IsKnownArmor(const ArmorModel& piece, const char* action) const {
    if (_globalContext.ArmorConfig->FindArmor(piece.Name)) return true;
    engine::Log::Error(std::string("InventoryController: ") + action + " refused: armour piece " +
                       std::to_string(piece.ID) + " has the name " + std::to_string(static_cast<int>(piece.Name)) +
                       ", which ArmorConfig has not");
    return false;
}

// Looks in the bag first, then among the worn pieces. Check the result before reading worn: when
// the id is in neither place, the pointer is null and worn is still set to true. A bag piece is
// returned as the stored entry itself, so a change through the pointer changes the bag. The worn
// argument must not be null.
ArmorModel* InventoryController::FindArmor(int id, bool* worn) {
    auto bag = _model.Armors.find(id);
    if (bag != _model.Armors.end()) {
        *worn = false;
        return &bag->second;
    }
    *worn = true;
    return _globalContext.GlobalDataManager->Model.GetArmorModelByID(id);
}

// Points into the model's cell list, so look the cell up again after UpdateArmorInventoryItems
// rather than keeping it. Null when no cell shows that id.
InventoryItemModel* InventoryController::ArmorCell(int id) {
    for (InventoryItemModel& cell : _model.InventoryItemsArmors)
        if (cell.ID == id) return &cell;
    return nullptr;
}

void InventoryController::PlaySound(const std::string& clip) const {
    _globalContext.AudioManager->PlayClip(clip);
}
