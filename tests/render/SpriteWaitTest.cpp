// A wait for sprites has a limit: a sprite still rasterizing when the limit passes with
// nothing finished is logged and drawn as a placeholder until it arrives, and a stop
// signal ends the wait at once. The slow sprite is a pile of self-crossing polygons
// that takes the rasterizer seconds at full size, past what this thread takes on.
#include "SpriteLoadFixture.h"

#include "engine/core/StopSignal.h"
#include "engine/log/Log.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace rendertest {
namespace {

using engine::SpriteCache;

std::string SlowSvg() {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">";
    for (int i = 0; svg.size() <= SpriteCache::kMainThreadSvgBytes; ++i) {
        svg += "<path fill=\"#" + std::string(i % 2 ? "ff0000" : "00ff00") + "\" fill-opacity=\"0.5\" d=\"M0 0";
        for (int k = 0; k < 40; ++k)
            svg += " L" + std::to_string((k * 37 + i) % 100) + " " + std::to_string((k * 53 + i * 7) % 100);
        svg += " Z\"/>";
    }
    return svg + "</svg>";
}

class SpriteWait : public SpriteLoadFixture {
protected:
    void SetUp() override {
        SpriteLoadFixture::SetUp();
        WriteSprite("slow", SlowSvg());
        WriteSprite("quick", DetailedSvg(1));
    }
    static constexpr float kFull = float(SpriteCache::kMaxBucket);
};

TEST_F(SpriteWait, ASpriteNotReadyWithinTheLimitIsAPlaceholderUntilItArrives) {
    SpriteCache cache(renderer->Native());
    cache.SetWorkerCount(1);
    cache.SetWaitLimit(0.5);
    engine::LogCapture log;
    EXPECT_EQ(cache.Get("slow", kFull, kFull), nullptr);
    EXPECT_EQ(log.Count("sprites/slow.svg: not ready after"), 1);
    EXPECT_EQ(cache.Get("slow", kFull, kFull), nullptr) << "no second wait for a sprite given up on";
    EXPECT_EQ(cache.Get("slow", kFull / 2, kFull / 2), nullptr) << "nor for another size of it";
    EXPECT_EQ(log.Count("sprites/slow.svg: not ready after"), 1) << "logged once";
    EXPECT_NE(cache.Get("quick", 64, 64), nullptr) << "the others load as ever";
    EXPECT_EQ(cache.Stats().failures, 0);

    SDL_Texture* arrived = nullptr;
    for (int i = 0; i < 240000 && !arrived; ++i) {  // the rasterizer's own time, however slow the machine
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.Pump();
        arrived = cache.Get("slow", kFull, kFull);
    }
    ASSERT_NE(arrived, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(arrived, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, SpriteCache::kMaxBucket);
}

TEST_F(SpriteWait, APreloadGivesUpOnlyOnWhatIsStillNotDone) {
    SpriteCache cache(renderer->Native());
    cache.SetWorkerCount(2);
    cache.SetWaitLimit(0.5);
    engine::LogCapture log;
    cache.Preload({{"quick", {64, 64}}, {"slow", {kFull, kFull}}}, 1.0f);
    EXPECT_EQ(log.Count("not ready after"), 1);
    EXPECT_TRUE(log.Contains("sprites/slow.svg"));
    EXPECT_EQ(cache.Stats().textures, 1) << "the quick one is there";
    EXPECT_EQ(cache.PendingPreloads(), 1) << "the slow one is still on its way";
}

TEST_F(SpriteWait, AStopSignalEndsTheWaitAtOnce) {
    EXPECT_EXIT(
        {
            engine::InstallStopSignalHandlers();
            std::raise(SIGTERM);
            SpriteCache cache(renderer->Native());
            cache.SetWorkerCount(1);  // the limit (10 s) is not what ends the wait
            engine::LogCapture log;
            const bool placeholder = cache.Get("slow", kFull, kFull) == nullptr;
            const bool said = log.Contains("sprites/slow.svg: not waited for, the run is stopping");
            std::_Exit(placeholder && said ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rendertest
