#pragma once
// The state dump's view of the first fighter's battle spells: each slot's spell and
// timers, and the spell effects in force (the time scale shows the slow motion).
#include <nlohmann/json.hpp>

class GlobalContext;

namespace driver {

// null when the first fighter wears no spell.
nlohmann::ordered_json SpellsDump(GlobalContext& context);

}  // namespace driver
