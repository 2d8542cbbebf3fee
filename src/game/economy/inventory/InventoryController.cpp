#include "game/economy/inventory/InventoryController.h"

#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/progress/GlobalDataManager.h"

InventoryController::InventoryController(GlobalContext& context, InventoryModel& model)
    : _globalContext(context), _model(model) {}

void InventoryController::OnLoad() { isInitialized = true; }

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
