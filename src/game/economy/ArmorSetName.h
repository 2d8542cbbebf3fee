/*
 * Gives each visual armour set a fixed number and a text name, readable at compile time through
 * EnumInfo.
 */
#pragma once
// The visual sets that dress a fighter's body parts.
#include "game/config/EnumNames.h"

enum class ArmorSetName {
    Default = 0,
    Knight = 1,
    Military = 2,
    Pubg = 3,
    Adik = 4,
    Biker = 5,
    Squid = 6,
    squid_guard = 7,
};

template <>
struct EnumInfo<ArmorSetName> {
    // The size is set by hand: a new set needs a new row and a larger count.
    static constexpr std::array<EnumMember<ArmorSetName>, 8> Members{{
        {ArmorSetName::Default, "Default"},
        {ArmorSetName::Knight, "Knight"},
        {ArmorSetName::Military, "Military"},
        {ArmorSetName::Pubg, "Pubg"},
        {ArmorSetName::Adik, "Adik"},
        {ArmorSetName::Biker, "Biker"},
        {ArmorSetName::Squid, "Squid"},
        {ArmorSetName::squid_guard, "squid_guard"},
    }};
};
