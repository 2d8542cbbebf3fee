/*
 * Lists the kinds of reward and their text names. Members repeats the enum in the same order, so a
 * new kind belongs in both.
 */
#pragma once
// One entry of a level or league reward.
#include "game/config/EnumNames.h"

enum class RewardType {
    Gold = 0,
    Jewels = 1,
    Honor = 2,
    GoldChest = 3,
    DiamondChest = 4,
};

template <>
struct EnumInfo<RewardType> {
    static constexpr std::array<EnumMember<RewardType>, 5> Members{{
        {RewardType::Gold, "Gold"},
        {RewardType::Jewels, "Jewels"},
        {RewardType::Honor, "Honor"},
        {RewardType::GoldChest, "GoldChest"},
        {RewardType::DiamondChest, "DiamondChest"},
    }};
};
