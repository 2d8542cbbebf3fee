/*
 * Draws a sprite or a flat colour into the object's rect, whole, nine-sliced or cut to a fill
 * amount. The rect is fitted to the sprite's aspect before any cropping, so a partial fill is a
 * fraction of the fitted picture. The set colour and the state colour are multiplied into one tint
 * for whichever path is taken.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

Rect Image::Placement(UiPainter& p, Rect r) {
    if (!preserveAspect || type == ImageType::Sliced || ShownSprite().empty()) return r;
    Vec2 natural = p.SpriteSize(ShownSprite());
    if (natural.x <= 0 || natural.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = natural.x / natural.y;
    // The rect is wider than the sprite, so height limits: a 100x50 sprite in a 300x100 rect
    // becomes 200x100, moved right by 50.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

void Image::Draw(UiPainter& p) {
    Color c = Multiply(color, stateColor);
    const std::string& s = ShownSprite();
    Rect r = Placement(p, p.ScreenRect());

    if (type == ImageType::Sliced && !s.empty()) {
        p.DrawSliced(s, r, border, p.Scale() * pixelsPerUnitMultiplier, c);
        return;
    }
    // A full Filled image, radial included, takes the whole-sprite path.
    if (type != ImageType::Filled || fillAmount >= 1.0f) {
        if (s.empty()) p.FillRect(r, c);
        else p.DrawSprite(s, r, c);
        return;
    }
    float a = std::clamp(fillAmount, 0.0f, 1.0f);
    if (a <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        float start = fillOrigin == FillOrigin::Right ? 0.0f
                      : fillOrigin == FillOrigin::Top  ? 90.0f
                      : fillOrigin == FillOrigin::Left ? 180.0f
                                                       : 270.0f;
        p.DrawRadial(s, r, a, start, fillClockwise, c);
        return;
    }
    // A straight fill crops the sprite rather than squashing it.
    Rect dst = r, uv{0, 0, 1, 1};
    if (fillMethod == FillMethod::Horizontal) {
        dst.w = r.w * a;
        uv.w = a;
        // Rect and uv move together: at 0.25 of a 200 wide rect, dst starts at 150 and uv at 0.75.
        if (fillOrigin == FillOrigin::Right) {
            dst.x = r.x + r.w - dst.w;
            uv.x = 1 - a;
        }
    } else {
        dst.h = r.h * a;
        uv.h = a;
        if (fillOrigin == FillOrigin::Top) {
            dst.y = r.y + r.h - dst.h;
            uv.y = 1 - a;
        }
    }
    if (s.empty()) p.FillRect(dst, c);
    else p.DrawSprite(s, dst, c, uv);
}

}  // namespace engine::ui
