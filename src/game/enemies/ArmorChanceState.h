#pragma once
// How an enemy wears a piece: never, on a coin flip, or always.
#include "game/config/EnumNames.h"

enum class ArmorChanceState {
    None = 0,
    Maybe = 1,
    Available = 2,
};

template <>
struct EnumInfo<ArmorChanceState> {
    static constexpr std::array<EnumMember<ArmorChanceState>, 3> Members{{
        {ArmorChanceState::None, "None"},
        {ArmorChanceState::Maybe, "Maybe"},
        {ArmorChanceState::Available, "Available"},
    }};
};
