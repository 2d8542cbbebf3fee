#pragma once
// One notice of an item the player just got: a weapon or spell that became available
// (the new-item panel), a piece of the seasonal gift (the gift window).
#include "game/economy/InventoryState.h"
#include "game/economy/Rank.h"

#include <optional>
#include <string>

struct NewItemData {
    std::string Sprite;  // the item's icon
    ::InventoryState InventoryState = ::InventoryState::Weapons;
    std::optional<::Rank> Rank;  // none for spells
    std::string ItemName;        // localised; empty for the gift's pieces
};
