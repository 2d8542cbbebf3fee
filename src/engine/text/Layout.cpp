/*
 * Turns styled spans into positioned runs grouped in lines. The constructor of Typesetter cuts the
 * spans into atoms once, settling each one's face, script and whether a line may break before it.
 * Layout then chooses a base size, and Build breaks the lines at that size, makes the runs and
 * aligns them. Breaking, best fit and building measure through the same helpers, which keeps their
 * answers consistent. The atoms hold offsets into the caller's spans, so the spans must stay
 * unchanged meanwhile.
 */
#include "engine/text/Layout.h"

#include "engine/text/Utf8.h"
#include "engine/text/WordBreaks.h"

#include <algorithm>
#include <cmath>

namespace engine::text {
namespace {

// Slack in pixels for comparing summed float widths with a limit, so that a line of exactly the
// allowed width counts as fitting.
constexpr float kEps = 0.01f;
// Icon box relative to the baseline, as fractions of the icon's size.
constexpr float kIconAscent = 0.86f;
constexpr float kIconDescent = 0.14f;

enum class Kind : uint8_t { Text, Space, Newline, Icon };

// The unit line breaking works with: one cluster, one line break or one icon. It refers to its
// span by index and byte range and holds no text itself.
struct Atom {
    int span = 0;
    uint32_t begin = 0, end = 0;  // bytes in the span's text
    Kind kind = Kind::Text;
    Script script = Script::Common;
    FaceId face = kNoFace;
    bool ideographic = false;
    bool noBreakBefore = false;
    bool noBreakAfter = false;
    bool softBefore = false;  // a line may break between the previous atom and this one
};

// Base size to lay out at, and (when > 0) the base size whose measurements are
// scaled to it instead of measuring again: best fit probes sizes cheaply that way.
struct Sizing {
    int base = 0;
    int ref = 0;
};

struct Line {
    size_t begin = 0, end = 0;  // atoms, trailing spaces left out
    size_t metricsAtom = 0;     // what gives an empty line its height
    float width = 0;
};

struct LineMetrics {
    float ascent = 0, descent = 0, skip = 0;
    void Add(float a, float d, float s) {
        ascent = std::max(ascent, a);
        descent = std::max(descent, d);
        skip = std::max(skip, s);
    }
    // The sum can exceed both skips: text with ascent 30, descent 10 and skip 40 beside a 40 px
    // icon (34.4 up, 5.6 down) gives 34.4 + 10 = 44.4.
    float Height() const { return std::max(skip, ascent + descent); }
};

// Halves go up for negative values too (-2.5 becomes -2), where lround would go away from zero.
// Offsets are negative when the block is larger than its box.
float Round(float v) { return std::floor(v + 0.5f); }

class Typesetter {
public:
    Typesetter(FontLibrary& fonts, const IconAspect& iconAspect, const std::vector<Span>& spans,
               const TextStyle& style)
        : _fonts(fonts), _iconAspect(iconAspect), _spans(spans), _style(style) {
        Segment();
    }

    TextLayout Layout(Vec2 box) {
        float maxW = _style.wrap && box.x > 0 ? box.x : 0;
        int base = std::max(1, int(std::lround(_style.sizePx)));
        if (_style.bestFit && box.x > 0 && box.y > 0) base = BestFit(box, maxW);
        return Build({base, 0}, maxW, box);
    }

private:
    // Can come out as 0 for a small scale; the measuring code then gives the text no width or
    // height, and Build drops the run.
    int Px(const Span& s, int base) const { return int(std::lround(float(base) * s.sizeScale)); }

