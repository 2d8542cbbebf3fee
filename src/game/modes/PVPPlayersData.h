#pragma once
// One row of a PvP league table: a computer player or the player.
#include <string>

struct PVPPlayersData {
    int IconId = 0;
    int Rating = 0;
    std::string Name;
    bool IsPlayer = false;
};
