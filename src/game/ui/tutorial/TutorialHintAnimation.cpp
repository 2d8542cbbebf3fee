/*
 * Computes a looping hand gesture from one clock: Tick advances the time, then places the finger
 * and scales the ring from it. FingerAt and RingScaleAt depend on the given time and the gesture
 * settings, not on the stored time, and share the phase limits so that hand and ring stay in step.
 */
#include "game/ui/tutorial/TutorialHintAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// The loop's phases, as fractions of it: down, hold (and drag), up, rest.
constexpr float kDownEnd = 0.15f;
constexpr float kHoldEnd = 0.7f;
constexpr float kUpEnd = 0.8f;

// Eases in and out with level ends: 0.25 gives 0.156, 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void TutorialHintAnimation::Restart() {
    _time = 0.0f;
    Tick(0.0f);
}

void TutorialHintAnimation::Tick(float dt) {
    _time = std::fmod(_time + dt, LOOP_SECONDS);
    if (Finger) Finger->anchoredPosition = FingerAt(_time);
    if (Ring) {
        const float scale = RingScaleAt(_time);
        Ring->localScale = {scale, scale};
    }
}

engine::Vec2 TutorialHintAnimation::FingerAt(float seconds) const {
    const float f = std::fmod(std::max(seconds, 0.0f), LOOP_SECONDS) / LOOP_SECONDS;
    const engine::Vec2 held = gesture == Gesture::Drag ? dragTo : engine::Vec2{};
    // At 0.18 s f is 0.075, half of the descent, so the finger is 23 units up.
    if (f < kDownEnd) return {0.0f, LIFT * (1.0f - Smooth(f / kDownEnd))};
    if (f < kHoldEnd) {
        // A press stays at the origin, while a drag reaches dragTo just as the lift begins.
        const float along = gesture == Gesture::Drag ? Smooth((f - kDownEnd) / (kHoldEnd - kDownEnd)) : 0.0f;
        return {held.x * along, held.y * along};
    }
    if (f < kUpEnd) return {held.x, held.y + LIFT * Smooth((f - kHoldEnd) / (kUpEnd - kHoldEnd))};
    return {held.x, held.y + LIFT};
}

float TutorialHintAnimation::RingScaleAt(float seconds) const {
    const float f = std::fmod(std::max(seconds, 0.0f), LOOP_SECONDS) / LOOP_SECONDS;
    // Hidden while the hand is up; swells while it holds (the power building up).
    if (f < kDownEnd || f >= kUpEnd) return 0.0f;
    if (f >= kHoldEnd) return 1.0f + RING_GROWTH;
    return 1.0f + RING_GROWTH * Smooth((f - kDownEnd) / (kHoldEnd - kDownEnd));
}
