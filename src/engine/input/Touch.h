#pragma once
// One finger on the screen as the game reads it each frame. Positions are screen
// pixels with the origin at the BOTTOM-left and y up, so a drag's dy is positive
// upwards, as the aiming rules expect.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;  // the mouse is finger 0; real fingers count from 1
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

}  // namespace engine
