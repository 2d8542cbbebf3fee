// Plain text through SDL_ttf, for builds without the rich-text engine.
#include "engine/assets/AssetStore.h"

#include "engine/render/RasterClock.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

// Tags of the game's markup are dropped ("<br>" becomes a line break); a '<' that
// does not open a short tag stays.
std::string StripTags(std::string_view s) {
    // "<b>Hi</b><br>x" becomes "Hi", a line break and "x". In "1<2 <b>" the first '<' stays, since
    // another '<' comes before the next '>', and "<>" or "< b>" stay as well.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            size_t reopen = s.find('<', i + 1);
            if (close != std::string_view::npos && close - i <= 40 && (reopen == std::string_view::npos || reopen > close) &&
                close > i + 1 && s[i + 1] != ' ') {
                std::string_view tag = s.substr(i + 1, close - i - 1);
                if (tag == "br" || tag == "BR" || tag == "br/") out += '\n';
                // Lands on the '>', and the loop's own increment then steps past it.
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Prefers the bundled font and falls back to a system one at a fixed path. An empty result means
// neither exists, which Font turns into a null font.
std::string FontPath(bool bold) {
    const char* asset = bold ? "fonts/NotoSans-Bold" : "fonts/NotoSans-Regular";
    if (AssetStore::Exists(asset, ".ttf")) return AssetStore::PathOf(asset, ".ttf");
    const char* system = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return std::filesystem::exists(system) ? system : "";
}

// Lays out and draws tag-stripped text one line at a time. Measure and Draw share Layout and
// LineHeight, so both break lines at the same places for the same size and width. Fonts are cached
// by weight and pixel size and rendered lines by weight, size and text, both owned here until
// destruction; textures live for a single draw call.
class PlainTextRenderer : public TextRenderer {
public:
    explicit PlainTextRenderer(Renderer& renderer) : _renderer(renderer) {}
    ~PlainTextRenderer() override {
        for (auto& [key, f] : _fonts)
            if (f) TTF_CloseFont(f);
        ClearSurfaces();
    }

    Vec2 Measure(std::string_view markup, const text::TextStyle& style, float maxWidthPx) override {
        // Fonts open at whole pixel sizes, so the size is rounded, and at least 1.
        int size = int(std::lround(std::max(style.sizePx, 1.0f)));
        // A width of 0 turns wrapping off. Empty text still yields one empty line, so its measured
        // height is one line, not zero.
        auto lines = Layout(StripTags(markup), style.bold, size, style.wrap ? maxWidthPx : 0);
        float w = 0;
        for (auto& l : lines) w = std::max(w, l.width);
        return {w, LineHeight(style, size) * float(lines.size())};
    }

    void Draw(std::string_view markup, const text::TextStyle& style, const SDL_FRect& rect, float alpha) override {
        std::string plain = StripTags(markup);
        if (plain.empty()) return;
        float maxW = style.wrap ? rect.w : 0;
        int size = int(std::lround(std::max(style.sizePx, 1.0f)));
        std::vector<Line> lines;
        if (style.bestFit) {
            int hi = int(std::lround(style.maxSizePx > 0 ? style.maxSizePx : style.sizePx));
            int lo = std::max(1, int(std::lround(style.minSizePx)));
            // Tries sizes from large to small and stops at the first that fits. With a range of 12
            // to 20 and nothing fitting, the loop leaves size at 11, so it is raised back to 12
            // below and the text may overflow.
            for (size = std::max(hi, lo); size >= lo; --size) {
                lines = Layout(plain, style.bold, size, maxW);
                if (Fits(lines, LineHeight(style, size), rect)) break;
            }
            size = std::max(size, lo);
        }
        // Needed when best fit is off, and when no size fitted and size was raised back to the
        // minimum.
        lines = Layout(plain, style.bold, size, maxW);
        TTF_Font* font = Font(style.bold, size);
        if (!font) return;
        float lh = LineHeight(style, size);
        float total = lh * float(lines.size());
        float y = style.vAlign == text::VAlign::Top      ? rect.y
                  : style.vAlign == text::VAlign::Middle ? rect.y + (rect.h - total) * 0.5f
                                                         : rect.y + rect.h - total;
        // The fade and the colour's own alpha multiply: 0.5 of 255 rounds to 128. The early return
        // for 0 comes before the clip state is touched, so there is nothing to restore.
        Uint8 a = Uint8(std::lround(std::clamp(alpha, 0.0f, 1.0f) * style.color.a));
        if (a == 0) return;
        SDL_Renderer* r = _renderer.Native();
        SDL_Rect oldClip;
        // The clip set by the caller, such as a mask, is remembered so the text's own clip can
        // narrow it and the end of Draw can put it back.
        bool hadClip = SDL_RenderIsClipEnabled(r);
        if (hadClip) SDL_RenderGetClipRect(r, &oldClip);
        if (style.clip) {
            SDL_Rect c{int(std::floor(rect.x)), int(std::floor(rect.y)), int(std::ceil(rect.w)), int(std::ceil(rect.h))};
            SDL_Rect both;
            // With no overlap nothing may show, so the clip becomes a one-pixel rect outside the
            // target.
            if (hadClip && !SDL_IntersectRect(&c, &oldClip, &both)) both = {-2, -2, 1, 1};
            SDL_RenderSetClipRect(r, hadClip ? &both : &c);
        }
        for (const Line& line : lines) {
            if (!line.text.empty()) {
                SDL_Surface* s = Surface(font, style.bold, size, line.text);
                if (s) {
                    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
                    if (t) {
                        // Aligned by the rendered surface's width rather than the laid-out width,
                        // so the pixels themselves meet the edge or centre.
                        float x = style.hAlign == text::HAlign::Left     ? rect.x
                                  : style.hAlign == text::HAlign::Center ? rect.x + (rect.w - float(s->w)) * 0.5f
                                                                         : rect.x + rect.w - float(s->w);
                        // Centre the glyph box in the line so a spaced line keeps its text mid-line.
                        SDL_FRect dst{std::round(x), std::round(y + (lh - float(s->h)) * 0.5f), float(s->w), float(s->h)};
                        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                        // Surfaces are rendered in white, so this multiplication gives the exact
                        // text colour and one cached surface serves every colour and alpha.
                        SDL_SetTextureColorMod(t, style.color.r, style.color.g, style.color.b);
                        SDL_SetTextureAlphaMod(t, a);
                        { RasterClock::Scope raster; SDL_RenderCopyF(r, t, nullptr, &dst); }
                        SDL_DestroyTexture(t);
                    }
                }
            }
            // Advances for empty lines too, so a blank line keeps its height.
            y += lh;
        }
        // A null rect switches clipping off again when it was off on entry.
        if (style.clip) SDL_RenderSetClipRect(r, hadClip ? &oldClip : nullptr);
    }

private:
    struct Line {
        std::string text;
        float width = 0;
    };

    // Half a pixel of slack keeps rounding from rejecting a size that just fits. The width test
    // matters even with wrapping on, because a single long word can exceed the rect.
    static bool Fits(const std::vector<Line>& lines, float lh, const SDL_FRect& rect) {
        if (lh * float(lines.size()) > rect.h + 0.5f) return false;
        for (auto& l : lines)
            if (l.width > rect.w + 0.5f) return false;
        return true;
    }

    float LineHeight(const text::TextStyle& style, int size) {
        TTF_Font* f = Font(style.bold, size);
        // Without a font, 1.2 times the size stands in, so Measure still reports a sensible
        // height. A spacing of 0 or less counts as 1; a line skip of 20 with spacing 1.5 gives 30.
        float h = f ? float(TTF_FontLineSkip(f)) : float(size) * 1.2f;
        return h * (style.lineSpacing > 0 ? style.lineSpacing : 1.0f);
    }

    float Width(TTF_Font* f, const std::string& s) {
        int w = 0, h = 0;
        // A missing font or a failed measurement counts as width 0, so such text stays on one line
        // per paragraph.
        if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
        return float(w);
    }

    // Splits at line breaks and wraps each part separately. A trailing break gives one more empty
    // line: "a" followed by a break makes two lines.
    std::vector<Line> Layout(const std::string& text, bool bold, int size, float maxW) {
        TTF_Font* f = Font(bold, size);
        std::vector<Line> lines;
        size_t start = 0;
        while (true) {
            size_t nl = text.find('\n', start);
            std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            Wrap(f, para, maxW, lines);
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        return lines;
    }

    // Greedy wrapping at spaces: words join the line while it still fits. If "aa bb" fits and "aa
    // bb cc" does not, the result is "aa bb" and "cc".
    void Wrap(TTF_Font* f, const std::string& para, float maxW, std::vector<Line>& out) {
        if (maxW <= 0 || Width(f, para) <= maxW) {
            out.push_back({para, Width(f, para)});
            return;
        }
        std::string line;
        size_t i = 0;
        // The bound includes the end of the string, so a paragraph ending in a space still gets
        // its last, empty word and leaves through the break below.
        while (i <= para.size()) {
            size_t sp = para.find(' ', i);
            std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            // An empty line takes its word whatever the width, so a word wider than maxW is kept
            // whole instead of being split or looping.
            if (!line.empty() && Width(f, candidate) > maxW) {
                out.push_back({line, Width(f, line)});
                line = word;
            } else {
                line = candidate;
            }
            if (sp == std::string::npos) break;
            i = sp + 1;
        }
        // The last line is still pending when the loop ends and has to be added here.
        out.push_back({line, Width(f, line)});
    }

    // Opens a font on first use and then returns the cached one. Failures are cached as null too,
    // so a missing font is not looked for on disk every frame; callers must handle null.
    TTF_Font* Font(bool bold, int size) {
        auto key = std::make_pair(bold, size);
        if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
            return _fonts[key] = nullptr;
        }
        std::string path = FontPath(bold);
        TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
        // Logged once per renderer, because each new size would otherwise repeat the message.
        if (!f && !_warned) {
            Log::Error("text: no font to draw plain text with (" + (path.empty() ? std::string("none found") : path) + ")");
            _warned = true;
        }
        return _fonts[key] = f;
    }

    // Returns a surface the cache owns, so callers must not free it. The pointer holds until a
    // later call clears the cache, which is why Draw finishes with each line's surface before it
    // asks for the next.
    SDL_Surface* Surface(TTF_Font* f, bool bold, int size, const std::string& text) {
        auto key = std::make_tuple(bold, size, text);
        if (auto it = _surfaces.find(key); it != _surfaces.end()) return it->second;
        // Texts of a screen repeat from frame to frame; keep their pixels, not forever.
        if (_surfaces.size() > 512) ClearSurfaces();
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        // A failed render is stored as null and not tried again until the cache is cleared; Draw
        // skips that line.
        return _surfaces[key] = s;
    }

    void ClearSurfaces() {
        for (auto& [key, s] : _surfaces)
            if (s) SDL_FreeSurface(s);
        _surfaces.clear();
    }

    Renderer& _renderer;
    std::map<std::pair<bool, int>, TTF_Font*> _fonts;
    std::map<std::tuple<bool, int, std::string>, SDL_Surface*> _surfaces;
    bool _warned = false;
};

}  // namespace

std::unique_ptr<TextRenderer> MakePlainTextRenderer(Renderer& renderer) {
    return std::make_unique<PlainTextRenderer>(renderer);
}

}  // namespace engine::ui
