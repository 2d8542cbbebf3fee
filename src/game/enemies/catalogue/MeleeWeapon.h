/*
 * Numbers the melee weapons and ties each to its text; None has a row too, so an empty hand is
 * written by name like the rest.
 */
#pragma once
// What a melee enemy holds.
#include "game/config/EnumNames.h"

enum class MeleeWeapon {
    None = 0,
    Dubina = 1,
    Sword = 2,
    BigSword = 3,
    Hammer = 4,
};

template <>
struct EnumInfo<MeleeWeapon> {
    static constexpr std::array<EnumMember<MeleeWeapon>, 5> Members{{
        {MeleeWeapon::None, "None"},
        {MeleeWeapon::Dubina, "Dubina"},
        {MeleeWeapon::Sword, "Sword"},
        {MeleeWeapon::BigSword, "BigSword"},
        {MeleeWeapon::Hammer, "Hammer"},
    }};
};
