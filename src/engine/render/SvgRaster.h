#pragma once
// One SVG text to one RGBA surface. Safe to call from any thread: SDL_image parses
// and rasterizes with a parser and a rasterizer of its own for each call, and SDL
// keeps its error text per thread.
#include <SDL.h>

#include <memory>
#include <optional>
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

// Whether an SVG draws anything: Unreadable when it does not rasterize at box pixels
// (why in *error), Blank when every pixel comes out fully transparent. For checks of the
// shipped art, which must not see the surface's pixel format.
enum class SvgInk { Unreadable, Blank, Drawn };
SvgInk SvgInkAt(std::string_view svg, int box, std::string* error);

// Exactly width x height pixels, the picture stretched to them where its own shape
// differs (as a sprite drawn at that size is), so that drawing it needs no scaling.
SurfacePtr RasterizeSvgAt(std::string_view svg, int width, int height, std::string* error);

// The text with its root element set to width x height pixels and a stretching
// viewBox; nullopt when the root has no viewBox and no plain size to make one of.
std::optional<std::string> SvgResized(std::string_view svg, int width, int height);

}  // namespace engine