    // Cuts the spans into atoms, then decides where lines may break. ResolveScripts has to come
    // before MarkSpacelessBreaks, which finds Thai by script: digits inside Thai belong to the
    // stretch because they have taken its script by then. MarkSpacelessBreaks comes last because
    // it overwrites softBefore within those stretches.
    void Segment() {
        for (size_t si = 0; si < _spans.size(); ++si) {
            const Span& span = _spans[si];
            if (span.IsSprite()) {
                Atom a;
                a.span = int(si);
                a.kind = Kind::Icon;
                _atoms.push_back(a);
                continue;
            }
            FaceId preferred = _fonts.Resolve(span.font, span.bold);
            // Glyph queries open a face at the size it will be drawn at, not some other.
            float first = _style.bestFit && _style.maxSizePx > 0 ? _style.maxSizePx : _style.sizePx;
            int hint = std::clamp(int(std::lround(first * span.sizeScale)), 1, kMaxFontPx);
            const std::string& text = span.text;
            // Starts false for each span, so a combining mark at the start of a span gets its own
            // atom; joining it to the previous one would give that atom an end offset from another
            // text.
            bool canContinue = false;
            char32_t prev = 0;
            for (size_t pos = 0; pos < text.size();) {
                size_t start = pos;
                char32_t cp = DecodeUtf8(text, pos);
                if (cp == '\n') {
                    Atom a;
                    a.span = int(si), a.begin = uint32_t(start), a.end = uint32_t(pos);
                    a.kind = Kind::Newline;
                    a.face = preferred;
                    _atoms.push_back(a);
                    canContinue = false;
                    continue;
                }
                if (canContinue && ContinuesCluster(prev, cp)) {
                    _atoms.back().end = uint32_t(pos);
                    prev = cp;
                    continue;
                }
                Atom a;
                a.span = int(si), a.begin = uint32_t(start), a.end = uint32_t(pos);
                a.kind = IsBreakingSpace(cp) ? Kind::Space : Kind::Text;
                a.script = ScriptOf(cp);
                a.face = cp == ' ' || IsDefaultIgnorable(cp) || _fonts.Provides(preferred, cp, hint) ? preferred
                                                                           : _fonts.FallbackFor(preferred, cp, hint);
                a.ideographic = IsIdeographic(cp);
                a.noBreakBefore = IsNoBreakBefore(cp);
                a.noBreakAfter = IsNoBreakAfter(cp);
                _atoms.push_back(a);
                prev = cp;
                canContinue = true;
            }
        }
        ResolveScripts();
        for (size_t i = 1; i < _atoms.size(); ++i) {
            const Atom& a = _atoms[i - 1];
            Atom& b = _atoms[i];
            // No break is offered before a space, so spaces hang on the word they follow, and none
            // beside a newline, which ends the line anyway.
            if (a.kind == Kind::Newline || b.kind == Kind::Newline || b.kind == Kind::Space) continue;
            // A space outranks the no-break flags: even a character marked noBreakBefore may start
            // a line after one.
            if (a.kind == Kind::Space) b.softBefore = true;
            else if (b.noBreakBefore || a.noBreakAfter) b.softBefore = false;
            else b.softBefore = a.ideographic || b.ideographic;
        }
        MarkSpacelessBreaks();
    }

    bool Spaceless(const Atom& a) const { return a.kind == Kind::Text && a.script == Script::Thai; }
    std::string AtomText(const Atom& a) const { return _spans[size_t(a.span)].text.substr(a.begin, a.end - a.begin); }

    // Thai writes no spaces between its words: inside a stretch of Thai, a line may
    // break where the word breaker puts a word boundary (a stretch may run across
    // spans: a colour tag inside a word).
    void MarkSpacelessBreaks() {
        for (size_t i = 0; i < _atoms.size();) {
            if (!Spaceless(_atoms[i])) {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < _atoms.size() && Spaceless(_atoms[j])) ++j;
            if (j - i > 1) MarkWordBreaks(i, j);
            i = j;
        }
    }

    // Joins the atoms' text so the word breaker sees whole words across spans, then maps its byte
    // offsets back through starts. Atoms of 3, 6 and 3 bytes start at 0, 3 and 9, so a boundary at
    // 9 allows a break before the third atom, while one at 6 falls inside a cluster and is
    // ignored.
    void MarkWordBreaks(size_t begin, size_t end) {
        std::string text;
        std::vector<size_t> starts;
        for (size_t k = begin; k < end; ++k) {
            starts.push_back(text.size());
            text += AtomText(_atoms[k]);
        }
        const std::vector<size_t> breaks = SpacelessBreaks(text);
        for (size_t k = begin + 1; k < end; ++k) {
            Atom& a = _atoms[k];
            const bool boundary = std::binary_search(breaks.begin(), breaks.end(), starts[k - begin]);
            a.softBefore = boundary && !a.noBreakBefore && !_atoms[k - 1].noBreakAfter;
        }
    }

    static bool Neutral(Script s) { return s == Script::Common || s == Script::Inherited; }
    bool Shaped(const Atom& a) const { return a.kind == Kind::Text || a.kind == Kind::Space; }

    // Digits, punctuation and spaces shape with the script of their neighbours in the
    // same face; kana shapes together with Han (one run for Japanese text).
    void ResolveScripts() {
        for (size_t i = 1; i < _atoms.size(); ++i) {
            Atom& a = _atoms[i];
            const Atom& p = _atoms[i - 1];
            if (Shaped(a) && Neutral(a.script) && Shaped(p) && p.face == a.face && !Neutral(p.script))
                a.script = p.script;
        }
        // What is still neutral found no script before it to take, as in a text that begins with a
        // number, so it takes the one after it.
        for (size_t i = _atoms.size(); i-- > 1;) {
            Atom& a = _atoms[i - 1];
            const Atom& n = _atoms[i];
            if (Shaped(a) && Neutral(a.script) && Shaped(n) && n.face == a.face && !Neutral(n.script))
                a.script = n.script;
        }
        for (Atom& a : _atoms) {
            if (Neutral(a.script)) a.script = Script::Latin;
            if (a.script == Script::Hiragana || a.script == Script::Katakana) a.script = Script::Han;
        }
    }

