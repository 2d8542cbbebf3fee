#include "engine/ui/UiPainter.h"

#include "engine/render/RasterClock.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace engine::ui {
namespace {

// width="..." / height="..." of the root <svg> element; art files keep them equal to the viewBox.
float SvgAttribute(const std::string& tag, const char* name) {
    std::string key = std::string(" ") + name + "=\"";
    size_t at = tag.find(key);
    if (at == std::string::npos) return 0;
    return std::strtof(tag.c_str() + at + key.size(), nullptr);
}

std::map<std::string, Vec2, std::less<>>& SizeCache() {
    static std::map<std::string, Vec2, std::less<>> cache;
    return cache;
}

// Within a pixel of the texels' own size (a settled sprite, cut to the screen):
// copied pixel for pixel, which skips SDL's stretching. The texels grow to the
// whole pixels asked for where the texture has them, so no edge is left bare.
void SnapToTexels(SDL_Texture* texture, SDL_Rect& src, SDL_FRect& dst) {
    if (std::abs(dst.w - float(src.w)) > 1.0f || std::abs(dst.h - float(src.h)) > 1.0f) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float x = std::round(dst.x), y = std::round(dst.y);
    const int w = int(std::round(dst.x + dst.w) - x), h = int(std::round(dst.y + dst.h) - y);
    if (w > 0 && h > 0 && src.x + w <= tw && src.y + h <= th) {
        src.w = w;
        src.h = h;
    }
    dst = {x, y, float(src.w), float(src.h)};
}

// The texels a copy of src reads: one more on each side, because a GPU's linear
// filter reads just past the rect.
SDL_Rect Grown(const SDL_Rect& src) { return {src.x - 1, src.y - 1, src.w + 2, src.h + 2}; }

// SDL's software renderer stretches a copy that reaches past the target through a
// temporary surface of the copy's whole size, made anew each time (a cover-fitted
// backdrop one pixel wider than the screen cost 4 ms a frame). Cut to the target
// first: the texels wholly on it, stretched over its visible part (less than a
// texel's difference). False when nothing is on the target.
bool CutToTarget(SDL_Rect& src, SDL_FRect& dst, float width, float height) {
    const float x0 = std::max(0.0f, dst.x), y0 = std::max(0.0f, dst.y);
    const float x1 = std::min(width, dst.x + dst.w), y1 = std::min(height, dst.y + dst.h);
    if (x1 <= x0 || y1 <= y0) return false;
    const bool scaled = src.w != int(std::lround(dst.w)) || src.h != int(std::lround(dst.h));
    if (!scaled || (x0 == dst.x && y0 == dst.y && x1 == dst.x + dst.w && y1 == dst.y + dst.h)) return true;
    const float kx = float(src.w) / dst.w, ky = float(src.h) / dst.h;  // texels per pixel
    constexpr float kSlack = 1e-3f;
    const int sx0 = src.x + int(std::ceil((x0 - dst.x) * kx - kSlack));
    const int sx1 = src.x + int(std::floor((x1 - dst.x) * kx + kSlack));
    const int sy0 = src.y + int(std::ceil((y0 - dst.y) * ky - kSlack));
    const int sy1 = src.y + int(std::floor((y1 - dst.y) * ky + kSlack));
    if (sx1 <= sx0 || sy1 <= sy0) return true;  // a sliver: leave it to SDL
    src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Color Fade(Color c, float alpha) {
    c.a = uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * c.a));
    return c;
}

