// The forge (three equal bag pieces into one of the next rank) and recycling.
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/inventory/InventoryController.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/SaveTogether.h"
#include "game/services/AnalyticsEvent.h"

#include <algorithm>

// Sets the look of each cell from the lock and the selection. ArmorCell builds cells as Normal, so
// the looks have to be applied again after the armour list is rebuilt.
void InventoryController::ApplyForgeLooks() {
    for (InventoryItemModel& cell : _model.InventoryItemsArmors) {
        const Rank rank = cell.Rank.value_or(Rank::Common);
        // An unset lock field matches everything. With Common and one name locked, a Common cell
        // of another name does not match.
        const bool matches = (!_model.CurrentForgeRank || *_model.CurrentForgeRank == rank) &&
                             (!_model.CurrentForgeName || *_model.CurrentForgeName == cell.ArmorName);
        // The lock only binds while something is selected; after a merge it stays set
        // with nothing selected, and the next tap locks anew.
        const bool locked = !_model.SelectedObjects.empty() && !matches;
        // The order matters: Immortal is tested first, so such a piece is Locked even with nothing
        // selected, since there is no higher rank to forge it into.
        if (rank == Rank::Immortal || locked) cell.State = InventoryItemState::Locked;
        else if (_model.SelectedObjects.count(cell.ID)) cell.State = InventoryItemState::Selected;
        else cell.State = InventoryItemState::Normal;
    }
}

// The first piece sets the lock on name and rank; later ones join only if they match it, there is
// room and they are not selected yet. A refused tap changes nothing and raises no event.
void InventoryController::SelectForForge(int id) {
    auto bag = _model.Armors.find(id);
    if (bag == _model.Armors.end()) return;
    const ArmorModel& piece = bag->second;
    if (!IsKnownArmor(piece, "forge")) return;
    // The empty selection decides this, not the lock fields, because a merge leaves those set.
    if (_model.SelectedObjects.empty()) {
        if (piece.Rank == Rank::Immortal) return;
        _model.CurrentForgeRank = piece.Rank;
        _model.CurrentForgeName = piece.Name;
    } else {
        const bool sameKind = _model.CurrentForgeRank == piece.Rank && _model.CurrentForgeName == piece.Name;
        const bool room = static_cast<int>(_model.SelectedObjects.size()) < GlobalConstants::FORGE_ITEMS_COUNT_TO_MERGE;
        if (!sameKind || !room || _model.SelectedObjects.count(id)) return;
    }
    // Stored as a copy under the bag id; OnForgeComplete uses that id to check that the piece is
    // still in the bag.
    _model.SelectedObjects[id] = piece;
    OnForgeItemSelected.Raise(piece);
    ApplyForgeLooks();
    OnItemsRefreshed.Raise();
}

void InventoryController::DeselectForgeItem(const ArmorModel& model) {
    if (!_model.SelectedObjects.count(model.ID)) return;
    // Tested before the erase, so a size of 1 means the last piece is leaving and the lock goes
    // with it. With two selected, the other one keeps the lock.
    if (_model.SelectedObjects.size() == 1) {
        _model.CurrentForgeRank.reset();
        _model.CurrentForgeName.reset();
    }
    _model.SelectedObjects.erase(model.ID);
    ApplyForgeLooks();
    OnItemsRefreshed.Raise();
}

// Works out the result without changing anything, so it serves a preview as well as the merge. The
// rank goes up by one, capped at Immortal, and the level is the highest of the inputs: levels 2, 5
// and 3 give 5.
ArmorModel InventoryController::GetForgedItemModel() const {
    ArmorModel forged;
    forged.Name = _model.CurrentForgeName.value_or(ArmorName::HELMET_ADIK);
    const Rank rank = _model.CurrentForgeRank.value_or(Rank::Common);
    forged.Rank = static_cast<Rank>(std::min(static_cast<int>(rank) + 1, static_cast<int>(Rank::Immortal)));
    forged.Level = 1;
    for (const auto& [id, piece] : _model.SelectedObjects) forged.Level = std::max(forged.Level, piece.Level);
    if (const ArmorData* data = _globalContext.ArmorConfig->FindArmor(forged.Name)) forged.Type = data->Type;
    // Only a forecast: AddNewArmor replaces it with the id that NextArmorId hands out.
    forged.ID = _model.ArmorsIdCounter + 1;
    return forged;
}

void InventoryController::OnForgeComplete() {
    // Three pieces of the locked kind, all still in the bag: otherwise nothing merges.
    if (!_model.CurrentForgeName || !_model.CurrentForgeRank ||
        static_cast<int>(_model.SelectedObjects.size()) != GlobalConstants::FORGE_ITEMS_COUNT_TO_MERGE)
        return;
    for (const auto& [id, piece] : _model.SelectedObjects)
        if (!_model.Armors.count(id)) return;
    // The result and the inputs are both taken before the bag changes. The loop below runs over
    // its own copy because AddNewArmor and RemoveArmor raise events, and a listener that touched
    // the selection would otherwise disturb it.
    const ArmorModel forged = GetForgedItemModel();
    const std::map<int, ArmorModel> inputs = _model.SelectedObjects;
    // The new piece and the three that made it leave or join the store together.
    SaveTogether(*_globalContext.SaveLoadManager, [&] {
        _model.AddNewArmor(forged);
        for (const auto& [id, piece] : inputs) _model.RemoveArmor(piece);
    });
    _model.SelectedObjects.clear();
    LogAnalyticsEvent("inventory_item_forged",
                      {{"name", std::string(EnumName(forged.Name))}, {"new_rank", std::string(EnumName(forged.Rank))}});
    // RemoveArmor has rebuilt the cells as Normal, so the Immortal ones need their lock back.
    ApplyForgeLooks();
    OnItemsRefreshed.Raise();
}

void InventoryController::OnRecycleComplete(const ArmorModel& model, ArmorType type, bool isWeared) {
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    // The piece must still be where the window found it: a second completion pays nothing.
    const ArmorModel* found = isWeared ? progress.GetArmorByType(type) : nullptr;
    // Comparing ids also refuses when the slot has since been given another piece.
    if (isWeared && (!found || found->ID != model.ID)) return;
    if (!isWeared && !_model.Armors.count(model.ID)) return;
    if (!IsKnownArmor(model, "recycle")) return;
    const int income = _globalContext.ArmorConfig->GetRecycleIncome(model);
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    SaveTogether(store, [&] {
        progress.SetGold(progress.Gold() + income);
        if (isWeared) progress.SetArmor(type, std::nullopt);
        else _model.RemoveArmor(model);
        // RemoveArmor saves only the armour group; the gold and the worn slot belong to the
        // progress data, so this save is needed in both cases.
        store.SaveGlobalData();
    });
    OnItemWindowClosed.Raise();
    OnInventoryStateChanged();
    LogAnalyticsEvent("inventory_item_recycled", {{"name", std::string(EnumName(model.Name))},
                                                  {"rank", std::string(EnumName(model.Rank))},
                                                  {"level", std::to_string(model.Level)},
                                                  {"recycle_income", income}});
}
