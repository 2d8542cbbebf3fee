#pragma once
// Sprite textures by name. Sprites are SVG files under assets/sprites/<name>.svg,
// rasterized at the size they are drawn at, rounded up to a size bucket so a
// zooming camera does not re-rasterize every frame; each (name, bucket) is made
// once and kept until Clear(). A <name>.png is used when there is no SVG (PNG has
// one fixed resolution, so it has a single entry). A sprite that is missing or
// does not rasterize is logged once and reported as nullptr from then on; the
// caller draws a placeholder.
#include "engine/core/Math.h"

#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sprite to preload and the world size it will be drawn at.
struct SpriteRequest {
    std::string name;
    Vec2 worldSize{1, 1};
    SpriteRequest(std::string n, Vec2 size = {1, 1}) : name(std::move(n)), worldSize(size) {}
    SpriteRequest(const char* n, Vec2 size = {1, 1}) : name(n), worldSize(size) {}
};

struct SpriteCacheStats {
    int textures = 0;        // textures currently held
    size_t bytes = 0;        // their pixel memory (4 bytes a pixel)
    int rasterizations = 0;  // SVG rasterizations and PNG loads since creation
    int failures = 0;        // names that could not be loaded
};

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Longest drawn side in pixels -> the side the SVG is rasterized at: powers
    // of two up to 64, then multiples of 64, at most kMaxBucket.
    static int BucketFor(float pixels);
    static constexpr int kMaxBucket = 2048;

    // The texture for a sprite drawn at about widthPx x heightPx pixels, or nullptr.
    SDL_Texture* Get(std::string_view name, float widthPx, float heightPx);
    // Rasterizes ahead of time what Get will ask for at this pixels-per-unit
    // (Camera::PixelsPerUnit). Plain names stand for 1x1-unit sprites:
    // Preload({"anvil", {"torso", {1.2f, 2}}}, camera.PixelsPerUnit()).
    void Preload(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit);
    // Frees every texture and forgets failures (an asset may have been fixed).
    void Clear();

    SpriteCacheStats Stats() const;
    // True once the name has been found missing or broken (already logged).
    bool HasFailed(std::string_view name) const;

private:
    struct Entry {
        std::map<int, SDL_Texture*> byBucket;  // bucket 0 holds a PNG
        std::string svg;                       // file text, kept for other buckets
        bool png = false;
        bool failed = false;
        bool loaded = false;  // file looked up and read
    };
    Entry& Lookup(std::string_view name);
    SDL_Texture* Upload(SDL_Surface* surface, std::string_view what);

    SDL_Renderer* _renderer;
    std::map<std::string, Entry, std::less<>> _entries;
    int _rasterizations = 0;
};

}  // namespace engine
