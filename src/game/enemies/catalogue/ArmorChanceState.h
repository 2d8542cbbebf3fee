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

// The tuning tables keep the state as its number; anything unknown counts as None.
ArmorChanceState ArmorChanceStateOf(int value);
// Whether a piece is worn: never, when a draw from 0..99 is below 50, or always.
bool DrawArmorChance(ArmorChanceState state);
