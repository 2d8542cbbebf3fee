#pragma once
// Which parts of a sprite's pixels are fully opaque, on a coarse grid. A copy whose
// source lies wholly on opaque cells can skip blending: the result is the same, and
// SDL's software renderer copies such pixels about ten times faster than it blends
// them (a full-screen backdrop drops from ~7 ms to under 1 ms). The grid keeps a
// summed-area table of the cells that are not opaque, so a query costs four reads
// whatever the rect's size. A cell is 8 x 8 texels: a 2048 x 2048 sprite costs
// 256 KiB here, and the answer is conservative (a partly transparent cell makes
// every rect touching it count as not opaque).
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class OpacityMap {
public:
    static constexpr int kCell = 8;

    OpacityMap() = default;  // knows nothing: no rect is opaque
    // Reads every pixel once; any surface format (one without alpha is opaque).
    static OpacityMap Of(SDL_Surface& surface);

    // True when every texel of the rect (texture pixels, clipped to the texture) is
    // fully opaque; false for an empty rect.
    bool IsOpaque(const SDL_Rect& texels) const;
    bool IsOpaque() const { return _width > 0 && IsOpaque(SDL_Rect{0, 0, _width, _height}); }

private:
    int Translucent(int cellX0, int cellY0, int cellX1, int cellY1) const;

    int _width = 0, _height = 0;  // texels
    int _cols = 0, _rows = 0;     // cells
    // (_cols + 1) x (_rows + 1): translucent cells above and left of each corner.
    std::vector<uint32_t> _sums;
};

}  // namespace engine
