/*
 * Relates screen pixels to UI units. Screen size and scale settings count only on the outermost
 * canvas, which is looked up through the parents on each call, so nested canvases follow it
 * without a copy. The free functions create a canvas, find the nearest one above an object, and
 * check whether a group on the way up blocks interaction.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Canvas::OnAttach() {
    if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

// Sizes below one pixel become 1, which keeps the scale above zero for the divisions elsewhere.
// Listeners hear only of real changes. Scale() doesn't read a size set on a nested canvas.
void Canvas::SetScreenSize(int widthPx, int heightPx) {
    widthPx = std::max(widthPx, 1);
    heightPx = std::max(heightPx, 1);
    if (widthPx == _width && heightPx == _height) return;
    _width = widthPx;
    _height = heightPx;
    OnScreenResized.Invoke(_width, _height);
}

float Canvas::ScaleFor(CanvasScaleMode mode, Vec2 reference, float match, float factor, int widthPx, int heightPx) {
    factor = factor > 0 ? factor : 1.0f;
    // Without a usable reference resolution there is nothing to compare the screen with, so only
    // the factor applies.
    if (mode == CanvasScaleMode::ConstantPixelSize || reference.x <= 0 || reference.y <= 0) return factor;
    float lw = std::log2(std::max(widthPx, 1) / reference.x);
    float lh = std::log2(std::max(heightPx, 1) / reference.y);
    float t = std::clamp(match, 0.0f, 1.0f);
    // Blends the ratios as logarithms, so opposite changes cancel: twice the reference width and
    // half its height at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(lw + (lh - lw) * t) * factor;
}

float Canvas::Scale() const {
    const Canvas& root = RootCanvas();
    return ScaleFor(root.scaleMode, root.referenceResolution, root.matchWidthOrHeight, root.scaleFactor, root._width,
                    root._height);
}

Vec2 Canvas::SizeInUnits() const {
    float s = Scale();
    return {float(RootCanvas()._width) / s, float(RootCanvas()._height) / s};
}

bool Canvas::IsRoot() const {
    for (const GameObject* p = Owner().Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::RootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas()); }

// Walks all the way up without stopping at the first hit, so the outermost canvas wins; with none
// above, it is this one.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* top = this;
    for (const GameObject* p = Owner().Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) top = c;
    return *top;
}

UiFrame Canvas::ScreenFrame() const {
    float s = Scale();
    UiFrame f;
    f.origin = {0, 0};
    f.scale = {s, s};
    f.local = {0, 0, float(RootCanvas()._width) / s, float(RootCanvas()._height) / s};
    return f;
}

// A nested canvas is laid out like any other object, inside its parent, not over the whole screen.
UiFrame Canvas::RootFrame() const { return IsRoot() ? ScreenFrame() : FrameOf(Owner()); }

Canvas* CreateCanvas(Scene& scene, const std::string& name, int screenWidthPx, int screenHeightPx,
                     Vec2 referenceResolution, float matchWidthOrHeight) {
    GameObject* obj = scene.CreateObject(name);
    auto* c = obj->AddComponent<Canvas>();
    c->referenceResolution = referenceResolution;
    c->matchWidthOrHeight = matchWidthOrHeight;
    c->SetScreenSize(screenWidthPx, screenHeightPx);
    return c;
}

// The search starts at obj itself and stops at the nearest canvas, which may be a nested one.
Canvas* CanvasOf(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool GroupsAllowInteraction(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->Parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
        // Tested after the group, so a group on the root canvas's own object still counts. Nested
        // canvases don't end the walk.
        if (o->GetComponent<Canvas>() && o->GetComponent<Canvas>()->IsRoot()) break;
    }
    return true;
}

}  // namespace engine::ui
