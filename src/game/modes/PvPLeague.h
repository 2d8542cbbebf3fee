#pragma once
// The league the player is in: its rating range, its name (text ids) and its table.
#include "game/modes/PVPPlayersData.h"

#include <vector>

struct PvPLeague {
    int RangeId = 0;        // position of the range in PvPConfig::LeagueRanges
    int Name = 0;           // text id
    int NameAdjective = 0;  // text id
    std::vector<PVPPlayersData> LeaguePlayers;
};
