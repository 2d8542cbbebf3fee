/*
 * Finds which cells of a surface hold a see-through pixel and answers whether a rectangle avoids
 * them all. Of scans the pixels once into per-cell flags and folds these into a table of running
 * sums; IsOpaque clips a rectangle, widens it to whole cells and asks Translucent for the count.
 */
#include "engine/render/OpacityMap.h"

#include <algorithm>

namespace engine {
namespace {

// Marks the cells that hold a pixel with alpha below 255.
std::vector<uint8_t> TranslucentCells(SDL_Surface& s, int cols, int rows) {
    std::vector<uint8_t> cells(size_t(cols) * size_t(rows), 0);
    const SDL_PixelFormat& f = *s.format;
    uint32_t key = 0;
    const bool keyed = SDL_GetColorKey(&s, &key) == 0;
    if (f.Amask == 0 && !keyed) return cells;  // nothing can be see-through
    // Four-byte pixels without a colour key can have alpha masked out directly; the rest go
    // through SDL_GetRGBA, and a pixel equal to the key counts as transparent.
    const bool fast = f.BytesPerPixel == 4 && !keyed;
    if (SDL_MUSTLOCK(&s)) SDL_LockSurface(&s);
    for (int y = 0; y < s.h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s.pixels) + size_t(y) * size_t(s.pitch);
        uint8_t* cellRow = cells.data() + size_t(y / OpacityMap::kCell) * size_t(cols);
        for (int x = 0; x < s.w; ++x) {
            uint8_t alpha = 255;
            if (fast) {
                uint32_t px;
                SDL_memcpy(&px, row + size_t(x) * 4, 4);
                alpha = uint8_t((px & f.Amask) >> f.Ashift);
            } else {
                uint32_t px = 0;
                SDL_memcpy(&px, row + size_t(x) * f.BytesPerPixel, f.BytesPerPixel);
                uint8_t r, g, b;
                SDL_GetRGBA(px, &f, &r, &g, &b, &alpha);
                if (keyed && px == key) alpha = 0;
            }
            if (alpha != 255) cellRow[x / OpacityMap::kCell] = 1;
        }
    }
    if (SDL_MUSTLOCK(&s)) SDL_UnlockSurface(&s);
    return cells;
}

}  // namespace

OpacityMap OpacityMap::Of(SDL_Surface& surface) {
    OpacityMap m;
    if (surface.w <= 0 || surface.h <= 0 || !surface.pixels) return m;
    m._width = surface.w;
    m._height = surface.h;
    // Rounded up so a partial cell at the edge is covered: 20 texels make 3 columns.
    m._cols = (surface.w + kCell - 1) / kCell;
    m._rows = (surface.h + kCell - 1) / kCell;
    std::vector<uint8_t> cells = TranslucentCells(surface, m._cols, m._rows);
    const int stride = m._cols + 1;
    m._sums.assign(size_t(stride) * size_t(m._rows + 1), 0);
    // Each entry adds the sums above and to the left, then takes off the corner both include. Row
    // 0 and column 0 stay zero, so edge cells need no special case.
    for (int y = 0; y < m._rows; ++y)
        for (int x = 0; x < m._cols; ++x)
            m._sums[size_t(y + 1) * stride + x + 1] = cells[size_t(y) * m._cols + x] + m._sums[size_t(y) * stride + x + 1] +
                                                      m._sums[size_t(y + 1) * stride + x] - m._sums[size_t(y) * stride + x];
    return m;
}

int OpacityMap::Translucent(int x0, int y0, int x1, int y1) const {
    const int stride = _cols + 1;
    // Signed, because the running difference can dip below zero: 3 - 2 - 2 + 1 passes through -1.
    auto at = [&](int x, int y) { return int64_t(_sums[size_t(y) * stride + x]); };
    return int(at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0));
}

bool OpacityMap::IsOpaque(const SDL_Rect& texels) const {
    int x0 = std::max(0, texels.x), y0 = std::max(0, texels.y);
    // On a wide enough texture, x 5 and w 10 give the range 5 to 15; the start is then divided
    // down and the end up, covering cells 0 and 1.
    int x1 = std::min(_width, texels.x + texels.w), y1 = std::min(_height, texels.y + texels.h);
    if (x1 <= x0 || y1 <= y0) return false;
    // Cells touched by [x0, x1) x [y0, y1).
    return Translucent(x0 / kCell, y0 / kCell, (x1 + kCell - 1) / kCell, (y1 + kCell - 1) / kCell) == 0;
}

}  // namespace engine
