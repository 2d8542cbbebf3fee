#pragma once
// The state a frame left, as one number: the physics world (every body's place and
// motion) and the game clock. A replay compares it with the recording's, frame by frame.
#include <cstdint>

namespace driver {

class Session;

uint64_t FrameDigest(Session& session);

}  // namespace driver
