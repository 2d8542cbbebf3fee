/*
 * Turns held keys, triggers and stick into one synthetic touch per call. The angle is updated
 * first, then the charge is read, and comparing it with the previous call's charge state picks the
 * phase. Angle and charge state carry over between calls, so an instance expects one call per
 * frame.
 */
#include "game/combat/input/ButtonAim.h"

#include "engine/input/GamepadInput.h"
#include "engine/input/KeyboardInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void ButtonAim::Turn(const engine::KeyboardInput* keys, const engine::GamepadInput* pads, float dt) {
    if (keys) {
        if (keys->Held(engine::Key::Up)) _angle += TURN_SPEED * dt;
        if (keys->Held(engine::Key::Down)) _angle -= TURN_SPEED * dt;
    }
    if (!pads) return;
    const engine::Vec2 stick = pads->Stick(engine::PadStick::Left);
    // Leaning left or right alike aims forwards: the fighter throws one way.
    if (stick.Length() >= STICK_AIM) _angle = std::atan2(stick.y, std::abs(stick.x)) * kDegrees;
}

bool ButtonAim::ChargeHeld(const engine::KeyboardInput* keys, const engine::GamepadInput* pads) const {
    if (keys && keys->Held(engine::Key::Space)) return true;
    if (!pads) return false;
    const float trigger =
        std::max(pads->Trigger(engine::PadTrigger::Left), pads->Trigger(engine::PadTrigger::Right));
    // Two thresholds stop a trigger hovering around one value from flickering: 0.4 does not start
    // a charge, but it keeps a running one alive.
    return trigger >= (_charging ? TRIGGER_LET_GO : TRIGGER_PRESS);
}

std::optional<engine::Touch> ButtonAim::Next(const engine::KeyboardInput* keys, const engine::GamepadInput* pads,
                                             float dt, engine::Vec2 anchor, float angleMin, float angleMax,
                                             bool pullsRight) {
    Turn(keys, pads, dt);
    // Clamped on every call, charging or not, so the angle never builds up past a limit that would
    // first have to be unwound.
    if (angleMin < angleMax) _angle = std::clamp(_angle, angleMin, angleMax);
    const bool held = ChargeHeld(keys, pads);
    if (!held && !_charging) return std::nullopt;
    engine::Touch t;
    if (held && !_charging) {
        _charging = true;
        _position = anchor;
        t.phase = engine::TouchPhase::Began;
    } else if (held) {
        // Behind the anchor (the pull side) and below it to aim up: atan2(-dy, |dx|) is the angle.
        const float a = _angle / kDegrees;
        const float behind = pullsRight ? 1.0f : -1.0f;
        // At 30 degrees with a left pull the offset is about (-86.6, -50); read back as a drag
        // from the anchor, that is 30 degrees again.
        _position = anchor + engine::Vec2{behind * std::cos(a), -std::sin(a)} * PULL_PX;
        t.phase = engine::TouchPhase::Moved;
    } else {
        _charging = false;
        t.phase = engine::TouchPhase::Ended;
    }
    t.position = _position;
    return t;
}
