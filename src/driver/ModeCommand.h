#pragma once
// The script's `mode ...` line: enters a mode the way the game's menus do, through the
// mode switcher (a permanent test affordance of the headless driver).
//   mode main-menu | mode campaign-map | mode campaign N | mode infinity | mode pvp
//   | mode two-players S
#include <optional>
#include <string>

class GlobalContext;

namespace driver {

struct Command;

// Asks for the mode. An error text when the request cannot be made at all (a level or
// scenario that does not exist); nullopt otherwise. A request the
// switcher refuses (the UI guard, too little energy) is logged, not an error: the
// dump shows the mode that stayed.
std::optional<std::string> EnterMode(GlobalContext& context, const Command& command);

}  // namespace driver
