/*
 * Gives the two-player scenarios fixed numbers and ties each one to a text name through its
 * EnumInfo table.
 */
#pragma once
// Fixed scenarios of the two-players mode.
#include "game/config/EnumNames.h"

enum class TwoPlayerScenarioName {
    None = -1,
    StoneAge = 0,
    Heavy = 1,
    Blacksmiths = 2,
    Battlefield = 3,
    Magicians = 4,
    Spearmens = 5,
};

template <>
struct EnumInfo<TwoPlayerScenarioName> {
    // The size is written out: a new enumerator needs its own row here and a 7 raised to match.
    static constexpr std::array<EnumMember<TwoPlayerScenarioName>, 7> Members{{
        {TwoPlayerScenarioName::None, "None"},
        {TwoPlayerScenarioName::StoneAge, "StoneAge"},
        {TwoPlayerScenarioName::Heavy, "Heavy"},
        {TwoPlayerScenarioName::Blacksmiths, "Blacksmiths"},
        {TwoPlayerScenarioName::Battlefield, "Battlefield"},
        {TwoPlayerScenarioName::Magicians, "Magicians"},
        {TwoPlayerScenarioName::Spearmens, "Spearmens"},
    }};
};
