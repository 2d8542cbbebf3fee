#pragma once
// Line layout of parsed spans: clusters (a letter with its marks, a conjunct, an
// icon), faces per cluster with fallback for what the span's font lacks, runs of one
// face/size/script shaped as a whole, greedy word wrapping, alignment and best fit.
//
// Breaking: after spaces; between CJK ideographs and kana (not before closing
// punctuation or small kana, not after opening brackets); inside Thai, which has no
// spaces, at word boundaries (WordBreaks.h); a word wider than the line (long German
// words) is split between clusters, never inside one. Spaces at the end of a wrapped
// line take no room.
//
// Vertical metrics come from the fonts: a line is as tall as its tallest run's line
// skip; icons are a size x size box (width by the image's aspect) sitting 0.14 of
// their size below the baseline, which centres them on Latin capitals and CJK.
#include "engine/core/Math.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::text {

struct RunTexture;

struct LaidRun {
    bool icon = false;
    FaceId face = kNoFace;
    int px = 0;  // font size, or the icon's height
    Script script = Script::Common;
    std::string text;  // UTF-8 of a text run
    int iconIndex = -1;
    Color iconTint = Color::White();
    Color color = Color::White();
    bool strike = false;
    float x = 0;         // left edge, from the rectangle's left
    float baseline = 0;  // from the rectangle's top
    float width = 0;
    float ascent = 0, descent = 0;
    // Filled in by the draw code: the texture found last time, good while its cache's
    // epoch is unchanged.
    const RunTexture* texture = nullptr;
    uint64_t textureEpoch = 0;
    bool blank = false;  // nothing to rasterize (only spaces, or SDL_ttf refused it)
};

struct LaidLine {
    float x = 0, top = 0, baseline = 0;  // from the rectangle's top-left
    float width = 0, height = 0;
    size_t firstRun = 0, runCount = 0;
};

struct TextLayout {
    std::vector<LaidRun> runs;
    std::vector<LaidLine> lines;
    Vec2 size;            // extent of the text block
    Vec2 offset;          // the block's top-left inside the rectangle
    int basePx = 0;       // base size used (best fit's choice)
    bool fits = true;     // the block is within the rectangle
};

// Icon index -> width / height of its image (1 when unknown).
using IconAspect = std::function<float(int)>;

// Lays spans out in a box of box.x by box.y pixels. box.x <= 0: no width limit (no
// wrapping; alignment within the widest line); box.y <= 0: no height limit (and no
// best fit).
TextLayout LayoutSpans(FontLibrary& fonts, const IconAspect& iconAspect, const std::vector<Span>& spans,
                       const TextStyle& style, Vec2 box);

}  // namespace engine::text
