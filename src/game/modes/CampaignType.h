/*
 * Tells ordinary levels from boss levels and gives both values text names; CampaignConfig answers
 * Common for unknown levels.
 */
#pragma once
// Kind of a campaign level.
#include "game/config/EnumNames.h"

enum class CampaignType {
    Common = 0,
    Boss = 1,
};

template <>
struct EnumInfo<CampaignType> {
    static constexpr std::array<EnumMember<CampaignType>, 2> Members{{
        {CampaignType::Common, "Common"},
        {CampaignType::Boss, "Boss"},
    }};
};
