#pragma once
// How a hit came out: the penetration went through (the target loses all its health),
// ordinary damage, or the armour stopped it.
#include "game/config/EnumNames.h"

enum class DamageCalculateType {
    FullHealthDamage = 0,
    MinusHpDamage = 1,
    NoArmorPenetrate = 2,
};

template <>
struct EnumInfo<DamageCalculateType> {
    static constexpr std::array<EnumMember<DamageCalculateType>, 3> Members{{
        {DamageCalculateType::FullHealthDamage, "FullHealthDamage"},
        {DamageCalculateType::MinusHpDamage, "MinusHpDamage"},
        {DamageCalculateType::NoArmorPenetrate, "NoArmorPenetrate"},
    }};
};
