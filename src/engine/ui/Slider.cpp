/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Presses,
 * drags and move keys are each turned into a value that goes through SetValue, which clamps,
 * stores, redraws and then notifies. Pointer positions take the way through SetNormalizedValue
 * first, as a 0 to 1 fraction of the drag area.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Null for an empty path, a missing object or one without a RectTransform; callers then leave that
// part out.
RectTransform* RectAt(const GameObject& owner, const std::string& path) {
    if (path.empty()) return nullptr;
    GameObject* o = owner.Find(path);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

float Slider::Clamp(float v) const {
    // Sorted because std::clamp needs lo <= hi, while minValue may be the larger of the two.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let NaN through; infinities of either sign also become the low end.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v, bool notify) {
    v = Clamp(v);
    bool changed = v != _value;
    // Stored and drawn before the event, so a listener reads the new value from Value().
    _value = v;
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Also holds for an inverted range: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n, bool notify) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f), notify);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Reversed sliders fill from the far edge: RightToLeft at n = 0.25 puts the handle at 0.75 and
    // the fill from 0.75 to 1.
    float at = reversed ? 1 - n : n;
    if (RectTransform* fill = RectAt(Owner(), fillRect)) {
        float lo = reversed ? at : 0.0f, hi = reversed ? 1.0f : at;
        if (vertical) {
            fill->anchorMin.y = lo;
            fill->anchorMax.y = hi;
        } else {
            fill->anchorMin.x = lo;
            fill->anchorMax.x = hi;
        }
    }
    if (RectTransform* handle = RectAt(Owner(), handleRect)) {
        if (vertical) handle->anchorMin.y = handle->anchorMax.y = at;
        else handle->anchorMin.x = handle->anchorMax.x = at;
    }
}

Rect Slider::DragArea() const {
    for (const std::string* path : {&handleRect, &fillRect}) {
        if (RectTransform* rt = RectAt(Owner(), *path))
            if (GameObject* area = rt->Owner().Parent(); area && area != &Owner()) return FrameOf(*area).Screen();
    }
    return GetRect().ScreenRect();
}

void Slider::SetFromPointer(Vec2 p) {
    Rect area = DragArea();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float len = vertical ? area.h : area.w;
    // A collapsed area cannot be divided by; the value stays as it was.
    if (len <= 0) return;
    // Past either end counts as the end (SetNormalizedValue clamps).
    float t = vertical ? (p.y - area.y) / len : (p.x - area.x) / len;
    SetNormalizedValue(reversed ? 1 - t : t);
}

bool Slider::HandleMove(MoveDirection d) {
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool along = vertical ? (d == MoveDirection::Up || d == MoveDirection::Down)
                                : (d == MoveDirection::Left || d == MoveDirection::Right);
    if (!along) return false;
    // Still reported as handled, so a disabled slider keeps the move along its axis.
    if (!IsInteractable()) return true;
    // Towards the screen's right (or top) is towards the max end unless the slider runs the other way.
    const bool towardsEnd = d == MoveDirection::Right || d == MoveDirection::Up;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) / float(kKeySteps);
    // Left on a RightToLeft slider gives false != true, so the value rises; with a range of 0 to 5
    // the step is 0.5.
    SetValue(_value + (towardsEnd != reversed ? step : -step));
    return true;
}

void Slider::Pressed(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::HandleDrag(const PointerEvent& e) {
    // Checked here because drags arrive directly, whereas HandlePointerDown checks before it calls
    // Pressed.
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::Tick(float dt) {
    Selectable::Tick(dt);
    // Picks up direct writes to public fields such as minValue or direction, which do not go
    // through SetValue.
    UpdateVisuals();
}

}  // namespace engine::ui
