/*
 * Measures the text at its on-screen size, places the block by its pivot and draws it through a
 * TextSystem, then keeps the drawn text and its world extent for WorldBounds, which gives nothing
 * once the text differs.
 */
#include "engine/text/TextDrawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextSystem.h"

#include <cmath>

namespace engine::text {

std::optional<Rect> TextDrawable::WorldBounds() const {
    if (_measuredText.empty() || _measuredText != text) return std::nullopt;
    Vec2 pos = Owner().GetTransform().Position();
    return Rect{pos.x - pivot.x * _worldExtent.x, pos.y - pivot.y * _worldExtent.y, _worldExtent.x, _worldExtent.y};
}

void TextDrawable::Draw(Renderer& renderer, const Camera& camera) {
    TextSystem* texts = system ? system : TextSystem::For(renderer);
    if (!texts) return;
    const Transform& t = Owner().GetTransform();
    Vec2 scale = t.LossyScale();
    float k = std::abs(scale.y);
    float ppu = camera.PixelsPerUnit();
    TextStyle s = style;
    // A worldSize of 0.5 at 100 pixels per unit and a scale of 2 gives 100 px.
    s.sizePx = (worldSize > 0 ? worldSize * ppu : style.sizePx) * k;
    if (!(s.sizePx >= 1)) return;
    s.bestFit = false;
    float wrapPx = maxWidth > 0 ? (worldSize > 0 ? maxWidth * ppu : maxWidth) * std::abs(scale.x) : 0;
    // Draw below gets the same style and width and a height of 0, so its layout key matches this
    // one.
    Vec2 size = texts->Measure(text, s, wrapPx);
    Vec2 at = camera.WorldToScreen(t.Position());
    // Pivot from the bottom-left, screen y down.
    Rect rect{at.x - pivot.x * size.x, at.y - (1 - pivot.y) * size.y, wrapPx > 0 ? wrapPx : 0, 0};
    // Lines are aligned within the wrap width, so the pivot applies to that width and not to the
    // measured block.
    if (wrapPx > 0 && s.hAlign != HAlign::Left) rect.x = at.x - pivot.x * wrapPx;
    texts->Draw(text, s, rect, alpha);
    _measuredText = text;
    _worldExtent = ppu > 0 ? Vec2{std::max(size.x, rect.w) / ppu, size.y / ppu} : Vec2{};
}

}  // namespace engine::text
