/*
 * Turns shapes into coloured triangles and draws them together. Each Add method appends vertices
 * and then indices that point at them, so shapes accumulate in call order until Clear; Draw only
 * reads the two lists and can be repeated.
 */
#include "engine/render/Geometry.h"

#include "engine/render/RasterClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Rounds to nearest where a bare cast would truncate: 0 to 255 at t 0.5 is 127.5, giving 128.
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (float(y) - float(x)) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

void GeometryBatch::AddTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color col) {
    int base = int(vertices.size());
    vertices.push_back({a, col, {0, 0}});
    vertices.push_back({b, col, {0, 0}});
    vertices.push_back({c, col, {0, 0}});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void GeometryBatch::AddQuad(const SDL_FPoint (&p)[4], const SDL_Color (&col)[4]) {
    int base = int(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i], col[i], {0, 0}});
    // Two triangles share the diagonal from corner 0 to corner 2, so corners given out of order
    // would overlap or leave a gap.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::AddCircle(SDL_FPoint centre, float radiusPx, SDL_Color col) {
    if (radiusPx <= 0) return;
    // About one segment per 3 px of circumference, within sane bounds.
    int segments = std::clamp(int(2.0f * 3.14159265f * radiusPx / 3.0f), 8, 64);
    int base = int(vertices.size());
    vertices.push_back({centre, col, {0, 0}});
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * 3.14159265f * float(i) / float(segments);
        vertices.push_back({{centre.x + radiusPx * std::cos(a), centre.y + radiusPx * std::sin(a)}, col, {0, 0}});
    }
    // The modulo joins the last rim point to the first: with 8 segments the last triangle is base,
    // base + 8, base + 1.
    for (int i = 0; i < segments; ++i)
        indices.insert(indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % segments});
}

void GeometryBatch::AddSegment(SDL_FPoint a, SDL_FPoint b, float widthPx, SDL_Color col) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0 || widthPx <= 0) return;
    // Half the width along the unit normal: from (0, 0) to (10, 0) with width 4 it is (0, 2), so
    // the edges lie at y 2 and y -2.
    float nx = -dy / len * widthPx * 0.5f, ny = dx / len * widthPx * 0.5f;
    AddQuad({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, col);
}

void GeometryBatch::Draw(SDL_Renderer* r, SDL_Texture* texture) const {
    if (indices.empty()) return;
    // Untextured geometry blends with the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    RasterClock::Scope raster;
    SDL_RenderGeometry(r, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

}  // namespace engine
