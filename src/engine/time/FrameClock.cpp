/*
 * Turns a measured or fixed frame step into scaled and unscaled deltas and adds them to the
 * running totals. Unusable steps and scales count as zero, so time never runs backwards.
 */
#include "engine/time/FrameClock.h"

#include <cmath>

namespace engine {

void FrameClock::Advance(double realSeconds) {
    double real;
    if (fixedDelta && std::isfinite(*fixedDelta) && *fixedDelta >= 0.0) {
        real = *fixedDelta;
    } else {
        real = std::isfinite(realSeconds) && realSeconds > 0.0 ? realSeconds : 0.0;
        // A two-second stall counts as 0.25 s, and at half speed deltaTime is 0.125.
        if (real > kMaxFrameSeconds) real = kMaxFrameSeconds;
    }
    const double scale = std::isfinite(timeScale) && timeScale > 0.0 ? timeScale : 0.0;
    unscaledDeltaTime = real;
    deltaTime = real * scale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

}  // namespace engine
