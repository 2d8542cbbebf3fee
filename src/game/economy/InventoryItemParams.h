#pragma once
// What the item window hands to the inventory actions: which record, of which kind,
// and whether it was opened from the fighter panel (so it is worn).
#include "game/economy/ItemType.h"

struct InventoryItemParams {
    int ID = 0;
    ItemType itemType = ItemType::None;
    bool isWeared = false;
};
