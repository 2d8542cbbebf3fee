// A busy moment of a battle: 30 weapons in flight (every variant, thrown across the
// field) and 30 stuck in a target. Measured per frame:
//   BM_WeaponTicks     the game's per-frame tick alone: the flight turning of every
//                      variant and the pool's out-of-area test (no physics)
//   BM_PhysicsStep     one raw physics step of the same bodies
//   BM_TicksThenStep   the two back to back
//   BM_WholeFrame      a whole frame (touches, clock, routines with the ticks, physics,
//                      end-of-frame destruction)
// Flights are thrown again every 90 frames (1.5 s, outside the timing), so the mix
// stays the same however long a benchmark runs.
#include "CombatWorld.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/TimeService.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace combat_test;

constexpr int kFlying = 30;
constexpr int kStuck = 30;
constexpr int kRethrowFrames = 90;

struct Battle {
    Battle() {
        ThrowObjectsPoolModel& pool = *world.Ctx().ThrowObjectsPoolManager->Model;
        std::vector<ThrowObjectName> names;
        for (const ThrowObjectData& e : world.Ctx().ThrowObjectsConfig->ThrowObjects) names.push_back(e.Name);
        target = world.scene.CreateObject("Target");
        target->GetTransform().SetPosition({40, 0});
        for (int i = 0; i < kStuck; ++i) {
            ThrowObjectBase* o = pool.GetObject(names[i % names.size()]);
            o->Initialize(world.Entry(names[i % names.size()]), nullptr);
            o->SetPositionAndRotation({40.0f + (i % 5) * 0.3f, (i / 5) * 0.4f}, 10.0f * i);
            o->SetActiveStatus(ThrowObjectStatus::Stuck);
            o->Owner().SetParent(target);
        }
        for (int i = 0; i < kFlying; ++i) {
            ThrowObjectBase* o = pool.GetObject(names[i % names.size()]);
            o->Initialize(world.Entry(names[i % names.size()]), nullptr);
            flying.push_back(o);
        }
        Throw();
    }
    void Throw() {
        for (int i = 0; i < kFlying; ++i) {
            ThrowObjectBase* o = flying[i];
            o->SetActiveStatus(ThrowObjectStatus::Prepare);
            o->SetPositionAndRotation({-40.0f + (i % 6) * 2.0f, -5.0f + (i / 6) * 1.5f}, 0.0f);
            o->Throw({14.0f + (i % 4), 12.0f + (i % 3)}, 40.0f + 7.0f * i);
        }
        frames = 0;
    }
    void KeepMix(benchmark::State& state) {
        if (++frames < kRethrowFrames) return;
        state.PauseTiming();
        Throw();
        state.ResumeTiming();
    }

    CombatWorld world;
    engine::GameObject* target = nullptr;
    std::vector<ThrowObjectBase*> flying;
    int frames = 0;
};

void BM_WeaponTicks(benchmark::State& state) {
    Battle battle;
    TimeService& time = *battle.world.time;
    for (auto _ : state) time.OnTick.Raise(kFrame);
    int active = 0;
    for (ThrowObjectBase* o : battle.flying) active += o->Status() == ThrowObjectStatus::Active;
    state.counters["flying"] = active;
}
BENCHMARK(BM_WeaponTicks);

void BM_PhysicsStep(benchmark::State& state) {
    Battle battle;
    engine::PhysicsWorld& physics = battle.world.physics;
    for (auto _ : state) {
        physics.Step(kFrame);
        battle.KeepMix(state);
    }
    state.counters["bodies"] = physics.BodyCount();
}
BENCHMARK(BM_PhysicsStep);

// The ticks and the step back to back, without the rest of the frame: the turning
// weapons are moved by hand every frame, which the step then pays for in Box2D's
// broad phase.
void BM_TicksThenStep(benchmark::State& state) {
    Battle battle;
    TimeService& time = *battle.world.time;
    engine::PhysicsWorld& physics = battle.world.physics;
    for (auto _ : state) {
        time.OnTick.Raise(kFrame);
        physics.Step(kFrame);
        battle.KeepMix(state);
    }
}
BENCHMARK(BM_TicksThenStep);

void BM_WholeFrame(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        battle.world.Frame();
        battle.KeepMix(state);
    }
    int active = 0;
    for (ThrowObjectBase* o : battle.flying) active += o->Status() == ThrowObjectStatus::Active;
    state.counters["flying"] = active;
}
BENCHMARK(BM_WholeFrame);

}  // namespace

BENCHMARK_MAIN();
