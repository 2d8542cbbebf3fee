#pragma once
// How many drawn frames in a row something was asked for: what the caches that
// make a thing once it holds still (a sliced panel's size, a sprite's exact size)
// count, and what tells them it has gone unused.
#include <cstdint>

namespace engine {

struct FrameRun {
    int frames = 0;  // in a row, up to the last one it was asked for in
    uint64_t lastFrame = 0;

    // Asked for in this frame (any number of times).
    void Note(uint64_t frame) {
        if (lastFrame == frame) return;
        // A size an animation keeps coming back to is not still.
        frames = lastFrame + 1 == frame ? frames + 1 : 1;
        lastFrame = frame;
    }
    bool UnusedFor(uint64_t frame, int count) const { return frame - lastFrame >= uint64_t(count); }
};

}  // namespace engine
