// The heaviest infinity band of the shipped game, played by the bot: the run is put
// in its last band (the most enemies at once, the toughest kinds, the most objects in
// the air), the fighter is kept standing so the run goes on, and every headless frame
// (not drawn) is timed whole against the raw Box2D step of the same bodies.
//
// BM_HeaviestInfinityBandFrame, per frame:
//   update  App::Frame: touches, clock, every tick (spawner, enemy aim and throws, the
//           fighter's reload and spells, hit resolution, pools, damage numbers), the
//           physics step with its contacts resolved, end-of-frame frees
//   raw     b2World::Step on a bare copy of the game's bodies, fixtures and joints as
//           they stood before that frame (RawMirror); the copy is stepped once first,
//           untimed, so that its contacts exist as the game's already do
// Counters: mean and p99 of both in ms, update / raw (mean and p99), and the mean
// number of bodies, contacts and enemy objects in flight. Targets (README): update
// p99 <= 1 ms, ratio <= 2.
#include "RawMirror.h"

#include "../support/KeepStanding.h"
#include "../support/ShippedGame.h"

#include "driver/Bot.h"
#include "driver/ModeCommand.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kMenuFrames = 60;     // the main menu takes a mode switch after 0.6 s
constexpr int kSettleFrames = 900;  // the band's enemies on the field, throws in the air

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(double(values.size()) * share))];
}

double Mean(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += v;
    return values.empty() ? 0 : total / double(values.size());
}

int EnemyObjectsInFlight(const GlobalContext& ctx) {
    int count = 0;
    for (const ThrowObjectBase* o : ctx.ThrowObjectsPoolManager->Model->AllObjects())
        count += o->Status() == ThrowObjectStatus::Active && o->Source == ObjectSource::Enemy;
    return count;
}

void BM_HeaviestInfinityBandFrame(benchmark::State& state) {
    ShippedGame game("infinity_frame_bench");
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    driver::Session& session = game.session;
    engine::App& app = session.App();
    GlobalContext& ctx = session.Context();
    driver::Bot bot(session, 1.0f);
    for (int i = 0; i < kMenuFrames; ++i) app.Frame();
    driver::Command infinity{};
    infinity.kind = driver::CommandKind::Mode;
    infinity.text = "infinity";
    if (auto error = driver::EnterMode(ctx, infinity)) {
        state.SkipWithError(error->c_str());
        return;
    }
    InfinityModeGameModel* run = ctx.GameplayManager->InfinityModel.get();
    if (!run || ctx.InfinityModeConfig->InfinityModeEnemyList.empty()) {
        state.SkipWithError("no infinity run or no bands");
        return;
    }
    run->SpawnedEnemies = ctx.InfinityModeConfig->InfinityModeEnemyList.back().SpawnedEnemiesFrom;
    auto play = [&] {
        bench::KeepStanding(ctx);
        bot.BeforeFrame();
        app.Frame();
    };
    for (int i = 0; i < kSettleFrames; ++i) play();

    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(ctx.Platform->Scene);
    if (!physics) {
        state.SkipWithError("no physics world");
        return;
    }
    RawMirror mirror;
    std::vector<double> update, raw;
    double bodies = 0, contacts = 0, inFlight = 0;
    for (auto _ : state) {
        bench::KeepStanding(ctx);
        bot.BeforeFrame();
        mirror.CopyFrom(physics->Raw());
        mirror.Step(engine::PhysicsWorld::kDefaultStep, physics->velocityIterations, physics->positionIterations);
        bodies += mirror.BodyCount();
        contacts += physics->ContactCount();
        inFlight += EnemyObjectsInFlight(ctx);

        auto t0 = std::chrono::steady_clock::now();
        app.Frame();
        const double u = Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        mirror.Step(engine::PhysicsWorld::kDefaultStep, physics->velocityIterations, physics->positionIterations);
        const double r = Seconds(t0);
        state.SetIterationTime(u);
        update.push_back(u * 1000.0);
        raw.push_back(r * 1000.0);
    }
    const double n = double(update.size());
    state.counters["update_mean_ms"] = Mean(update);
    state.counters["update_p99_ms"] = Percentile(update, 0.99);
    state.counters["raw_mean_ms"] = Mean(raw);
    state.counters["raw_p99_ms"] = Percentile(raw, 0.99);
    state.counters["ratio_mean"] = Mean(raw) > 0 ? Mean(update) / Mean(raw) : 0;
    state.counters["ratio_p99"] = Percentile(raw, 0.99) > 0 ? Percentile(update, 0.99) / Percentile(raw, 0.99) : 0;
    state.counters["bodies"] = bodies / n;
    state.counters["contacts"] = contacts / n;
    const EnemiesModel* roster = ctx.EnemyManager->Model.get();
    state.counters["enemies"] = roster ? double(roster->Enemies.size()) : 0;
    state.counters["enemy_objects_in_flight"] = inFlight / n;
}
BENCHMARK(BM_HeaviestInfinityBandFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