    bool SamePiece(const Atom& a, const Atom& b) const {
        return Shaped(a) && Shaped(b) && a.span == b.span && a.face == b.face && a.script == b.script &&
               a.end == b.begin;
    }

    // End of the run of atoms starting at i that shape as one piece (within [i, end)).
    size_t PieceEnd(size_t i, size_t end) const {
        if (!Shaped(_atoms[i])) return i + 1;
        size_t j = i + 1;
        while (j < end && SamePiece(_atoms[j - 1], _atoms[j])) ++j;
        return j;
    }

    std::string PieceText(size_t i, size_t j) const {
        const Span& s = _spans[size_t(_atoms[i].span)];
        return s.text.substr(_atoms[i].begin, _atoms[j - 1].end - _atoms[i].begin);
    }

    // With a ref size, the width is measured at the span's ref pixels and scaled by the ratio of
    // the rounded sizes: for a span scaled 0.5, base 20 and ref 40, it is the width at 20 px times
    // 10/20.
    float Measured(FaceId face, const Span& span, Script script, const std::string& text, Sizing z) {
        int px = Px(span, z.base);
        if (px < 1) return 0;
        if (z.ref <= 0) return float(_fonts.TextWidth(face, px, script, text));
        int refPx = Px(span, z.ref);
        if (refPx < 1) return 0;
        return float(_fonts.TextWidth(face, refPx, script, text)) * float(px) / float(refPx);
    }

    float IconSize(const Span& span, Sizing z) const { return float(std::max(0, Px(span, z.base))); }
    float IconWidth(const Span& span, Sizing z) const {
        return Round(IconSize(span, z) * _iconAspect(span.spriteIndex));
    }

    // Shapes each piece as it stands between s and e instead of adding up cluster widths, because
    // neighbours affect each other through kerning and joined forms. So the width of a prefix is
    // that of a line that really ends there.
    float RangeWidth(size_t s, size_t e, Sizing z) {
        float w = 0;
        for (size_t i = s; i < e;) {
            const Atom& a = _atoms[i];
            const Span& span = _spans[size_t(a.span)];
            if (a.kind == Kind::Icon) {
                w += IconWidth(span, z);
                ++i;
            } else if (a.kind == Kind::Newline) {
                ++i;
            } else {
                size_t j = PieceEnd(i, e);
                w += Measured(a.face, span, a.script, PieceText(i, j), z);
                i = j;
            }
        }
        return w;
    }

    LineMetrics FaceMetrics(FaceId face, const Span& span, Sizing z) {
        LineMetrics m;
        int px = Px(span, z.base);
        if (px < 1) return m;
        int at = z.ref > 0 ? Px(span, z.ref) : px;
        if (at < 1) return m;
        FontLibrary::Metrics fm = _fonts.MetricsOf(face, at);
        float k = float(px) / float(at);
        m.Add(float(fm.ascent) * k, float(fm.descent) * k, float(fm.lineSkip) * k);
        return m;
    }

    LineMetrics MetricsOf(const Line& line, Sizing z) {
        LineMetrics m;
        bool any = false;
        for (size_t i = line.begin; i < line.end;) {
            const Atom& a = _atoms[i];
            const Span& span = _spans[size_t(a.span)];
            if (a.kind == Kind::Icon) {
                float s = IconSize(span, z);
                if (s > 0) m.Add(s * kIconAscent, s * kIconDescent, s), any = true;
                ++i;
                continue;
            }
            LineMetrics f = FaceMetrics(a.face, span, z);
            if (f.skip > 0) m.Add(f.ascent, f.descent, f.skip), any = true;
            i = PieceEnd(i, line.end);
        }
        // Nothing visible on the line: the height comes from the atom it started at or the newline
        // that ended it, so a blank line is as tall as text in that span would be.
        if (!any && line.metricsAtom < _atoms.size()) {
            const Atom& a = _atoms[line.metricsAtom];
            const Span& span = _spans[size_t(a.span)];
            if (a.kind != Kind::Icon) m = FaceMetrics(a.face != kNoFace ? a.face : _fonts.Resolve(span.font, span.bold), span, z);
        }
        return m;
    }

