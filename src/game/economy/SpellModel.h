#pragma once
// The player's record of one spell.
#include "game/economy/SpellName.h"

struct SpellModel {
    int ID = 0;
    SpellName Name = SpellName::TimeLord;
    int Level = 1;
    bool IsBought = false;
    bool IsShowNewItem = false;
    bool IsWeared = false;
};
