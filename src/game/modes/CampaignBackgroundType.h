/*
 * Numbers the backdrop pieces and pairs each with its text name. The two lists are kept by hand,
 * so a new piece needs an enum value, a table row and a larger array size.
 */
#pragma once
// Backdrop pieces of a campaign map tile.
#include "game/config/EnumNames.h"

// These values also order the keys of CampaignConfig's BackgroundsDataByType map.
enum class CampaignBackgroundType {
    WoodlandsCommon_0 = 0,
    WoodlandsCommon_1 = 1,
    WoodlandsCommon_2 = 2,
    WoodlandsWater_0 = 3,
    WoodlandsWater_1 = 4,
    WoodlandsWater_2 = 5,
    WoodlandsRocks_0 = 6,
    WoodlandsRocks_1 = 7,
    WoodlandsRocks_2 = 8,
};

template <>
struct EnumInfo<CampaignBackgroundType> {
    // The size is fixed at 9: a tenth row does not compile until it is raised.
    static constexpr std::array<EnumMember<CampaignBackgroundType>, 9> Members{{
        {CampaignBackgroundType::WoodlandsCommon_0, "WoodlandsCommon_0"},
        {CampaignBackgroundType::WoodlandsCommon_1, "WoodlandsCommon_1"},
        {CampaignBackgroundType::WoodlandsCommon_2, "WoodlandsCommon_2"},
        {CampaignBackgroundType::WoodlandsWater_0, "WoodlandsWater_0"},
        {CampaignBackgroundType::WoodlandsWater_1, "WoodlandsWater_1"},
        {CampaignBackgroundType::WoodlandsWater_2, "WoodlandsWater_2"},
        {CampaignBackgroundType::WoodlandsRocks_0, "WoodlandsRocks_0"},
        {CampaignBackgroundType::WoodlandsRocks_1, "WoodlandsRocks_1"},
        {CampaignBackgroundType::WoodlandsRocks_2, "WoodlandsRocks_2"},
    }};
};
