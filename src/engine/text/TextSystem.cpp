/*
 * Turns markup into tinted textures on the renderer, reusing work through a cache of layouts and a
 * cache of run textures. Drawing, measuring and laying out go through one lookup, which takes the
 * layout from the cache, then from the worker's finished texts, and otherwise makes it on the
 * spot. Run textures are made lazily from the layout's runs, and each run remembers its texture
 * together with the run cache's epoch, so a freed texture is noticed and looked up again.
 * Preparing fills the same caches in small steps, so a later draw with the same text, style and
 * box size finds everything under the same keys. The code takes no locks around the caches or the
 * registry, so calls must stay on the renderer's thread.
 */
#include "engine/text/TextSystem.h"

#include "engine/render/RasterClock.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace engine::text {
namespace {

// Maps each renderer to the text system registered last for it. The map is a function-local
// static, so it exists by the time the first constructor or lookup needs it, whatever the order of
// static initialization.
std::unordered_map<const Renderer*, TextSystem*>& Registry() {
    static std::unordered_map<const Renderer*, TextSystem*> registry;
    return registry;
}

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
float Round(float v) { return std::floor(v + 0.5f); }

// Markup tags count too, which errs on the side of smaller steps.
int CodePoints(std::string_view utf8) { return int(utf8::Length(utf8)); }

// Appends the raw object bytes, so T must be trivially copyable and free of padding. Equality is
// by bits: 0.0f and -0.0f make different keys, which costs a cache miss but never a wrong hit.
template <class T>
void AppendBytes(std::string& key, const T& v) {
    char buf[sizeof(T)];
    std::memcpy(buf, &v, sizeof(T));
    key.append(buf, sizeof(T));
}

// Everything in a style that changes the layout (clip does not).
std::string LayoutKey(std::string_view markup, const TextStyle& s, Vec2 box) {
    std::string key;
    key.reserve(markup.size() + s.font.size() + 48);
    key.append(markup);
    // The zero byte marks where the markup ends, so that markup "ab" with font "c" and markup "a"
    // with font "bc" get different keys.
    key += '\0';
    key += s.font;
    key += '\0';
    AppendBytes(key, s.sizePx);
    AppendBytes(key, s.color);
    // Packs the flags into one byte without overlap: bold in bit 0, hAlign in bits 1-2, vAlign in
    // bits 3-4, wrap in bit 5, bestFit in bit 6. Bold, centred, middle and wrapped gives 1 + 2 + 8
    // + 32 = 43. A fourth alignment value still fits; a fifth would spill into the next field.
    key += char(s.bold) + char(int(s.hAlign) << 1) + char(int(s.vAlign) << 3) + char(s.wrap << 5) +
           char(s.bestFit << 6);
    AppendBytes(key, s.minSizePx);
    AppendBytes(key, s.maxSizePx);
    AppendBytes(key, s.lineSpacing);
    AppendBytes(key, box.x);
    AppendBytes(key, box.y);
    return key;
}

// The text goes last because it may itself contain ':'. Bold needs no field of its own, since it
// is part of what a face is resolved from.
std::string RunKey(const LaidRun& run) {
    return std::to_string(run.face) + ':' + std::to_string(run.px) + ':' + ScriptTag(run.script) + ':' + run.text;
}

// The clamp keeps the product within 0..255 before the narrowing cast. A channel of 200 at alpha
// 0.5 gives 100, and an alpha of 1.5 leaves it at 200.
uint8_t Scaled(uint8_t a, float alpha) { return uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * float(a))); }

}  // namespace

// The options parameter is moved from, so the fonts and the run cache read the _options member;
// that relies on _options being declared before them. The system registers itself last, once it is
// fully set up, and replaces an earlier system of the same renderer.
TextSystem::TextSystem(Renderer& renderer, TextOptions options)
    : _renderer(renderer),
      _options(std::move(options)),
      _fonts(_options.fonts),
      _runs(renderer.Native(), _options.runCacheBytes) {
    // The function holds this, so the object must stay at its address; the deleted copy operations
    // ensure that.
    _aspectFn = [this](int index) { return IconAspect(index); };
    if (_options.layoutWorker) _worker = std::make_unique<TextWorker>(_options.fonts);
    SetIconNames(_options.iconNames);
    Registry()[&_renderer] = this;
}

