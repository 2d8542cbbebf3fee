/*
 * Numbers the inventory views and gives each one a text name. A new state needs its own row in
 * Members and a larger array size.
 */
#pragma once
// The open tab of the inventory screen.
#include "game/config/EnumNames.h"

enum class InventoryState {
    Weapons = 0,
    Armors = 1,
    Spells = 2,
    Item = 3,
    Forge = 4,
};

template <>
struct EnumInfo<InventoryState> {
    static constexpr std::array<EnumMember<InventoryState>, 5> Members{{
        {InventoryState::Weapons, "Weapons"},
        {InventoryState::Armors, "Armors"},
        {InventoryState::Spells, "Spells"},
        {InventoryState::Item, "Item"},
        {InventoryState::Forge, "Forge"},
    }};
};
