#include "game/economy/inventory/InventoryManager.h"

#include "engine/log/Log.h"
#include "game/core/GlobalContext.h"
#include "game/progress/SaveLoadManager.h"

InventoryManager::InventoryManager(GlobalContext& context)
    : Model(context), Controller(context, Model), _globalContext(context) {
    SubscribeLoader();
}

void InventoryManager::SubscribeLoader() {
    if (!_globalContext.SaveLoadManager) {
        engine::Log::Error("InventoryManager: no save store; the inventory stays empty");
        return;
    }
    _globalContext.SaveLoadManager->OnLoad.Add([this] { OnLoad(); });
}

void InventoryManager::OnLoad() {
    Model.Load();
    Controller.OnLoad();
}

void InventoryManager::SaveCurrentData() {
    if (_globalContext.SaveLoadManager) _globalContext.SaveLoadManager->SaveWeapons();
}
