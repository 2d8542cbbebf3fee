/*
 * Names two kinds of hit effect and ties each value to its spelling for lookups through EnumInfo.
 */
#pragma once
// The kinds of pooled hit effects.
#include "game/config/EnumNames.h"

enum class ParticleType {
    BloodHit = 0,
    MagicHit = 1,
};

template <>
struct EnumInfo<ParticleType> {
    static constexpr std::array<EnumMember<ParticleType>, 2> Members{{
        {ParticleType::BloodHit, "BloodHit"},
        {ParticleType::MagicHit, "MagicHit"},
    }};
};
