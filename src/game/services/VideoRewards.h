#pragma once
// Why a rewarded video is shown; the ad provider pays the matching reward when the
// video has finished.
#include "game/config/EnumNames.h"

enum class VideoRewards {
    rw_gold = 0,
    rw_energy = 1,
    rw_reset_battle = 2,
    rw_chest = 3,
};

template <>
struct EnumInfo<VideoRewards> {
    static constexpr std::array<EnumMember<VideoRewards>, 4> Members{{
        {VideoRewards::rw_gold, "rw_gold"},
        {VideoRewards::rw_energy, "rw_energy"},
        {VideoRewards::rw_reset_battle, "rw_reset_battle"},
        {VideoRewards::rw_chest, "rw_chest"},
    }};
};
