/*
 * Draws sprites through the scene and camera, or straight through the renderer, and compares
 * single screen pixels with the colours that the geometry predicts. A typical test writes an SVG
 * into the sprite folder, adds an object carrying a SpriteRenderer, calls Frame() and probes the
 * result. The scene, camera, renderer and its sprite cache come from the fixture, so tests with
 * several cases clear the scene or set again what the case before changed. Expected pixels rest on
 * the starting view: 10 px per unit, the world origin at pixel (100, 50), and y growing downwards
 * on screen.
 */
#include "RenderFixture.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL_image.h>

#include <cmath>

namespace rendertest {
namespace {

using engine::GameObject;
using engine::SpriteCache;
using engine::SpriteRenderer;

class SpriteDrawing : public RenderFixture {
protected:
    // The name serves twice, as the object's name and as the sprite to draw. Tests that call
    // scene.Clear() between cases fetch a new pointer from here afterwards instead of keeping the
    // old one.
    SpriteRenderer* AddSprite(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* obj = scene.CreateObject(name, parent);
        obj->GetTransform().localPosition = pos;
        return obj->AddComponent<SpriteRenderer>(name, size);
    }
};

TEST(SpriteBuckets, RoundUpToPowersOfTwoThenMultiplesOf64) {
    struct Case {
        float pixels;
        int bucket;
    };
    // Up to 64 the size rounds up to a power of two, with 8 as the floor; above that it rounds up
    // to a multiple of 64, with 2048 as the ceiling. So 33 gives 64, 129 gives 192 and not 256,
    // and 5000 stops at 2048. Zero, negative and NaN sizes land on the floor.
    const Case cases[] = {{-3, 8}, {0, 8},     {1, 8},      {8, 8},       {8.01f, 16},  {33, 64},
                          {64, 64}, {64.5f, 128}, {129, 192}, {1919, 1920}, {5000, 2048}, {NAN, 8}};
    for (const auto& c : cases) EXPECT_EQ(SpriteCache::BucketFor(c.pixels), c.bucket) << c.pixels;
}

// Pixel spans are [first, last) in screen pixels; probes stay 2 px from the edges
// because the rasterizer anti-aliases them.
TEST_F(SpriteDrawing, PositionSizeAndPivotPlaceTheSprite) {
    WriteSprite("red", SolidSvg("#ff0000"));
    struct Case {
        Vec2 pos, size, pivot;
        float rotation;
        // With 10 px per unit, a 2x2 sprite centred on (3, 1) has its centre at pixel (130, 40)
        // and spans 120..140 by 30..50. In the 90 degree case the 4x2 sprite turns about its
        // bottom-left corner, so it ends up 2 units left of the origin and 4 units above it:
        // 80..100 by 10..50.
        int x0, y0, x1, y1;  // expected screen rectangle
        bool flipX = false;
    };
    const Case cases[] = {
        {{3, 1}, {2, 2}, {0.5f, 0.5f}, 0, 120, 30, 140, 50},
        {{0, 0}, {2, 2}, {0, 0}, 0, 100, 30, 120, 50},       // bottom-left at the object
        {{0, 0}, {2, 2}, {1, 1}, 0, 80, 50, 100, 70},        // top-right at the object
        {{-5, 0}, {4, 1}, {0.5f, 0.5f}, 0, 30, 45, 70, 55},  // non-square
        {{0, 0}, {4, 2}, {0, 0}, 90, 80, 10, 100, 50},       // rotates about the pivot
        {{0, 0}, {2, 2}, {0, 0}, 0, 80, 30, 100, 50, true},  // flips about the pivot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("pos " + std::to_string(c.pos.x) + "," + std::to_string(c.pos.y) + " pivot " +
                     std::to_string(c.pivot.x) + "," + std::to_string(c.pivot.y));
        scene.Clear();
        SpriteRenderer* s = AddSprite("red", c.pos, c.size);
        s->pivot = c.pivot;
        s->Owner().GetTransform().localRotation = c.rotation;
        s->flipX = c.flipX;
        Frame();
        // The inside probes alone would also pass for a sprite drawn too large, so four more look
        // just beyond the sides. Since x1 is the first column outside, x1 - 3 and x1 + 2 are
        // equally far from the edge.
        ExpectPixel((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2, kRed);
        ExpectPixel(c.x0 + 2, c.y0 + 2, kRed);
        ExpectPixel(c.x1 - 3, c.y1 - 3, kRed);
        ExpectPixel(c.x0 - 3, (c.y0 + c.y1) / 2, kBlack);
        ExpectPixel(c.x1 + 2, (c.y0 + c.y1) / 2, kBlack);
        ExpectPixel((c.x0 + c.x1) / 2, c.y0 - 3, kBlack);
        ExpectPixel((c.x0 + c.x1) / 2, c.y1 + 2, kBlack);
    }
}

TEST_F(SpriteDrawing, TintAndAlphaChangeThePixels) {
    WriteSprite("white", SolidSvg("#ffffff"));
    struct Case {
        Color tint;
        float alpha;
        Color expected;  // over black
    };
    // Tint alpha and the alpha field multiply before blending over black: 128/255 times 0.5 is
    // about a quarter, which leaves 64 of a full green 255.
    const Case cases[] = {
        {Color::White(), 1, {255, 255, 255, 255}},
        {{255, 0, 0, 255}, 1, {255, 0, 0, 255}},
        {{255, 128, 0, 255}, 1, {255, 128, 0, 255}},
        {Color::White(), 0.5f, {128, 128, 128, 255}},
        {{0, 255, 0, 128}, 1, {0, 128, 0, 255}},
        {{0, 255, 0, 128}, 0.5f, {0, 64, 0, 255}},  // both multiply
        {Color::White(), 0, kBlack},
    };
    // One sprite serves all cases, so each case sets both tint and alpha. At 4x4 units it covers
    // 80..120 by 30..70, which puts the probe at y = 75 five pixels below it.
    SpriteRenderer* s = AddSprite("white", {0, 0}, {4, 4});
    for (const auto& c : cases) {
        s->tint = c.tint;
        s->alpha = c.alpha;
        Frame();
        SCOPED_TRACE("tint " + Str(c.tint) + " a=" + std::to_string(c.tint.a) + " alpha " + std::to_string(c.alpha));
        ExpectPixel(100, 50, c.expected, 6);
        ExpectPixel(100, 75, kBlack, 0);  // outside stays untouched
    }
}

// A bar's fill: the left part of the sprite at its full-bar scale, never stretched.
TEST_F(SpriteDrawing, AFillDrawsTheLeftPartOfTheSpriteAtItsFullWidth) {
    WriteSprite("halves", HalvesSvg());
    struct Case {
        float fill;
        // The full bar is 80 px wide with the colours meeting at x = 80. A fill of 0.75 keeps 60
        // px, so red still ends at 80 and blue is cut at 100. Had the picture been squeezed into
        // the 60 px, red would end at 70.
        int redUntil, blueUntil;  // screen x where each colour ends (the rect starts at 40)
    };
    const Case cases[] = {{1.0f, 80, 120}, {0.5f, 80, 80}, {0.25f, 60, 60}, {0.75f, 80, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE("fill " + std::to_string(c.fill));
        // This path bypasses the scene and Frame(), so the test clears the target itself and must
        // read the pixels back before probing them.
        renderer->Clear(kBlack);
        ASSERT_TRUE(renderer->DrawSpriteFill("halves", engine::Rect{40, 20, 80, 40}, c.fill, Color::White()));
        ReadBack();
        ExpectPixel(42, 40, kRed);
        ExpectPixel(c.redUntil - 3, 40, kRed);
        // Fills up to one half show no blue; both ends are then equal and there is nothing to
        // probe.
        if (c.blueUntil > c.redUntil) ExpectPixel(c.blueUntil - 3, 40, kBlue);
        ExpectPixel(c.blueUntil + 2, 40, kBlack, 0);
    }
}

TEST_F(SpriteDrawing, AFillOfAMissingSpriteDrawsNothing) {
    renderer->Clear(kBlack);
    // Unlike a SpriteRenderer, which shows a placeholder for a missing sprite, a fill reports
    // failure through its result and leaves the pixels alone.
    EXPECT_FALSE(renderer->DrawSpriteFill("nowhere", engine::Rect{40, 20, 80, 40}, 1.0f, Color::White()));
    ReadBack();
    ExpectPixel(80, 40, kBlack, 0);
}

TEST_F(SpriteDrawing, RotationAndFlipsPutTheHalvesWhereTheyBelong) {
    WriteSprite("halves", HalvesSvg());
    // A 4x2 sprite at the origin: red half left of centre, blue half right.
    struct Case {
        const char* what;
        float rotation, parentRotation;
        Vec2 scale;
        bool flipX;
        // The centres of the halves lie 10 px either side of (100, 50). The empty probe is picked
        // to catch a missing turn: (88, 50) lies inside the upright sprite but outside one turned
        // by 90 degrees, and (100, 35) the other way round.
        Vec2 redAt, blueAt, emptyAt;  // screen pixels
    };
    // A flip acts in the sprite's own space, before rotation: flipped and then turned 90 degrees
    // counterclockwise, red is at the top. Flipping the turned picture on screen would leave red
    // at the bottom. A negative x scale mirrors as well, so together with flipX it cancels out.
    const Case cases[] = {
        {"upright", 0, 0, {1, 1}, false, {90, 50}, {110, 50}, {100, 35}},
        {"90 ccw", 90, 0, {1, 1}, false, {100, 60}, {100, 40}, {88, 50}},
        {"90 cw", -90, 0, {1, 1}, false, {100, 40}, {100, 60}, {88, 50}},
        {"parent 90 ccw", 0, 90, {1, 1}, false, {100, 60}, {100, 40}, {88, 50}},
        {"180", 180, 0, {1, 1}, false, {110, 50}, {90, 50}, {100, 35}},
        {"flipX", 0, 0, {1, 1}, true, {110, 50}, {90, 50}, {100, 35}},
        {"negative x scale", 0, 0, {-1, 1}, false, {110, 50}, {90, 50}, {100, 35}},
        {"flip twice", 0, 0, {-1, 1}, true, {90, 50}, {110, 50}, {100, 35}},
        {"flipX then 90 ccw", 90, 0, {1, 1}, true, {100, 40}, {100, 60}, {88, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        GameObject* parent = scene.CreateObject("parent");
        parent->GetTransform().localRotation = c.parentRotation;
        // The child sits at the parent's origin, so the parent's rotation turns it in place
        // without moving it.
        SpriteRenderer* s = AddSprite("halves", {0, 0}, {4, 2}, parent);
        s->Owner().GetTransform().localRotation = c.rotation;
        s->Owner().GetTransform().localScale = c.scale;
        s->flipX = c.flipX;
        Frame();
        ExpectPixel(int(c.redAt.x), int(c.redAt.y), kRed, 20);
        ExpectPixel(int(c.blueAt.x), int(c.blueAt.y), kBlue, 20);
        ExpectPixel(int(c.emptyAt.x), int(c.emptyAt.y), kBlack, 0);
    }
}

TEST_F(SpriteDrawing, ParentScaleGrowsTheSprite) {
    WriteSprite("red", SolidSvg("#ff0000"));
    GameObject* parent = scene.CreateObject("parent");
    parent->GetTransform().localScale = {2, 2};
    AddSprite("red", {1, 0}, {1, 1}, parent);  // world centre (2, 0), 2x2 units
    Frame();
    // The sprite should span 110..130 by 40..60. If the parent scaled only the position, it would
    // be 10 px wide and miss the probe at 112.
    ExpectPixel(120, 50, kRed);
    ExpectPixel(112, 42, kRed);
    ExpectPixel(127, 57, kRed);
    ExpectPixel(107, 50, kBlack);
    ExpectPixel(133, 50, kBlack);
}

TEST_F(SpriteDrawing, CacheRasterizesOncePerNameAndBucket) {
    WriteSprite("red", SolidSvg("#ff0000"));
    WriteSprite("blue", SolidSvg("#0000ff"));
    AddSprite("red", {0, 0}, {2, 2});  // 20 px -> bucket 32
    for (int i = 0; i < 3; ++i) Frame();
    auto st = renderer->Sprites().Stats();
    EXPECT_EQ(st.rasterizations, 1);
    EXPECT_EQ(st.textures, 1);
    // Memory is counted for the 32 px bucket at 4 bytes per pixel, not for the 20 px drawn.
    EXPECT_EQ(st.bytes, 32u * 32u * 4u);

    camera.orthographicSize = 4.5f;  // 22 px: same bucket
    Frame();
    EXPECT_EQ(renderer->Sprites().Stats().rasterizations, 1);

    camera.orthographicSize = 2;  // 50 px: the 64 bucket
    Frame();
    ExpectPixel(100, 50, kRed);
    camera.orthographicSize = 5;  // back: already there
    Frame();
    st = renderer->Sprites().Stats();
    EXPECT_EQ(st.rasterizations, 2);
    EXPECT_EQ(st.textures, 2);
    EXPECT_EQ(st.bytes, (32u * 32u + 64u * 64u) * 4u);

    // Preloading makes drawing find the texture ready.
    renderer->Sprites().Preload({{"blue", {2, 2}}}, camera.PixelsPerUnit());
    // The preload is given the same size and pixels per unit as the later draw, so both arrive at
    // bucket 32. With another scale the draw could need a texture of its own.
    EXPECT_EQ(renderer->Sprites().Stats().rasterizations, 3);
    AddSprite("blue", {5, 0}, {2, 2});
    Frame();
    EXPECT_EQ(renderer->Sprites().Stats().rasterizations, 3);
    ExpectPixel(150, 50, kBlue);

    renderer->Sprites().Clear();
    EXPECT_EQ(renderer->Sprites().Stats().textures, 0);
    EXPECT_EQ(renderer->Sprites().Stats().bytes, 0u);
    Frame();  // redrawn from the files
    ExpectPixel(100, 50, kRed);
    // Clear() empties the textures and bytes but not the running count: the 3 from before, plus
    // red and blue once more.
    EXPECT_EQ(renderer->Sprites().Stats().rasterizations, 5);
}

TEST_F(SpriteDrawing, BrokenSpritesLogOnceAndDrawThePlaceholder) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
        const char* logged;
    };
    const Case cases[] = {
        {"nothere", nullptr, "nothere.svg: missing"},
        {"garbage", "this is not an svg file", "garbage.svg: cannot rasterize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.Clear();
        if (c.content) WriteSprite(c.name, c.content);
        engine::LogCapture log;
        AddSprite(c.name, {0, 0}, {2, 2});
        for (float size : {5.0f, 2.0f, 5.0f}) {  // several frames, two buckets
            camera.orthographicSize = size;
            Frame();
        }
        camera.orthographicSize = 5;
        Frame();
        // A failure is remembered by name and not by bucket, so going from 20 px to 50 px does not
        // try, or log, again.
        EXPECT_EQ(log.Count(c.name), 1);
        EXPECT_TRUE(log.Contains((root / "sprites").string())) << "the log line names the file";
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(renderer->Sprites().HasFailed(c.name));
        ExpectPixel(100, 50, engine::Renderer::kPlaceholder, 0);
        ExpectPixel(92, 42, engine::Renderer::kPlaceholder, 0);
        ExpectPixel(100, 63, kBlack, 0);
    }
}

TEST_F(SpriteDrawing, PngIsUsedWhenThereIsNoSvg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (root / "sprites" / "greenpng.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    AddSprite("greenpng", {0, 0}, {2, 2});
    Frame();
    ExpectPixel(100, 50, kGreen);
    camera.orthographicSize = 2;  // another size: one image, no reload
    Frame();
    // At this zoom the sprite is 50 px wide, which would mean a second bucket for an SVG. A PNG
    // keeps its one texture, and its load counts as one rasterization.
    ExpectPixel(100, 50, kGreen);
    EXPECT_EQ(renderer->Sprites().Stats().rasterizations, 1);
    EXPECT_EQ(renderer->Sprites().Stats().textures, 1);
}

TEST_F(SpriteDrawing, NamesLeavingTheAssetsFolderAreRefused) {
    engine::LogCapture log;
    AddSprite("../outside", {0, 0}, {2, 2});
    Frame();
    // The message tells a refused name apart from a file that is merely missing, which is logged
    // differently.
    EXPECT_EQ(log.Count("not a valid asset name"), 1);
    ExpectPixel(100, 50, engine::Renderer::kPlaceholder, 0);
}

}  // namespace
}  // namespace rendertest
