#pragma once
// Triangles collected in screen pixels and sent to SDL_RenderGeometry in one call,
// so lines, dots, trails and particle quads keep their real widths and cost one
// draw call per component instead of one per piece.
#include "engine/core/Math.h"

#include <SDL.h>

#include <vector>

namespace engine {

inline SDL_Color ToSdl(Color c) { return {c.r, c.g, c.b, c.a}; }
Color Lerp(Color a, Color b, float t);

class GeometryBatch {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }

    void AddTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color col);
    // Corners in order around the quad; each corner may have its own colour.
    void AddQuad(const SDL_FPoint (&p)[4], const SDL_Color (&col)[4]);
    void AddQuad(const SDL_FPoint (&p)[4], SDL_Color col) { AddQuad(p, {col, col, col, col}); }
    // A filled circle; the segment count follows the radius so small dots stay cheap.
    void AddCircle(SDL_FPoint centre, float radiusPx, SDL_Color col);
    // A segment of the given width as a quad.
    void AddSegment(SDL_FPoint a, SDL_FPoint b, float widthPx, SDL_Color col);

    // Draws with alpha blending; untextured unless a texture is given.
    void Draw(SDL_Renderer* r, SDL_Texture* texture = nullptr) const;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
