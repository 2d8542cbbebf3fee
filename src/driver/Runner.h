#pragma once
// Runs the game: in a window for a player, or headless from a script for tests,
// bots and benchmarks. Both paths build the same game.
#include "driver/Options.h"

namespace driver {

// Returns the process exit code: 0 success; 1 the game could not start or could not
// write an output (the screenshot, the state dump, an analytics record); 2 a bad
// command line (a --clock or --scene the game does not know); 3 a script line failed
// (its number is logged); 128 + N after signal N (SIGTERM, SIGINT) stopped the run,
// which saved as a quit does.
// With --replay, plays the recording instead (see replay/Replay.h).
int RunGame(const Options& options);

class Session;
// The end of a run that played its frames: the screenshot, the state dump, the quit
// handler; the exit code as above.
int FinishRun(const Options& options, Session& session);

}  // namespace driver
