#include "engine/render/SvgRaster.h"

#include <SDL_image.h>

namespace engine {

SurfacePtr RasterizeSvg(std::string_view svg, int box, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, box, box));
    SDL_RWclose(rw);
    if (!s && error) *error = IMG_GetError();
    return s;
}

}  // namespace engine
