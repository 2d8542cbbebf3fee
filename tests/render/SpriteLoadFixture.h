#pragma once
// Sprite loading fixture: a 512x512 software target (big enough to read back any
// texture it makes), a throwaway assets folder with detailed sprites (gradients,
// strokes, curves, transforms, opacity) and a disk cache folder beside it.
#include "RenderFixture.h"

#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteDiskCache.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rendertest {

// The index varies colours, size, circle radius and rotation, so that mixed-up results show as
// different pixels. For i = 3 the first stop is rgb(159,90,96), the picture 99x100, the radius 12
// and the rotation 45 degrees. The same index gives the same text each time.
inline std::string DetailedSvg(int i) {
    std::string hue = std::to_string((i * 53) % 256);
    std::string inv = std::to_string(255 - (i * 53) % 256);
    std::string w = std::to_string(60 + 13 * (i % 5)), h = std::to_string(100 + 7 * (i % 3));
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\"><defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"rgb(" + hue + ",90," + inv + ")\"/>"
           "<stop offset=\"1\" stop-color=\"#203040\"/></linearGradient>"
           "<radialGradient id=\"r\" cx=\"0.5\" cy=\"0.4\" r=\"0.6\"><stop offset=\"0\" stop-color=\"#fff0c0\"/>"
           "<stop offset=\"1\" stop-color=\"#a05020\" stop-opacity=\"0.3\"/></radialGradient></defs>"
           "<path d=\"M30 4 C58 6 " + w + " 40 52 70 L44 " + h + " Q30 96 14 90 L6 60 C0 30 10 4 30 4 Z\" "
           "fill=\"url(#g)\" stroke=\"#101010\" stroke-width=\"3\" stroke-linejoin=\"round\"/>"
           "<circle cx=\"30\" cy=\"32\" r=\"" + std::to_string(9 + i % 7) + "\" fill=\"url(#r)\"/>"
           "<g transform=\"rotate(" + std::to_string(15 * i) + " 30 70)\" opacity=\"0.7\">"
           "<rect x=\"14\" y=\"64\" width=\"32\" height=\"9\" rx=\"3\" fill=\"#c8c8d0\" stroke=\"#303030\"/></g></svg>";
}

// A texture's width and height.
inline std::pair<int, int> SizeOf(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {w, h};
}

class SpriteLoadFixture : public RenderFixture {
protected:
    void SetUp() override {
        // The base must run first: it prepares root, and the renderer assigned on the next line
        // replaces whatever the base set up.
        RenderFixture::SetUp();
        renderer = engine::Renderer::CreateOffscreen(512, 512);
        // A fatal failure in SetUp makes the test framework skip the test body, so tests can use
        // renderer without a check.
        ASSERT_NE(renderer, nullptr);
        // This is just a path; the folder is not created here.
        cacheDir = (root / "cache" / "sprites").string();
    }

    // The texture's pixels exactly (ARGB), copied unblended into the target.
    std::vector<uint32_t> TexturePixels(SDL_Texture* t) {
        int w = 0, h = 0;
        EXPECT_EQ(SDL_QueryTexture(t, nullptr, nullptr, &w, &h), 0);
        // Anything larger than the target would be cut off on reading back, so it fails here. The
        // empty result differs from a real one, which always holds at least the size entry.
        if (w > 512 || h > 512 || w <= 0 || h <= 0) {
            ADD_FAILURE() << "texture " << w << "x" << h << " does not fit the read-back target";
            return {};
        }
        SDL_Renderer* r = renderer->Native();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderClear(r);
        SDL_BlendMode mode;
        SDL_GetTextureBlendMode(t, &mode);
        // With blending on, translucent pixels would mix with the cleared target and lose their
        // exact values. The old mode is put back after the copy because the cache goes on using
        // this texture.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        // The target rectangle has the texture's own size, so no scaling alters the pixels.
        SDL_Rect rect{0, 0, w, h};
        SDL_RenderCopy(r, t, nullptr, &rect);
        SDL_SetTextureBlendMode(t, mode);
        std::vector<uint32_t> px(size_t(w) * size_t(h));
        EXPECT_EQ(SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0) << SDL_GetError();
        // Width goes in the upper 16 bits and height in the lower: 64x32 becomes 0x00400020.
        // Without it, one-coloured 64x32 and 32x64 textures would compare equal.
        px.push_back(uint32_t(w) << 16 | uint32_t(h));  // the size takes part in comparisons
        return px;
    }
    // Pixels of a sprite as the cache hands it out at this size.
    std::vector<uint32_t> SpritePixels(engine::SpriteCache& cache, const std::string& name, float px) {
        // Get loads the sprite if it is not ready, so this call can raise the cache's counters.
        // Tests that check counts must mind the order.
        SDL_Texture* t = cache.Get(name, px, px);
        if (!t) {
            ADD_FAILURE() << "no texture for " << name;
            return {};
        }
        return TexturePixels(t);
    }
    static int Opaque(const std::vector<uint32_t>& px) {
        int n = 0;
        // The loop stops before the last entry, which is the size and not a pixel. Writing i + 1 <
        // size also keeps an empty vector from wrapping around.
        for (size_t i = 0; i + 1 < px.size(); ++i) n += (px[i] >> 24) == 255;
        return n;
    }
    // (name, drawn pixels) of the detailed sprites, written to the assets folder.
    std::vector<std::pair<std::string, float>> WriteDetailedSprites(int count) {
        // The sizes fall into buckets 32, 128, 256 and 384, all small enough to read back. They
        // repeat every four sprites.
        const float sizes[] = {24, 90, 200, 330};
        std::vector<std::pair<std::string, float>> out;
        for (int i = 0; i < count; ++i) {
            // Odd sprites go into a subfolder, as in part0, parts/part1, part2, so nested names
            // are covered as well.
            std::string name = (i % 2 ? "parts/part" : "part") + std::to_string(i);
            std::filesystem::create_directories(root / "sprites" / "parts");
            WriteSprite(name, DetailedSvg(i));
            out.emplace_back(name, sizes[i % 4]);
        }
        return out;
    }
    static std::vector<engine::SpriteRequest> Requests(const std::vector<std::pair<std::string, float>>& sprites) {
        std::vector<engine::SpriteRequest> req;
        // The world size equals the drawn pixels, so a preload at scale 1 picks the same bucket
        // that SpritePixels later asks for.
        for (const auto& [name, px] : sprites) req.emplace_back(name, Vec2{px, px});
        return req;  // at 1 pixel a unit
    }

    std::string cacheDir;
};

}  // namespace rendertest
