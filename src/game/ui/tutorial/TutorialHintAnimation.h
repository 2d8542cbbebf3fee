#pragma once
// A tutorial hint's gesture, looped: the hand comes down on the press point, the ring
// under it swells while it holds, then the hand lifts (Press: hold to power up and let
// go), or it holds and slides back along the aim's arc before it lifts (Drag: the drag
// sets the angle). It runs on the UI's unscaled time.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

class TutorialHintAnimation : public engine::ui::UiBehaviour {
public:
    enum class Gesture { Press, Drag };

    static constexpr float LOOP_SECONDS = 2.4f;
    // How far the hand is lifted off the press point, in canvas units.
    static constexpr float LIFT = 46.0f;
    static constexpr float RING_GROWTH = 0.35f;

    Gesture gesture = Gesture::Press;
    // Where the drag ends, from the press point: the end of the hint's arc.
    engine::Vec2 dragTo{-150.0f, -145.0f};
    engine::ui::RectTransform* Finger = nullptr;
    engine::Transform* Ring = nullptr;

    // Back to the loop's start (a hint shown anew starts from the lifted hand).
    void Restart();
    void Tick(float dt) override;
    // Where the fingertip is and how big the ring is at `seconds` into the loop.
    engine::Vec2 FingerAt(float seconds) const;
    float RingScaleAt(float seconds) const;

private:
    float _time = 0.0f;
};
