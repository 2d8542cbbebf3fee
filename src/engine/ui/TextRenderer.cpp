#include "engine/ui/TextRenderer.h"

#include "engine/text/TextSystem.h"

namespace engine::ui {

TextFit TextRenderer::Fit(std::string_view markup, const text::TextStyle& style, Vec2 boxPx) {
    const Vec2 size = Measure(markup, style, style.wrap ? boxPx.x : 0.0f);
    // Half a pixel of slack: measured widths are not whole pixels.
    const bool fits = size.x <= boxPx.x + 0.5f && size.y <= boxPx.y + 0.5f;
    return {fits, style.sizePx, size};
}

namespace {

class RichTextRenderer : public TextRenderer {
public:
    explicit RichTextRenderer(Renderer& renderer) : _renderer(renderer) {}

    Vec2 Measure(std::string_view markup, const text::TextStyle& style, float maxWidthPx) override {
        return System().Measure(markup, style, maxWidthPx);
    }
    void Draw(std::string_view markup, const text::TextStyle& style, const SDL_FRect& rect, float alpha) override {
        System().Draw(markup, style, Rect{rect.x, rect.y, rect.w, rect.h}, alpha);
    }
    text::Prepared Prepare(std::string_view markup, const text::TextStyle& style, Vec2 boxPx) override {
        return System().PrepareStep(markup, style, boxPx);
    }
    bool TakePrepared() override { return System().AdoptFinished(); }
    TextFit Fit(std::string_view markup, const text::TextStyle& style, Vec2 boxPx) override {
        const text::TextLayout layout = System().Layout(markup, style, boxPx);
        return {layout.fits, float(layout.basePx), layout.size};
    }

private:
    // The game's text system for this renderer shares fonts and caches with the
    // rest of the game; without one the UI keeps its own.
    text::TextSystem& System() {
        // Looked up on each call, so a shared system made later is picked up. If the lookup
        // returns _own itself, the code below hands back that same object.
        if (text::TextSystem* shared = text::TextSystem::For(_renderer); shared && shared != _own.get()) return *shared;
        // Made on first need, then kept for later calls.
        if (!_own) _own = std::make_unique<text::TextSystem>(_renderer);
        return *_own;
    }

    Renderer& _renderer;
    std::unique_ptr<text::TextSystem> _own;
};

}  // namespace

std::unique_ptr<TextRenderer> MakeTextRenderer(Renderer& renderer) { return std::make_unique<RichTextRenderer>(renderer); }

}  // namespace engine::ui
