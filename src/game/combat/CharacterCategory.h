/*
 * Numbers twelve body parts from 0 to 11 and pairs each value with its spelling, so that code
 * working through EnumInfo can go between the two.
 */
#pragma once
// The body parts an armour set dresses.
#include "game/config/EnumNames.h"

enum class CharacterCategory {
    Head = 0,
    Body = 1,
    L_ARM_1 = 2,
    L_ARM_2 = 3,
    R_ARM_1 = 4,
    R_ARM_2 = 5,
    L_LEG_1 = 6,
    L_LEG_2 = 7,
    R_LEG_1 = 8,
    R_LEG_2 = 9,
    L_BOOT = 10,
    R_BOOT = 11,
};

template <>
struct EnumInfo<CharacterCategory> {
    // The size is written out, so a new part needs its own row and a larger count. Rows follow the
    // enum's values: row 6 is L_LEG_1.
    static constexpr std::array<EnumMember<CharacterCategory>, 12> Members{{
        {CharacterCategory::Head, "Head"},
        {CharacterCategory::Body, "Body"},
        {CharacterCategory::L_ARM_1, "L_ARM_1"},
        {CharacterCategory::L_ARM_2, "L_ARM_2"},
        {CharacterCategory::R_ARM_1, "R_ARM_1"},
        {CharacterCategory::R_ARM_2, "R_ARM_2"},
        {CharacterCategory::L_LEG_1, "L_LEG_1"},
        {CharacterCategory::L_LEG_2, "L_LEG_2"},
        {CharacterCategory::R_LEG_1, "R_LEG_1"},
        {CharacterCategory::R_LEG_2, "R_LEG_2"},
        {CharacterCategory::L_BOOT, "L_BOOT"},
        {CharacterCategory::R_BOOT, "R_BOOT"},
    }};
};
