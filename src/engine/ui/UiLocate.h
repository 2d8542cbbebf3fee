#pragma once
// Where a named UI object is on screen, for the headless driver's `tap-ui PATH`.
#include "engine/core/Math.h"

#include <optional>
#include <string_view>

namespace engine {
class Scene;
}

namespace engine::ui {

// The centre of the UI object at `path` ("Canvas/MainMenu/PlayButton") in screenshot
// pixels: origin at the TOP-left, y down, as the driver's script lines use. Nullopt
// when there is no such object, it or a parent is inactive, or it is not in a canvas.
std::optional<Vec2> UiLocate(const Scene& scene, std::string_view path);

}  // namespace engine::ui
