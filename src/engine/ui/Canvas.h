#pragma once
// A canvas: the root of a UI tree in the scene graph. It maps its reference resolution
// onto the screen and is drawn (by UiSystem, from App::OnDrawOverlay) after the scene:
// parents before children, components in their order, canvases by sortOrder.
//
// Scaling (ScaleWithScreenSize): the scale is a blend, in log space, of
// "match the width" (screen width / reference width) and "match the height"
// (screen height / reference height), by matchWidthOrHeight (0 width, 1 height).
// The log blend keeps 0.5 neutral: a screen twice as wide and half as tall as the
// reference keeps scale 1. The canvas rect in units is then the screen size divided
// by the scale, so anchors spread the layout over whatever shape the screen has.
// ConstantPixelSize: one unit is scaleFactor pixels, whatever the screen.
//
// A canvas under another canvas is laid out like any UI object (its RectTransform
// counts); with overrideSorting it is drawn and hit-tested at its own sortOrder
// among the root canvases instead of in place (pop-ups above a HUD).
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {
class Scene;
}

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    static constexpr const char* kTypeName = "Canvas";
    static constexpr ComponentKind kKind = ComponentKind::Canvas;
    Canvas() { SetKind(kKind); }

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1560, 720};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  // ConstantPixelSize: pixels per unit; otherwise multiplies the blend
    int sortOrder = 0;
    bool overrideSorting = false;

    // Output size in pixels; UiSystem calls it on resize (and every frame, cheaply).
    // Raises OnScreenResized when the size really changed.
    void SetScreenSize(int widthPx, int heightPx);
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    Event<int, int> OnScreenResized;

    // Screen pixels per canvas unit for this canvas' screen size.
    float Scale() const;
    static float ScaleFor(CanvasScaleMode mode, Vec2 reference, float match, float factor, int widthPx, int heightPx);
    // The canvas rect in units (the screen size over the scale).
    Vec2 SizeInUnits() const;

    // True when no ancestor carries a canvas.
    bool IsRoot() const;
    // The topmost canvas above (or this one).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // Root canvases: the whole screen. Nested ones: their RectTransform's frame.
    UiFrame RootFrame() const;
    // The whole screen in this canvas' units (what a root canvas lays out in).
    UiFrame ScreenFrame() const;

    void OnAttach() override;

private:
    int _width = 1560;
    int _height = 720;
};

// Fades and locks a subtree: alpha multiplies everything drawn under it;
// interactable false makes its widgets ignore presses (they still block touches);
// blocksRaycasts false lets touches through to whatever is behind.
class CanvasGroup : public Component {
public:
    static constexpr const char* kTypeName = "CanvasGroup";
    static constexpr ComponentKind kKind = ComponentKind::CanvasGroup;
    CanvasGroup() { SetKind(kKind); }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips what is drawn under this object, and the touches that reach it, to this
// object's rect (a scroll view's viewport). Nested masks intersect.
class RectMask : public Component {
public:
    static constexpr const char* kTypeName = "RectMask";
    static constexpr ComponentKind kKind = ComponentKind::RectMask;
    RectMask() { SetKind(kKind); }
};

// A root object with a Canvas (and its RectTransform) for a screen of this size.
Canvas* CreateCanvas(Scene& scene, const std::string& name, int screenWidthPx, int screenHeightPx,
                     Vec2 referenceResolution = {1560, 720}, float matchWidthOrHeight = 0.5f);

// The nearest canvas at or above obj; nullptr outside a canvas.
Canvas* CanvasOf(const GameObject& obj);
// Whether every CanvasGroup from obj up to its canvas lets widgets take presses.
bool GroupsAllowInteraction(const GameObject& obj);

}  // namespace engine::ui
