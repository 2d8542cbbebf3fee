// The inventory's armour grid with 500 pieces in the bag, flung by a finger as a
// player scrolls it: the game headless on the driver's software renderer at
// 1560 x 720, every frame drawn, from the release until the list coasts to a stop
// (a fling onward, then one back). Reported per fling: the mean and the worst frame
// (*_mean_ms, *_worst_ms), how many frames it coasted (*_frames) and how far the first
// went (scrolled_units). The grid keeps only the rows it shows, so the figures should
// not grow with the bag.
#include "driver/Session.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLocate.h"
#include "game/core/GlobalContext.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/ui/StateMachine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPieces = 500;
constexpr const char* kList = "Canvas/InventoryWindow/SafeArea/Items/Body/Grid/List";

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// Every name, rank and level in turn, as a long career of chests and forging leaves them.
void FillBag(GlobalContext& ctx) {
    InventoryModel& bag = ctx.InventoryManager->Model;
    for (int i = 0; i < kPieces; ++i) {
        ArmorModel piece;
        piece.Name = static_cast<ArmorName>(i % 24);
        piece.Type = static_cast<ArmorType>(i % 4);
        piece.Rank = static_cast<Rank>(i % 6);
        piece.Level = 1 + i % 20;
        bag.AddNewArmor(piece);
    }
}

struct Fling {
    double meanMs = 0, worstMs = 0;
    int frames = 0;
};

// A finger drags the list `dy` pixels in a tenth of a second and lets go; then the
// frames until it stands still.
Fling FlingBy(driver::Session& session, engine::ui::ScrollView& list, engine::Vec2 at, float dy) {
    engine::App& app = session.App();
    engine::TouchInput& input = app.Input();
    input.PointerDown(0, at);
    app.Frame();
    for (int step = 1; step <= 6; ++step) {
        input.PointerMove(0, {at.x, at.y + dy * step / 6.0f});
        app.Frame();
    }
    input.PointerUp(0, {at.x, at.y + dy});
    Fling f;
    double total = 0;
    do {
        const Clock::time_point start = Clock::now();
        app.Frame();
        const double ms = Ms(start);
        total += ms;
        f.worstMs = std::max(f.worstMs, ms);
        ++f.frames;
    } while ((list.Velocity().x != 0 || list.Velocity().y != 0) && f.frames < 600);
    f.meanMs = total / f.frames;
    return f;
}

void BM_InventoryFling500(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const std::string dir = (std::filesystem::temp_directory_path() / ("fling_" + std::to_string(::getpid()))).string();
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        driver::Session session;
        driver::Options o;
        o.headless = true;
        o.dataDir = dir;
        o.fixedDt = 1.0 / 60.0;
        o.drawEveryFrame = true;
        o.seed = 1;
        if (session.Start(o) != 0) {
            state.SkipWithError("the game did not start");
            return;
        }
        GlobalContext& ctx = session.Context();
        FillBag(ctx);
        for (int i = 0; i < 60; ++i) session.App().Frame();  // past the menus' quick-switch guard
        ctx.StateMachine->SetState(State::Inventory);
        ctx.InventoryManager->Model.SetCurrentInventoryState(InventoryState::Armors);
        for (int i = 0; i < 90; ++i) session.App().Frame();  // the glide, the sprites settled
        engine::GameObject* listObject = session.App().GetScene().Find(kList);
        auto* list = listObject ? listObject->GetComponent<engine::ui::ScrollView>() : nullptr;
        const std::optional<engine::Vec2> at = engine::ui::UiLocate(session.App().GetScene(), kList);
        if (!list || !at) {
            state.SkipWithError("no inventory grid on screen");
            return;
        }
        // Screen pixels, y down: the finger going up brings the later rows in.
        const Fling onward = FlingBy(session, *list, *at, -420.0f);
        const double reached = list->ScrollOffset().y;
        const Fling back = FlingBy(session, *list, *at, 420.0f);
        state.counters["onward_mean_ms"] = onward.meanMs;
        state.counters["onward_worst_ms"] = onward.worstMs;
        state.counters["onward_frames"] = onward.frames;
        state.counters["back_mean_ms"] = back.meanMs;
        state.counters["back_worst_ms"] = back.worstMs;
        state.counters["back_frames"] = back.frames;
        state.counters["scrolled_units"] = reached;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InventoryFling500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
