#pragma once
// Base of every widget: a component on a UI object that may draw, tick and take
// touches. UiSystem walks the canvases and calls these; widgets never find each
// other through globals.
//
// Touches: an object is hittable when one of its widgets is a raycast target (an
// Image by default, any interactive widget). A press goes to the nearest widget at
// or above the hit object that handles presses; a drag to the nearest that handles
// drags (so a button inside a scroll view still lets the list scroll); hover to
// every hover handler on that chain.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

union SDL_Event;

namespace engine::ui {

class RectTransform;
class UiPainter;

// A step of the keyboard / gamepad focus (arrow keys, D-pad, a stick in menus).
enum class MoveDirection { Up, Down, Left, Right };

struct PointerEvent {
    int fingerId = 0;
    Vec2 position{};       // screen pixels, bottom-left origin, y up (as touches)
    Vec2 pressPosition{};  // where this press began
    Vec2 delta{};          // movement since the previous event of this press
};

class UiBehaviour : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::UiBehaviour;
    UiBehaviour() { SetKind(kKind); }

    bool enabled = true;

    // Every widget has a rect; attaching one adds a RectTransform when missing.
    RectTransform& GetRect() const { return *_rect; }
    void OnAttach() override;

    // Drawing, with the painter set to this object's frame and alpha.
    virtual void Draw(UiPainter& p) {}
    virtual void DrawOverChildren(UiPainter& p) {}
    // Once per frame before drawing, with unscaled seconds: menus keep animating
    // while the game's time is paused.
    virtual void Tick(float dt) {}

    virtual bool IsRaycastTarget() const { return false; }
    virtual bool AcceptsPress() const { return false; }
    virtual bool AcceptsDrag() const { return false; }
    virtual bool AcceptsHover() const { return false; }
    virtual bool AcceptsScroll() const { return false; }

    virtual void HandlePointerDown(const PointerEvent&) {}
    // The press ended; `inside` when it ended over this widget (that is a click).
    // A press taken over by a drag, or cancelled, ends with inside == false.
    virtual void HandlePointerUp(const PointerEvent&, bool inside) {}
    virtual void HandlePointerEnter(const PointerEvent&) {}
    virtual void HandlePointerExit(const PointerEvent&) {}
    // A press landed somewhere under this drag handler (stop a flinging list).
    virtual void HandleInitializeDrag(const PointerEvent&) {}
    virtual void HandleBeginDrag(const PointerEvent&) {}
    virtual void HandleDrag(const PointerEvent&) {}
    virtual void HandleEndDrag(const PointerEvent&) {}
    // Mouse wheel over the widget: x right, y up, in wheel steps.
    virtual void HandleScroll(Vec2 wheel) {}

    // Keyboard focus: a press on a widget that takes focus gives it the focus; a
    // press anywhere else takes it away. Key and text events go to the focused one.
    virtual bool TakesFocus() const { return false; }
    virtual void HandleFocus() {}
    virtual void HandleBlur() {}
    virtual void HandleKeyEvent(const SDL_Event&) {}
    // While true, key presses are this widget's own (a field being typed into): the
    // menus' focus and back action leave them alone.
    virtual bool CapturesKeys() const { return false; }
    // A focus step while this widget has the key focus; true when the widget used it
    // itself (a slider moves its value) instead of passing the focus on.
    virtual bool HandleMove(MoveDirection) { return false; }

    // Enabled, on an active object that is not being destroyed.
    bool Usable() const;

private:
    RectTransform* _rect = nullptr;
};

}  // namespace engine::ui
