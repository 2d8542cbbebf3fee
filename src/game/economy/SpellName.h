/*
 * Identifies the spells and gives each a text name. SpellsConfig::GetUpgradeCost has one case per
 * value, so a new spell needs a price there too.
 */
#pragma once
// The five battle spells.
#include "game/config/EnumNames.h"

enum class SpellName {
    TimeLord = 0,
    MagicDome = 1,
    HealingTotem = 2,
    Strongman = 3,
    Berserk = 4,
};

template <>
struct EnumInfo<SpellName> {
    static constexpr std::array<EnumMember<SpellName>, 5> Members{{
        {SpellName::TimeLord, "TimeLord"},
        {SpellName::MagicDome, "MagicDome"},
        {SpellName::HealingTotem, "HealingTotem"},
        {SpellName::Strongman, "Strongman"},
        {SpellName::Berserk, "Berserk"},
    }};
};
