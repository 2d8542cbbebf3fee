#pragma once
// A block of text in the object's rect: the game's markup (<color>, <size>, <sprite>,
// ...) set by the text engine with a TextStyle. Sizes in the style (sizePx, minSizePx,
// maxSizePx) are canvas units here; the widget scales them to output pixels, so text
// grows and shrinks with the canvas. With richText off the text is shown as typed
// (player names, what a player typed into a field).
#include "engine/text/Prepared.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ui {

class TextFeed;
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
    Vec2 PreferredSize(TextRenderer& renderer, float scale, float maxWidthUnits);

    // Takes the markup from `source`: now, and again after every change of the feed,
    // before the text is next measured or drawn (see TextFeed). Following again
    // replaces the source; assigning `text` directly does not stop it: Unfollow does.
    void Follow(const std::shared_ptr<TextFeed>& feed, std::function<std::string()> source);
    void Unfollow();
    bool Following() const;
    // Following a feed that changed since the markup was last written.
    bool Stale() const;
    // Writes the markup from the source now (nothing when not following). While
    // the feed holds a change back, a text filled before it keeps its markup: the
    // change refills it when it goes through (TextFeed::HoldChanges).
    void Refill();
    // Does the next piece of laying out and rasterizing this markup (the text's own,
    // or what it will show) at the size the rect has now, without drawing (also when
    // hidden; TextRenderer::Prepare). Ready once it is, or when there is nothing
    // to prepare (no markup, no area under a canvas).
    text::Prepared PrepareStep(TextRenderer& renderer, const std::string& markup);

    // Whether what it shows fits its rect at the size it is drawn now (after best
    // fit); nullopt when it shows nothing (no text, no area, not under a canvas).
    std::optional<TextFit> Fit(TextRenderer& renderer);

    bool IsRaycastTarget() const override { return raycastTarget; }
    void Draw(UiPainter& p) override;

private:
    friend class TextFeed;
    // On the way to the screen: a stale text refills first.
    void RefillIfStale();
    void Fill();

    std::weak_ptr<TextFeed> _feed;
    std::function<std::string()> _source;
    uint64_t _filledVersion = 0;
    uint64_t _drawnFrame = 0;       // the feed's frame this text was last drawn in
    uint64_t _preparedPreview = 0;  // the feed's preview last prepared ahead
};

// Makes a typed text safe to hand to the markup parser: every '<' is followed by a
// zero-width space, so nothing the player types can open a tag.
std::string EscapeMarkup(std::string_view typed);

}  // namespace engine::ui
