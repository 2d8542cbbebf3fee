#pragma once
// Damage class of a weapon: which armour damage bonus applies and whether the object
// survives a hit (heavy ones keep bouncing).
#include "game/config/EnumNames.h"

enum class ThrowObjectHeavyType {
    Heavy = 0,
    Light = 1,
    Magic = 2,
};

template <>
struct EnumInfo<ThrowObjectHeavyType> {
    static constexpr std::array<EnumMember<ThrowObjectHeavyType>, 3> Members{{
        {ThrowObjectHeavyType::Heavy, "Heavy"},
        {ThrowObjectHeavyType::Light, "Light"},
        {ThrowObjectHeavyType::Magic, "Magic"},
    }};
};
