#pragma once
// --replay FILE: plays a recorded run back with the recording's settings and acts,
// without its script or bots, and checks each frame against the recorded digest.
// A recording from another build or data set, or one that started from other saves,
// is refused before the game starts; the first frame that plays differently ends the
// run with its number. Headless it runs as fast as it can; in a window, at the
// recorded pace. Without --data-dir it plays in a fresh folder of its own (removed
// afterwards), as a fresh recording's run did.
#include "driver/Options.h"

namespace driver {

// Exit codes as RunGame's, and: 1 the recording does not read or belongs to another
// build, data set or saves; 4 the replay went another way (the frame is logged).
inline constexpr int kReplayDiverged = 4;

int RunReplay(const Options& options);

}  // namespace driver
