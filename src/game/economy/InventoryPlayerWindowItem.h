/*
 * Numbers the places of the fighter panel and lists each with its name in an EnumInfo table.
 */
#pragma once
// The slots of the fighter panel: six armour slots and the spell slots.
#include "game/config/EnumNames.h"

enum class InventoryPlayerWindowItem {
    Head = 0,
    Body = 1,
    Legs = 2,
    Boots = 3,
    Ring = 4,
    Neck = 5,
    Spell = 6,
    None = 7,
};

template <>
struct EnumInfo<InventoryPlayerWindowItem> {
    // A new slot needs an enumerator, a row here and a higher array size; None is a row too, so a
    // loop over Members meets it.
    static constexpr std::array<EnumMember<InventoryPlayerWindowItem>, 8> Members{{
        {InventoryPlayerWindowItem::Head, "Head"},
        {InventoryPlayerWindowItem::Body, "Body"},
        {InventoryPlayerWindowItem::Legs, "Legs"},
        {InventoryPlayerWindowItem::Boots, "Boots"},
        {InventoryPlayerWindowItem::Ring, "Ring"},
        {InventoryPlayerWindowItem::Neck, "Neck"},
        {InventoryPlayerWindowItem::Spell, "Spell"},
        {InventoryPlayerWindowItem::None, "None"},
    }};
};
