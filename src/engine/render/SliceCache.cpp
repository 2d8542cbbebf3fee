/*
 * Keeps textures of nine-slice grids already composed at their drawn size. Get files each grid
 * under a key and counts the frames it is asked for; once the run is long enough, Compose draws
 * the nine pieces into a render target, and later calls return that texture. EndFrame moves the
 * frame counter that both settling and forgetting rely on, so without it no grid would settle by
 * count. The cache owns the composed textures, but not the source textures or the renderer.
 */
#include "engine/render/SliceCache.h"

#include "engine/log/Log.h"
#include "engine/render/RasterClock.h"

namespace engine {
namespace {

std::string KeyOf(std::string_view sprite, SDL_Texture* source, const SliceGrid& g) {
    std::string key(sprite);
    const void* ptr = source;
    // Destination edges enter as offsets from the first one, which leaves the position out: dx
    // {100, 110, 190, 200} and {300, 310, 390, 400} both give 10, 90, 100.
    const int numbers[] = {g.sx[1], g.sx[2], g.sx[3], g.sy[1], g.sy[2], g.sy[3], g.dx[1] - g.dx[0],
                           g.dx[2] - g.dx[0], g.Width(), g.dy[1] - g.dy[0], g.dy[2] - g.dy[0], g.Height()};
    key.append(reinterpret_cast<const char*>(&ptr), sizeof ptr);
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return key;
}

// The source texture's settings, put back after composing with it.
struct TextureState {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    explicit TextureState(SDL_Texture* t) : _t(t) {
        SDL_GetTextureBlendMode(t, &blend);
        SDL_GetTextureColorMod(t, &r, &g, &b);
        SDL_GetTextureAlphaMod(t, &a);
    }
    ~TextureState() {
        SDL_SetTextureBlendMode(_t, blend);
        SDL_SetTextureColorMod(_t, r, g, b);
        SDL_SetTextureAlphaMod(_t, a);
    }

private:
    SDL_Texture* _t;
};

}  // namespace

SliceCache::SliceCache(SDL_Renderer* renderer, uint32_t format) : _renderer(renderer), _format(format) {}

SliceCache::~SliceCache() { Clear(); }

SDL_Texture* SliceCache::Get(std::string_view sprite, SDL_Texture* source, const SliceGrid& grid) {
    if (!source || grid.Width() <= 0 || grid.Height() <= 0) return nullptr;
    // The entry is made even when nothing is composed yet, because the run of frames has to be
    // counted somewhere.
    Entry& e = _entries[KeyOf(sprite, source, grid)];
    e.run.Note(_frame);
    if (e.texture) return e.texture;
    if (_unsupported) return nullptr;
    // Settling at once lifts both limits, the run of frames and the single composition per frame.
    if (!_settleAtOnce && (e.run.frames < kSettleFrames || _composedThisFrame > 0)) return nullptr;
    ++_composedThisFrame;
    e.texture = Compose(source, grid);
    return e.texture;
}

SDL_Texture* SliceCache::Compose(SDL_Texture* source, const SliceGrid& g) {
    // Without render targets sliced sprites stay nine pieces, as they always were.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        // Remembered for the whole cache, so later calls for uncomposed grids stop in Get and the
        // warning below is not repeated each frame.
        _unsupported = true;
        return nullptr;
    }
    SDL_Texture* target = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, g.Width(), g.Height());
    if (!target) {
        Log::Warning(std::string("sliced sprites stay in pieces: no render target: ") + SDL_GetError());
        _unsupported = true;
        return nullptr;
    }
    // The caller may be drawing into a target of its own, so the current one is put back
    // afterwards, along with the draw colour and blend mode.
    SDL_Texture* screen = SDL_GetRenderTarget(_renderer);
    Uint8 cr, cg, cb, ca;
    SDL_GetRenderDrawColor(_renderer, &cr, &cg, &cb, &ca);
    SDL_BlendMode drawBlend;
    SDL_GetRenderDrawBlendMode(_renderer, &drawBlend);
    {
        TextureState keep(source);
        RasterClock::Scope raster;
        SDL_SetRenderTarget(_renderer, target);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        // The texels as they are, alpha included: blending happens when the
        // composed texture is drawn, as it did for each piece.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const SDL_Rect src = g.Source(col, row), dst = g.Composed(col, row);
                // A grid with no border on one side has an empty row or column there, which has
                // nothing to copy.
                if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopy(_renderer, source, &src, &dst);
            }
        SDL_SetRenderTarget(_renderer, screen);
    }
    SDL_SetRenderDrawColor(_renderer, cr, cg, cb, ca);
    SDL_SetRenderDrawBlendMode(_renderer, drawBlend);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return target;
}

void SliceCache::EndFrame() {
    ++_frame;
    _composedThisFrame = 0;
    // Sweeps happen on frame numbers divisible by 120, so an idle grid stays at least until the
    // next sweep.
    if (_frame % kForgetFrames == 0) Forget();
}

void SliceCache::Forget() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!it->second.run.UnusedFor(_frame, kForgetFrames)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = _entries.erase(it);
    }
}

// The runs go with the textures, so grids must settle again. _unsupported is kept.
void SliceCache::Clear() {
    for (auto& [key, e] : _entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    _entries.clear();
}

int SliceCache::Composed() const {
    int n = 0;
    for (const auto& [key, e] : _entries) n += e.texture != nullptr;
    return n;
}

}  // namespace engine
