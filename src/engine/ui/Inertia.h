#pragma once
// The coast of something a finger flings: a list, a map. While the finger drags, the
// owner samples where the content is; at release the content takes the speed of the
// finger's last kFlingWindow seconds (a finger that rested before letting go leaves
// it still), then slows by decelerationRate per second (0.135: about a second) and
// stops dead at an end of its range.
//
// Offsets and speeds are in the owner's units (content units, map units) per axis.
#include "engine/core/Math.h"

#include <deque>
#include <utility>

namespace engine::ui {

class Inertia {
public:
    static constexpr float kFlingWindow = 0.1f;
    // Below this speed (units per second) the coast ends.
    static constexpr float kRestSpeed = 1.0f;
    float decelerationRate = 0.135f;

    // A finger took hold: no speed, no samples.
    void Grab();
    // Where the content is at `time` (seconds on the owner's clock) while dragged.
    void Sample(float time, Vec2 offset);
    // The finger let go at `time` with the content at `offset`: the fling's speed.
    void Release(float time, Vec2 offset);

    Vec2 Velocity() const { return _velocity; }
    bool Moving() const { return _velocity.x != 0 || _velocity.y != 0; }
    void Stop() { _velocity = {}; }

    // One step of the coast from `offset` over dt, kept within [lo, hi] per axis; the
    // speed along an axis whose end was hit drops to nothing. Returns the new offset.
    Vec2 Coast(Vec2 offset, float dt, Vec2 lo, Vec2 hi);

private:
    // The content's speed over the last kFlingWindow seconds of samples.
    Vec2 FlingVelocity() const;

    Vec2 _velocity{};
    std::deque<std::pair<float, Vec2>> _samples;
};

}  // namespace engine::ui
