#pragma once
// The buttons (any Selectable) that can be pressed now: shown, interactable, and not
// covered where a tap would land on them, their centre (the point `tap-ui` presses):
// a touch there reaches this widget and no other. A panel with a blocker in front
// of a screen hides that screen's buttons; a scroll view's mask hides the rows
// scrolled out. The focus moves between these, and the state dump lists them.
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Scene;
}

namespace engine::ui {

class Selectable;

struct PressableWidget {
    Selectable* widget = nullptr;
    Rect screen{};  // the part not clipped by masks (screen pixels, bottom-left origin)
};

struct HitTarget;

// In draw order: the last one is on the front-most screen.
std::vector<PressableWidget> CollectPressable(const Scene& scene);
// The same from the scene's raycast targets (UiTree's CollectTargets).
std::vector<PressableWidget> CollectPressable(const std::vector<HitTarget>& targets);

}  // namespace engine::ui
