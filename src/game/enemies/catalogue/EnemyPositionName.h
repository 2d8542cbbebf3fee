#pragma once
// Enemy spawn places; Melee is where walkers appear, the three Range places hold throwers.
#include "game/config/EnumNames.h"

enum class EnemyPositionName {
    Melee = 0,
    Range1 = 1,
    Range2 = 2,
    Range3 = 3,
};

template <>
struct EnumInfo<EnemyPositionName> {
    static constexpr std::array<EnumMember<EnemyPositionName>, 4> Members{{
        {EnemyPositionName::Melee, "Melee"},
        {EnemyPositionName::Range1, "Range1"},
        {EnemyPositionName::Range2, "Range2"},
        {EnemyPositionName::Range3, "Range3"},
    }};
};
