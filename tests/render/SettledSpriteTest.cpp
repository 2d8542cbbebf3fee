// Sprites drawn at one size frame after frame get a texture of exactly that size.
#include "SpriteLoadFixture.h"

#include <utility>

namespace rendertest {
namespace {

using engine::SpriteCache;

TEST_F(SpriteLoadFixture, ASizeThatHoldsGetsItsOwnTexture) {
    WriteSprite("wide", SolidSvg("#446688", 40, 20));
    for (int workers : {0, 2}) {
        SCOPED_TRACE(workers);
        auto& cache = renderer->Sprites();
        cache.Clear();
        cache.SetWorkerCount(workers);
        for (int i = 1; i < SpriteCache::kSettleFrames; ++i)
            ASSERT_EQ(SizeOf(cache.GetSettled("wide", 400, 200)).first, SpriteCache::BucketFor(400)) << "call " << i;
        cache.GetSettled("wide", 400, 200);  // the size has held: made now, or on a worker
        cache.FinishPreloads();
        EXPECT_EQ(SizeOf(cache.GetSettled("wide", 400, 200)), std::make_pair(400, 200));
        EXPECT_EQ(SizeOf(cache.Get("wide", 400, 200)).first, SpriteCache::BucketFor(400)) << "Get keeps its bucket";
        EXPECT_EQ(cache.Stats().textures, 2);

        // Another size that holds takes over; the old one is freed.
        for (int i = 0; i < SpriteCache::kSettleFrames + 1; ++i) cache.GetSettled("wide", 420, 210);
        cache.FinishPreloads();
        EXPECT_EQ(SizeOf(cache.GetSettled("wide", 420, 210)), std::make_pair(420, 210));
        EXPECT_EQ(cache.Stats().textures, 2) << "the bucket and the settled 420, not the 400";
    }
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

}  // namespace
}  // namespace rendertest
