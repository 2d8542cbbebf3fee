#pragma once
// Owns the inventory model and takes part in loading and saving: on the load event
// the model takes the save store's weapon and spell lists and the armour container;
// SaveCurrentData() writes the weapon records. The inventory actions live in the
// controller, which works on the same model.
#include "game/economy/inventory/InventoryController.h"
#include "game/economy/inventory/InventoryModel.h"
#include "game/progress/ILoaderZelvans.h"

class GlobalContext;

class InventoryManager : public ILoaderZelvans {
public:
    explicit InventoryManager(GlobalContext& context);
    InventoryManager(const InventoryManager&) = delete;
    InventoryManager& operator=(const InventoryManager&) = delete;

    InventoryModel Model;
    InventoryController Controller;

    void SubscribeLoader() override;
    void OnLoad() override;
    void SaveCurrentData() override;

private:
    GlobalContext& _globalContext;
};
