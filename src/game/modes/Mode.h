#pragma once
// The game mode that is running; exactly one at a time.
#include <string_view>

enum class Mode { None = 0, MainMenu = 1, Campaign = 2, CampaignMap = 3, Infinity = 4, TwoPlayers = 5, PvP = 6, Tutorial = 7 };

// Member name as text ("CampaignMap"); analytics and the state dump use it.
std::string_view ModeName(Mode mode);
