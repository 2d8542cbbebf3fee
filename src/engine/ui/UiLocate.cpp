/*
 * Looks an object up by path, turns it down unless it is live and on a canvas, and converts its
 * frame's centre to y-down pixels.
 */
#include "engine/ui/UiLocate.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

std::optional<Vec2> UiLocate(const Scene& scene, std::string_view path) {
    GameObject* obj = scene.Find(path);
    if (!obj || obj->IsDestroyed() || !obj->ActiveInHierarchy()) return std::nullopt;
    for (const GameObject* o = obj; o; o = o->Parent())
        if (o->IsDestroyed()) return std::nullopt;
    Canvas* canvas = CanvasOf(*obj);
    if (!canvas) return std::nullopt;
    Vec2 c = FrameOf(*obj).Screen().Center();
    // On a screen 1080 high, a centre at y 200 comes out as 880.
    return Vec2{c.x, float(canvas->RootCanvas().ScreenHeight()) - c.y};
}

}  // namespace engine::ui
