#pragma once
// Routes the frame's touches to the UI. Each press goes to the topmost raycast
// target under the finger (reverse draw order: canvases by sortOrder, children over
// parents; inactive objects, masked-out parts and groups that let touches through
// do not count) and from there to the nearest widget that takes it.
//
// For the game: a press that lands on the UI is the UI's. Before starting an aim (or
// any world gesture) on a touch, ask IsPointerOverUi(touch); ConsumedThisFrame()
// tells whether any press of this frame went to the UI. A press taken by the UI stays
// the UI's until its finger is released, wherever it slides.
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBehaviour.h"

#include <map>
#include <vector>

union SDL_Event;

namespace engine {
class Scene;
}

namespace engine::ui {

class UiInput {
public:
    explicit UiInput(Scene& scene) : _scene(scene) {}

    // Once per frame, after TouchInput::BeginFrame and before game code reads touches.
    void Route(const std::vector<Touch>& touches);

    // Whether this touch belongs to the UI: its press began on the UI, or (for a press
    // the UI did not take) it is over a UI target now.
    bool IsPointerOverUi(const Touch& touch) const;
    // Whether a UI target is at this point now (screen pixels, bottom-left origin).
    bool IsPointerOverUi(Vec2 screenPx) const;
    bool ConsumedThisFrame() const { return _consumed; }
    // The finger's current press was taken by the UI.
    bool IsCaptured(int fingerId) const;

    // The topmost hit object at a point, or nullptr.
    GameObject* Raycast(Vec2 screenPx) const;

    UiBehaviour* Focused() const { return _focus.Reachable(); }
    void SetFocus(UiBehaviour* widget);
    // Key and text events go to the focused widget; returns whether one took it.
    bool DeliverKeyEvent(const SDL_Event& e);
    // Mouse wheel at a point: to the nearest scroll handler under it.
    bool DeliverScroll(Vec2 screenPx, Vec2 wheel);
    // Ends every press without clicks (focus lost).
    void CancelAll();

    // Screen pixels a finger must travel before a press becomes a drag.
    float dragThresholdPx = 10.0f;

private:
    struct Press {
        Handle<UiBehaviour> press;
        Handle<UiBehaviour> drag;
        bool dragging = false;
        bool captured = false;
        Vec2 pressPos{}, lastPos{};
        std::vector<Handle<UiBehaviour>> hovered;
    };
    void Begin(const Touch& t);
    void Move(const Touch& t);
    void End(const Touch& t, bool canceled);
    void UpdateHover(Press& p, GameObject* hit, const PointerEvent& e);
    PointerEvent EventFor(int finger, const Press& p, Vec2 pos) const;

    Scene& _scene;
    std::map<int, Press> _presses;
    std::map<int, bool> _overThisFrame;
    bool _consumed = false;
    Handle<UiBehaviour> _focus;
};

// The nearest enabled widget at or above obj (up to its canvas) that passes `accepts`.
template <class Pred>
UiBehaviour* FindHandler(GameObject* obj, Pred accepts);

template <class Pred>
UiBehaviour* FindHandler(GameObject* obj, Pred accepts) {
    for (GameObject* o = obj; o; o = o->Parent()) {
        for (const auto& c : o->Components())
            if (auto* w = KindCast<UiBehaviour>(c.get()); w && w->enabled && accepts(*w)) return w;
        if (auto* cv = o->GetComponent<Canvas>(); cv && cv->IsRoot()) break;
    }
    return nullptr;
}

}  // namespace engine::ui
