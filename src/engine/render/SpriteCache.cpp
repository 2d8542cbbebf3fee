#include "engine/render/SpriteCache.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

SpriteCache::SpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SpriteCache::~SpriteCache() { Clear(); }

int SpriteCache::BucketFor(float pixels) {
    if (!(pixels > 8.0f)) return 8;  // also catches NaN
    if (pixels <= 64.0f) {
        int b = 8;
        while (float(b) < pixels) b *= 2;
        return b;
    }
    if (pixels >= float(kMaxBucket)) return kMaxBucket;
    return int(std::ceil(pixels / 64.0f)) * 64;
}

SpriteCache::Entry& SpriteCache::Lookup(std::string_view name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) it = _entries.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    if (e.loaded) return e;
    e.loaded = true;

    std::string svgPath = AssetStore::PathOf("sprites/" + std::string(name), ".svg");
    if (svgPath.empty()) {
        Log::Error("sprite '" + std::string(name) + "': not a valid asset name");
        e.failed = true;
        return e;
    }
    if (std::filesystem::is_regular_file(svgPath)) {
        std::ifstream in(svgPath, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        e.svg = ss.str();
        if (e.svg.empty()) {
            Log::Error("sprite " + svgPath + ": empty or unreadable");
            e.failed = true;
        } else if (e.svg.find("<svg") == std::string::npos) {
            // Caught here: SDL_image leaks its parse result on such files.
            Log::Error("sprite " + svgPath + ": cannot rasterize: no <svg> element");
            e.failed = true;
            e.svg.clear();
        }
        return e;
    }
    std::string pngPath = AssetStore::PathOf("sprites/" + std::string(name), ".png");
    if (std::filesystem::is_regular_file(pngPath)) {
        e.png = true;
        SDL_Surface* s = IMG_Load(pngPath.c_str());
        ++_rasterizations;
        SDL_Texture* t = s ? Upload(s, pngPath) : nullptr;
        if (!s) Log::Error("sprite " + pngPath + ": cannot load: " + IMG_GetError());
        if (s) SDL_FreeSurface(s);
        if (t) e.byBucket[0] = t;
        else e.failed = true;
        return e;
    }
    Log::Error("sprite " + svgPath + ": missing");
    e.failed = true;
    return e;
}

SDL_Texture* SpriteCache::Upload(SDL_Surface* surface, std::string_view what) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!t) {
        Log::Error("sprite " + std::string(what) + ": cannot make a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Buckets are larger than the drawn size; linear filtering keeps edges smooth.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SpriteCache::Get(std::string_view name, float widthPx, float heightPx) {
    Entry& e = Lookup(name);
    if (e.failed) return nullptr;
    if (e.png) return e.byBucket.begin()->second;

    int bucket = BucketFor(std::max(std::abs(widthPx), std::abs(heightPx)));
    auto it = e.byBucket.find(bucket);
    if (it != e.byBucket.end()) return it->second;

    std::string path = AssetStore::PathOf("sprites/" + std::string(name), ".svg");
    SDL_RWops* rw = SDL_RWFromConstMem(e.svg.data(), int(e.svg.size()));
    // A bucket-sided box: the SVG keeps its own aspect and its longer side fills it.
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, bucket, bucket) : nullptr;
    if (rw) SDL_RWclose(rw);
    ++_rasterizations;
    SDL_Texture* t = nullptr;
    if (!s) {
        Log::Error("sprite " + path + ": cannot rasterize: " + IMG_GetError());
    } else {
        t = Upload(s, path);
        SDL_FreeSurface(s);
    }
    if (!t) {
        e.failed = true;
        e.svg.clear();
        return nullptr;
    }
    e.byBucket[bucket] = t;
    return t;
}

void SpriteCache::Preload(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit) {
    for (const auto& s : sprites) Get(s.name, s.worldSize.x * pixelsPerUnit, s.worldSize.y * pixelsPerUnit);
}

void SpriteCache::Clear() {
    for (auto& [name, e] : _entries)
        for (auto& [bucket, t] : e.byBucket) SDL_DestroyTexture(t);
    _entries.clear();
}

SpriteCacheStats SpriteCache::Stats() const {
    SpriteCacheStats st;
    st.rasterizations = _rasterizations;
    for (const auto& [name, e] : _entries) {
        if (e.failed) ++st.failures;
        for (const auto& [bucket, t] : e.byBucket) {
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            ++st.textures;
            st.bytes += size_t(w) * size_t(h) * 4;
        }
    }
    return st;
}

bool SpriteCache::HasFailed(std::string_view name) const {
    auto it = _entries.find(name);
    return it != _entries.end() && it->second.failed;
}

}  // namespace engine
