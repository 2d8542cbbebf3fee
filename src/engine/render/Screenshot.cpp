/*
 * Copies the renderer's current pixels into a temporary surface and writes that out as a PNG,
 * logging whichever step fails.
 */
#include "engine/render/Screenshot.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& pngPath) {
    auto fail = [&](const std::string& why) {
        Log::Error("screenshot " + pngPath + ": " + why);
        return false;
    };
    if (!renderer) return fail("no renderer");
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return fail(std::string("no output size: ") + SDL_GetError());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return fail(std::string("cannot allocate: ") + SDL_GetError());
    // The format asked for here must match the surface's, because the pixels are written straight
    // into its memory; the pitch tells SDL how long each row is.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) {
        SDL_FreeSurface(s);
        return fail(std::string("cannot read pixels: ") + SDL_GetError());
    }
    ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    // Freed before the result is checked, so success and failure both release it.
    SDL_FreeSurface(s);
    if (!ok) return fail(std::string("cannot write: ") + IMG_GetError());
    return true;
}

}  // namespace engine
