#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// Units are canvas units (the canvas' reference resolution); y points up and the
// origin is at the bottom-left, as for touches. Screen rects are output pixels,
// bottom-left origin, y up (Canvas turns them into SDL's top-left when drawing).
//
//   anchorMin / anchorMax  0..1 of the parent rect. Equal anchors pin a point; apart
//                          they stretch the object with the parent.
//   pivot                  0..1 of this rect: what anchoredPosition places, and the
//                          centre of scaling.
//   anchoredPosition       the pivot's offset from the anchor reference point
//                          (the anchors' box, lerped by the pivot).
//   sizeDelta              size minus the anchors' box (the plain size when anchors meet).
//   offsetMin / offsetMax  the corners' distances from their anchors (another way to
//                          write anchoredPosition + sizeDelta; setters keep the other corner).
//
// Nothing is cached: every rect is worked out from the current values whenever it is
// asked for, so a change (a safe-area fitter moving anchors, a resize) shows at once,
// for this object and everything under it. UI trees are shallow, so this stays cheap.
// Scale comes from the object's Transform::localScale (panel pop animations); the
// Transform's position and rotation are not used by UI objects.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class AspectRatioFitter;

// Maps one object's local units to screen pixels: screen = origin + scale * local.
// `local` is the object's rect in its own units, with the pivot at (0, 0).
struct UiFrame {
    Vec2 origin{};
    Vec2 scale{1, 1};
    Rect local{};

    Vec2 ToScreen(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    Vec2 ToLocal(Vec2 screen) const;
    // Screen pixels, bottom-left origin; a negative scale still gives a positive size.
    Rect Screen() const;
};

class RectTransform : public Component {
public:
    static constexpr const char* kTypeName = "RectTransform";
    static constexpr ComponentKind kKind = ComponentKind::RectTransform;
    RectTransform() { SetKind(kKind); }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Stretch over the whole parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // This object's frame given its parent's.
    UiFrame ComputeFrame(const UiFrame& parent) const;
    // Frame, rect in own units and screen rect, worked out through the parents up to
    // the root canvas (without a canvas above, the parent rect is empty at the origin).
    UiFrame Frame() const;
    Rect LocalRect() const { return Frame().local; }
    Rect ScreenRect() const { return Frame().Screen(); }
    // Size in own units (what the parent's rect and the anchors make of it).
    Vec2 Size() const {
        Rect r = LocalRect();
        return {r.w, r.h};
    }
    // The parent's frame (the canvas root frame when the parent is the canvas).
    UiFrame ParentFrame() const;

    void OnAttach() override;

private:
    friend class AspectRatioFitter;
    AspectRatioFitter* _fitter = nullptr;
};

// The frame of any object in a canvas tree: its RectTransform's, or its parent's
// when it has none (plain grouping objects pass the parent's frame through).
UiFrame FrameOf(const GameObject& obj);

}  // namespace engine::ui
