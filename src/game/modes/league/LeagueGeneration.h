#pragma once
// Making a league: the computer players of one rating band, spread evenly over it,
// each with a distinct name from the nickname list and a portrait the band's helmet
// rule allows, plus the player's own row; sorted by rating, highest first.
#include "game/modes/PvPLeague.h"

#include <string>
#include <utility>
#include <vector>

class PvPConfig;
class RandomSource;
struct LeagueRange;

// The computer player k's rating range over the band: [first, last) with the band
// cut into `count` equal whole slices.
std::pair<int, int> ComputerRatingRange(const LeagueRange& band, int count, int k);

// A league for the band; `player` is the player's row (IsPlayer set by the caller).
// RangeId is the band's; the two name ids are left 0 for the caller.
PvPLeague GenerateLeaguePlayers(const PvPConfig& config, const LeagueRange& band,
                                const std::vector<std::string>& nicknames, PVPPlayersData player,
                                RandomSource& random);

// Highest rating first; rows of equal rating keep their order.
void SortLeague(std::vector<PVPPlayersData>& players);
