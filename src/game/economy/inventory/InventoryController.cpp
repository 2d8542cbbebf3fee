#include "game/economy/inventory/InventoryController.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/progress/GlobalDataManager.h"

InventoryController::InventoryController(GlobalContext& context, InventoryModel& model)
    : _globalContext(context), _model(model) {}

void InventoryController::OnLoad() { isInitialized = true; }

int InventoryController::CheckOpenWeapons() {
    GlobalDataManager* progress = _globalContext.GlobalDataManager;
    if (!progress) {
        engine::Log::Error("InventoryController: no progress model; no weapon can unlock");
        return 0;
    }
    int opened = 0;
    for (auto& [id, weapon] : _model.Weapons) {
        if (!weapon || weapon->IsBought || !progress->Controller.CheckWeaponAvailable(weapon->Name)) continue;
        weapon->IsBought = true;
        ++opened;
    }
    if (opened > 0) _model.UpdateWeaponsInventoryItems();
    if (InventoryManager* inventory = _globalContext.InventoryManager) inventory->SaveCurrentData();
    return opened;
}
