#pragma once
// The state dump's view of PvP: the player's rating, record and league table, and
// while the mode is PvP the duel (lives, rounds, the countdown, the opponent, the
// result once it is over).
#include <nlohmann/json.hpp>

class GlobalContext;

namespace driver {

nlohmann::ordered_json PvPDump(GlobalContext& context);
// null outside the PvP mode.
nlohmann::ordered_json PvPBattleDump(GlobalContext& context);

}  // namespace driver
