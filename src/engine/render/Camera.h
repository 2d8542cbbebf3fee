#pragma once
// Orthographic 2D camera. World space has y up; screen space is in output pixels
// with the origin at the TOP-left corner and y pointing DOWN (what SDL draws in).
// Touch and mouse positions arrive in window points: multiply them by
// Renderer::PixelDensity() before ScreenToWorld on high-density screens.
#include "engine/core/Math.h"

namespace engine {

class Camera {
public:
    Vec2 position{};               // world point shown at the centre of the output
    float orthographicSize = 15.f;  // half the visible height, in world units

    // Output size in pixels; the aspect (and so the visible width) follows from it.
    // Renderer::DrawScene uses its own output size, whatever was set here.
    void SetViewport(int widthPx, int heightPx);
    int ViewportWidth() const { return _width; }
    int ViewportHeight() const { return _height; }

    float Aspect() const { return float(_width) / float(_height); }  // width / height
    float HalfWidth() const { return SafeSize() * Aspect(); }
    float PixelsPerUnit() const { return float(_height) / (2.0f * SafeSize()); }

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // Visible world area: x, y is the bottom-left corner (y up), w, h its extent.
    Rect VisibleWorldRect() const;

private:
    // A zero or negative size would divide by zero; treat it as a tiny view.
    float SafeSize() const { return orthographicSize > 1e-4f ? orthographicSize : 1e-4f; }

    int _width = 1;
    int _height = 1;
};

// True when the rectangles (x, y = min corner) share any area or touch.
inline bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace engine
