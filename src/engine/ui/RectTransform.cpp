/*
 * Turns anchors, pivot, offsets and scale into frames that map local units to screen pixels. A
 * frame request walks up the parents, then works back down, each RectTransform computing its frame
 * from the one its parent produced. The topmost canvas supplies the first screen frame. Edits
 * change only the stored anchors, position and size, so the next request sees them without any
 * invalidation step.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// A scale near zero yields 0 rather than a huge or infinite quotient, so on a collapsed axis any
// screen point maps to the pivot. The sign is kept, so mirrored frames invert correctly.
Vec2 UiFrame::ToLocal(Vec2 screen) const {
    auto inv = [](float s) { return std::abs(s) > 1e-6f ? 1.0f / s : 0.0f; };
    return {(screen.x - origin.x) * inv(scale.x), (screen.y - origin.y) * inv(scale.y)};
}

// A negative scale swaps the corners, hence min and abs: local x from -50 to 50 with scale -1 and
// origin 200 gives corners 250 and 150, so x is 150 and the width 100.
Rect UiFrame::Screen() const {
    Vec2 a = ToScreen({local.x, local.y});
    Vec2 b = ToScreen({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void RectTransform::OnAttach() {
    if (auto* f = Owner().GetComponent<AspectRatioFitter>()) _fitter = f;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves only the lower-left corner. With pivot 0.5, position 0 and size 100, going from -50 to -30
// gives d = 20, size 80 and position 10, so the other corner stays at 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - OffsetMin();
    sizeDelta -= d;
    anchoredPosition += Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - OffsetMax();
    sizeDelta += d;
    anchoredPosition += Vec2{d.x * pivot.x, d.y * pivot.y};
}

UiFrame RectTransform::ComputeFrame(const UiFrame& parent) const {
    const Rect& pr = parent.local;
    Vec2 aMin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    Vec2 aMax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    // Stretched anchors give a box that sizeDelta adjusts: a 400 wide parent with insets 10 and 20
    // has sizeDelta -30 and ends up 370 wide.
    Vec2 box = aMax - aMin;
    Vec2 size = box + sizeDelta;
    Vec2 pivotPos{aMin.x + box.x * pivot.x + anchoredPosition.x, aMin.y + box.y * pivot.y + anchoredPosition.y};

    if (_fitter && _fitter->mode != AspectMode::None && _fitter->aspectRatio > 0) {
        float aspect = _fitter->aspectRatio;
        switch (_fitter->mode) {
            case AspectMode::WidthControlsHeight: size.y = size.x / aspect; break;
            case AspectMode::HeightControlsWidth: size.x = size.y * aspect; break;
            case AspectMode::FitInParent:
            case AspectMode::EnvelopeParent: {
                // The parent decides: the largest (fit) or smallest (envelope) rect of
                // this aspect that the parent contains / covers, placed by the pivot.
                bool wide = pr.h > 0 && pr.w / pr.h > aspect;
                // For a 200x100 parent and aspect 1, wide is true: fit goes by height (100x100),
                // envelope by width (200x200).
                bool byHeight = _fitter->mode == AspectMode::FitInParent ? wide : !wide;
                size = byHeight ? Vec2{pr.h * aspect, pr.h} : Vec2{pr.w, pr.w / aspect};
                pivotPos = {pr.x + pr.w * pivot.x, pr.y + pr.h * pivot.y};
                break;
            }
            case AspectMode::None: break;
        }
    }
    size.x = std::max(size.x, 0.0f);
    size.y = std::max(size.y, 0.0f);

    Vec2 s = Owner().GetTransform().localScale;
    UiFrame f;
    // The origin is the pivot's screen position, which is why scaling leaves the pivot in place.
    f.origin = parent.ToScreen(pivotPos);
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return f;
}

namespace {

// Frames from the top down; above the topmost canvas there is no screen space yet.
UiFrame Walk(const GameObject& o, bool& inCanvas) {
    bool above = false;
    UiFrame parent{};
    if (o.Parent()) parent = Walk(*o.Parent(), above);
    // Only the topmost canvas starts a new screen frame; a canvas below another is laid out
    // through its RectTransform like other objects.
    if (!above) {
        if (auto* c = o.GetComponent<Canvas>()) {
            inCanvas = true;
            return c->ScreenFrame();
        }
    }
    inCanvas = above;
    auto* rt = o.GetComponent<RectTransform>();
    return rt ? rt->ComputeFrame(parent) : parent;
}

}  // namespace

UiFrame FrameOf(const GameObject& obj) {
    bool inCanvas = false;
    return Walk(obj, inCanvas);
}

UiFrame RectTransform::Frame() const { return FrameOf(Owner()); }

UiFrame RectTransform::ParentFrame() const {
    const Canvas* c = Owner().GetComponent<Canvas>();
    if (c && c->IsRoot()) return c->RootFrame();
    GameObject* p = Owner().Parent();
    return p ? FrameOf(*p) : UiFrame{};
}

}  // namespace engine::ui
