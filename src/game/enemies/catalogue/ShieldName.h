/*
 * Numbers the shields and ties each to its text; no member stands for "no shield", and 0 is
 * already CommonShield.
 */
#pragma once
// Shields carried by melee enemies.
#include "game/config/EnumNames.h"

enum class ShieldName {
    CommonShield = 0,
    StrongShield = 1,
    MegaShield = 2,
};

template <>
struct EnumInfo<ShieldName> {
    static constexpr std::array<EnumMember<ShieldName>, 3> Members{{
        {ShieldName::CommonShield, "CommonShield"},
        {ShieldName::StrongShield, "StrongShield"},
        {ShieldName::MegaShield, "MegaShield"},
    }};
};
