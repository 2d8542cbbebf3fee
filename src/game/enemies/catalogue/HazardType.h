#pragma once
// Snipers and bosses announce themselves with a sound; snipers also get an icon.
#include "game/config/EnumNames.h"

enum class HazardType {
    Common = 0,
    Sniper = 1,
    Boss = 2,
};

template <>
struct EnumInfo<HazardType> {
    static constexpr std::array<EnumMember<HazardType>, 3> Members{{
        {HazardType::Common, "Common"},
        {HazardType::Sniper, "Sniper"},
        {HazardType::Boss, "Boss"},
    }};
};
