#include "engine/ui/Text.h"

#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiPainter.h"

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

std::string Text::Shown() const { return richText ? text : EscapeMarkup(text); }

text::TextStyle Text::PixelStyle(float scale) const {
    text::TextStyle s = style;
    s.sizePx = style.sizePx * scale;
    s.minSizePx = style.minSizePx * scale;
    s.maxSizePx = style.maxSizePx * scale;
    return s;
}

Vec2 Text::PreferredSize(TextRenderer& renderer, float scale, float maxWidthUnits) const {
    if (scale <= 0) return {};
    Vec2 px = renderer.Measure(Shown(), PixelStyle(scale), maxWidthUnits > 0 ? maxWidthUnits * scale : 0);
    return px / scale;
}

void Text::Draw(UiPainter& p) {
    if (text.empty() || p.Alpha() <= 0) return;
    Rect r = p.ScreenRect();
    if (r.w <= 0 || r.h <= 0) return;
    p.Text().Draw(Shown(), PixelStyle(p.Scale()), p.ToSdl(r), p.Alpha());
}

}  // namespace engine::ui
