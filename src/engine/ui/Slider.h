#pragma once
// A value between minValue and maxValue set by pressing or dragging along it.
// The fill (a child stretched from the start to the value) and the handle (a child
// anchored at the value) are paths below the slider; the finger position maps to a
// value across the handle's parent rect (the slide area, usually inset by half a
// knob), else the fill's parent, else the slider itself.
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    static constexpr const char* kTypeName = "Slider";

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    std::string fillRect;    // path below this object
    std::string handleRect;  // path below this object
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped (and rounded with wholeNumbers); raises OnValueChanged when it changed.
    void SetValue(float v, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);

    // Moves the fill and the handle to the value.
    void UpdateVisuals();
    // The rect the finger is measured against (screen pixels).
    Rect DragArea() const;

    // Left / right (up / down for a vertical slider) move the value a tenth of the
    // range (one with wholeNumbers) towards that end; the other two pass the focus on.
    bool HandleMove(MoveDirection direction) override;
    static constexpr int kKeySteps = 10;

    void Tick(float dt) override;
    bool AcceptsDrag() const override { return true; }
    void HandleDrag(const PointerEvent& e) override;

protected:
    void Pressed(const PointerEvent& e) override;

private:
    void SetFromPointer(Vec2 screen);
    float Clamp(float v) const;
    float _value = 0.0f;
};

}  // namespace engine::ui
