#pragma once
// The main menu's layout, by the screen it shares the field with.
#include "game/config/EnumNames.h"

enum class MainMenuState { Full = 0, Inventory = 1, PVP = 2, TwoPlayers = 3 };

template <>
struct EnumInfo<MainMenuState> {
    static constexpr std::array<EnumMember<MainMenuState>, 4> Members{{
        {MainMenuState::Full, "Full"},
        {MainMenuState::Inventory, "Inventory"},
        {MainMenuState::PVP, "PVP"},
        {MainMenuState::TwoPlayers, "TwoPlayers"},
    }};
};
