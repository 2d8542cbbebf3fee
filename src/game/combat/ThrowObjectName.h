#pragma once
// The weapons of the catalogue. The member name is also the save-key prefix of the
// player's copy ("Spear_level_thr") and the analytics value.
#include "game/config/EnumNames.h"

enum class ThrowObjectName {
    Anvil = 0,
    Piano = 1,
    Vase = 2,
    Spear = 3,
    Stone = 4,
    Fireball = 5,
    Frostball = 6,
    Chest = 7,
    WashingMachine = 8,
    Bow = 9,
};

template <>
struct EnumInfo<ThrowObjectName> {
    static constexpr std::array<EnumMember<ThrowObjectName>, 10> Members{{
        {ThrowObjectName::Anvil, "Anvil"},
        {ThrowObjectName::Piano, "Piano"},
        {ThrowObjectName::Vase, "Vase"},
        {ThrowObjectName::Spear, "Spear"},
        {ThrowObjectName::Stone, "Stone"},
        {ThrowObjectName::Fireball, "Fireball"},
        {ThrowObjectName::Frostball, "Frostball"},
        {ThrowObjectName::Chest, "Chest"},
        {ThrowObjectName::WashingMachine, "WashingMachine"},
        {ThrowObjectName::Bow, "Bow"},
    }};
};
