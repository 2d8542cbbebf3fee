// Wearing and taking off armour pieces, putting spells into the battle slots and out.
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryController.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/SaveTogether.h"
#include "game/services/AnalyticsEvent.h"

namespace {

// Shown when the three battle slots are taken.
constexpr int kSlotsFullTitleId = 63;
constexpr int kSlotsFullTextId = 64;

}  // namespace

void InventoryController::OnSetItemClicked(const InventoryItemParams& data) {
    SetItem(data);
    OnItemWindowClosed.Raise();
}

void InventoryController::SetItem(const InventoryItemParams& data) {
    if (data.itemType == ItemType::Armor) {
        if (data.isWeared) TakeOffArmor(data.ID);
        else WearArmor(data.ID);
    }
    if (data.itemType == ItemType::Spell) {
        if (data.isWeared) TakeOffSpell(data.ID);
        else WearSpell(data.ID);
    }
}

void InventoryController::TakeOffArmor(int id) {
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    const ArmorModel* worn = progress.GetArmorModelByID(id);
    if (!worn) return;
    const ArmorModel piece = *worn;
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    // The emptied slot and the piece back in the bag are saved together: taking off
    // never loses the piece.
    SaveTogether(store, [&] {
        _model.AddArmor(piece);
        progress.SetArmor(piece.Type, std::nullopt);
        store.SaveArmor();
    });
    OnInventoryStateChanged();
}

void InventoryController::WearArmor(int id) {
    auto bag = _model.Armors.find(id);
    if (bag == _model.Armors.end()) return;
    const ArmorModel piece = bag->second;
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    SaveLoadManager& store = *_globalContext.SaveLoadManager;
    SaveTogether(store, [&] {
        if (const ArmorModel* old = progress.GetArmorByType(piece.Type)) {
            const ArmorModel takenOff = *old;
            _model.AddArmor(takenOff);
            LogAnalyticsEvent("inventory_armor_weared", {{"name", std::string(EnumName(takenOff.Name))},
                                                         {"rank", std::string(EnumName(takenOff.Rank))},
                                                         {"level", std::to_string(takenOff.Level)}});
        }
        _model.RemoveArmor(piece);
        progress.SetArmor(piece.Type, piece);
    });
    OnInventoryStateChanged();
}

void InventoryController::TakeOffSpell(int id) {
    _globalContext.GlobalDataManager->Model.RemoveSpell(id);
    if (SpellModel* spell = _model.GetSpell(id)) spell->IsWeared = false;
    _model.UpdateSpellInventoryItems();
    OnItemsRefreshed.Raise();
}

void InventoryController::WearSpell(int id) {
    const std::shared_ptr<SpellModel>* record = nullptr;
    if (auto it = _model.Spells.find(id); it != _model.Spells.end() && it->second) record = &it->second;
    // Only a bought spell that is not in a slot yet goes into one.
    if (!record || !(*record)->IsBought || (*record)->IsWeared) return;
    // Marked first: the slot's save writes the flag the next start rebuilds the slots from.
    (*record)->IsWeared = true;
    if (!_globalContext.GlobalDataManager->Model.TrySetSpell(*record)) {
        (*record)->IsWeared = false;
        OnInformation.Raise(kSlotsFullTitleId, kSlotsFullTextId);
        return;
    }
    _model.UpdateSpellInventoryItems();
    OnItemsRefreshed.Raise();
    LogAnalyticsEvent("inventory_spell_weared", {{"name", std::string(EnumName((*record)->Name))}});
}
