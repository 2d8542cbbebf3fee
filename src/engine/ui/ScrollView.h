#pragma once
// A viewport over a larger content rect that the finger drags. The content is kept
// inside its range (no rubber band): its start edge never comes below the viewport's
// start, nor its end edge above the viewport's end. With inertia the content coasts
// after release as Inertia.h tells (the finger's last speed, slowing by
// decelerationRate per second), and stops dead at an end.
//
// Positions along an axis are "scroll offsets" in content units: 0 shows the start
// (top of a vertical list, left of a horizontal one), Range() shows the end.
// Normalized positions are the same over 0..1.
//
// The viewport (a child path; empty: this object) usually carries a RectMask so that
// the rows outside it are neither drawn nor touchable.
#include "engine/events/Event.h"
#include "engine/ui/Inertia.h"
#include "engine/ui/UiBehaviour.h"

#include <string>

namespace engine::ui {

class ScrollView : public UiBehaviour {
public:
    static constexpr const char* kTypeName = "ScrollView";

    std::string content = "Viewport/Content";
    std::string viewport = "Viewport";
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40.0f;  // content units per mouse-wheel step
    // A handle (path) that shows where the view is: it spans the viewport's share of
    // the content along the scroll axis of its parent (the bar's track).
    std::string scrollbarHandle;

    Event<Vec2> OnValueChanged;  // normalized position

    RectTransform* Content() const;
    RectTransform* Viewport() const;

    // Per axis: how far the content is scrolled, and how far it can be.
    Vec2 ScrollOffset() const;
    Vec2 Range() const;
    void SetScrollOffset(Vec2 offset);
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 normalized);
    // Along the scrolling axis (vertical when both): 0 start, 1 end.
    void ScrollTo(float normalized);

    // Scrolls the least that brings a rect (screen pixels, a row's) inside the viewport:
    // the keyboard focus landing on a row half out of view shows it whole.
    void Reveal(Rect screenRect);

    Vec2 Velocity() const { return _inertia.Velocity(); }
    void StopMovement() { _inertia.Stop(); }
    bool IsDragging() const { return _dragging; }

    bool IsRaycastTarget() const override { return true; }
    bool AcceptsDrag() const override { return true; }
    bool AcceptsScroll() const override { return true; }
    void HandleInitializeDrag(const PointerEvent& e) override { StopMovement(); }
    void HandleBeginDrag(const PointerEvent& e) override;
    void HandleDrag(const PointerEvent& e) override;
    void HandleEndDrag(const PointerEvent& e) override;
    void HandleScroll(Vec2 wheel) override;
    void Tick(float dt) override;

    // Puts the scrollbar handle where the view is.
    void UpdateScrollbar();

private:
    // Content-parent units per screen pixel.
    Vec2 UnitsPerPixel() const;
    Vec2 Clamp(Vec2 offset) const;
    void Coast(Vec2 offset, float dt);

    bool _dragging = false;
    bool _released = false;  // the finger let go since the last tick
    int _dragFinger = -1;
    Vec2 _dragStartOffset{}, _dragStartPointer{};
    Inertia _inertia;
    float _clock = 0.0f;  // seconds of ticks, for the samples
};

}  // namespace engine::ui
