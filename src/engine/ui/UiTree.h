#pragma once
// The walk over the canvases of a scene shared by drawing, ticking and touch
// routing, so the three agree on order, frames, alpha and clipping.
#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;
class UiBehaviour;
class UiPainter;

// One canvas drawn as a unit: a root canvas, or a nested one with overrideSorting.
struct CanvasPass {
    Canvas* canvas = nullptr;
    UiFrame parentFrame{};       // nested passes: the frame they sit in
    float alpha = 1.0f;          // canvas groups above a nested pass
    bool blocksRaycasts = true;  // ditto
    std::optional<Rect> clip;    // masks above a nested pass
};

// Something a touch can hit, in draw order; `screen` is already clipped by masks.
struct HitTarget {
    GameObject* object = nullptr;
    Rect screen{};
};

// Active canvases in draw order: by sortOrder, ties in scene order.
std::vector<CanvasPass> CollectCanvases(const Scene& scene);
// Raycast targets of the passes, in draw order (the last one is on top).
void CollectTargets(const std::vector<CanvasPass>& passes, std::vector<HitTarget>& out);
// Active, enabled widgets of the passes in draw order (ticked from this list, so
// widgets may add or remove objects while they tick).
void CollectWidgets(const std::vector<CanvasPass>& passes, std::vector<UiBehaviour*>& out);
void DrawPasses(const std::vector<CanvasPass>& passes, UiPainter& painter);

// Topmost target containing the point (screen pixels, bottom-left origin), or nullptr.
GameObject* TopmostAt(const std::vector<HitTarget>& targets, Vec2 point);

}  // namespace engine::ui