TextSystem::~TextSystem() {
    auto& reg = Registry();
    // Erases the entry only if it is still this system's own, because a newer system for the same
    // renderer may have taken it over.
    if (auto it = reg.find(&_renderer); it != reg.end() && it->second == this) reg.erase(it);
}

TextSystem* TextSystem::For(const Renderer& renderer) {
    auto& reg = Registry();
    auto it = reg.find(&renderer);
    return it == reg.end() ? nullptr : it->second;
}

void TextSystem::SetIconNames(std::vector<std::string> names) {
    _iconNames = std::move(names);
    _iconAspects.assign(_iconNames.size(), 0.0f);
    _layouts.clear();  // icon counts and widths may have changed
    _layoutIndex.clear();
    // Jobs already handed over were parsed with the old icon count and carry the old aspects.
    if (_worker) _worker->Drop();
}

// Width divided by height of the icon's image, looked up once per index and then remembered. An
// image of 96 by 64 gives 1.5. An index outside the list gives 1.
float TextSystem::IconAspect(int index) {
    if (index < 0 || size_t(index) >= _iconNames.size()) return 1.0f;
    float& aspect = _iconAspects[size_t(index)];
    if (aspect > 0) return aspect;
    // Set before the load, so an icon whose image is missing counts as square and is not asked for
    // again until SetIconNames resets the aspects.
    aspect = 1.0f;
    if (SDL_Texture* t = _renderer.Sprites().Get("icons/" + _iconNames[size_t(index)], 64, 64)) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0 && w > 0 && h > 0) aspect = float(w) / float(h);
    }
    return aspect;
}

std::vector<Span> TextSystem::Parse(std::string_view markup, const TextStyle& style) const {
    return ParseRichText(markup, style, int(_iconNames.size()));
}

TextLayout* TextSystem::FindLayout(const std::string& key) {
    auto it = _layoutIndex.find(key);
    if (it == _layoutIndex.end()) return nullptr;
    ++_layoutHits;
    // Splicing moves the node to the front without invalidating iterators, so the index entry
    // stays good.
    _layouts.splice(_layouts.begin(), _layouts, it->second);
    return &it->second->layout;
}

// The key must not be cached yet, and callers look first: with two nodes under one key, dropping
// the older one would erase the index entry of the newer. The returned reference points into the
// list and lasts until that entry is evicted or the cache is cleared.
TextLayout& TextSystem::KeepLayout(std::string key, TextLayout layout) {
    _layouts.push_front({key, std::move(layout)});
    _layoutIndex[std::move(key)] = _layouts.begin();
    // At least one entry is kept even with a capacity of 0, because the reference returned below
    // is to the entry just added.
    while (_layouts.size() > std::max<size_t>(1, _options.layoutCacheEntries)) {
        _layoutIndex.erase(_layouts.back().key);
        _layouts.pop_back();
    }
    return _layouts.front().layout;
}

TextLayout& TextSystem::MakeLayout(std::string key, std::string_view markup, const TextStyle& style, Vec2 box) {
    ++_layoutMisses;
    return KeepLayout(std::move(key), LayoutSpans(_fonts, _aspectFn, Parse(markup, style), style, box));
}

// Looks in the cache, then among the worker's finished texts, and lays the text out here if both
// fail. Unlike PrepareStep it never answers that the text is still pending, so callers always get
// a layout.
TextLayout& TextSystem::CachedLayoutFor(std::string_view markup, const TextStyle& style, Vec2 box) {
    std::string key = LayoutKey(markup, style, box);
    if (TextLayout* hit = FindLayout(key)) return *hit;
    if (_worker) {
        if (std::optional<LaidText> laid = _worker->Take(key)) return Adopt(std::move(*laid));
        _worker->Cancel(key);  // needed now: made here, the queued job would be wasted
    }
    return MakeLayout(std::move(key), markup, style, box);
}

