/*
 * Reads the renderer's output back into a 32-bit surface, encodes it as a PNG into a string, and
 * writes that string to the path. A step runs only when the one before it succeeded, and failures
 * go through one lambda that logs the reason and returns false. The surface is freed on each path
 * that follows its allocation, before the file is touched.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/WholeFile.h"
#include "engine/log/Log.h"

#include <SDL_image.h>

namespace engine {
namespace {

// An SDL stream that appends to a string: the PNG is made in memory, then written
// with every write checked (SDL's file streams do not report a failed close).
SDL_RWops* StringSink(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream keeps just this pointer, so the string must outlive it.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // The result counts objects, not bytes: size * n bytes are appended and n is returned.
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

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
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) {
        SDL_FreeSurface(s);
        return fail(std::string("cannot read pixels: ") + SDL_GetError());
    }
    std::string png;
    SDL_RWops* sink = StringSink(png);
    // The 1 has SDL_image close the sink, which frees the SDL_RWops through the close callback
    // above. A null sink skips the call and is reported as an encoding failure.
    ok = sink && IMG_SavePNG_RW(s, sink, 1) == 0;
    SDL_FreeSurface(s);
    if (!ok) return fail(std::string("cannot encode: ") + IMG_GetError());
    std::string why;
    if (!WriteWholeFile(pngPath, png, &why)) return fail("cannot write: " + why);
    return true;
}

}  // namespace engine
