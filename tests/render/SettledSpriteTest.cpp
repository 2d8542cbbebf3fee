// Sprites drawn at one size frame after frame get a texture of exactly that size.
#include "SpriteLoadFixture.h"

#include <string>
#include <utility>

namespace rendertest {
namespace {

using engine::SpriteCache;

// A UI sprite keeps its picture's shape (GetSettled, counting calls); a world sprite
// gets its drawn width and height, here another shape than the picture's 2:1
// (GetExact, counting frames).
TEST_F(SpriteLoadFixture, ASizeThatHoldsGetsItsOwnTexture) {
    WriteSprite("wide", SolidSvg("#446688", 40, 20));
    struct Case {
        const char* what;
        SDL_Texture* (SpriteCache::*get)(std::string_view, float, float);
        float w, h;
        std::pair<int, int> exact;
    };
    const Case cases[] = {{"GetSettled", &SpriteCache::GetSettled, 400, 200, {400, 200}},
                          {"GetExact", &SpriteCache::GetExact, 130.4f, 40.6f, {130, 41}}};
    for (const Case& c : cases)
        for (int workers : {0, 2}) {
            SCOPED_TRACE(std::string(c.what) + " with " + std::to_string(workers) + " workers");
            auto& cache = renderer->Sprites();
            cache.Clear();
            cache.SetWorkerCount(workers);
            for (int i = 1; i < SpriteCache::kSettleFrames; ++i) {
                ASSERT_EQ(SizeOf((cache.*c.get)("wide", c.w, c.h)).first, SpriteCache::BucketFor(c.w)) << "frame " << i;
                cache.EndFrame();
            }
            (cache.*c.get)("wide", c.w, c.h);  // the size has held: made now, or on a worker
            cache.FinishPreloads();
            EXPECT_EQ(SizeOf((cache.*c.get)("wide", c.w, c.h)), c.exact);
            EXPECT_EQ(SizeOf(cache.Get("wide", c.w, c.h)).first, SpriteCache::BucketFor(c.w)) << "Get keeps its bucket";
            EXPECT_EQ(cache.Stats().textures, 2);
        }
}

TEST_F(SpriteLoadFixture, AnotherSettledSizeTakesOverFromTheOld) {
    WriteSprite("wide", SolidSvg("#446688", 40, 20));
    auto& cache = renderer->Sprites();
    cache.SetWorkerCount(0);
    for (float w : {400.0f, 420.0f})
        for (int i = 0; i < SpriteCache::kSettleFrames + 1; ++i) cache.GetSettled("wide", w, w / 2);
    EXPECT_EQ(SizeOf(cache.GetSettled("wide", 420, 210)), std::make_pair(420, 210));
    EXPECT_EQ(cache.Stats().textures, 2) << "the bucket and the settled 420, not the 400";
}

TEST_F(SpriteLoadFixture, ChangingOrSmallSizesKeepTheirBuckets) {
    WriteSprite("wide", SolidSvg("#446688", 40, 20));
    auto& cache = renderer->Sprites();
    cache.SetWorkerCount(0);
    for (int i = 0; i < 3 * SpriteCache::kSettleFrames; ++i) {
        const float w = i % 2 ? 400.0f : 404.0f;  // an animation: never the same twice in a row
        EXPECT_EQ(SizeOf(cache.GetSettled("wide", w, w / 2)).first, SpriteCache::BucketFor(w));
        EXPECT_EQ(SizeOf(cache.GetSettled("wide", 100, 50)).first, SpriteCache::BucketFor(100));
    }
    EXPECT_EQ(cache.Stats().textures, 2);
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

}  // namespace
}  // namespace rendertest
