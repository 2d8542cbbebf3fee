// Which copies may skip blending: the opacity of a sprite's texels, and the
// textures the sprite cache makes (the renderer's own format, their opacity known).
#include "SpriteLoadFixture.h"

#include "engine/render/OpacityMap.h"

#include <memory>

namespace rendertest {
namespace {

using engine::OpacityMap;

// Frees a surface when its holder goes out of scope; unique_ptr does not call this for a null
// pointer.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// 40 x 24, opaque everywhere but the texels given, which get that alpha.
Surface Opaque(std::initializer_list<std::tuple<int, int, uint8_t>> see_through = {}) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 40, 24, 32, SDL_PIXELFORMAT_ABGR8888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    // SDL_FillRect stores the colour without blending, so the texel gets exactly the alpha given
    // and is not mixed with the opaque fill under it.
    for (auto [x, y, a] : see_through) {
        SDL_Rect px{x, y, 1, 1};
        SDL_FillRect(s.get(), &px, SDL_MapRGBA(s->format, 10, 20, 30, a));
    }
    return s;
}

// Alpha 254 is the smallest step away from opaque, so a single such texel has to spoil any rect
// that contains it.
TEST(OpacityMap, AnswersForTheTexelsOfARect) {
    // One texel at alpha 254 in the middle, at (21, 13).
    Surface s = Opaque({{21, 13, 254}});
    OpacityMap map = OpacityMap::Of(*s);
    struct Case {
        const char* what;
        SDL_Rect rect;
        bool opaque;
    };
    // The clipped rect keeps columns 0 to 9 of all 24 rows and so misses the texel at column 21. A
    // rect with no texels left, whether outside or empty, answers false.
    const Case cases[] = {
        {"the whole sprite", {0, 0, 40, 24}, false},
        {"the texel itself", {21, 13, 1, 1}, false},
        {"a strip across it", {0, 13, 40, 1}, false},
        {"the left part, far from it", {0, 0, 12, 24}, true},
        {"the bottom rows", {0, 18, 40, 6}, true},
        {"past the edge, clipped to the sprite", {-5, -5, 15, 40}, true},
        {"wholly outside", {50, 0, 10, 10}, false},
        {"empty", {2, 2, 0, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.IsOpaque(c.rect), c.opaque) << c.what;
    EXPECT_FALSE(map.IsOpaque());
    // Without a rect the question is about the whole surface. The temporary surface lives to the
    // end of the statement, long enough for both calls.
    EXPECT_TRUE(OpacityMap::Of(*Opaque()).IsOpaque());
}

TEST(OpacityMap, SurfacesWithoutAlphaAndColourKeys) {
    Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 1, 2, 3));
    EXPECT_TRUE(OpacityMap::Of(*rgb).IsOpaque()) << "no alpha channel: nothing shows through";

    SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(rgb.get(), &corner, SDL_MapRGB(rgb->format, 255, 0, 255));
    SDL_SetColorKey(rgb.get(), SDL_TRUE, SDL_MapRGB(rgb->format, 255, 0, 255));
    // A new map is taken because the key was set after the first one. The format still has no
    // alpha; a texel is now clear when its colour equals the key.
    OpacityMap keyed = OpacityMap::Of(*rgb);
    EXPECT_FALSE(keyed.IsOpaque(SDL_Rect{0, 0, 2, 2})) << "the keyed texel is clear";
    EXPECT_TRUE(keyed.IsOpaque(SDL_Rect{8, 8, 8, 8}));

    EXPECT_FALSE(OpacityMap().IsOpaque(SDL_Rect{0, 0, 1, 1})) << "an unknown texture is never opaque";
}

// The cache makes its textures in the renderer's format (SDL_image's ABGR would
// make every software copy convert pixels) and knows where they are opaque.
TEST_F(SpriteLoadFixture, TexturesComeInTheRenderersFormatWithTheirOpacity) {
    WriteSprite("solid", SolidSvg("#336699", 20, 10));
    WriteSprite("ring", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">"
                        "<circle cx=\"10\" cy=\"10\" r=\"9\" fill=\"#ff0000\"/></svg>");
    auto& sprites = renderer->Sprites();
    // The sprites must be written before they are asked for. The sizes keep the drawings'
    // proportions: 20 x 10 becomes 64 x 32.
    SDL_Texture* solid = sprites.Get("solid", 64, 32);
    SDL_Texture* ring = sprites.Get("ring", 64, 64);
    ASSERT_NE(solid, nullptr);
    ASSERT_NE(ring, nullptr);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer->Native(), &info), 0);
    uint32_t format = 0;
    SDL_QueryTexture(solid, &format, nullptr, nullptr, nullptr);
    // The renderer's first listed format is the one the textures must have.
    EXPECT_EQ(format, info.texture_formats[0]) << SDL_GetPixelFormatName(format);

    EXPECT_TRUE(sprites.OpacityOf(solid).IsOpaque());
    // At 64 px the disc has a radius of 9 * 3.2 = 28.8 about (32, 32). The frame's corners lie
    // about 45 px out, while the corners of the 16 px square below are about 11 px from the
    // centre.
    EXPECT_FALSE(sprites.OpacityOf(ring).IsOpaque()) << "the corners are clear";
    EXPECT_TRUE(sprites.OpacityOf(ring).IsOpaque(SDL_Rect{24, 24, 16, 16})) << "the middle of the disc";
    sprites.Clear();
    // After Clear() the old pointer is answered like an unknown texture: not opaque.
    EXPECT_FALSE(sprites.OpacityOf(solid).IsOpaque()) << "forgotten with the texture";
}

}  // namespace
}  // namespace rendertest