    // The longest prefix of [s, e) no wider than maxW; at least one cluster.
    size_t LongestFit(size_t s, size_t e, float maxW, Sizing z) {
        size_t lo = s + 1, hi = e;  // answer in [lo, hi]
        // A first cluster wider than the limit is taken anyway, so the caller's splitting loop
        // moves forward.
        if (RangeWidth(s, lo, z) > maxW + kEps) return lo;
        while (lo < hi) {
            // Rounds up, or lo = mid would make no progress with two candidates left: for 3 and 4,
            // mid is 4.
            size_t mid = lo + (hi - lo + 1) / 2;
            if (RangeWidth(s, mid, z) <= maxW + kEps) lo = mid;
            else hi = mid - 1;
        }
        return lo;
    }

    // Greedy filling. Each pass takes one word, the atoms from i up to the next allowed break
    // (we), with ce marking its end without trailing spaces. The word joins the open line if the
    // line up to ce fits, otherwise it starts a new one; if it is too wide even alone, it is split
    // between clusters. With maxW 0 just newlines end a line.
    std::vector<Line> BreakLines(Sizing z, float maxW) {
        std::vector<Line> lines;
        const size_t n = _atoms.size();
        bool open = false;
        Line cur;
        size_t trailingEnd = 0;
        auto start = [&](size_t at) {
            open = true;
            cur = Line{at, at, at, 0};
            trailingEnd = at;
        };
        auto finish = [&] {
            lines.push_back(cur);
            open = false;
        };
        for (size_t i = 0; i < n;) {
            if (_atoms[i].kind == Kind::Newline) {
                if (!open) start(i);
                if (cur.end == cur.begin) cur.metricsAtom = i;
                finish();
                ++i;
                continue;
            }
            size_t we = i + 1;
            while (we < n && _atoms[we].kind != Kind::Newline && !_atoms[we].softBefore) ++we;
            size_t ce = we;
            while (ce > i && _atoms[ce - 1].kind == Kind::Space) --ce;
            if (!open) start(i);
            // A line holding just spaces so far is not empty: a word too wide to follow them moves
            // to the next line.
            bool empty = cur.end == cur.begin && trailingEnd == cur.begin;
            if (maxW > 0 && !empty && RangeWidth(cur.begin, ce, z) > maxW + kEps) {
                finish();
                start(i);
                empty = true;
            }
            if (maxW > 0 && empty && RangeWidth(i, ce, z) > maxW + kEps) {
                size_t s = i;
                // At a limit of 100, a word of ten clusters 30 wide each gives three lines of 3;
                // the remaining cluster stays on the open line, where the next word may follow it.
                while (RangeWidth(s, ce, z) > maxW + kEps) {
                    size_t k = LongestFit(s, ce, maxW, z);
                    cur = Line{s, k, s, RangeWidth(s, k, z)};
                    finish();
                    start(k);
                    s = k;
                }
            }
            cur.end = ce;
            cur.width = RangeWidth(cur.begin, ce, z);
            trailingEnd = we;
            i = we;
        }
        if (open) finish();
        // A final newline opens one more, empty line, so a letter and a newline lay out as two
        // lines.
        if (n > 0 && _atoms[n - 1].kind == Kind::Newline) lines.push_back(Line{n, n, n - 1, 0});
        return lines;
    }

    Vec2 Extent(const std::vector<Line>& lines, Sizing z) {
        float w = 0, h = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            float lh = MetricsOf(lines[i], z).Height();
            w = std::max(w, lines[i].width);
            h += i + 1 < lines.size() ? Round(lh * _style.lineSpacing) : lh;
        }
        return {w, h};
    }

    static bool Within(Vec2 size, Vec2 box) {
        return (box.x <= 0 || size.x <= box.x + kEps) && (box.y <= 0 || size.y <= box.y + kEps);
    }

    // Returns the largest base size found to fit, or the smallest allowed one when none does;
    // Build then reports the misfit in fits.
    int BestFit(Vec2 box, float maxW) {
        int hi = std::max(1, int(std::lround(_style.maxSizePx > 0 ? _style.maxSizePx : _style.sizePx)));
        int lo = std::clamp(int(std::lround(_style.minSizePx)), 1, hi);
        auto exact = [&](int base) { return Within(Extent(BreakLines({base, 0}, maxW), {base, 0}), box); };
        if (exact(hi)) return hi;
        // Probe with measurements at hi scaled down (no new fonts opened), then
        // settle on the exact answer next to the estimate.
        int a = lo, b = hi - 1, guess = lo;
        // Binary search below hi, which has just failed. It takes a fitting size as a sign that
        // smaller ones fit too, which wrapping and rounded metrics can upset, hence the exact
        // checks afterwards.
        while (a <= b) {
            int mid = (a + b) / 2;
            Sizing z{mid, hi};
            if (Within(Extent(BreakLines(z, maxW), z), box)) guess = mid, a = mid + 1;
            else b = mid - 1;
        }
        // Scaled widths can differ from real ones, so climb while the next size truly fits,
        // stopping short of hi.
        if (exact(guess)) {
            while (guess + 1 < hi && exact(guess + 1)) ++guess;
            return guess;
        }
        while (guess > lo) {
            if (exact(--guess)) return guess;
        }
        return lo;
    }

