#pragma once
// A polyline of points with a real width (triangles, not 1-pixel SDL lines), or a
// row of dots, one per point (the aiming arc preview).
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

#include <vector>

namespace engine {

class LineRenderer : public Drawable {
public:
    std::vector<Vec2> points;
    bool worldSpace = false;  // false: points are local to the object's transform
    float width = 0.1f;       // world units; not scaled by the object
    Color color = Color::White();
    int order = 0;
    bool visible = true;
    bool dotted = false;      // draw a dot at each point instead of segments
    float dotRadius = 0.15f;  // world units

    void SetPoints(std::vector<Vec2> p) { points = std::move(p); }
    // The points in world space, as they will be drawn.
    std::vector<Vec2> WorldPoints() const;

    int SortingOrder() const override { return order; }
    bool IsVisible() const override { return visible && color.a > 0 && !points.empty(); }
    std::optional<Rect> WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    // Reused between frames so drawing does not allocate.
    std::vector<Vec2> _world;
    std::vector<SDL_FPoint> _screen;
    GeometryBatch _batch;
};

}  // namespace engine
