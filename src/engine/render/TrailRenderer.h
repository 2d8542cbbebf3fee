#pragma once
// A fading strip behind a moving object. While emitting, each Tick records the
// object's world position; points older than `time` seconds drop off. The strip
// runs from the newest point (start width and colour) to the oldest (end values).
// Ticked by Renderer::Update while it emits or has points left; an idle trail (a
// weapon's, parked in the pool or stuck in the floor) costs nothing per frame.
// Deactivating the object clears the trail, so a pooled object that comes back does
// not drag a line from where it was parked.
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

#include <deque>
#include <vector>

namespace engine {

class TrailRenderer : public Drawable {
public:
    struct Point {
        Vec2 position;
        float age = 0;  // seconds since it was recorded
    };

    float time = 0.5f;         // seconds a point lives
    float startWidth = 0.4f;   // world units at the newest point
    float endWidth = 0.0f;     // at the oldest
    Color startColor = Color::White();
    Color endColor{255, 255, 255, 0};
    float minDistance = 0.05f;  // closer than this to the last point: not recorded
    int order = 0;
    bool visible = true;

    TrailRenderer() { SetKind(ComponentKind::Ticking); }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool on);
    void Clear();
    const std::deque<Point>& Points() const { return _points; }  // oldest first

    void Tick(float dt) override;
    void OnActiveChanged(bool activeInHierarchy) override;
    int SortingOrder() const override { return order; }
    bool IsVisible() const override { return visible && !_points.empty(); }
    std::optional<Rect> WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    void NoteTicking() { SetKind(ComponentKind::Ticking, _emitting || !_points.empty()); }

    bool _emitting = true;
    std::deque<Point> _points;
    std::vector<Point> _strip;  // points plus the live head, reused
    GeometryBatch _batch;
};

}  // namespace engine
