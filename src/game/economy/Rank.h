#pragma once
// Rank of weapons and armour pieces; each rank has its own level cap, colour and name.
#include "game/config/EnumNames.h"

enum class Rank {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Mythic = 3,
    Legendary = 4,
    Immortal = 5,
};

template <>
struct EnumInfo<Rank> {
    static constexpr std::array<EnumMember<Rank>, 6> Members{{
        {Rank::Common, "Common"},
        {Rank::Uncommon, "Uncommon"},
        {Rank::Rare, "Rare"},
        {Rank::Mythic, "Mythic"},
        {Rank::Legendary, "Legendary"},
        {Rank::Immortal, "Immortal"},
    }};
};
