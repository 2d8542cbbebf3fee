/*
 * Joins the inventory to the save store: the load event fills the model first, then starts the
 * controller that works on it, and saving writes the weapon records.
 */
#include "game/economy/inventory/InventoryManager.h"

#include "game/core/GlobalContext.h"
#include "game/progress/SaveLoadManager.h"

InventoryManager::InventoryManager(GlobalContext& context)
    : Model(context), Controller(context, Model), _globalContext(context) {
    SubscribeLoader();
}

void InventoryManager::SubscribeLoader() {
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void InventoryManager::OnLoad() {
    Model.Load();
    Controller.OnLoad();
}

void InventoryManager::SaveCurrentData() {
    _globalContext.SaveLoadManager->SaveWeapons();
}
