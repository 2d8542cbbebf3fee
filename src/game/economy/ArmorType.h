/*
 * Numbers the six armour slots from 0 and lists their names in the same order, so a slot's value
 * is also its index in Members.
 */
#pragma once
// The body slot an armour piece is worn in.
#include "game/config/EnumNames.h"

enum class ArmorType {
    Helmet = 0,
    Body = 1,
    Legs = 2,
    Boots = 3,
    Neck = 4,
    Ring = 5,
};

template <>
struct EnumInfo<ArmorType> {
    static constexpr std::array<EnumMember<ArmorType>, 6> Members{{
        {ArmorType::Helmet, "Helmet"},
        {ArmorType::Body, "Body"},
        {ArmorType::Legs, "Legs"},
        {ArmorType::Boots, "Boots"},
        {ArmorType::Neck, "Neck"},
        {ArmorType::Ring, "Ring"},
    }};
};
