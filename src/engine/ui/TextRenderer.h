#pragma once
// How Text widgets turn markup into pixels: the game's rich-text engine
// (engine/text's TextSystem) when it is built in, else a plain SDL_ttf setter (tags
// dropped, one font, wrapping, alignment and best fit) that is also kept for
// comparisons. Sizes here are output pixels; Text widgets scale their canvas-unit
// sizes before they get here.
#include "engine/core/Math.h"
#include "engine/text/Prepared.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/TextFit.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace engine {
class Renderer;
}

namespace engine::ui {

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // Pixels the text takes, lines broken at maxWidthPx (<= 0: only at line breaks).
    virtual Vec2 Measure(std::string_view markup, const text::TextStyle& style, float maxWidthPx) = 0;
    // Sets the text in the rect (SDL space: top-left origin, y down).
    virtual void Draw(std::string_view markup, const text::TextStyle& style, const SDL_FRect& rect, float alpha) = 0;
    // Does ahead the next piece of what drawing the text in a box of this size would
    // do (layout, glyphs; a long paragraph of glyphs never seen takes milliseconds),
    // so that the frame that draws it finds it ready; called again until it says
    // Ready (OnWorker: another thread is at it, ask in a later frame). Nothing by
    // default.
    virtual text::Prepared Prepare(std::string_view markup, const text::TextStyle& style, Vec2 boxPx) {
        return text::Prepared::Ready;
    }
    // Takes in one text another thread finished preparing; false when none waits.
    virtual bool TakePrepared() { return false; }
    // Whether the text fits a box of this size as Draw would set it there. By default
    // from Measure at the style's size (no best fit); the rich-text renderer answers
    // from the very layout it draws.
    virtual TextFit Fit(std::string_view markup, const text::TextStyle& style, Vec2 boxPx);
};

// The rich-text renderer for drawing on `renderer` (which must outlive it). It uses
// the renderer's TextSystem when the game made one, else its own.
std::unique_ptr<TextRenderer> MakeTextRenderer(Renderer& renderer);

}  // namespace engine::ui
