// World sprites drawn at one size frame after frame get a texture of exactly that
// size, and are copied onto whole pixels as they are.
#include "SpriteLoadFixture.h"

#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace rendertest {
namespace {

using engine::SpriteCache;

TEST_F(SpriteLoadFixture, AWorldSizeThatHoldsGetsItsOwnTexture) {
    WriteSprite("wide", SolidSvg("#446688", 40, 20));
    for (int workers : {0, 2}) {
        SCOPED_TRACE(workers);
        auto& cache = renderer->Sprites();
        cache.Clear();
        cache.SetWorkerCount(workers);
        // Drawn 130.4 x 40.6: another shape than the picture's 2:1, several times a frame.
        for (int frame = 1; frame < SpriteCache::kSettleFrames; ++frame) {
            for (int copy = 0; copy < 3; ++copy)
                ASSERT_EQ(SizeOf(cache.GetExact("wide", 130.4f, 40.6f)).first, SpriteCache::BucketFor(130.4f)) << frame;
            cache.EndFrame();
        }
        cache.GetExact("wide", 130.4f, 40.6f);  // the size has held: made now, or on a worker
        cache.FinishPreloads();
        EXPECT_EQ(SizeOf(cache.GetExact("wide", 130.4f, 40.6f)), std::make_pair(130, 41));
        EXPECT_EQ(SizeOf(cache.Get("wide", 130.4f, 40.6f)).first, SpriteCache::BucketFor(130.4f)) << "Get keeps its bucket";
        EXPECT_EQ(cache.Stats().textures, 2);
    }
}

TEST_F(SpriteLoadFixture, ChangingWorldSizesKeepTheirBucketsAndUnusedOnesAreFreed) {
    WriteSprite("wide", SolidSvg("#446688", 40, 20));
    auto& cache = renderer->Sprites();
    cache.SetWorkerCount(0);
    // A zoom: a new size every frame, beside one that holds.
    for (int frame = 0; frame < 3 * SpriteCache::kSettleFrames; ++frame) {
        const float w = 100.0f + float(frame);
        EXPECT_EQ(SizeOf(cache.GetExact("wide", w, w / 2)).first, SpriteCache::BucketFor(w)) << frame;
        cache.GetExact("wide", 60, 30);
        cache.EndFrame();
    }
    EXPECT_EQ(SizeOf(cache.GetExact("wide", 60, 30)), std::make_pair(60, 30));
    const int held = cache.Stats().textures;
    // The camera settles at another size: the new one is made, and the 60 x 30 is freed
    // by the first sweep (every kForgetFrames frames) that finds it that long unused.
    for (int frame = 0; frame < 2 * SpriteCache::kForgetFrames; ++frame) {
        cache.GetExact("wide", 200, 100);
        cache.EndFrame();
    }
    EXPECT_EQ(SizeOf(cache.GetExact("wide", 200, 100)), std::make_pair(200, 100));
    EXPECT_EQ(cache.Stats().textures, held + 1) << "+ the 256 bucket and the 200 x 100, - the 60 x 30";
}

TEST_F(SpriteLoadFixture, SettlingAtOnceMakesTheExactSizeTheFirstTime) {
    WriteSprite("wide", SolidSvg("#446688", 40, 20));
    auto& cache = renderer->Sprites();
    cache.SetSettleAtOnce(true);
    EXPECT_EQ(SizeOf(cache.GetExact("wide", 77, 31)), std::make_pair(77, 31));
    EXPECT_EQ(SizeOf(cache.GetSettled("wide", 300, 150)), std::make_pair(300, 150));
    EXPECT_EQ(cache.PendingPreloads(), 0);
}

class ExactDrawing : public RenderFixture {};

// Before and after its size has settled a sprite covers the same pixels with the
// same colours: opaque ones (copied unblended), tinted, see-through and faded ones,
// and ones reaching past the screen's edge.
TEST_F(ExactDrawing, ASettledSpriteLooksAsItsBucketDid) {
    WriteSprite("solid", SolidSvg("#ff0000", 20, 10));
    WriteSprite("clear", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
                         "<rect width=\"20\" height=\"10\" fill=\"#0000ff\" fill-opacity=\"0.5\"/></svg>");
    struct Case {
        const char* what;
        const char* sprite;
        Vec2 at;
        Color tint;
        float alpha;
        Color inside;
    };
    const Case cases[] = {{"opaque", "solid", {0, 0}, Color::White(), 1.0f, {255, 0, 0, 255}},
                          {"tinted", "solid", {0, 0}, {128, 255, 255, 255}, 1.0f, {128, 0, 0, 255}},
                          {"see-through", "clear", {0, 0}, Color::White(), 1.0f, {0, 0, 128, 255}},
                          {"faded", "solid", {0, 0}, Color::White(), 0.5f, {128, 0, 0, 255}},
                          {"past the left edge", "solid", {-9.5f, 0}, Color::White(), 1.0f, {255, 0, 0, 255}}};
    renderer->Sprites().SetWorkerCount(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        renderer->Sprites().Clear();
        engine::GameObject* obj = scene.CreateObject("sprite");
        obj->GetTransform().localPosition = c.at;
        auto* s = obj->AddComponent<engine::SpriteRenderer>(c.sprite, Vec2{4.03f, 2.02f});  // 40.3 x 20.2 px
        s->tint = c.tint;
        s->alpha = c.alpha;
        Frame();
        const std::vector<uint32_t> bucket = pixels;
        for (int i = 0; i < SpriteCache::kSettleFrames; ++i) {
            Frame();
            renderer->Present();
        }
        Frame();
        ASSERT_EQ(renderer->Sprites().Stats().textures, 2) << "the bucket and the exact size";
        const int cx = 100 + int(c.at.x * 10), cy = 50;
        if (cx >= 0) ExpectPixel(cx, cy, c.inside, 3);
        ExpectPixel(std::max(1, cx - 18), cy, c.inside, 3);
        int differ = 0;
        for (size_t i = 0; i < pixels.size(); ++i) differ += pixels[i] != bucket[i];
        EXPECT_LE(differ, 2 * (40 + 20)) << "at most the rim moves by a pixel";
        ExpectPixel(cx + 25, cy, kBlack);  // nothing past its right side
    }
}

}  // namespace
}  // namespace rendertest
