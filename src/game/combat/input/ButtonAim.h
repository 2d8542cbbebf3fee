#pragma once
// Aiming with the keyboard or a gamepad, made into the touch a finger would make, so
// the aiming rules stay the finger's. The charge key (Space) or either trigger is
// the finger going down; while it is held the aim turns with the Up / Down keys or
// points where the left stick leans (up aims up), and the power charges as it does
// for a finger held on the pull side; letting go throws.
//
// Each frame gives the touch for that: Began at the anchor when the charge starts,
// Moved to the point behind the anchor whose drag gives the angle while it is held
// (to its right for a fighter who pulls right: player two on the shared screen),
// Ended where it was when it is let go; nothing while nothing is held.
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <optional>

namespace engine {
class GamepadInput;
class KeyboardInput;
}  // namespace engine

class ButtonAim {
public:
    static constexpr float START_ANGLE = 30.0f;    // degrees, up from level
    static constexpr float TURN_SPEED = 60.0f;     // degrees per second with Up or Down held
    static constexpr float STICK_AIM = 0.35f;      // how far the stick leans before it points the aim
    static constexpr float TRIGGER_PRESS = 0.5f;   // a trigger past this starts the charge...
    static constexpr float TRIGGER_LET_GO = 0.3f;  // ...and below this ends it
    static constexpr float PULL_PX = 100.0f;       // length of the drag it makes

    // Where the aim points, in degrees up from level (a drag's angle).
    float Angle() const { return _angle; }

    // This frame's touch; keys or pads may be null (not read: a charge held ends).
    // The angle stays within [angleMin, angleMax] when that range is not empty.
    std::optional<engine::Touch> Next(const engine::KeyboardInput* keys, const engine::GamepadInput* pads, float dt,
                                      engine::Vec2 anchor, float angleMin, float angleMax, bool pullsRight = false);

private:
    void Turn(const engine::KeyboardInput* keys, const engine::GamepadInput* pads, float dt);
    bool ChargeHeld(const engine::KeyboardInput* keys, const engine::GamepadInput* pads) const;

    float _angle = START_ANGLE;
    bool _charging = false;
    engine::Vec2 _position{};
};
