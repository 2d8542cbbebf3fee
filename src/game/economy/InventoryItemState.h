/*
 * Lists the looks a cell can have and pairs each with its text name for lookup through EnumInfo.
 * Enum and table run in the same order, from 0 to 8.
 */
#pragma once
// Look of an inventory cell.
#include "game/config/EnumNames.h"

enum class InventoryItemState {
    Normal = 0,
    Selected = 1,
    Locked = 2,
    Spell = 3,
    CostInfo = 4,
    NotBoughtSpell = 5,
    LockedSpell = 6,
    DonateShopReward = 7,
    ZeroItem = 8,
};

template <>
struct EnumInfo<InventoryItemState> {
    // A new look needs an enum member, a row here and a count above 9.
    static constexpr std::array<EnumMember<InventoryItemState>, 9> Members{{
        {InventoryItemState::Normal, "Normal"},
        {InventoryItemState::Selected, "Selected"},
        {InventoryItemState::Locked, "Locked"},
        {InventoryItemState::Spell, "Spell"},
        {InventoryItemState::CostInfo, "CostInfo"},
        {InventoryItemState::NotBoughtSpell, "NotBoughtSpell"},
        {InventoryItemState::LockedSpell, "LockedSpell"},
        {InventoryItemState::DonateShopReward, "DonateShopReward"},
        {InventoryItemState::ZeroItem, "ZeroItem"},
    }};
};
