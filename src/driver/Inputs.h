#pragma once
// Everything from outside that changes a run: touches, keys and pads, the clock, the
// focus and the network, the mode lines, the bots' spells and continues. The script,
// the bots and a replay all hand their acts in here, so a recording sees each one.
#include <optional>
#include <string>

namespace driver {

struct Command;
class Session;

// Performs one act (a Finger* command with arg 0 is the pointer), noting it in the
// session's recording when there is one. An error text when it cannot be done.
std::optional<std::string> ApplyInput(Session& session, const Command& command);

// Whether ApplyInput takes this kind (the rest are the script's own: waits, taps by
// path, screenshots, dumps).
bool IsInputKind(int kind);

}  // namespace driver
