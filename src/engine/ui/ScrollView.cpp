/*
 * Scrolls by moving the content's anchoredPosition and reads the offset back from the screen
 * rects, so no offset is stored that could go stale. Drags, wheel steps, coasting and direct calls
 * all end in SetScrollOffset, which clamps, moves the content, updates the scrollbar and raises
 * OnValueChanged. Drag handlers only record state for the fling; Tick samples the offset while the
 * finger is down and starts the coast on the first tick after release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform* ScrollView::Content() const {
    GameObject* o = content.empty() ? nullptr : Owner().Find(content);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

// Unlike Content, a path that finds nothing falls back to this object's own rect, so callers use
// the result without a null check.
RectTransform* ScrollView::Viewport() const {
    if (viewport.empty()) return &GetRect();
    GameObject* o = Owner().Find(viewport);
    return o ? o->GetComponent<RectTransform>() : &GetRect();
}

Vec2 ScrollView::UnitsPerPixel() const {
    RectTransform* c = Content();
    if (!c) return {1, 1};
    UiFrame parent = c->ParentFrame();
    // An axis scaled to zero gives 0 instead of dividing by it, so its offset and range read as 0.
    auto inv = [](float s) { return std::abs(s) > 1e-6f ? 1.0f / std::abs(s) : 0.0f; };
    return {inv(parent.scale.x), inv(parent.scale.y)};
}

// Horizontal offset compares left edges, vertical compares top edges because y points up. With the
// content's top at 900 px, the viewport's at 800 and a scale of 2, the vertical offset is 100 *
// 0.5 = 50 units.
Vec2 ScrollView::ScrollOffset() const {
    RectTransform* c = Content();
    if (!c) return {};
    Rect cr = c->ScreenRect(), vr = Viewport()->ScreenRect();
    Vec2 upp = UnitsPerPixel();
    return {(vr.x - cr.x) * upp.x, ((cr.y + cr.h) - (vr.y + vr.h)) * upp.y};
}

// Content smaller than the viewport gives 0, which pins it to its start.
Vec2 ScrollView::Range() const {
    RectTransform* c = Content();
    if (!c) return {};
    Rect cr = c->ScreenRect(), vr = Viewport()->ScreenRect();
    Vec2 upp = UnitsPerPixel();
    return {std::max(0.0f, (cr.w - vr.w) * upp.x), std::max(0.0f, (cr.h - vr.h) * upp.y)};
}

Vec2 ScrollView::Clamp(Vec2 offset) const {
    Vec2 range = Range();
    return {std::clamp(offset.x, 0.0f, range.x), std::clamp(offset.y, 0.0f, range.y)};
}

void ScrollView::SetScrollOffset(Vec2 offset) {
    RectTransform* c = Content();
    if (!c) return;
    Vec2 now = ScrollOffset();
    Vec2 want = Clamp(offset);
    // A switched-off axis keeps its present offset, even one outside the range.
    if (!horizontal) want.x = now.x;
    if (!vertical) want.y = now.y;
    Vec2 d = want - now;
    // Callers may set the same offset every frame: without movement no event is raised.
    if (d.x == 0 && d.y == 0) return;
    // Scrolling on shows what is further right / further down: the content moves the other way.
    c->anchoredPosition.x -= d.x;
    c->anchoredPosition.y += d.y;
    UpdateScrollbar();
    OnValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 off = ScrollOffset(), range = Range();
    return {range.x > 0 ? std::clamp(off.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? std::clamp(off.y / range.y, 0.0f, 1.0f) : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
    Vec2 range = Range();
    SetScrollOffset({std::clamp(n.x, 0.0f, 1.0f) * range.x, std::clamp(n.y, 0.0f, 1.0f) * range.y});
}

void ScrollView::ScrollTo(float normalized) {
    // Otherwise a running coast would carry the view away from the target on the next tick.
    StopMovement();
    Vec2 n = NormalizedPosition();
    if (vertical) n.y = normalized;
    else n.x = normalized;
    SetNormalizedPosition(n);
}

void ScrollView::Reveal(Rect r) {
    if (!Content()) return;
    const Rect vp = Viewport()->ScreenRect();
    const Vec2 upp = UnitsPerPixel();
    Vec2 off = ScrollOffset();
    // Offsets grow to the right and downwards; a rect larger than the view shows its start.
    if (r.x < vp.x || r.w > vp.w) off.x -= (vp.x - r.x) * upp.x;
    else if (r.x + r.w > vp.x + vp.w) off.x += (r.x + r.w - (vp.x + vp.w)) * upp.x;
    // For a viewport spanning 100 to 500 px, a row at 80 to 140 sticks out 20 px below, so the
    // offset grows by 20 px worth of units. A row already inside changes nothing.
    if (r.y + r.h > vp.y + vp.h || r.h > vp.h) off.y -= (r.y + r.h - (vp.y + vp.h)) * upp.y;
    else if (r.y < vp.y) off.y += (vp.y - r.y) * upp.y;
    StopMovement();
    SetScrollOffset(off);
}

void ScrollView::HandleBeginDrag(const PointerEvent& e) {
    if (_dragging) return;  // a second finger does not take over
    _dragging = true;
    _dragFinger = e.fingerId;
    _dragStartOffset = ScrollOffset();
    // Measured from where the press began, so the threshold travel is not lost.
    _dragStartPointer = e.pressPosition;
    _inertia.Grab();
    _released = false;
}

// The offset is worked out from the start of the drag, not added up per event. After pulling 50 px
// past an end, the finger has to come back those 50 px before the content moves again.
void ScrollView::HandleDrag(const PointerEvent& e) {
    if (!_dragging || e.fingerId != _dragFinger) return;
    Vec2 upp = UnitsPerPixel();
    Vec2 moved = e.position - _dragStartPointer;
    // Finger up: the content follows it up, which scrolls on (a larger offset).
    SetScrollOffset({_dragStartOffset.x - moved.x * upp.x, _dragStartOffset.y + moved.y * upp.y});
}

void ScrollView::HandleEndDrag(const PointerEvent& e) {
    // Lifting a finger that does not own the drag leaves it running.
    if (e.fingerId != _dragFinger) return;
    _dragging = false;
    _dragFinger = -1;
    _released = inertia;  // the next tick measures the fling
}

void ScrollView::HandleScroll(Vec2 wheel) {
    StopMovement();
    Vec2 off = ScrollOffset();
    // Wheel up (positive y) goes back towards the start.
    if (vertical) off.y -= wheel.y * scrollSensitivity;
    // With only the horizontal axis on, an ordinary wheel scrolls it too: one step up (y = 1)
    // moves 40 units back towards the start at the default sensitivity.
    if (horizontal) off.x += (vertical ? wheel.x : wheel.x - wheel.y) * scrollSensitivity;
    SetScrollOffset(off);
}

void ScrollView::UpdateScrollbar() {
    GameObject* h = scrollbarHandle.empty() ? nullptr : Owner().Find(scrollbarHandle);
    RectTransform* handle = h ? h->GetComponent<RectTransform>() : nullptr;
    RectTransform* c = Content();
    if (!handle || !c) return;
    bool v = vertical;
    float view = v ? Viewport()->ScreenRect().h : Viewport()->ScreenRect().w;
    float all = v ? c->ScreenRect().h : c->ScreenRect().w;
    // The handle never shrinks below a tenth of the track, however long the content is. A 400 px
    // view of 1600 px content gives a share of 0.25, so the handle spans 0.75 to 1 at the start of
    // a vertical list and 0 to 0.25 at its end.
    float share = all > 0 ? std::clamp(view / all, 0.1f, 1.0f) : 1.0f;
    float n = v ? NormalizedPosition().y : NormalizedPosition().x;
    // Vertical bars run from the top: the start of the content is the top of the track.
    float lo = v ? (1 - share) * (1 - n) : (1 - share) * n;
    if (v) {
        handle->anchorMin.y = lo;
        handle->anchorMax.y = lo + share;
        // With no size or offset of its own along the axis, the handle is placed by its anchors
        // alone.
        handle->sizeDelta.y = 0;
        handle->anchoredPosition.y = 0;
    } else {
        handle->anchorMin.x = lo;
        handle->anchorMax.x = lo + share;
        handle->sizeDelta.x = 0;
        handle->anchoredPosition.x = 0;
    }
}

void ScrollView::Coast(Vec2 off, float dt) {
    // Copied on every step, so a rate changed during a coast takes effect at once.
    _inertia.decelerationRate = decelerationRate;
    SetScrollOffset(_inertia.Coast(off, dt, {0, 0}, Range()));
}

void ScrollView::Tick(float dt) {
    // Runs every tick because content or viewport can change size without any scrolling.
    UpdateScrollbar();
    if (!Content()) return;
    Vec2 off = ScrollOffset();
    Vec2 clamped = Clamp(off);
    if (!(clamped == off)) SetScrollOffset(clamped);  // the content or the viewport changed size
    off = ScrollOffset();
    // The clamp above still applies on a zero-length tick, but the clock and the inertia stand
    // still.
    if (dt <= 0) return;
    _clock += dt;
    if (_dragging) {
        // Sampled even when the finger rests, so the samples cover the time it spent still before
        // letting go.
        _inertia.Sample(_clock, off);
        return;
    }
    if (_released) {
        _released = false;
        _inertia.Release(_clock, off);
    }
    if (!inertia || !_inertia.Moving()) return;
    Coast(off, dt);
}

}  // namespace engine::ui
