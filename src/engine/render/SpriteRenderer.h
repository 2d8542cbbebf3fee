#pragma once
// A sprite on a scene object, placed by the object's world transform: position at
// the pivot, world rotation, world scale (a negative scale flips like flipX/flipY).
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, Vec2 worldSize = {1, 1}) : sprite(std::move(spriteName)), size(worldSize) {}

    std::string sprite;           // assets/sprites/<sprite>.svg
    Vec2 size{1, 1};              // world units, before the object's scale
    Vec2 pivot{0.5f, 0.5f};       // 0..1 from the bottom-left; the object's position
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();  // multiplies the sprite's colours and alpha
    float alpha = 1.0f;           // multiplies tint.a; handy for fades
    int order = 0;
    bool visible = true;

    int SortingOrder() const override { return order; }
    bool IsVisible() const override { return visible && alpha > 0 && tint.a > 0 && !sprite.empty(); }
    std::optional<Rect> WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

    // The placement this frame would use.
    SpriteDraw Placement() const;
};

}  // namespace engine
