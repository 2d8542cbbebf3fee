#pragma once
// Text on screen: rich-text markup (RichText.h) laid out in a rectangle (Layout.h)
// and drawn through the renderer. One TextSystem per Renderer; it owns the fonts and
// two caches:
//  - run textures: each shaped run rendered once, white, by (face, size, script,
//    text), tinted per draw; least recently used go beyond the byte budget (8 MB);
//  - layouts by (text, style, rectangle size): a label that does not change costs
//    only texture copies per frame, wherever it moves.
//
// Usage from the UI:
//   text::TextStyle style;  style.sizePx = 32;  style.hAlign = text::HAlign::Center;
//   Vec2 size = texts.Measure(label, style, maxWidthPx);     // for the UI toolkit's layout
//   texts.Draw(label, style, Rect{x, y, w, h});              // screen pixels, top-left origin
// At a language switch: texts.Preload("NotoSansSC", {24, 32, 48}) (or PreloadAsync).
// Everything is for the main thread (the renderer's); with TextOptions::layoutWorker
// texts prepared ahead are laid out on a thread of its own (TextWorker.h).
#include "engine/core/Math.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Icons.h"
#include "engine/text/Layout.h"
#include "engine/text/Prepared.h"
#include "engine/text/RichText.h"
#include "engine/text/RunCache.h"
#include "engine/text/TextStyle.h"
#include "engine/text/TextWorker.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Renderer;
}

namespace engine::text {

struct TextOptions {
    FontOptions fonts;
    std::vector<std::string> iconNames = DefaultIconNames();  // names under assets/sprites/icons/
    size_t runCacheBytes = size_t(8) << 20;
    size_t layoutCacheEntries = 512;
    // Texts prepared ahead (PrepareStep) are laid out and rendered on a thread of
    // their own (TextWorker.h); the main thread only takes them in.
    bool layoutWorker = false;
};

struct CacheStats {
    int runTextures = 0;   // run textures held
    size_t runBytes = 0;   // their pixel memory
    size_t runBudget = 0;
    long rasterized = 0;   // runs rendered by SDL_ttf since creation
    long evictions = 0;    // run textures dropped for the budget
    int layouts = 0;       // layouts held
    long layoutHits = 0;
    long layoutMisses = 0;  // laid out on the main thread
    long workerLayouts = 0;  // laid out by the text worker and taken in
    int openFonts = 0;
    long fontOpens = 0;
};

class TextSystem {
public:
    explicit TextSystem(Renderer& renderer, TextOptions options = {});
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    // The text system made for this renderer (drawables find theirs this way), or nullptr.
    static TextSystem* For(const Renderer& renderer);

    // Icon index -> file name under assets/sprites/icons/; indexes past the end show
    // the tag as text.
    void SetIconNames(std::vector<std::string> names);
    const std::vector<std::string>& IconNames() const { return _iconNames; }

    std::vector<Span> Parse(std::string_view markup, const TextStyle& style) const;
    // Size of the text block wrapped at maxWidthPx (<= 0: no wrapping); no best fit.
    Vec2 Measure(std::string_view markup, const TextStyle& style, float maxWidthPx = 0);
    // The layout Draw would use in a box of this size (best fit applied), positions
    // relative to the box's top-left.
    TextLayout Layout(std::string_view markup, const TextStyle& style, Vec2 boxPx);
    // Draws in screen pixels (top-left origin). rect.w <= 0: no wrapping, aligned at
    // rect.x; rect.h <= 0: no vertical alignment. alpha multiplies every colour's.
    void Draw(std::string_view markup, const TextStyle& style, Rect screenRectPx, float alpha = 1.0f);
    // What Draw in a box of this size does before it draws (the layout and the run
    // textures, made and cached, so that drawing the text later is cheap), a piece
    // at a time: the layout, then run textures, each step about kStepCodePoints of
    // new glyph work (at least one piece). With the layout worker, the first step
    // hands the text to it (OnWorker until it is done) and a later one takes it in.
    Prepared PrepareStep(std::string_view markup, const TextStyle& style, Vec2 boxPx);
    static constexpr int kStepCodePoints = 64;
    // Takes in the oldest text the worker has finished (its layout, and its runs'
    // textures made from their images), so that the frames after a burst of
    // preparing pay for it a text at a time. False when none was waiting.
    bool AdoptFinished();
    // Blocks until the layout worker has nothing left to do (tests, loading screens).
    void WaitForWorker();
    bool HasLayoutWorker() const { return _worker != nullptr; }

    // Whether the family's face (or its fallback when the family is missing) has a
    // glyph for c.
    bool HasGlyph(const std::string& font, char32_t c);
    // Code points of utf8 the family's face cannot draw (each once, in order; control
    // and invisible format characters are not asked for).
    std::vector<char32_t> MissingGlyphs(const std::string& font, std::string_view utf8);

    // Opens the family's fonts at these sizes now (and shapes a sample).
    void Preload(const std::string& font, const std::vector<float>& sizes, bool bold = false);
    // Opens them on a worker thread; see FontLibrary::PreloadAsync.
    void PreloadAsync(const std::string& font, const std::vector<float>& sizes, bool bold = false);
    void WaitForPreloads();

    void SetRunCacheBudget(size_t bytes);
    // Drops every texture, layout and measurement (fonts stay open).
    void ClearCaches();
    CacheStats Stats() const;

    FontLibrary& Fonts() { return _fonts; }
    Renderer& Target() { return _renderer; }

private:
    struct CachedLayout {
        std::string key;
        TextLayout layout;
    };
    TextLayout& CachedLayoutFor(std::string_view markup, const TextStyle& style, Vec2 box);
    // The cached layout (a hit), or nullptr.
    TextLayout* FindLayout(const std::string& key);
    // Lays the text out here (a miss) and keeps it.
    TextLayout& MakeLayout(std::string key, std::string_view markup, const TextStyle& style, Vec2 box);
    TextLayout& KeepLayout(std::string key, TextLayout layout);
    // What the worker needs to lay out the text as MakeLayout would.
    LayoutJob JobFor(std::string key, std::string_view markup, const TextStyle& style, Vec2 box);
    // Keeps a text the worker laid out, its faces named in this system's library and
    // its runs' images uploaded.
    TextLayout& Adopt(LaidText laid);
    // Whether the run's texture is made (or the run has nothing to show).
    bool HasTexture(LaidRun& run);
    float IconAspect(int index);
    // The run's texture from the cache, rasterized when missing; nullptr for runs
    // with nothing to show.
    const RunTexture* TextureOf(LaidRun& run);
    void DrawRun(LaidRun& run, float ox, float oy, float alpha);
    void DrawIcon(const LaidRun& run, float ox, float oy, float alpha);

    Renderer& _renderer;
    TextOptions _options;
    FontLibrary _fonts;
    RunCache _runs;
    std::vector<std::string> _iconNames;
    std::vector<float> _iconAspects;  // 0: not looked up yet
    engine::text::IconAspect _aspectFn;
    std::list<CachedLayout> _layouts;  // most recent first
    std::unordered_map<std::string, std::list<CachedLayout>::iterator> _layoutIndex;
    long _layoutHits = 0, _layoutMisses = 0;
    long _rasterized = 0;
    long _workerLayouts = 0;
    std::unique_ptr<TextWorker> _worker;  // last: it stops before the caches go
};

}  // namespace engine::text
