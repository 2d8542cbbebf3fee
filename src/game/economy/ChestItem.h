#pragma once
// Chest kinds; the member name is part of the chest save keys ("ChestsCount{0}").
#include "game/config/EnumNames.h"

enum class ChestItem {
    GoldChest = 0,
    DiamondChest = 1,
    DiamondChestX10 = 2,
};

template <>
struct EnumInfo<ChestItem> {
    static constexpr std::array<EnumMember<ChestItem>, 3> Members{{
        {ChestItem::GoldChest, "GoldChest"},
        {ChestItem::DiamondChest, "DiamondChest"},
        {ChestItem::DiamondChestX10, "DiamondChestX10"},
    }};
};