// Parsing happens here rather than on the worker, so the job carries finished spans and depends
// neither on the caller's markup nor on the current icon list.
LayoutJob TextSystem::JobFor(std::string key, std::string_view markup, const TextStyle& style, Vec2 box) {
    LayoutJob job;
    job.key = std::move(key);
    job.spans = Parse(markup, style);
    job.style = style;
    job.box = box;
    // Icon sizes come from their images, which only this thread may load.
    for (const Span& span : job.spans) {
        // Each icon index is listed once, however many spans show it.
        const bool known = std::any_of(job.iconAspects.begin(), job.iconAspects.end(),
                                       [&](const auto& a) { return a.first == span.spriteIndex; });
        if (span.IsSprite() && !known) job.iconAspects.emplace_back(span.spriteIndex, IconAspect(span.spriteIndex));
    }
    return job;
}

// Face ids belong to the library that issued them, so the worker sends family and bold, and they
// are resolved again here. This has to come before the images are uploaded, since RunKey contains
// the face.
TextLayout& TextSystem::Adopt(LaidText laid) {
    ++_workerLayouts;
    TextLayout& layout = KeepLayout(std::move(laid.key), std::move(laid.layout));
    for (size_t i = 0; i < layout.runs.size() && i < laid.runFaces.size(); ++i) {
        const auto& [family, bold] = laid.runFaces[i];
        if (!layout.runs[i].icon) layout.runs[i].face = family.empty() ? kNoFace : _fonts.Resolve(family, bold);
    }
    for (const RenderedRun& image : laid.images) {
        LaidRun& run = layout.runs[image.run];
        run.texture = _runs.Insert(RunKey(run), image.surface, image.baseline);  // finds one made meanwhile
        // Read after Insert, which may evict other textures and so change the epoch. Runs filled
        // earlier in this loop then hold an outdated epoch and are looked up again by key when
        // next needed.
        run.textureEpoch = _runs.Epoch();
    }
    return layout;
}

// Handles one finished text per call. True means one was taken from the worker, even if it was
// then discarded, so a caller can repeat until false.
bool TextSystem::AdoptFinished() {
    if (!_worker) return false;
    std::optional<LaidText> laid = _worker->TakeOldest();
    if (!laid) return false;
    // A text drawn meanwhile was laid out here; the worker's copy is not needed.
    if (!_layoutIndex.count(laid->key)) {
        // Opens a new use period, so that the textures uploaded for this text cannot evict one
        // another.
        _runs.BeginUse();
        Adopt(std::move(*laid));
    }
    return true;
}

void TextSystem::WaitForWorker() {
    if (_worker) _worker->WaitIdle();
}

Vec2 TextSystem::Measure(std::string_view markup, const TextStyle& style, float maxWidthPx) {
    _fonts.Trim();
    TextStyle s = style;
    // The box below has no height to fit into, so the text is measured at its own size.
    s.bestFit = false;
    return CachedLayoutFor(markup, s, {maxWidthPx > 0 ? maxWidthPx : 0, 0}).size;
}

TextLayout TextSystem::Layout(std::string_view markup, const TextStyle& style, Vec2 boxPx) {
    _fonts.Trim();
    return CachedLayoutFor(markup, style, boxPx);
}

