/*
 * Turns touches, key events and wheel steps into calls on widgets. Route takes a frame's touches
 * and keeps one Press per finger from Begin to End, holding the pressed widget, the drag handler
 * and the hovered widgets; Move decides when a press turns into a drag. Widgets are kept through
 * handles and checked again between calls, because a handler may close or disable another widget.
 * Key events go to the single focused widget, and the wheel to the nearest scroll handler under
 * the pointer.
 */
#include "engine/ui/UiInput.h"

#include "engine/scene/Scene.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Widgets are held until their objects are freed, so a closing one still hears the end.
bool Alive(const Handle<UiBehaviour>& w) { return w.Reachable() && w.Reachable()->Usable(); }

}  // namespace

// Collects the canvases and targets afresh on each call, so the answer follows changes handlers
// made moments ago, at the price of a walk over the UI.
GameObject* UiInput::Raycast(Vec2 p) const {
    std::vector<HitTarget> targets;
    CollectTargets(CollectCanvases(_scene), targets);
    return TopmostAt(targets, p);
}

bool UiInput::IsPointerOverUi(Vec2 p) const { return Raycast(p) != nullptr; }

// Asks the cheapest source first. The per-frame record matters once End has erased the press: a
// touch that began on a widget and lifted over empty space still counts as UI for that frame.
bool UiInput::IsPointerOverUi(const Touch& t) const {
    if (IsCaptured(t.fingerId)) return true;
    if (auto it = _overThisFrame.find(t.fingerId); it != _overThisFrame.end()) return it->second;
    return IsPointerOverUi(t.position);
}

bool UiInput::IsCaptured(int fingerId) const {
    auto it = _presses.find(fingerId);
    return it != _presses.end() && it->second.captured;
}

PointerEvent UiInput::EventFor(int finger, const Press& p, Vec2 pos) const {
    // The delta is measured from lastPos, so callers build the event before they move lastPos on.
    return {finger, pos, p.pressPos, pos - p.lastPos};
}

void UiInput::SetFocus(UiBehaviour* widget) {
    if (_focus.Reachable() == widget) {
        // It may have let go by itself (a field ends editing on Enter); focus is idempotent.
        if (widget) widget->HandleFocus();
        return;
    }
    UiBehaviour* old = _focus.Reachable();
    // Switched before the callbacks, so a HandleBlur that looks at the focus already finds the new
    // state.
    _focus = widget;
    if (old) old->HandleBlur();
    if (widget) widget->HandleFocus();
}

void UiInput::Route(const std::vector<Touch>& touches) {
    _consumed = false;
    _overThisFrame.clear();
    if (_focus.Reachable() && !_focus.Reachable()->Usable()) SetFocus(nullptr);  // its screen closed
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began: Begin(t); break;
            case TouchPhase::Moved: Move(t); break;
            case TouchPhase::Stationary: {
                auto it = _presses.find(t.fingerId);
                // No raycast for a resting finger: it counts as over the UI only if its press
                // began there.
                _overThisFrame[t.fingerId] = it != _presses.end() && it->second.captured;
                break;
            }
            case TouchPhase::Ended: End(t, false); break;
            case TouchPhase::Canceled: End(t, true); break;
        }
    }
}

void UiInput::Begin(const Touch& t) {
    if (_presses.count(t.fingerId)) End(t, true);  // its end was lost
    GameObject* hit = Raycast(t.position);
    Press& p = _presses[t.fingerId];
    p.pressPos = p.lastPos = t.position;
    // Decided once, at the start: the touch belongs to the UI until it ends, even if it slides off
    // the widgets.
    p.captured = hit != nullptr;
    _overThisFrame[t.fingerId] = p.captured;
    if (hit) _consumed = true;

    UiBehaviour* press = FindHandler(hit, [](UiBehaviour& w) { return w.AcceptsPress(); });
    UiBehaviour* drag = FindHandler(hit, [](UiBehaviour& w) { return w.AcceptsDrag(); });
    p.press = press;
    p.drag = drag;
    PointerEvent e = EventFor(t.fingerId, p, t.position);

    // Pressing anything else takes the keyboard away from a focused field.
    if (press && press->TakesFocus()) SetFocus(press);
    else if (!press || press != Focused()) SetFocus(nullptr);

    if (drag) drag->HandleInitializeDrag(e);
    // Checked again because the focus and drag callbacks above may have closed the widget.
    if (Alive(p.press)) p.press.Reachable()->HandlePointerDown(e);
    UpdateHover(p, hit, e);
}

