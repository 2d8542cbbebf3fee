#pragma once
// One SVG text to one RGBA surface, fitted into a square box. Safe to call from
// any thread: SDL_image parses and rasterizes with a parser and a rasterizer of
// its own for each call, and SDL keeps its error text per thread.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The SVG keeps its own aspect and its longer side fills box pixels. On failure
// returns nullptr and says why in *error.
SurfacePtr RasterizeSvg(std::string_view svg, int box, std::string* error);

}  // namespace engine
