#pragma once
// Text placed in the world (damage numbers, name tags): drawn in the scene's ordered
// pass at the object's position, upright (the object's rotation is ignored), scaled
// by the object's scale. The size follows the camera when worldSize is set (so the
// text zooms with the field), else it is style.sizePx on screen.
//
// It draws through `system` when set, else through TextSystem::For(renderer).
#include "engine/render/Drawable.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <string>

namespace engine::text {

class TextSystem;

class TextDrawable : public Drawable {
public:
    TextDrawable() = default;
    explicit TextDrawable(std::string markup, TextStyle textStyle = {}) : text(std::move(markup)), style(std::move(textStyle)) {}

    std::string text;
    TextStyle style;
    float worldSize = 0;          // > 0: em size in world units instead of style.sizePx
    float maxWidth = 0;           // > 0: wrap at this width (world units with worldSize, else pixels)
    Vec2 pivot{0.5f, 0.5f};       // 0..1 of the text block from its bottom-left; sits on the object
    float alpha = 1.0f;
    int order = 0;
    bool visible = true;
    TextSystem* system = nullptr;

    int SortingOrder() const override { return order; }
    bool IsVisible() const override { return visible && alpha > 0 && !text.empty(); }
    // Known after the first draw of the current text (until then: always drawn).
    std::optional<Rect> WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    std::string _measuredText;
    Vec2 _worldExtent;  // the block's size in world units at the last draw
    Vec2 _worldScale{1, 1};
};

}  // namespace engine::text