void UiInput::Move(const Touch& t) {
    auto it = _presses.find(t.fingerId);
    if (it == _presses.end()) {
        _overThisFrame[t.fingerId] = IsPointerOverUi(t.position);
        return;
    }
    Press& p = it->second;
    PointerEvent e = EventFor(t.fingerId, p, t.position);
    GameObject* hit = Raycast(t.position);
    _overThisFrame[t.fingerId] = p.captured || hit;

    if (!p.dragging && Alive(p.drag)) {
        Vec2 moved = t.position - p.pressPos;
        // A widget that drags itself (a slider) follows at once; a drag that takes
        // over from something else (a list under a button) waits for a clear move.
        if (p.drag.Reachable() == p.press.Reachable() || moved.Length() >= dragThresholdPx) {
            p.dragging = true;
            if (Alive(p.press) && p.press.Reachable() != p.drag.Reachable()) {
                // The press ends without a click, and clearing it keeps End from releasing the
                // widget a second time.
                p.press.Reachable()->HandlePointerUp(e, false);
                p.press = nullptr;
            }
            p.drag.Reachable()->HandleBeginDrag(e);
        }
    }
    if (p.dragging && Alive(p.drag)) p.drag.Reachable()->HandleDrag(e);
    UpdateHover(p, hit, e);
    // Comes last, as the event above needed the previous position for its delta.
    p.lastPos = t.position;
}

void UiInput::End(const Touch& t, bool canceled) {
    auto it = _presses.find(t.fingerId);
    if (it == _presses.end()) return;
    // Taken out of the map before any handler runs, so code called from a handler no longer finds
    // this press.
    Press p = std::move(it->second);
    _presses.erase(it);
    PointerEvent e = EventFor(t.fingerId, p, t.position);
    GameObject* hit = canceled ? nullptr : Raycast(t.position);
    _overThisFrame[t.fingerId] = p.captured || hit;

    if (p.dragging) {
        if (Alive(p.drag)) {
            // The finger may lift at a point no Move reported; this delivers that last stretch
            // before the drag ends.
            if (!(t.position == p.lastPos) && !canceled) p.drag.Reachable()->HandleDrag(e);
            p.drag.Reachable()->HandleEndDrag(e);
        }
    } else if (Alive(p.press)) {
        // A click needs the search from the lift point to find the same widget that took the
        // press.
        bool inside = !canceled && FindHandler(hit, [](UiBehaviour& w) { return w.AcceptsPress(); }) == p.press.Reachable();
        p.press.Reachable()->HandlePointerUp(e, inside);
    }
    UpdateHover(p, nullptr, e);
}

// Gathers the hover handlers from the hit object up to its root canvas and compares them with the
// previous set: widgets that dropped out get an exit, then new ones an enter. A null hit makes the
// set empty, which is how End sends the exits.
void UiInput::UpdateHover(Press& p, GameObject* hit, const PointerEvent& e) {
    std::vector<Handle<UiBehaviour>> now;
    for (GameObject* o = hit; o; o = o->Parent()) {
        for (const auto& c : o->Components())
            if (auto* w = KindCast<UiBehaviour>(c.get()); w && w->enabled && w->AcceptsHover()) now.emplace_back(w);
        if (auto* cv = o->GetComponent<Canvas>(); cv && cv->IsRoot()) break;
    }
    auto contains = [](const std::vector<Handle<UiBehaviour>>& list, UiBehaviour* w) {
        return std::any_of(list.begin(), list.end(), [w](const auto& r) { return r.Reachable() == w; });
    };
    std::vector<Handle<UiBehaviour>> before = std::move(p.hovered);
    p.hovered = now;
    for (auto& old : before)
        if (UiBehaviour* w = old.Reachable(); w && !contains(now, w)) w->HandlePointerExit(e);
    for (auto& cur : now)
        if (UiBehaviour* w = cur.Reachable(); w && !contains(before, w)) w->HandlePointerEnter(e);
}

bool UiInput::DeliverKeyEvent(const SDL_Event& e) {
    UiBehaviour* f = Focused();
    if (!f) return false;
    if (!f->Usable()) {
        SetFocus(nullptr);
        return false;
    }
    f->HandleKeyEvent(e);
    return true;
}

bool UiInput::DeliverScroll(Vec2 p, Vec2 wheel) {
    UiBehaviour* w = FindHandler(Raycast(p), [](UiBehaviour& b) { return b.AcceptsScroll(); });
    if (!w) return false;
    w->HandleScroll(wheel);
    return true;
}

void UiInput::CancelAll() {
    std::vector<int> fingers;
    for (auto& [id, p] : _presses) fingers.push_back(id);
    // The ids are copied first because End erases from the map. Using the last known position
    // gives a zero delta.
    for (int id : fingers) End(Touch{id, TouchPhase::Canceled, _presses[id].lastPos}, true);
}

}  // namespace engine::ui