    // Makes the runs with x measured from each line's own left edge, then aligns in a second pass:
    // without a box width the lines align within the widest one, known only once they are all
    // built.
    TextLayout Build(Sizing z, float maxW, Vec2 box) {
        TextLayout out;
        out.basePx = z.base;
        std::vector<Line> lines = BreakLines(z, maxW);
        float y = 0;
        for (size_t li = 0; li < lines.size(); ++li) {
            const Line& line = lines[li];
            LaidLine laid;
            laid.firstRun = out.runs.size();
            float x = 0;
            for (size_t i = line.begin; i < line.end;) {
                const Atom& a = _atoms[i];
                const Span& span = _spans[size_t(a.span)];
                LaidRun run;
                run.color = span.color;
                run.strike = span.strike;
                run.x = x;
                size_t next = i + 1;
                if (a.kind == Kind::Icon) {
                    run.icon = true;
                    run.iconIndex = span.spriteIndex;
                    run.iconTint = span.spriteTint;
                    run.px = int(IconSize(span, z));
                    run.width = IconWidth(span, z);
                    run.ascent = float(run.px) * kIconAscent;
                    run.descent = float(run.px) * kIconDescent;
                } else {
                    next = PieceEnd(i, line.end);
                    run.face = a.face;
                    run.px = Px(span, z.base);
                    run.script = a.script;
                    run.text = PieceText(i, next);
                    run.width = Measured(a.face, span, a.script, run.text, z);
                    LineMetrics m = FaceMetrics(a.face, span, z);
                    run.ascent = m.ascent;
                    run.descent = m.descent;
                }
                i = next;
                // i has already moved on, so skipping here cannot stall the loop.
                if (run.px < 1) continue;  // <size=0%>: takes no room, draws nothing
                x += run.width;
                out.runs.push_back(std::move(run));
            }
            LineMetrics m = MetricsOf(line, z);
            laid.runCount = out.runs.size() - laid.firstRun;
            laid.width = x;
            laid.height = m.Height();
            laid.top = y;
            laid.baseline = y + m.ascent;
            y += li + 1 < lines.size() ? Round(laid.height * _style.lineSpacing) : laid.height;
            out.size.x = std::max(out.size.x, x);
            out.lines.push_back(laid);
        }
        out.size.y = y;

        float blockW = box.x > 0 ? box.x : out.size.x;
        float h = _style.hAlign == HAlign::Left ? 0.0f : _style.hAlign == HAlign::Center ? 0.5f : 1.0f;
        float v = _style.vAlign == VAlign::Top ? 0.0f : _style.vAlign == VAlign::Middle ? 0.5f : 1.0f;
        // Negative when the block is taller than the box: 120 in 100, middle aligned, starts at
        // -10 and sticks out equally at both ends.
        float dy = box.y > 0 ? Round((box.y - out.size.y) * v) : 0;
        out.offset = {Round((blockW - out.size.x) * h), dy};
        for (LaidLine& line : out.lines) {
            float dx = Round((blockW - line.width) * h);
            line.x = dx;
            line.top += dy;
            // Whole pixels, and one value for all runs of the line, so mixed sizes and faces sit
            // level.
            line.baseline = Round(line.baseline + dy);
            for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
                out.runs[r].x += dx;
                out.runs[r].baseline = line.baseline;
            }
        }
        out.fits = Within(out.size, box);
        return out;
    }

    FontLibrary& _fonts;
    const IconAspect& _iconAspect;
    const std::vector<Span>& _spans;
    const TextStyle& _style;
    std::vector<Atom> _atoms;
};

}  // namespace

// The result owns copies of its text, so it doesn't depend on the spans after the call.
TextLayout LayoutSpans(FontLibrary& fonts, const IconAspect& iconAspect, const std::vector<Span>& spans,
                       const TextStyle& style, Vec2 box) {
    return Typesetter(fonts, iconAspect, spans, style).Layout(box);
}

}  // namespace engine::text
