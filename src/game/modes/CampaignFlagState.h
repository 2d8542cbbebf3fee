#pragma once
// How a level's flag stands on the campaign map: played, the next to play, or out
// of reach yet. Also the index of the flag's sprite of that state.
#include "game/config/EnumNames.h"

enum class CampaignFlagState {
    Completed = 0,
    Active = 1,
    Locked = 2,
};

template <>
struct EnumInfo<CampaignFlagState> {
    static constexpr std::array<EnumMember<CampaignFlagState>, 3> Members{{
        {CampaignFlagState::Completed, "Completed"},
        {CampaignFlagState::Active, "Active"},
        {CampaignFlagState::Locked, "Locked"},
    }};
};

// A level below the active one is completed, the active one is active, the rest locked.
constexpr CampaignFlagState FlagStateOf(int level, int activeLevel) {
    if (level < activeLevel) return CampaignFlagState::Completed;
    return level == activeLevel ? CampaignFlagState::Active : CampaignFlagState::Locked;
}
