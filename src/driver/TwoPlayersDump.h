#pragma once
// The state dump's view of a two-players battle: the picked scenario, both fighters'
// lives, the rounds, the countdown and, once it is over, the winner.
#include <nlohmann/json.hpp>

class GlobalContext;

namespace driver {

// null outside the two-players mode.
nlohmann::ordered_json TwoPlayersBattleDump(GlobalContext& context);

}  // namespace driver