Color Multiply(Color a, Color b) {
    auto m = [](uint8_t x, uint8_t y) { return uint8_t((int(x) * int(y) + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

UiPainter::UiPainter(Renderer& renderer)
    : _renderer(renderer), _width(renderer.OutputWidth()), _height(renderer.OutputHeight()) {}

TextRenderer& UiPainter::Text() {
    if (_text) return *_text;
    if (!_ownText) _ownText = MakeTextRenderer(_renderer);
    return *_ownText;
}

Color UiPainter::Apply(Color c) const { return Fade(c, _alpha); }

Vec2 UiPainter::SpriteSize(std::string_view sprite) {
    auto& cache = SizeCache();
    if (auto it = cache.find(sprite); it != cache.end()) return it->second;
    Vec2 size{};
    std::string name = "sprites/" + std::string(sprite);
    if (auto text = AssetStore::ReadText(name, ".svg")) {
        size_t open = text->find("<svg");
        size_t close = open == std::string::npos ? open : text->find('>', open);
        if (close != std::string::npos) {
            std::string tag = text->substr(open, close - open);
            size = {SvgAttribute(tag, "width"), SvgAttribute(tag, "height")};
        }
    } else if (AssetStore::Exists(name, ".png")) {
        if (SDL_Texture* t = _renderer.Sprites().Get(sprite, 8, 8)) {
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            size = {float(w), float(h)};
        }
    }
    cache.emplace(std::string(sprite), size);
    return size;
}

void UiPainter::FillRect(Rect screen, Color color) {
    color = Apply(color);
    if (color.a == 0 || screen.w <= 0 || screen.h <= 0) return;
    SDL_FRect r = ToSdl(screen);
    SDL_SetRenderDrawBlendMode(_renderer.Native(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer.Native(), color.r, color.g, color.b, color.a);
    { RasterClock::Scope raster; SDL_RenderFillRectF(_renderer.Native(), &r); }
}

bool UiPainter::DrawSprite(std::string_view sprite, Rect screen, Color tint, Rect uv) {
    tint = Apply(tint);
    if (tint.a == 0 || screen.w <= 0 || screen.h <= 0 || uv.w <= 0 || uv.h <= 0) return true;
    // Rasterize for the size the whole sprite would have on screen, not the part shown.
    SDL_Texture* tex = _renderer.Sprites().GetSettled(sprite, screen.w / uv.w, screen.h / uv.h);
    if (!tex) {
        FillRect(screen, Renderer::kPlaceholder);
        return false;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{int(std::lround(uv.x * tw)), int(std::lround((1 - uv.y - uv.h) * th)),
                 std::max(1, int(std::lround(uv.w * tw))), std::max(1, int(std::lround(uv.h * th)))};
    SDL_FRect dst = ToSdl(screen);
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    Copy(tex, src, dst, tint.a, true);
    return true;
}

bool UiPainter::DrawSliced(std::string_view sprite, Rect screen, const Border& border, float pixelsPerUnit,
                           Color tint) {
    Vec2 natural = SpriteSize(sprite);
    if (border.Empty() || natural.x <= 0 || natural.y <= 0 || pixelsPerUnit <= 0)
        return DrawSprite(sprite, screen, tint);
    tint = Apply(tint);
    if (tint.a == 0 || screen.w <= 0 || screen.h <= 0) return true;
    SDL_Texture* tex = _renderer.Sprites().Get(sprite, natural.x * pixelsPerUnit, natural.y * pixelsPerUnit);
    if (!tex) {
        FillRect(screen, Renderer::kPlaceholder);
        return false;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float tx = float(tw) / natural.x, ty = float(th) / natural.y;  // texels per sprite unit

    float l = border.left * pixelsPerUnit, r = border.right * pixelsPerUnit;
    float b = border.bottom * pixelsPerUnit, t = border.top * pixelsPerUnit;
    if (l + r > screen.w && l + r > 0) {
        float f = screen.w / (l + r);
        l *= f;
        r *= f;
    }
    if (t + b > screen.h && t + b > 0) {
        float f = screen.h / (t + b);
        t *= f;
        b *= f;
    }
    // Whole-pixel edges so the nine pieces meet without seams.
    SDL_FRect d = ToSdl(screen);
    auto px = [](float v) { return int(std::lround(v)); };
    const SliceGrid g{{0, px(border.left * tx), tw - px(border.right * tx), tw},
                      {0, px(border.top * ty), th - px(border.bottom * ty), th},
                      {px(d.x), px(d.x + l), px(d.x + d.w - r), px(d.x + d.w)},
                      {px(d.y), px(d.y + t), px(d.y + d.h - b), px(d.y + d.h)}};
    // Once the panel holds its size, its nine pieces come composed at that size.
    SDL_Texture* composed = _renderer.Slices().Get(sprite, tex, g);
    SDL_Texture* from = composed ? composed : tex;
    SDL_SetTextureColorMod(from, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(from, tint.a);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src = g.Source(col, row), screenPiece = g.Screen(col, row);
            SDL_FRect dst{float(screenPiece.x), float(screenPiece.y), float(screenPiece.w), float(screenPiece.h)};
            if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            if (!composed) {
                Copy(tex, src, dst, tint.a, false);  // the pieces meet on whole pixels as they are
                continue;
            }
            // Opaque where the source piece is (as Copy judges it).
            const bool opaque = tint.a == 255 && _renderer.Sprites().OpacityOf(tex).IsOpaque(Grown(src));
            SDL_Rect piece = g.Composed(col, row);
            if (CutToTarget(piece, dst, float(_width), float(_height))) Blit(composed, piece, dst, opaque);
        }
    }
    return true;
}

void UiPainter::Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, uint8_t alpha, bool snap) {
    if (!CutToTarget(src, dst, float(_width), float(_height))) return;
    if (snap) SnapToTexels(texture, src, dst);
    // Opaque texels that nothing fades need no blending: the same pixels, and a
    // plain copy on the software renderer.
    Blit(texture, src, dst, alpha == 255 && _renderer.Sprites().OpacityOf(texture).IsOpaque(Grown(src)));
}

void UiPainter::Blit(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool opaque) {
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    { RasterClock::Scope raster; SDL_RenderCopyF(_renderer.Native(), texture, &src, &dst); }
    if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void UiPainter::DrawRadial(std::string_view sprite, Rect screen, float amount, float startDeg, bool clockwise,
                           Color tint) {
    if (!(amount > 0) || screen.w <= 0 || screen.h <= 0) return;
    if (amount >= 1) {
        if (sprite.empty()) FillRect(screen, tint);
        else DrawSprite(sprite, screen, tint);
        return;
    }
    tint = Apply(tint);
    if (tint.a == 0) return;
    SDL_Texture* tex = nullptr;
    if (!sprite.empty()) {
        tex = _renderer.Sprites().Get(sprite, screen.w, screen.h);
        if (!tex) tint = Renderer::kPlaceholder;
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }

    // Boundary points of the unit square seen from its centre: the start, every
    // corner inside the sweep, the end. Between two of them the square's edge is a
    // straight line, so the fan is exact.
    float sweep = amount * 360.0f, dir = clockwise ? -1.0f : 1.0f;
    std::vector<float> steps{0.0f};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float d = std::fmod(dir * (corner - startDeg), 360.0f);
        if (d < 0) d += 360.0f;
        if (d > 0 && d < sweep) steps.push_back(d);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);

    SDL_Color col = engine::ToSdl(tint);
    auto vertex = [&](Vec2 unit) {
        Vec2 p{screen.x + unit.x * screen.w, screen.y + unit.y * screen.h};
        return SDL_Vertex{ToSdl(p), col, {unit.x, 1.0f - unit.y}};
    };
    _batch.Clear();
    _batch.vertices.push_back(vertex({0.5f, 0.5f}));
    for (float s : steps) {
        float a = (startDeg + dir * s) * kDegToRad;
        Vec2 d{std::cos(a), std::sin(a)};
        float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        _batch.vertices.push_back(vertex({0.5f + d.x * t, 0.5f + d.y * t}));
    }
    for (int i = 1; i + 1 < int(_batch.vertices.size()); ++i) _batch.indices.insert(_batch.indices.end(), {0, i, i + 1});
    _batch.Draw(_renderer.Native(), tex);
}

Rect UiPainter::CurrentClip() const {
    return _clips.empty() ? Rect{0, 0, float(_width), float(_height)} : _clips.back();
}

void UiPainter::PushClip(Rect screen) {
    _clips.push_back(Intersect(CurrentClip(), screen));
    ApplyClip();
}

void UiPainter::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void UiPainter::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer.Native(), nullptr);
        return;
    }
    const Rect& c = _clips.back();
    SDL_FRect f = ToSdl(c);
    int x0 = int(std::floor(f.x)), y0 = int(std::floor(f.y));
    int x1 = int(std::ceil(f.x + f.w)), y1 = int(std::ceil(f.y + f.h));
    // SDL treats an empty clip rect as "no clipping"; keep one off-screen pixel instead.
    SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer.Native(), &r);
}

bool UiPainter::Visible(Rect screen) const {
    Rect c = CurrentClip();
    return screen.x <= c.x + c.w && c.x <= screen.x + screen.w && screen.y <= c.y + c.h && c.y <= screen.y + screen.h;
}

}  // namespace engine::ui
