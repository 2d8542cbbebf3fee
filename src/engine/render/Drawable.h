#pragma once
// Anything the renderer draws in the world: a component that knows its sorting
// order and draws itself. Other modules (text, UI, debug overlays) derive from it
// to join the same ordered pass; Renderer::DrawScene finds them on active objects.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Camera;
class Renderer;

class Drawable : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Drawable;
    Drawable() { SetKind(kKind); }

    // Higher draws later (on top); equal orders keep scene order.
    virtual int SortingOrder() const = 0;
    virtual void Draw(Renderer& renderer, const Camera& camera) = 0;
    // A hidden drawable is skipped without drawing.
    virtual bool IsVisible() const { return true; }
    // World area it covers, used to skip what the camera cannot see. No value
    // means "always draw" (screen-space overlays, unknown extents).
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    // Per-frame time step, from Renderer::Update, for drawables that mark themselves
    // ComponentKind::Ticking while they have something to do (trails, particles).
    virtual void Tick(float dt) {}
};

}  // namespace engine
