#include "engine/render/Camera.h"

namespace engine {

void Camera::SetViewport(int widthPx, int heightPx) {
    // A minimised window reports 0x0; keep the maths finite until it comes back.
    _width = widthPx > 0 ? widthPx : 1;
    _height = heightPx > 0 ? heightPx : 1;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + _width * 0.5f, _height * 0.5f - (world.y - position.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    return {(screen.x - _width * 0.5f) / ppu + position.x, (_height * 0.5f - screen.y) / ppu + position.y};
}

Rect Camera::VisibleWorldRect() const {
    float hw = HalfWidth(), hh = SafeSize();
    return {position.x - hw, position.y - hh, 2 * hw, 2 * hh};
}

}  // namespace engine
