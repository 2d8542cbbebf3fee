/*
 * Tags a display cell as weapon, armour or spell, so that InventoryModel can use one cell type for
 * all three tabs.
 */
#pragma once
// What an inventory entry is.
#include "game/config/EnumNames.h"

enum class ItemType {
    None = 0,
    Weapon = 1,
    Armor = 2,
    Spell = 3,
};

template <>
struct EnumInfo<ItemType> {
    static constexpr std::array<EnumMember<ItemType>, 4> Members{{
        {ItemType::None, "None"},
        {ItemType::Weapon, "Weapon"},
        {ItemType::Armor, "Armor"},
        {ItemType::Spell, "Spell"},
    }};
};
