#pragma once
// Runs the game: in a window for a player, or headless from a script for tests,
// bots and benchmarks. Both paths build the same game.
#include "driver/Options.h"

namespace driver {

// Returns the process exit code: 0 success, 1 the game could not start, 3 a script
// line failed (its number is logged).
int RunGame(const Options& options);

}  // namespace driver
