// The campaign map dragged by a finger as a player browses it: the game headless on
// the driver's software renderer at 2400 x 1080, every frame drawn. A finger drags the
// map 1800 px over two seconds (the tiles relabel and their pieces change as they
// pass), lets go after a quick flick, and the map coasts to a stop. Reported: the mean
// and the worst frame while dragging (drag_*_ms) and while coasting (coast_*_ms), the
// frames of each, and how far the map went (scrolled_units).
#include "../support/ShippedGame.h"
#include "engine/input/TouchInput.h"
#include "game/core/GlobalContext.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/map/CampaignMapModel.h"
#include "game/modes/Mode.h"
#include "game/modes/switching/ScenesManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

struct Frames {
    double totalMs = 0, worstMs = 0;
    int count = 0;
    void Add(double ms) {
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
        ++count;
    }
    double MeanMs() const { return count ? totalMs / count : 0; }
};

double TimedFrame(engine::App& app) {
    const Clock::time_point start = Clock::now();
    app.Frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_CampaignMapDrag(benchmark::State& state) {
    for (auto _ : state) {
        ShippedGame game("map_drag_bench", [](driver::Options& o) {
            o.width = 2400;
            o.height = 1080;
            o.fixedDt = 1.0 / 60.0;
            o.drawEveryFrame = true;
        });
        if (!game.started) {
            state.SkipWithError("the game did not start");
            return;
        }
        driver::Session& session = game.session;
        engine::App& app = session.App();
        GlobalContext& ctx = session.Context();
        for (int i = 0; i < 60; ++i) app.Frame();  // past the menus' quick-switch guard
        ctx.ScenesManager->ActivateGameMode(Mode::CampaignMap);
        for (int i = 0; i < 60; ++i) app.Frame();  // the sprites settled
        const CampaignMapModel* model = ctx.CampaignMapManager->Model.get();
        if (!model) {
            state.SkipWithError("no campaign map");
            return;
        }
        const float from = model->CurrentScrollPosition();
        // Screen pixels, y down: the finger going left brings the later levels in.
        engine::TouchInput& input = app.Input();
        const engine::Vec2 at{2200.0f, 700.0f};
        input.PointerDown(0, at);
        app.Frame();
        Frames drag, coast;
        constexpr int kSteps = 120;
        for (int step = 1; step <= kSteps; ++step) {
            // Slow at first, a flick at the end.
            const float t = static_cast<float>(step) / kSteps;
            input.PointerMove(0, {at.x - 1800.0f * t * t, at.y});
            drag.Add(TimedFrame(app));
        }
        input.PointerUp(0, {at.x - 1800.0f, at.y});
        float last = model->CurrentScrollPosition();
        for (int still = 0; still < 3 && coast.count < 600;) {
            coast.Add(TimedFrame(app));
            const float now = model->CurrentScrollPosition();
            still = now == last ? still + 1 : 0;
            last = now;
        }
        state.counters["drag_mean_ms"] = drag.MeanMs();
        state.counters["drag_worst_ms"] = drag.worstMs;
        state.counters["drag_frames"] = drag.count;
        state.counters["coast_mean_ms"] = coast.MeanMs();
        state.counters["coast_worst_ms"] = coast.worstMs;
        state.counters["coast_frames"] = coast.count;
        state.counters["scrolled_units"] = last - from;
    }
}
BENCHMARK(BM_CampaignMapDrag)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
