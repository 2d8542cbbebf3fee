/*
 * Pairs each attack kind with its text at compile time; a new kind also needs a row and a larger
 * array size.
 */
#pragma once
// How an enemy attacks.
#include "game/config/EnumNames.h"

enum class EnemyType {
    WithoutWeapon = 0,
    Range = 1,
    Melee = 2,
};

template <>
struct EnumInfo<EnemyType> {
    static constexpr std::array<EnumMember<EnemyType>, 3> Members{{
        {EnemyType::WithoutWeapon, "WithoutWeapon"},
        {EnemyType::Range, "Range"},
        {EnemyType::Melee, "Melee"},
    }};
};
