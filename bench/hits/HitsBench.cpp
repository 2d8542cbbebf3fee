// A heavy battle frame with hits being resolved: 30 weapons in flight through three
// enemies (every kind, heavy ones flying on through), 30 stuck in the enemies' bodies,
// four characters (the fighter and three enemies, alive, tough enough never to fall)
// and the damage numbers the hits put up. Flights are thrown again every 90 frames
// (1.5 s, outside the timing), so the mix stays the same however long it runs.
//
// BM_HitFrame, per frame:
//   update  a whole frame: touches, clock, every tick (the hit resolution's out-of-area
//           test, the pool's, the weapons' flight turning, the damage numbers), the
//           physics step with its contacts resolved into hits, end-of-frame frees
//   raw     b2World::Step alone on an identical battle built beside it
// Counters: mean and p99 of both in microseconds, and update / raw (mean and p99).
// Targets (README): update p99 <= 1 ms, ratio <= 2.
#include "HitWorld.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/enemies/Enemy.h"

#include "../common/Stats.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using engine::Vec2;
using hits_test::HitWorld;

constexpr int kFlying = 30;
constexpr int kStuck = 30;
constexpr int kEnemies = 3;
constexpr int kRethrowFrames = 90;
// Never falls: every hit only takes health. Armour above half the largest penetration
// keeps the penetration from going through.
constexpr float kEnemyHealth = 1e9f;
constexpr float kEnemyArmor = 5.0f;

struct HitBattle : HitWorld {
    HitBattle() {
        AddPlayer(ObjectSource::Player1, {-22, -6});
        for (int i = 0; i < kEnemies; ++i) enemies.push_back(&AddEnemy({10.0f + 4.0f * i, -6}, kEnemyHealth, kEnemyArmor));
        Hits();
        std::vector<ThrowObjectName> names;
        for (const ThrowObjectData& e : Ctx().ThrowObjectsConfig->ThrowObjects) names.push_back(e.Name);
        for (int i = 0; i < kStuck; ++i) {
            ThrowObjectBase& o = Throw(names[i % names.size()], ObjectSource::Player1, {0, 0});
            CharacterBase& body = ViewOf(*enemies[i % kEnemies]);
            engine::Transform& bone = i % 2 ? Torso(body) : Head(body);
            o.SetPositionAndRotation(bone.Position() + Vec2{0.1f * (i % 3), 0.1f * (i % 4)}, 15.0f * i);
            Hits().StickFinger(o, bone);
        }
        for (int i = 0; i < kFlying; ++i) flying.push_back(&Throw(names[i % names.size()], ObjectSource::Player1, {0, 0}));
        Rethrow();
    }
    void Rethrow() {
        for (int i = 0; i < kFlying; ++i) {
            ThrowObjectBase& o = *flying[i];
            o.SetActiveStatus(ThrowObjectStatus::Pool);  // off whatever it stuck in
            o.SetActiveStatus(ThrowObjectStatus::Prepare);
            o.SetPositionAndRotation({2.0f + (i % 6) * 0.8f, -5.5f + (i / 6) * 0.6f}, 0.0f);
            o.Throw({18.0f + (i % 4), 2.0f + (i % 3)}, 40.0f + 7.0f * i);
        }
        audio.effects.clear();
        frames = 0;
    }
    void KeepMix(benchmark::State& state) {
        if (++frames < kRethrowFrames) return;
        state.PauseTiming();
        Rethrow();
        state.ResumeTiming();
    }

    std::vector<Enemy*> enemies;
    std::vector<ThrowObjectBase*> flying;
    int frames = 0;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

using bench::Mean;
using bench::Percentile;

void BM_HitFrame(benchmark::State& state) {
    HitBattle game, raw;
    engine::PhysicsWorld& rawPhysics = raw.world.physics;
    std::vector<double> update, step;
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = clock::now();
        game.world.Frame();
        const auto t1 = clock::now();
        rawPhysics.Raw().Step(combat_test::kFrame, rawPhysics.velocityIterations, rawPhysics.positionIterations);
        const auto t2 = clock::now();
        update.push_back(Seconds(t1 - t0));
        step.push_back(Seconds(t2 - t1));
        state.SetIterationTime(Seconds(t1 - t0));
        game.KeepMix(state);
        raw.KeepMix(state);
    }
    const double us = 1e6;
    state.counters["update_mean_us"] = Mean(update) * us;
    state.counters["update_p99_us"] = Percentile(update, 0.99) * us;
    state.counters["raw_mean_us"] = Mean(step) * us;
    state.counters["raw_p99_us"] = Percentile(step, 0.99) * us;
    state.counters["ratio_mean"] = Mean(update) / std::max(Mean(step), 1e-12);
    state.counters["ratio_p99"] = Percentile(update, 0.99) / std::max(Percentile(step, 0.99), 1e-12);
    state.counters["tooltips"] = static_cast<double>(game.ShownTooltips().size());
    state.counters["bodies"] = game.world.physics.BodyCount();
}
BENCHMARK(BM_HitFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
