#pragma once
// Flavour of a weapon's impact; authored for the look, no rule reads it yet.
#include "game/config/EnumNames.h"

enum class ThrowObjectEffectType {
    None = 0,
    Demolishes = 1,
    Destructible = 2,
    Freezing = 3,
    Incendiary = 4,
};

template <>
struct EnumInfo<ThrowObjectEffectType> {
    static constexpr std::array<EnumMember<ThrowObjectEffectType>, 5> Members{{
        {ThrowObjectEffectType::None, "None"},
        {ThrowObjectEffectType::Demolishes, "Demolishes"},
        {ThrowObjectEffectType::Destructible, "Destructible"},
        {ThrowObjectEffectType::Freezing, "Freezing"},
        {ThrowObjectEffectType::Incendiary, "Incendiary"},
    }};
};
