#pragma once
// What a battle's end panel is showing the end of: which buttons, stars and holders it
// shows follow from it (BattleEndPanel::SetState).
#include "game/config/EnumNames.h"

enum class BattleEndPanelState { Infinity = 0, Campaign = 1, PvP = 2, Tutorial = 3, TwoPlayers = 4 };

template <>
struct EnumInfo<BattleEndPanelState> {
    static constexpr std::array<EnumMember<BattleEndPanelState>, 5> Members{{
        {BattleEndPanelState::Infinity, "Infinity"},
        {BattleEndPanelState::Campaign, "Campaign"},
        {BattleEndPanelState::PvP, "PvP"},
        {BattleEndPanelState::Tutorial, "Tutorial"},
        {BattleEndPanelState::TwoPlayers, "TwoPlayers"},
    }};
};
