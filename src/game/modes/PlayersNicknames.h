#pragma once
// The names the computer players of the PvP leagues are drawn from: the asset
// "pvp\playersNicknames" (assets/pvp/playersNicknames.json), {"Nicknames": [...]}.
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view PlayersNicknamesAsset = "pvp\\playersNicknames";

// The list in file order, empty entries kept (they become unnamed computer players,
// whom the opponent draw skips). A missing or unreadable asset is logged as an error
// and gives an empty list; an entry that is not a text is logged and left out.
std::vector<std::string> LoadPlayersNicknames(std::string_view assetName = PlayersNicknamesAsset);
