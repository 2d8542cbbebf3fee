#pragma once
// The game's frame time. The frame loop calls Advance() once per frame with the
// measured real frame time, right before it ticks the routines; everything that
// moves reads deltaTime (scaled) and timed waits read time / unscaledTime.
//
// timeScale: 1 normal, 0 paused (deltaTime becomes 0 but frames go on), 0.5 half speed.
// Only Advance() writes the frame values; they are plain fields so tests and tools can
// read them without ceremony.
#include <cstdint>
#include <optional>

namespace engine {

class FrameClock {
public:
    // A real frame longer than this (the app was in the background, a debugger stopped
    // it, a long load) counts as this long, so physics and timers don't jump ahead in
    // one step. Wall-clock timers (energy, chests) read the clock source instead and
    // catch up on their own.
    static constexpr double kMaxFrameSeconds = 0.25;

    double timeScale = 1.0;           // negative counts as 0
    std::optional<double> fixedDelta;  // set: every frame advances by exactly this, ignoring the measured time

    double deltaTime = 0.0;          // scaled seconds of the last frame
    double unscaledDeltaTime = 0.0;  // real seconds of the last frame (after the clamp)
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    uint64_t frameCount = 0;         // frames advanced since start

    // One frame. With fixedDelta set the argument is ignored and the fixed step is
    // taken as it is (no clamp: a headless run asked for exactly that step; a negative
    // or non-finite fixedDelta is ignored). Otherwise negative or non-finite values
    // count as 0 and values above kMaxFrameSeconds as kMaxFrameSeconds.
    void Advance(double realSeconds);
};

}  // namespace engine
