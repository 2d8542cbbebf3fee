// A campaign battle of the shipped game drawn as the player sees it, at 1560x720 on
// the software renderer: the backdrop with its ground and floor, the fighter and
// the enemies, weapons in flight, the health bars and the battle panels. The bot
// plays level 0. Each iteration plays one frame of the battle (not timed) and
// draws it (timed: clear, scene, UI, present), after a second of drawn frames has
// let the sprites and panels settle at their sizes, as a window's frames would.
// Counters: the drawn frame's mean and p99 in ms, and the share of it spent inside
// SDL's drawing calls. Target (README): a drawn frame <= 3 ms.
#include "../support/ShippedGame.h"
#include "driver/Bot.h"
#include "driver/ModeCommand.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "engine/render/RasterClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kMenuFrames = 60;     // the main menu takes a mode switch after 0.6 s
constexpr int kSettleFrames = 600;  // the camera's glide, the first throws, sizes settled

void BM_DrawCampaignBattleFrame(benchmark::State& state) {
    ShippedGame game("battle_frame_bench");
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    driver::Session& session = game.session;
    engine::App& app = session.App();
    app.GetRenderer().SetSettleAtOnce(false);  // sizes settle over frames, as in a window
    driver::Bot bot(session, 1.0f);
    auto play = [&](bool draw) {
        bot.BeforeFrame();
        app.Frame();
        if (draw) app.DrawFrame();
    };
    for (int i = 0; i < kMenuFrames; ++i) play(false);
    driver::Command campaign{driver::CommandKind::Mode};
    campaign.text = "campaign";
    if (auto error = driver::EnterMode(session.Context(), campaign)) {
        state.SkipWithError(error->c_str());
        return;
    }
    for (int i = 0; i < kSettleFrames; ++i) play(true);

    std::vector<double> ms;
    engine::RasterClock::SetCounting(true);
    const double rasterBefore = engine::RasterClock::Seconds();
    for (auto _ : state) {
        play(false);
        const auto t0 = std::chrono::steady_clock::now();
        app.DrawFrame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000.0);
    }
    engine::RasterClock::SetCounting(false);
    const double raster = (engine::RasterClock::Seconds() - rasterBefore) * 1000.0;
    double total = 0;
    for (double m : ms) total += m;
    std::sort(ms.begin(), ms.end());
    state.counters["mean_ms"] = total / double(ms.size());
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["sdl_share"] = total > 0 ? raster / total : 0;
}
BENCHMARK(BM_DrawCampaignBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