void TextSystem::Draw(std::string_view markup, const TextStyle& style, Rect rect, float alpha) {
    // Written as a negation so that a NaN alpha returns as well.
    if (!(alpha > 0) || markup.empty()) return;
    _fonts.Trim();
    // Must come before the runs fetch their textures: what is used from here on stays in the cache
    // until the next call.
    _runs.BeginUse();
    TextLayout& layout = CachedLayoutFor(markup, style, {rect.w, rect.h});
    SDL_Renderer* r = _renderer.Native();

    SDL_Rect oldClip{};
    bool hadClip = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    if (hadClip) SDL_RenderGetClipRect(r, &oldClip);
    if (style.clip) {
        SDL_Rect want{int(std::floor(rect.x)), int(std::floor(rect.y)), int(std::ceil(rect.w)), int(std::ceil(rect.h))};
        // Narrows the clip to the part shared with the caller's: an old clip spanning x 0..100 and
        // a rectangle spanning 80..180 leave 80..100. Returning here is fine because the
        // renderer's clip has not been changed yet.
        if (want.w <= 0 || want.h <= 0 || (hadClip && !SDL_IntersectRect(&oldClip, &want, &want))) return;
        SDL_RenderSetClipRect(r, &want);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // The origin is rounded once for the whole block, so the spacing between runs does not vary
    // with the block's fractional position.
    float ox = Round(rect.x), oy = Round(rect.y);
    for (LaidRun& run : layout.runs) {
        if (run.icon) DrawIcon(run, ox, oy, alpha);
        else DrawRun(run, ox, oy, alpha);
        if (run.strike && run.width > 0) {
            // The line's thickness and height follow the run's size. At 28 px it is 2 px thick,
            // and its top lies 8 + 1 = 9 px above the baseline.
            float thick = std::max(1.0f, Round(float(run.px) / 14.0f));
            float y = oy + run.baseline - Round(float(run.px) * 0.3f) - Round(thick / 2);
            SDL_SetRenderDrawColor(r, run.color.r, run.color.g, run.color.b, Scaled(run.color.a, alpha));
            SDL_FRect line{ox + run.x, y, run.width, thick};
            { RasterClock::Scope raster; SDL_RenderFillRectF(r, &line); }
        }
    }
    // Puts back the caller's clip; a null rectangle turns clipping off.
    if (style.clip) SDL_RenderSetClipRect(r, hadClip ? &oldClip : nullptr);
}

// Repeat with the same arguments until it returns Ready. Each call starts from what the caches
// hold, so no progress is stored between calls.
Prepared TextSystem::PrepareStep(std::string_view markup, const TextStyle& style, Vec2 boxPx) {
    if (markup.empty()) return Prepared::Ready;
    _fonts.Trim();
    _runs.BeginUse();
    std::string key = LayoutKey(markup, style, boxPx);
    TextLayout* layout = FindLayout(key);
    if (!layout && _worker) {
        if (std::optional<LaidText> laid = _worker->Take(key)) {
            layout = &Adopt(std::move(*laid));
        } else {
            // Busy keeps a text that is polled every frame from being submitted again. The key is
            // moved away here, so it must not be used afterwards.
            if (!_worker->Busy(key)) _worker->Submit(JobFor(std::move(key), markup, style, boxPx));
            return Prepared::OnWorker;
        }
    }
    // New glyphs are what costs (FreeType loads each one the first time, ~40 us for
    // a CJK glyph), so a step is counted in code points laid out or rasterized.
    int work = 0;
    if (!layout) {
        layout = &MakeLayout(std::move(key), markup, style, boxPx);
        work = CodePoints(markup);
    }
    for (LaidRun& run : layout->runs) {
        if (run.icon || HasTexture(run)) continue;
        // Checked before a run is made, so a step may overshoot the limit but is not cut inside a
        // run. With 40 code points laid out, runs of 20 and 10 bring the work to 70, and the next
        // missing run waits. A step that finds its layout cached starts at 0 and so always makes
        // at least one missing run.
        if (work >= kStepCodePoints) return Prepared::Partly;
        TextureOf(run);
        work += CodePoints(run.text);
    }
    return Prepared::Ready;
}

bool TextSystem::HasTexture(LaidRun& run) {
    if (run.blank || run.text.empty()) return true;
    if (run.texture && run.textureEpoch == _runs.Epoch()) return true;
    return _runs.Find(RunKey(run)) != nullptr;
}

// Tries the pointer kept in the run, then the cache by key, then renders. The kept pointer may
// only be followed while the epoch is unchanged, since any freed texture might be the one it
// points to.
const RunTexture* TextSystem::TextureOf(LaidRun& run) {
    if (run.blank || run.text.empty()) return nullptr;
    if (run.texture && run.textureEpoch == _runs.Epoch()) {
        _runs.Touch(run.texture);
        return run.texture;
    }
    std::string key = RunKey(run);
    const RunTexture* t = _runs.Find(key);
    if (!t) {
        if (OnlyBreakingSpaces(run.text)) {
            // Remembered in the cached layout, so later draws skip this run without building a
            // key.
            run.blank = true;
            return nullptr;
        }
        SDL_Surface* s = _fonts.Render(run.face, run.px, run.script, run.text);
        ++_rasterized;
        if (!s) {
            run.blank = true;  // zero-width text, or no font: nothing to show
            return nullptr;
        }
        t = _runs.Insert(key, s, _fonts.BaselineOf(s, run.face, run.px));
        SDL_FreeSurface(s);
        // A failed upload does not mark the run blank, so the next use tries again.
        if (!t) return nullptr;
    }
    run.texture = t;
    run.textureEpoch = _runs.Epoch();
    return t;
}

void TextSystem::DrawRun(LaidRun& run, float ox, float oy, float alpha) {
    const RunTexture* t = TextureOf(run);
    if (!t) return;
    // Runs of different colours can share one texture, so colour and alpha are set before every
    // copy.
    SDL_SetTextureColorMod(t->texture, run.color.r, run.color.g, run.color.b);
    SDL_SetTextureAlphaMod(t->texture, Scaled(run.color.a, alpha));
    SDL_Rect dst{int(ox + run.x), int(oy + run.baseline) - t->baseline, t->width, t->height};
    { RasterClock::Scope raster; SDL_RenderCopy(_renderer.Native(), t->texture, nullptr, &dst); }
}

void TextSystem::DrawIcon(const LaidRun& run, float ox, float oy, float alpha) {
    if (run.iconIndex < 0 || size_t(run.iconIndex) >= _iconNames.size() || run.px < 1) return;
    // The icon is run.px high and starts the rounded ascent above the baseline, with the width the
    // layout gave it.
    SDL_FRect dst{ox + run.x, oy + run.baseline - Round(run.ascent), run.width, float(run.px)};
    SDL_Renderer* r = _renderer.Native();
    SDL_Texture* t = _renderer.Sprites().Get("icons/" + _iconNames[size_t(run.iconIndex)], dst.w, dst.h);
    // Without an image, a filled box in the placeholder colour takes the icon's place, so the gap
    // in the text is visible.
    if (!t) {
        Color c = Renderer::kPlaceholder;
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, Scaled(255, alpha));
        { RasterClock::Scope raster; SDL_RenderFillRectF(r, &dst); }
        return;
    }
    SDL_SetTextureColorMod(t, run.iconTint.r, run.iconTint.g, run.iconTint.b);
    SDL_SetTextureAlphaMod(t, Scaled(run.iconTint.a, alpha));
    { RasterClock::Scope raster; SDL_RenderCopyF(r, t, nullptr, &dst); }
}

