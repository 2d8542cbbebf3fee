/*
 * Walks the scene's object tree and turns its drawables into SDL draw calls. DrawScene gathers the
 * visible ones that overlap the camera's view, sorts them and lets each draw itself; they can call
 * back into the sprite and quad helpers, which work in output pixels. Cached textures are shared
 * between draws and keep their colour, alpha and blend modes, so the helpers set the tint before
 * each copy and put the blend mode back. Present belongs at the end of every frame because it also
 * ends the frame for both caches.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RasterClock.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Drawables of that kind (Drawable, or Ticking) depth first, parents before children,
// components in their order: the "scene order" that breaks sorting ties. Inactive
// subtrees, and those holding none of the kind, are pruned whole.
template <class Fn>
void VisitActive(const GameObject& obj, ComponentKind kind, Fn& fn) {
    if (!obj.Holds(kind) || !obj.ActiveSelf() || obj.IsDestroyed()) return;
    // The cast is unchecked: only classes derived from Drawable may carry the Drawable or Ticking
    // kind.
    for (const auto& c : obj.Components())
        if (c->Is(kind)) fn(*static_cast<Drawable*>(c.get()));
    for (const auto& ch : obj.Children()) VisitActive(*ch, kind, fn);
}

template <class Fn>
void VisitActive(const Scene& scene, ComponentKind kind, Fn&& fn) {
    for (const auto& root : scene.Roots()) VisitActive(*root, kind, fn);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : Renderer(renderer, nullptr) {}

// Members are initialised in the order the class declares them, so _sprites must stay declared
// before _slices, which asks it for the texture format.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : _renderer(renderer), _surface(ownedSurface), _owns(ownedSurface != nullptr),
      _sprites(std::make_unique<SpriteCache>(renderer)),
      _slices(std::make_unique<SliceCache>(renderer, _sprites->TextureFormat())) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    _slices.reset();  // textures belong to the SDL renderer: free them first
    _sprites.reset();
    if (_owns) {
        // The software renderer draws into the surface's pixels, so it goes before the surface
        // does.
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        Log::Error("offscreen renderer: bad size " + std::to_string(widthPx) + "x" + std::to_string(heightPx));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("offscreen renderer: cannot create the surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("offscreen renderer: cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor taking a surface is private, out of reach of std::make_unique.
    return std::unique_ptr<Renderer>(new Renderer(r, surface));
}

int Renderer::OutputWidth() const {
    // If SDL fails the size stays 0, which Camera::SetViewport turns into 1.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Renderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

float Renderer::PixelDensity() const {
    // A window 800 points wide with 1600 pixels of output gives 2.
    SDL_Window* window = SDL_RenderGetWindow(_renderer);
    if (!window) return 1.0f;
    int points = 0, dummy = 0;
    SDL_GetWindowSize(window, &points, &dummy);
    int pixels = OutputWidth();
    return points > 0 && pixels > 0 ? float(pixels) / float(points) : 1.0f;
}

void Renderer::Clear(Color c) {
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    RasterClock::Scope raster;
    SDL_RenderClear(_renderer);
}

void Renderer::Present() {
    {
        RasterClock::Scope raster;
        SDL_RenderPresent(_renderer);
    }
    // Outside the block above, so the caches' own work is not counted as raster time.
    _slices->EndFrame();
    _sprites->EndFrame();
}

void Renderer::SetSettleAtOnce(bool on) {
    _sprites->SetSettleAtOnce(on);
    _slices->SetSettleAtOnce(on);
}

void Renderer::Update(const Scene& scene, float dt) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    VisitActive(scene, ComponentKind::Ticking, [dt](Drawable& d) { d.Tick(dt); });
}

void Renderer::DrawScene(const Scene& scene, const Camera& camera) {
    _sprites->Pump();  // sprites that background preloads finished since the last frame
    Camera frame = camera;
    FitCamera(frame);
    Rect view = frame.VisibleWorldRect();
    _stats = {};
    _queue.clear();
    VisitActive(scene, ComponentKind::Drawable, [&](Drawable& d) {
        // Tested before the bounds, so hidden drawables do not count as culled and an empty
        // particle system's placeholder rect is never compared with the view.
        if (!d.IsVisible()) return;
        if (auto b = d.WorldBounds(); b && !Overlaps(*b, view)) {
            ++_stats.culled;
            return;
        }
        _queue.push_back(&d);
    });
    // Must be stable: orders 5, 0, 5 draw as second, first, third, and the two fives cannot swap
    // between frames.
    std::stable_sort(_queue.begin(), _queue.end(),
                     [](const Drawable* a, const Drawable* b) { return a->SortingOrder() < b->SortingOrder(); });
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (Drawable* d : _queue) d->Draw(*this, frame);
    _stats.drawn = int(_queue.size());
    _queue.clear();  // the pointers are only good for this frame
}

std::array<Vec2, 4> Renderer::SpriteCorners(const SpriteDraw& s) {
    // Flipping mirrors the sprite about its pivot.
    float px = s.flipX ? 1.0f - s.pivot.x : s.pivot.x;
    float py = s.flipY ? 1.0f - s.pivot.y : s.pivot.y;
    // A negative size counts as its absolute value; only the flip flags mirror. With size 2 x 4,
    // pivot x 0 and flipX, px becomes 1 and x runs from -2 to 0, so the sprite lies left of its
    // position.
    float w = std::abs(s.size.x), h = std::abs(s.size.y);
    float x0 = -px * w, x1 = (1 - px) * w, y0 = -py * h, y1 = (1 - py) * h;
    std::array<Vec2, 4> c{Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    for (auto& p : c) p = Rotate(p, s.rotation) + s.position;
    return c;
}

Rect Renderer::BoundsOf(const Vec2* points, size_t count) {
    if (count == 0) return {};
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Renderer::FillQuad(const std::array<Vec2, 4>& world, Color color, const Camera& camera) {
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 s = camera.WorldToScreen(world[i]);
        p[i] = {s.x, s.y};
    }
    _scratch.Clear();
    _scratch.AddQuad(p, ToSdl(color));
    _scratch.Draw(_renderer);
}

void Renderer::DrawSprite(const SpriteDraw& s, const Camera& camera) {
    if (s.tint.a == 0) return;
    float ppu = camera.PixelsPerUnit();
    float w = std::abs(s.size.x) * ppu, h = std::abs(s.size.y) * ppu;
    // The negated tests also turn away NaN sizes before they reach the cache.
    if (!(w > 0) || !(h > 0)) return;

    SDL_Texture* tex = _sprites->GetExact(s.sprite, w, h);
    if (!tex) {
        FillQuad(SpriteCorners(s), kPlaceholder, camera);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // A texture of the drawn size goes onto whole pixels as it is.
    const bool exact = tw == std::lround(w) && th == std::lround(h);
    // The match is after rounding: a drawn size of 63.6 x 32.2 accepts a 64 x 32 texture and takes
    // on its size, so no texel is resampled.
    if (exact) {
        w = float(tw);
        h = float(th);
    }
    // The same mirrored pivot as in SpriteCorners, which keeps the placeholder and the culling box
    // where the sprite would be.
    float px = s.flipX ? 1.0f - s.pivot.x : s.pivot.x;
    float py = s.flipY ? 1.0f - s.pivot.y : s.pivot.y;
    Vec2 at = camera.WorldToScreen(s.position);
    // Screen y runs down, so the pivot's distance from the top is (1 - py) * h.
    SDL_FRect dst{at.x - px * w, at.y - (1 - py) * h, w, h};
    if (exact) {
        // Rounded after the pivot offset, since that can itself end in a fraction: a pivot at
        // 100.3 with half of 64 to its left gives 68.3, drawn at 68.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    SDL_SetTextureColorMod(tex, s.tint.r, s.tint.g, s.tint.b);
    SDL_SetTextureAlphaMod(tex, s.tint.a);
    // CopyUnscaled can neither turn nor mirror, so those cases take the general call below.
    if (exact && s.rotation == 0 && !s.flipX && !s.flipY) {
        CopyUnscaled(tex, dst, s.tint.a);
        return;
    }
    // SDL measures the rotation centre from the top-left of dst, not from the screen's origin.
    SDL_FPoint centre{px * w, (1 - py) * h};
    int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | (s.flipY ? SDL_FLIP_VERTICAL : 0);
    // World angles are counter-clockwise with y up; SDL turns clockwise on screen.
    RasterClock::Scope raster;
    SDL_RenderCopyExF(_renderer, tex, nullptr, &dst, -double(s.rotation), &centre, SDL_RendererFlip(flip));
}

void Renderer::CopyUnscaled(SDL_Texture* texture, const SDL_FRect& dst, uint8_t alpha) {
    // The caller has already rounded dst, so these casts lose nothing.
    const SDL_Rect whole{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    const SDL_Rect screen{0, 0, OutputWidth(), OutputHeight()};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&whole, &screen, &shown)) return;
    // The part cut off at the left or top is skipped in the texture too: a 64 pixel sprite at x =
    // -10 shows 54 columns, starting at texel 10.
    const SDL_Rect src{shown.x - whole.x, shown.y - whole.y, shown.w, shown.h};
    // Opaque texels that nothing fades look the same unblended, and copy many times faster.
    const bool opaque = alpha == 255 && _sprites->OpacityOf(texture).IsOpaque(src);
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    {
        RasterClock::Scope raster;
        SDL_RenderCopy(_renderer, texture, &src, &shown);
    }
    // The texture stays in the cache, and a later draw with a faded tint relies on blending.
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

bool Renderer::DrawSpriteFill(std::string_view sprite, const Rect& screenRect, float fill, Color tint) {
    // Asks for the size of the full bar whatever the fill, so a moving bar keeps requesting the
    // same size.
    SDL_Texture* tex = _sprites->Get(sprite, screenRect.w, screenRect.h);
    if (!tex) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // At least one texel, so a nearly empty bar still shows its end.
    SDL_Rect src{0, 0, std::max(1, int(std::lround(float(tw) * fill))), th};
    // The width follows the whole texels taken, not fill itself, to keep the scale constant: 64
    // texels at 0.3 give 19, so a 128 pixel bar shows 38 pixels rather than 38.4.
    SDL_FRect dst{screenRect.x, screenRect.y, screenRect.w * float(src.w) / float(std::max(tw, 1)), screenRect.h};
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    RasterClock::Scope raster;
    SDL_RenderCopyF(_renderer, tex, &src, &dst);
    return true;
}

}  // namespace engine
