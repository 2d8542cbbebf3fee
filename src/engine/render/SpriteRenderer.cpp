/*
 * Combines an object's world transform with the sprite's own fields; Draw and WorldBounds both go
 * through Placement, so the bounds follow what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpriteDraw SpriteRenderer::Placement() const {
    const Transform& t = Owner().GetTransform();
    Vec2 scale = t.LossyScale();
    SpriteDraw d;
    d.sprite = sprite;
    d.position = t.Position();
    d.size = {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
    d.pivot = pivot;
    d.rotation = t.Rotation();
    // The sign that abs removed from the size returns as a flip; flipX with a negative scale
    // cancels out.
    d.flipX = flipX != (scale.x < 0);
    d.flipY = flipY != (scale.y < 0);
    d.tint = tint;
    // Clamped first so the product fits a byte: alpha 0.5 with tint.a 255 gives 128.
    d.tint.a = uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * tint.a));
    return d;
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    auto corners = Renderer::SpriteCorners(Placement());
    return Renderer::BoundsOf(corners.data(), corners.size());
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) { renderer.DrawSprite(Placement(), camera); }

}  // namespace engine