bool TextSystem::HasGlyph(const std::string& font, char32_t c) {
    return _fonts.Provides(_fonts.Resolve(font, false), c);
}

// Walks the text by code point, with DecodeUtf8 moving pos forward. For "ABBA" and a newline, the
// face is asked about A and B once each and not about the newline.
std::vector<char32_t> TextSystem::MissingGlyphs(const std::string& font, std::string_view utf8) {
    FaceId face = _fonts.Resolve(font, false);
    std::vector<char32_t> missing;
    std::unordered_set<char32_t> seen;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = DecodeUtf8(utf8, pos);
        bool skip = cp < 0x20 || IsDefaultIgnorable(cp);
        if (skip || !seen.insert(cp).second) continue;
        if (!_fonts.Provides(face, cp)) missing.push_back(cp);
    }
    return missing;
}

void TextSystem::Preload(const std::string& font, const std::vector<float>& sizes, bool bold) {
    _fonts.Preload(font, sizes, bold);
}

void TextSystem::PreloadAsync(const std::string& font, const std::vector<float>& sizes, bool bold) {
    _fonts.PreloadAsync(font, sizes, bold);
}

void TextSystem::WaitForPreloads() { _fonts.WaitForPreloads(); }

void TextSystem::SetRunCacheBudget(size_t bytes) { _runs.SetBudget(bytes); }

// Layouts are dropped along with the textures, which also discards the blank marks and texture
// pointers kept in their runs.
void TextSystem::ClearCaches() {
    _runs.Clear();
    _fonts.ClearMeasurements();
    _layouts.clear();
    _layoutIndex.clear();
}

// The hit, miss, rasterized and worker counts run from construction and are not reset by
// ClearCaches, so compare two snapshots to measure a period.
CacheStats TextSystem::Stats() const {
    CacheStats s;
    s.runTextures = _runs.Count();
    s.runBytes = _runs.Bytes();
    s.runBudget = _runs.Budget();
    s.rasterized = _rasterized;
    s.evictions = _runs.Evictions();
    s.layouts = int(_layouts.size());
    s.layoutHits = _layoutHits;
    s.layoutMisses = _layoutMisses;
    s.workerLayouts = _workerLayouts;
    s.openFonts = _fonts.OpenFonts();
    s.fontOpens = _fonts.FontOpens();
    return s;
}

}  // namespace engine::text
