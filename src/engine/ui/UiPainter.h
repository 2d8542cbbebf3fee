#pragma once
// Screen-space drawing for widgets. Rects here are output pixels with the origin at
// the bottom-left and y up (the UI's convention, shared with touches); the painter
// turns them into SDL's top-left space. It also carries the state the tree walk
// sets for each object: its frame, the alpha of the canvas groups above it, and the
// clip rect of the masks above it.
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Renderer;
}

namespace engine::ui {

class TextRenderer;

// Widths of a sliced sprite's fixed edges, in the sprite's own units (SVG units).
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class UiPainter {
public:
    explicit UiPainter(Renderer& renderer);

    Renderer& GetRenderer() const { return _renderer; }
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }

    // What the tree walk sets before calling a widget.
    void SetCurrent(const UiFrame& frame, float alpha) {
        _frame = frame;
        _alpha = alpha;
    }
    const UiFrame& Frame() const { return _frame; }
    Rect ScreenRect() const { return _frame.Screen(); }
    float Alpha() const { return _alpha; }
    // Screen pixels per local unit (vertical; UI scales are uniform in practice).
    float Scale() const { return std::abs(_frame.scale.y); }
    // The colour with the current alpha multiplied in.
    Color Apply(Color c) const;

    void FillRect(Rect screen, Color color);
    // The sprite (or the part of it given by uv: 0..1, bottom-left origin) stretched
    // over the rect. Missing sprites draw the renderer's placeholder; returns false then.
    bool DrawSprite(std::string_view sprite, Rect screen, Color tint, Rect uv = {0, 0, 1, 1});
    // Nine-slice: corners keep their size (pixelsPerUnit screen pixels per sprite unit),
    // edges stretch one way, the middle both. Borders shrink when the rect is smaller.
    bool DrawSliced(std::string_view sprite, Rect screen, const Border& border, float pixelsPerUnit, Color tint);
    // A pie of `amount` (0..1) of a full turn, starting at startDeg (0 right, 90 up)
    // and turning clockwise or not, cut from the sprite (empty name: plain colour).
    // Angles are taken in the rect's unit square, so 0.25 is always a quarter.
    void DrawRadial(std::string_view sprite, Rect screen, float amount, float startDeg, bool clockwise, Color tint);

    // Clipping by masks; nested clips intersect.
    void PushClip(Rect screen);
    void PopClip();
    bool HasClip() const { return !_clips.empty(); }
    Rect CurrentClip() const;
    // False when the rect lies wholly outside the screen or the clip.
    bool Visible(Rect screen) const;

    SDL_FRect ToSdl(Rect r) const { return {r.x, float(_height) - r.y - r.h, r.w, r.h}; }
    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, float(_height) - p.y}; }

    // Text drawing for Text widgets: the UI system's, else one made for this painter.
    TextRenderer& Text();
    void SetText(TextRenderer* text) { _text = text; }

    // A sprite's own size (the SVG's width and height; a PNG's pixels); {0, 0} when unknown.
    Vec2 SpriteSize(std::string_view sprite);

private:
    void ApplyClip();
    // snap: a copy within a pixel of the texels' size may become pixel for pixel.
    void Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, uint8_t alpha, bool snap);
    // The copy itself, unblended when the texels are known to be opaque.
    void Blit(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool opaque);

    Renderer& _renderer;
    int _width = 0, _height = 0;
    UiFrame _frame{};
    float _alpha = 1.0f;
    std::vector<Rect> _clips;
    GeometryBatch _batch;
    TextRenderer* _text = nullptr;
    std::unique_ptr<TextRenderer> _ownText;
};

// Rect helpers.
Rect Intersect(const Rect& a, const Rect& b);
// Colour times a factor on alpha only.
Color Fade(Color c, float alpha);
// Per-channel product (a tint applied to a colour).
Color Multiply(Color a, Color b);

}  // namespace engine::ui
