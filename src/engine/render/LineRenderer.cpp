/*
 * Draws a list of points as thick segments or as separate dots. Points go from local to world to
 * screen space, and the resulting triangles are gathered in one batch and submitted once.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::vector<Vec2> LineRenderer::WorldPoints() const {
    if (worldSpace) return points;
    std::vector<Vec2> out;
    out.reserve(points.size());
    const Transform& t = Owner().GetTransform();
    for (Vec2 p : points) out.push_back(t.TransformPoint(p));
    return out;
}

std::optional<Rect> LineRenderer::WorldBounds() const {
    auto w = WorldPoints();
    Rect r = Renderer::BoundsOf(w.data(), w.size());
    // The shape reaches past its points by half a stroke or one dot radius; bounds of the bare
    // points would cull it too early.
    float pad = dotted ? dotRadius : width * 0.5f;
    return Rect{r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad};
}

void LineRenderer::Draw(Renderer& renderer, const Camera& camera) {
    _world = WorldPoints();
    float ppu = camera.PixelsPerUnit();
    SDL_Color col = ToSdl(color);
    _batch.Clear();
    _screen.clear();
    for (Vec2 p : _world) {
        Vec2 s = camera.WorldToScreen(p);
        _screen.push_back({s.x, s.y});
    }
    if (dotted) {
        for (auto p : _screen) _batch.AddCircle(p, dotRadius * ppu, col);
    } else {
        float w = width * ppu;
        // A single point gives no segment. The joints below are kept to opaque colours because
        // overlapping translucent shapes would blend twice and show as denser spots.
        for (size_t i = 1; i < _screen.size(); ++i) _batch.AddSegment(_screen[i - 1], _screen[i], w, col);
        // Round joints fill the wedge gaps where segments meet at an angle.
        if (w > 2.0f && color.a == 255)
            for (size_t i = 1; i + 1 < _screen.size(); ++i) _batch.AddCircle(_screen[i], w * 0.5f, col);
    }
    _batch.Draw(renderer.Native());
}

}  // namespace engine
