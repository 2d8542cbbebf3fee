/*
 * Holds markup, optionally written by a source function tied to a TextFeed, and hands it to the
 * renderer in output pixels. Measuring, fitting and drawing first call RefillIfStale, which
 * compares the version recorded at the last fill with the feed's. The feed is held weakly, so a
 * text does not keep it alive.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/TextFeed.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiPainter.h"

#include <cmath>

namespace engine::ui {

std::string EscapeMarkup(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        out += c;
        if (c == '<') out += "\xE2\x80\x8B";  // U+200B
    }
    return out;
}

// Escaped on the way out, so `text` itself keeps exactly what was typed.
std::string Text::Shown() const { return richText ? text : EscapeMarkup(text); }

text::TextStyle Text::PixelStyle(float scale) const {
    text::TextStyle s = style;
    s.sizePx = style.sizePx * scale;
    s.minSizePx = style.minSizePx * scale;
    s.maxSizePx = style.maxSizePx * scale;
    return s;
}

Vec2 Text::PreferredSize(TextRenderer& renderer, float scale, float maxWidthUnits) {
    RefillIfStale();
    if (scale <= 0) return {};
    Vec2 px = renderer.Measure(Shown(), PixelStyle(scale), maxWidthUnits > 0 ? maxWidthUnits * scale : 0);
    // Back to canvas units: at scale 2 a limit of 100 units is measured as 200 px, and a width of
    // 150 px returns as 75.
    return px / scale;
}

void Text::Follow(const std::shared_ptr<TextFeed>& feed, std::function<std::string()> source) {
    // Read before _feed is overwritten; following the same feed again only swaps the source and
    // skips Add.
    const std::shared_ptr<TextFeed> before = _feed.lock();
    _feed = feed;
    _source = std::move(source);
    if (feed && feed != before) feed->Add(*this);
    Fill();  // a new source shows at once, held change or not
}

void Text::Unfollow() {
    _feed.reset();
    _source = nullptr;
}

bool Text::Following() const { return _source && !_feed.expired(); }

bool Text::Stale() const {
    std::shared_ptr<TextFeed> feed = _feed.lock();
    // With the feed gone or no source this is false, so the text keeps its last markup.
    return feed && _source && _filledVersion != feed->Version();
}

void Text::Refill() {
    std::shared_ptr<TextFeed> feed = _feed.lock();
    // What a held change brings waits for it, with the other texts on screen.
    if (feed && feed->Holding() && _filledVersion == feed->Version()) return;
    Fill();
}

void Text::Fill() {
    std::shared_ptr<TextFeed> feed = _feed.lock();
    if (!feed || !_source) return;
    text = _source();
    // Recording the version is what ends staleness; Stale() stays true until a fill reaches this
    // line.
    _filledVersion = feed->Version();
}

void Text::RefillIfStale() {
    if (!Stale()) return;
    Refill();
    // Counted for TakeDrawRefills, which reports the refills done outside the budgeted refresh.
    if (std::shared_ptr<TextFeed> feed = _feed.lock()) feed->NoteDrawRefill();
}

std::optional<TextFit> Text::Fit(TextRenderer& renderer) {
    RefillIfStale();
    if (text.empty() || !CanvasOf(Owner())) return std::nullopt;
    const UiFrame frame = GetRect().Frame();
    const Rect r = frame.Screen();
    const float scale = std::abs(frame.scale.y);
    if (r.w <= 0 || r.h <= 0 || scale <= 0) return std::nullopt;
    return renderer.Fit(Shown(), PixelStyle(scale), {r.w, r.h});
}

text::Prepared Text::PrepareStep(TextRenderer& renderer, const std::string& markup) {
    // Ready also stands for nothing to prepare, so the feed's loops move on instead of asking
    // again.
    if (markup.empty() || !CanvasOf(Owner())) return text::Prepared::Ready;
    const UiFrame frame = GetRect().Frame();
    const Rect r = frame.Screen();
    const float scale = std::abs(frame.scale.y);
    if (r.w <= 0 || r.h <= 0 || scale <= 0) return text::Prepared::Ready;
    return renderer.Prepare(richText ? markup : EscapeMarkup(markup), PixelStyle(scale), {r.w, r.h});
}

void Text::Draw(UiPainter& p) {
    RefillIfStale();
    // Noted before the early returns, so an empty or transparent text still counts as drawn when
    // Settle and PrepareAhead compare frames.
    if (std::shared_ptr<TextFeed> feed = _feed.lock()) _drawnFrame = feed->Frame();
    if (text.empty() || p.Alpha() <= 0) return;
    Rect r = p.ScreenRect();
    if (r.w <= 0 || r.h <= 0) return;
    p.Text().Draw(Shown(), PixelStyle(p.Scale()), p.ToSdl(r), p.Alpha());
}

}  // namespace engine::ui
