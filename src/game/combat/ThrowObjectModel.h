#pragma once
// The player's record of one weapon (kept by the inventory, stored by the save store).
#include "game/combat/ThrowObjectName.h"
#include "game/economy/Rank.h"

struct ThrowObjectModel {
    ThrowObjectName Name = ThrowObjectName::Anvil;
    bool IsBought = false;
    bool IsShowNewItem = false;
    ::Rank Rank = Rank::Common;
    int Level = 1;
};
