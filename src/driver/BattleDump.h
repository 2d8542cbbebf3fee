#pragma once
// The state dump's view of the battle on the field: each fighter's health, throws,
// hits and held weapon; each enemy (living or fallen) with its health, helmet and
// shield; every thrown weapon out of the pool with where it is and what it stuck in;
// and the damage numbers on screen.
#include <nlohmann/json.hpp>

class GlobalContext;

namespace driver {

// null when there is neither a fighter nor an enemy roster.
nlohmann::ordered_json BattleDump(GlobalContext& context);

}  // namespace driver
