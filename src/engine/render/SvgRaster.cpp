#include "engine/render/SvgRaster.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

// SDL_image rounds the scaled size up and can end one pixel over the box, leaving
// an empty column or row (a wide backdrop at 1600 came out 1601 wide with a clear
// right edge). The box is the promise; the extra line goes.
SurfacePtr FitToBox(SurfacePtr s, int box) {
    if (!s || box <= 0 || (s->w <= box && s->h <= box)) return s;
    SurfacePtr fitted(SDL_CreateRGBSurfaceWithFormat(0, std::min(s->w, box), std::min(s->h, box), 32,
                                                     s->format->format));
    if (!fitted) return s;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s.get(), nullptr, fitted.get(), nullptr);
    return fitted;
}

}  // namespace

SurfacePtr RasterizeSvg(std::string_view svg, int box, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, box, box));
    SDL_RWclose(rw);
    if (!s && error) *error = IMG_GetError();
    return FitToBox(std::move(s), box);
}

}  // namespace engine
