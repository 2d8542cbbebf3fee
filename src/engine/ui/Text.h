#pragma once
// A block of text in the object's rect: the game's markup (<color>, <size>, <sprite>,
// ...) set by the text engine with a TextStyle. Sizes in the style (sizePx, minSizePx,
// maxSizePx) are canvas units here; the widget scales them to output pixels, so text
// grows and shrinks with the canvas. With richText off the text is shown as typed
// (player names, what a player typed into a field).
#include "engine/text/TextStyle.h"
#include "engine/ui/UiBehaviour.h"

#include <string>

namespace engine::ui {

class TextRenderer;

class Text : public UiBehaviour {
public:
    static constexpr const char* kTypeName = "Text";

    Text() = default;
    explicit Text(std::string markup) : text(std::move(markup)) {}

    std::string text;
    text::TextStyle style;
    bool richText = true;
    bool raycastTarget = false;

    // What goes to the text engine: the markup, or the text made tag-proof.
    std::string Shown() const;
    // The style in output pixels for a canvas scale.
    text::TextStyle PixelStyle(float scale) const;
    // Size in canvas units the text takes at that scale, lines broken at maxWidth units.
    Vec2 PreferredSize(TextRenderer& renderer, float scale, float maxWidthUnits) const;

    bool IsRaycastTarget() const override { return raycastTarget; }
    void Draw(UiPainter& p) override;
};

// Makes a typed text safe to hand to the markup parser: every '<' is followed by a
// zero-width space, so nothing the player types can open a tag.
std::string EscapeMarkup(std::string_view typed);

}  // namespace engine::ui
