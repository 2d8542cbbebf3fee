#pragma once
// The state dump's view of the infinity run: kills, spawns, the band in force with its
// ranges (its damage and penetration multipliers grow band by band), the continue,
// the best score and the last payout.
#include <nlohmann/json.hpp>

class GlobalContext;

namespace driver {

// null when no infinity run has been played in this run of the game.
nlohmann::ordered_json InfinityBattleDump(GlobalContext& context);

}  // namespace driver
