/*
 * Selects which progress value an unlock rule compares and which text describes it. SpellsConfig
 * checks anything but the three counters as a campaign level.
 */
#pragma once
// What unlocks a weapon or a spell.
#include "game/config/EnumNames.h"

enum class OpenType {
    CampaignLevels = 0,
    PvPWins = 1,
    InfinityKills = 2,
    PlayerLevel = 3,
};

template <>
struct EnumInfo<OpenType> {
    static constexpr std::array<EnumMember<OpenType>, 4> Members{{
        {OpenType::CampaignLevels, "CampaignLevels"},
        {OpenType::PvPWins, "PvPWins"},
        {OpenType::InfinityKills, "InfinityKills"},
        {OpenType::PlayerLevel, "PlayerLevel"},
    }};
};
