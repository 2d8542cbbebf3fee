#pragma once
// What the player does with the inventory. So far: owning the weapons whose unlock
// condition is met (weapons are never bought with currency; meeting the condition and
// then opening the inventory, starting or winning a campaign battle makes them owned).
// Upgrades, rank-ups, wearing and the forge steps join it with the inventory screen.
class GlobalContext;
class InventoryModel;

class InventoryController {
public:
    InventoryController(GlobalContext& context, InventoryModel& model);
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    bool isInitialized = false;

    // The inventory manager's load step, after the model's.
    void OnLoad();
    // Every weapon record whose unlock test passes becomes owned; the weapon records
    // are then saved. Returns how many became owned by this call.
    int CheckOpenWeapons();

private:
    GlobalContext& _globalContext;
    InventoryModel& _model;
};
