#pragma once
// Draws the scene through an SDL_Renderer. The app hands in its window renderer;
// headless runs and tests use CreateOffscreen(), a software renderer on a surface.
//
// Frame loop, once per frame, after game logic and physics have moved objects:
//   Renderer::Update(scene, dt);   // trails record positions, particles move
//   renderer.Clear(background);
//   renderer.DrawScene(scene, camera);
//   renderer.Present();
// The renderer does not own or change the camera; call FitCamera(camera) (or
// camera.SetViewport) when the output size changes so input conversions match.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"
#include "engine/render/SliceCache.h"
#include "engine/render/SpriteCache.h"

#include <SDL.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// One sprite placement in world units: the pivot (0..1, from the bottom-left)
// sits at position; rotation is degrees counter-clockwise about the pivot.
struct SpriteDraw {
    std::string_view sprite;
    Vec2 position{};
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();  // alpha included
};

struct FrameStats {
    int drawn = 0;   // drawables drawn by the last DrawScene
    int culled = 0;  // skipped because they were outside the view
};

class Renderer {
public:
    // Does not take ownership of the SDL renderer.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A software renderer on its own w x h surface; nullptr (logged) on failure.
    static std::unique_ptr<Renderer> CreateOffscreen(int widthPx, int heightPx);

    SDL_Renderer* Native() const { return _renderer; }
    SDL_Surface* OffscreenSurface() const { return _surface; }  // nullptr for a window
    int OutputWidth() const;
    int OutputHeight() const;
    // Window pixels per window point (2 on a "retina" screen); 1 without a window.
    float PixelDensity() const;
    void FitCamera(Camera& camera) const { camera.SetViewport(OutputWidth(), OutputHeight()); }

    void Clear(Color color);
    // Draws the visible drawables of active objects, lowest sorting order first
    // (ties keep scene order), skipping those outside the camera's view.
    void DrawScene(const Scene& scene, const Camera& camera);
    void Present();
    const FrameStats& LastFrame() const { return _stats; }

    // Advances every drawable on an active object that asks for ticks by dt seconds
    // (Drawable::Tick, ComponentKind::Ticking).
    // Static: trails and particles can run in headless logic without a renderer.
    static void Update(const Scene& scene, float dt);

    // Drawing helpers for drawables.
    void DrawSprite(const SpriteDraw& sprite, const Camera& camera);
    // The left `fill` (0..1) of a sprite drawn at the width it has when full, over a
    // screen rect (pixels, y down) as wide as the whole sprite: a bar's fill. False,
    // drawing nothing, when the sprite does not exist.
    bool DrawSpriteFill(std::string_view sprite, const Rect& screenRect, float fill, Color tint);
    // A filled quad given by four world corners in order around it.
    void FillQuad(const std::array<Vec2, 4>& worldCorners, Color color, const Camera& camera);
    SpriteCache& Sprites() { return *_sprites; }
    // Nine-slice sprites composed at their drawn size (Present() counts its frames).
    SliceCache& Slices() { return *_slices; }
    // Frames drawn one at a time far apart (a headless run draws only what a
    // screenshot looks at): sprites and sliced panels take their settled form in the
    // first frame they are drawn in, as a screen that held still would show them.
    void SetSettleAtOnce(bool on);

    // World corners of a sprite placement (bottom-left, bottom-right, top-right, top-left
    // before rotation and flips); used for culling and the placeholder.
    static std::array<Vec2, 4> SpriteCorners(const SpriteDraw& sprite);
    static Rect BoundsOf(const Vec2* points, size_t count);

    // Colour of a missing sprite: loud on purpose.
    static constexpr Color kPlaceholder{255, 0, 255, 255};

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
    // An unturned texture at its own size onto whole pixels: only the part on the
    // screen, unblended where that part is opaque.
    void CopyUnscaled(SDL_Texture* texture, const SDL_FRect& dst, uint8_t alpha);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface = nullptr;  // owned, with _renderer, when offscreen
    bool _owns = false;
    std::unique_ptr<SpriteCache> _sprites;
    std::unique_ptr<SliceCache> _slices;
    std::vector<Drawable*> _queue;
    FrameStats _stats;
    GeometryBatch _scratch;
};

}  // namespace engine
