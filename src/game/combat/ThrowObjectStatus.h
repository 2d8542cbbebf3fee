/*
 * Gives the states of a pooled thrown object and the text for each; a new state needs its own
 * Members row and a larger array size.
 */
#pragma once
// Where a pooled thrown object is in its life.
#include "game/config/EnumNames.h"

enum class ThrowObjectStatus {
    Pool = 0,
    Stuck = 1,
    Active = 2,
    Prepare = 3,
};

template <>
struct EnumInfo<ThrowObjectStatus> {
    static constexpr std::array<EnumMember<ThrowObjectStatus>, 4> Members{{
        {ThrowObjectStatus::Pool, "Pool"},
        {ThrowObjectStatus::Stuck, "Stuck"},
        {ThrowObjectStatus::Active, "Active"},
        {ThrowObjectStatus::Prepare, "Prepare"},
    }};
};
