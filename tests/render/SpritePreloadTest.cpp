/*
 * Sprites loaded ahead of drawing must come out the same as sprites made on demand, without double
 * work or stale results. Requests go to a sprite cache, which makes them at once or on workers;
 * finished background work becomes textures when the renderer's thread collects it through Pump,
 * Get or FinishPreloads. The tests follow that path by way of the cache's counters and by reading
 * texture pixels back. The last one starts from a whole scene and checks how its sprites are split
 * into an urgent and a deferred part.
 */
#include "SpriteLoadFixture.h"

#include "engine/log/Log.h"
#include "engine/render/ScenePreload.h"
#include "engine/render/SpriteRenderer.h"

#include <chrono>
#include <thread>

namespace rendertest {
namespace {

using engine::SpriteCache;
using engine::SpriteRequest;

class SpritePreload : public SpriteLoadFixture {};

TEST_F(SpritePreload, ParallelAndBackgroundPreloadsMakeTheTexturesLazyDrawingMakes) {
    auto sprites = WriteDetailedSprites(12);
    SpriteCache lazy(renderer->Native());
    // With no workers, each picture is made on this thread when it is asked for, which gives the
    // reference the preloaded ones are compared with.
    lazy.SetWorkerCount(0);
    std::vector<std::vector<uint32_t>> expected;
    for (const auto& [name, px] : sprites) {
        // The returned pixels end with a word holding the texture's width and height, so a texture
        // from another bucket cannot pass as equal.
        expected.push_back(SpritePixels(lazy, name, px));
        ASSERT_GT(Opaque(expected.back()), 0) << name << ": an empty picture proves nothing";
    }

    struct Case {
        const char* what;
        int workers;
        bool async;
    };
    const Case cases[] = {{"preload, 4 workers", 4, false},
                          {"preload, 1 worker", 1, false},
                          {"background preload, 3 workers", 3, true},
                          {"preload on this thread alone", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new cache for each case starts its counters at zero and holds no textures from the
        // case before.
        SpriteCache cache(renderer->Native());
        cache.SetWorkerCount(c.workers);
        if (c.async) {
            cache.PreloadAsync(Requests(sprites), 1.0f);
            cache.FinishPreloads();
        } else {
            cache.Preload(Requests(sprites), 1.0f);
        }
        EXPECT_EQ(cache.PendingPreloads(), 0);
        EXPECT_EQ(cache.Stats().textures, int(sprites.size()));
        EXPECT_EQ(cache.Stats().rasterizations, int(sprites.size()));
        for (size_t i = 0; i < sprites.size(); ++i)
            EXPECT_TRUE(SpritePixels(cache, sprites[i].first, sprites[i].second) == expected[i]) << sprites[i].first;
        // Reading the pixels above went through Get, so an unchanged count shows that nothing had
        // to be made again.
        EXPECT_EQ(cache.Stats().rasterizations, int(sprites.size())) << "drawing found everything ready";
    }
}

// Ten requests stand for eight pictures. The first extra repeats a request, and the second asks
// for 89 x 1 where the sprite was already asked for at 90 x 90, which falls into the same bucket.
// Either way of collecting must end with eight textures from eight rasterizations.
TEST_F(SpritePreload, BackgroundPreloadArrivesThroughPumpOrGetAndNothingIsMadeTwice) {
    auto sprites = WriteDetailedSprites(8);
    auto requests = Requests(sprites);
    requests.push_back(requests[0]);                                     // the same twice
    requests.emplace_back(sprites[1].first, Vec2{sprites[1].second - 1, 1});  // same bucket
    for (bool viaGet : {false, true}) {
        SCOPED_TRACE(viaGet ? "Get" : "Pump");
        SpriteCache cache(renderer->Native());
        cache.SetWorkerCount(3);
        cache.PreloadAsync(requests, 1.0f);
        // Jobs stay pending until this thread collects them, so the count is exact even if workers
        // have already finished some.
        EXPECT_EQ(cache.PendingPreloads(), int(sprites.size())) << "one job a name and bucket, none collected yet";
        EXPECT_EQ(cache.Stats().textures, 0);
        if (viaGet) {
            // Get is called straight after the request, possibly before a job is done, and still
            // has to return a texture without rasterizing a second time.
            for (const auto& [name, px] : sprites) EXPECT_NE(cache.Get(name, px, px), nullptr) << name;
        } else {
            // The deadline turns a job that never arrives into a failed check below instead of an
            // endless loop.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (cache.PendingPreloads() > 0 && std::chrono::steady_clock::now() < until) {
                cache.Pump();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        EXPECT_EQ(cache.PendingPreloads(), 0);
        EXPECT_EQ(cache.Stats().textures, int(sprites.size()));
        EXPECT_EQ(cache.Stats().rasterizations, int(sprites.size()));
    }
}

TEST_F(SpritePreload, ClearDuringABackgroundPreloadDropsItsResults) {
    const int n = 16;
    std::vector<SpriteRequest> req;
    for (int i = 0; i < n; ++i) {
        WriteSprite("s" + std::to_string(i), SolidSvg("#ff0000"));
        req.emplace_back("s" + std::to_string(i), Vec2{float(40 + 20 * i), float(40 + 20 * i)});
    }
    SpriteCache cache(renderer->Native());
    cache.SetWorkerCount(4);
    cache.PreloadAsync(req, 1.0f);  // read as red
    // The files change while jobs may still be running, so the colour tells results from before
    // Clear apart from those made after it.
    for (int i = 0; i < n; ++i) WriteSprite("s" + std::to_string(i), SolidSvg("#0000ff"));
    cache.Clear();
    EXPECT_EQ(cache.PendingPreloads(), 0);
    cache.Preload(req, 1.0f);  // collects what the cancelled jobs left, then makes its own
    // This gives a late result of a cancelled job one more chance to slip in before the textures
    // are counted.
    cache.Pump();
    EXPECT_EQ(cache.Stats().textures, n);
    for (int i = 0; i < n; ++i) {
        auto px = SpritePixels(cache, "s" + std::to_string(i), req[size_t(i)].worldSize.x);
        // An empty list means no texture was returned, and indexing into it below would be out of
        // bounds.
        ASSERT_FALSE(px.empty());
        // The picture has a single colour, so one pixel is enough to tell which version of the
        // file it came from. The mask drops the alpha.
        EXPECT_EQ(px[px.size() / 2] & 0xFFFFFFu, 0x0000FFu) << "s" << i << " shows a result from before Clear";
    }
}

TEST_F(SpritePreload, CallsOffTheRendererThreadMakeNoTextures) {
    WriteSprite("red", SolidSvg("#ff0000"));
    SpriteCache cache(renderer->Native());
    engine::LogCapture log;
    // The pointer starts as a non-null marker that is never dereferenced, so finding null
    // afterwards proves that Get returned it.
    SDL_Texture* fromOtherThread = reinterpret_cast<SDL_Texture*>(1);
    // The thread is joined at once, so the captured locals outlive it and the checks below see
    // everything it wrote.
    std::thread([&] {
        fromOtherThread = cache.Get("red", 32, 32);
        cache.Preload({"red"}, 32);
        cache.PreloadAsync({"red"}, 64);
    }).join();
    EXPECT_EQ(fromOtherThread, nullptr);
    EXPECT_EQ(log.Count("off the renderer's thread"), 3);
    EXPECT_EQ(cache.Stats().textures, 0);
    EXPECT_EQ(cache.PendingPreloads(), 0);
    // The refused call must leave no trace: the same name and size still load here instead of
    // counting as failed.
    EXPECT_NE(cache.Get("red", 32, 32), nullptr) << "the renderer's thread still gets it";
}

TEST_F(SpritePreload, BrokenSpritesInAPreloadAreLoggedOnceAndTheRestLoad) {
    auto sprites = WriteDetailedSprites(6);
    WriteSprite("garbage", "<svg this is not an svg");
    WriteSprite("nosvg", "plain text");
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case broken[] = {{"garbage", "garbage.svg: cannot rasterize"},
                           {"nosvg", "nosvg.svg: cannot rasterize: no <svg> element"},
                           {"nothere", "nothere.svg: missing"}};
    auto req = Requests(sprites);
    for (const auto& b : broken) {
        req.emplace_back(b.name, Vec2{30, 30});
        req.emplace_back(b.name, Vec2{300, 300});  // another bucket: still one line
    }
    engine::LogCapture log;
    SpriteCache cache(renderer->Native());
    cache.SetWorkerCount(3);
    cache.Preload(req, 1.0f);
    for (const auto& b : broken) {
        SCOPED_TRACE(b.name);
        // Each broken name was requested in two sizes with three workers running, yet the failure
        // belongs to the name and is reported once.
        EXPECT_EQ(log.Count(b.name), 1);
        EXPECT_TRUE(log.Contains(b.logged));
        EXPECT_TRUE(cache.HasFailed(b.name));
        EXPECT_EQ(cache.Get(b.name, 30, 30), nullptr);
    }
    EXPECT_EQ(cache.Stats().textures, int(sprites.size()));
    EXPECT_EQ(cache.PendingPreloads(), 0);
}

// This builds on the plain fixture because the pixel checks below count on its 200 x 100 output at
// 10 pixels a unit, not on the 512 x 512 target.
class ScenePreload : public RenderFixture {};

TEST_F(ScenePreload, WhatTheFirstFrameShowsComesFirstAndTheRestBehindIt) {
    for (const char* name : {"pooled", "far", "hidden"}) WriteSprite(name, SolidSvg("#00ff00"));
    WriteSprite("red", SolidSvg("#ff0000"));
    WriteSprite("blue", SolidSvg("#0000ff"));
    engine::GameObject* parent = scene.CreateObject("parent");
    parent->GetTransform().localScale = {2, 2};
    parent->CreateChild("red")->AddComponent<engine::SpriteRenderer>("red", Vec2{1, 1});  // 2 units drawn
    scene.CreateObject("blue")->AddComponent<engine::SpriteRenderer>("blue", Vec2{6, 3});
    engine::GameObject* pooled = scene.CreateObject("pool");
    pooled->GetTransform().localPosition = {7, 0};
    pooled->AddComponent<engine::SpriteRenderer>("pooled", Vec2{1, 1});
    pooled->SetActive(false);
    engine::GameObject* far = scene.CreateObject("far");
    far->GetTransform().localPosition = {30, 0};  // the view ends at x = 10
    far->AddComponent<engine::SpriteRenderer>("far", Vec2{1, 1});
    scene.CreateObject("hidden")->AddComponent<engine::SpriteRenderer>("hidden", Vec2{1, 1})->visible = false;

    // The list follows scene order and leaves nothing out: red, blue, pooled, far, hidden.
    auto req = engine::SceneSpriteRequests(scene);
    ASSERT_EQ(req.size(), 5u);
    EXPECT_EQ(req[0].name, "red");
    EXPECT_FLOAT_EQ(req[0].worldSize.x, 2.0f) << "the world scale counts";
    EXPECT_EQ(req[2].name, "pooled") << "inactive objects show up later; they are preloaded too";

    auto names = [](const std::vector<engine::SpriteRequest>& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r.name);
        return out;
    };
    // Only active, visible sprites inside the camera's view go into the first part. The pooled one
    // at x = 7 is in view but inactive, and the hidden one is in view but not visible, so both
    // wait along with the far one. Each part keeps scene order.
    engine::ScenePreloadPlan plan = engine::PlanScenePreload(scene, camera);
    EXPECT_EQ(names(plan.now), (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(names(plan.later), (std::vector<std::string>{"pooled", "far", "hidden"}));

    engine::PreloadSceneSprites(*renderer, scene, camera);
    // Waiting here makes the count below final, since the deferred sprites may still be on their
    // way.
    renderer->Sprites().FinishPreloads();
    EXPECT_EQ(renderer->Sprites().Stats().rasterizations, 5);
    Frame();
    pooled->SetActive(true);
    Frame();
    EXPECT_EQ(renderer->Sprites().Stats().rasterizations, 5) << "drawing found every bucket ready";
    // Blue covers the centre because it comes after red in the scene at the same order. The pooled
    // sprite at x = 7 is drawn at 100 + 70 = 170, clear of blue's right edge at 130.
    ExpectPixel(100, 50, kBlue);
    ExpectPixel(170, 50, kGreen);
}

}  // namespace
}  // namespace rendertest
