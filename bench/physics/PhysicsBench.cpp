// One physics step of a busy battle: 30 objects in flight, 30 lying on the field and
// 4 ragdolls of 11 bones (10 hinges each) tumbling onto the floor. Flights are thrown
// again every 1.5 s and the ragdolls dropped again every 4 s, so the mix stays the same
// however long the benchmark runs.
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

#include <box2d/box2d.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine;

// One row of the skeleton that both scenes build their fighters from. A row has to come after its
// parent's, because the builders look the parent up among the bones made so far: LowerArmL names
// row 3, UpperArmL, which is already there.
struct Bone {
    const char* name;
    int parent;  // index, -1 for the pelvis
    Vec2 at;     // world position when standing at the origin
    Vec2 size;
    float mass;
    // For the chest, 2.2 - 0.4 = 1.8, which is also the pelvis's top edge, 1.6 + 0.2, so the two
    // bones meet at the hinge.
    Vec2 hinge;  // joint anchor in the bone's own space
    float lower, upper;
};

// A fighter about 3 units tall.
const Bone kSkeleton[] = {
    {"Pelvis", -1, {0, 1.6f}, {0.6f, 0.4f}, 10, {0, 0}, 0, 0},
    {"Chest", 0, {0, 2.2f}, {0.7f, 0.8f}, 15, {0, -0.4f}, -20, 20},
    {"Head", 1, {0, 2.9f}, {0.45f, 0.5f}, 5, {0, -0.25f}, -40, 40},
    {"UpperArmL", 1, {-0.5f, 2.3f}, {0.2f, 0.6f}, 2, {0, 0.3f}, -160, 60},
    {"LowerArmL", 3, {-0.5f, 1.7f}, {0.18f, 0.6f}, 1.5f, {0, 0.3f}, 0, 140},
    {"UpperArmR", 1, {0.5f, 2.3f}, {0.2f, 0.6f}, 2, {0, 0.3f}, -60, 160},
    {"LowerArmR", 5, {0.5f, 1.7f}, {0.18f, 0.6f}, 1.5f, {0, 0.3f}, -140, 0},
    {"ThighL", 0, {-0.18f, 1.05f}, {0.25f, 0.7f}, 6, {0, 0.35f}, -30, 110},
    {"ShinL", 7, {-0.18f, 0.35f}, {0.22f, 0.7f}, 4, {0, 0.35f}, -130, 0},
    {"ThighR", 0, {0.18f, 1.05f}, {0.25f, 0.7f}, 6, {0, 0.35f}, -30, 110},
    {"ShinR", 9, {0.18f, 0.35f}, {0.22f, 0.7f}, 4, {0, 0.35f}, -130, 0},
};

// The constructor builds the field, lets it settle and starts the first flights and falls; after
// that the caller steps the physics and calls Advance once per step to keep the mix going.
struct Battle {
    // Declared before the world, which is built on it, so that the world is destroyed first.
    Scene scene;
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(scene);
    std::vector<Rigidbody2D*> flying;
    // Start points, index for index with flying.
    std::vector<Vec2> flyFrom;
    // Bones in kSkeleton's row order; Drop relies on it to put each one back in its place.
    std::vector<std::vector<Rigidbody2D*>> ragdolls;
    std::vector<Vec2> ragdollAt;
    // Counts Advance calls only, so the settling steps do not shift the rethrow rhythm.
    long steps = 0;

    explicit Battle(bool sleep) {
        world->allowSleeping = sleep;
        world->interpolate = false;
        GameObject* floor = scene.CreateObject("Floor");
        // Half the floor's height below zero, which puts its top at y = 0.
        floor->GetTransform().localPosition = {0, -0.5f};
        floor->AddComponent<BoxCollider2D>(Vec2{140, 1});
        // The walls' inner faces are at x = -65 and 65, outside the resting row, which runs from
        // -58 to 58.
        for (float x : {-66.0f, 66.0f}) {
            GameObject* wall = scene.CreateObject("Wall");
            wall->GetTransform().localPosition = {x, 20};
            wall->AddComponent<BoxCollider2D>(Vec2{2, 40});
        }
        // Lying about: chests, vases, stones from earlier throws.
        for (int i = 0; i < 30; ++i) {
            GameObject* o = scene.CreateObject("Resting");
            const float x = -58.0f + 4.0f * float(i);
            if (i % 2) {
                // Half the box's height, so it starts on the floor; the circles below do the same
                // with their radius.
                o->GetTransform().localPosition = {x, 0.4f};
                o->AddComponent<Rigidbody2D>()->SetMass(8);
                o->AddComponent<BoxCollider2D>(Vec2{1.2f, 0.8f});
            } else {
                o->GetTransform().localPosition = {x, 0.35f};
                o->AddComponent<Rigidbody2D>()->SetMass(3);
                o->AddComponent<CircleCollider2D>(0.35f);
            }
        }
        // In flight: anvils, spears, fireballs on arcs across the field.
        for (int i = 0; i < 30; ++i) {
            GameObject* o = scene.CreateObject("Flying");
            const Vec2 from{-50.0f + 3.3f * float(i), 4.0f + float(i % 5)};
            o->GetTransform().localPosition = from;
            auto* rb = o->AddComponent<Rigidbody2D>();
            switch (i % 3) {
                case 0: o->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.6f}); break;
                case 1: o->AddComponent<CapsuleCollider2D>(Vec2{2.4f, 0.15f}, CapsuleDirection::Horizontal); break;
                default: o->AddComponent<CircleCollider2D>(0.4f); break;
            }
            rb->SetMass(2.0f + float(i % 4));
            // Only the thin capsules are bullets: at 0.15 thick they could otherwise pass through
            // another moving body within one step.
            rb->SetBullet(i % 3 == 1);
            flying.push_back(rb);
            flyFrom.push_back(from);
        }
        for (int r = 0; r < 4; ++r) {
            const Vec2 at{-45.0f + 30.0f * float(r), 6.0f};
            ColliderSettings bone;
            // Ragdolls get groups -1 to -4. In Box2D, fixtures sharing a negative group never
            // collide, so a ragdoll's touching bones do not push each other apart, while different
            // ragdolls still hit one another.
            bone.group = int16_t(-1 - r);
            std::vector<GameObject*> objs;
            std::vector<Rigidbody2D*> bodies;
            for (const Bone& b : kSkeleton) {
                GameObject* parent = b.parent >= 0 ? objs[size_t(b.parent)] : nullptr;
                GameObject* o = scene.CreateObject(b.name, parent);
                // Sets the world position, since the object already hangs under its parent and
                // kSkeleton holds world positions, not offsets.
                o->GetTransform().SetPosition(at + b.at);
                auto* rb = o->AddComponent<Rigidbody2D>();
                o->AddComponent<BoxCollider2D>(b.size, bone);
                rb->SetMass(b.mass);
                // The pelvis has no parent bone and gets no hinge, which leaves 10 hinges for 11
                // bones.
                if (b.parent >= 0) o->AddComponent<HingeJoint2D>("..", b.hinge)->SetLimits(b.lower, b.upper);
                objs.push_back(o);
                bodies.push_back(rb);
            }
            ragdolls.push_back(bodies);
            ragdollAt.push_back(at);
        }
        // The flying objects and ragdolls fall during these steps too, so Throw and Drop must come
        // afterwards to put them back at their starts.
        for (int i = 0; i < 120; ++i) world->Step(world->FixedStep());  // settle the resting ones
        Throw();
        Drop();
    }

    // Speeds run from 14 to 20 and angles from 35 to 75. Object 8 gets 14 + 1 = 15 at 35 + 2 * 8 =
    // 51. As the cycles of 7 and 6 repeat together only after 42, no two of the 30 share both. The
    // capsules fly without spin.
    void Throw() {
        for (size_t i = 0; i < flying.size(); ++i) {
            Rigidbody2D* rb = flying[i];
            rb->SetPosition(flyFrom[i]);
            rb->SetRotation(0);
            rb->SetAngularVelocity(i % 3 == 1 ? 0.0f : 180.0f);
            rb->Launch(Rotate({14.0f + float(i % 7), 0}, 35.0f + float(i % 6) * 8));
        }
    }

    // Every bone goes back to its standing place with rotation 0, so the hinge anchors meet again;
    // moving only some would leave the hinges pulled apart. Even ragdolls go right and odd ones
    // left, which sends each pair towards each other. Only the pelvis is given spin, and the
    // hinges pass it on.
    void Drop() {
        for (size_t r = 0; r < ragdolls.size(); ++r)
            for (size_t b = 0; b < ragdolls[r].size(); ++b) {
                Rigidbody2D* rb = ragdolls[r][b];
                rb->SetPosition(ragdollAt[r] + kSkeleton[b].at);
                rb->SetRotation(0);
                rb->SetVelocity({r % 2 ? -3.0f : 3.0f, 4});
                rb->SetAngularVelocity(b == 0 ? 120.0f : 0.0f);
            }
    }

    // Throws at steps 90, 180 and so on, and drops at 240, 480 and so on; both fall together on
    // step 720.
    void Advance() {
        ++steps;
        if (steps % 90 == 0) Throw();
        if (steps % 240 == 0) Drop();
    }
};

// Module step: Box2D step, write-back to the objects, contact events.
void BM_BattleStep(benchmark::State& state) {
    // The argument is 1 to let bodies at rest sleep, 0 to have them simulated in every step.
    Battle battle(state.range(0) != 0);
    const float h = battle.world->FixedStep();
    for (auto _ : state) {
        battle.world->Step(h);
        battle.Advance();
    }
    state.counters["bodies"] = battle.world->BodyCount();
    state.counters["contacts"] = battle.world->ContactCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleStep)->ArgName("sleep")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same scene stepped by Box2D alone: what the module adds on top.
void BM_BattleStepBox2DOnly(benchmark::State& state) {
    Battle battle(state.range(0) != 0);
    const float h = battle.world->FixedStep();
    b2World& raw = battle.world->Raw();
    // Set on the Box2D world itself, because the loop below steps it directly and not through
    // PhysicsWorld::Step.
    raw.SetAllowSleeping(state.range(0) != 0);
    for (auto _ : state) {
        raw.Step(h, battle.world->velocityIterations, battle.world->positionIterations);
        // Timed here as in BM_BattleStep, so its cost is in both results and largely drops out
        // when they are compared.
        battle.Advance();
    }
    state.counters["bodies"] = battle.world->BodyCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleStepBox2DOnly)->ArgName("sleep")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// What living fighters cost Box2D: 30 dynamic bodies (half in flight, rethrown every
// 1.5 s, half lying) beside F fighters whose 11 bones are kinematic trigger bodies held
// by 10 hinges, as a living character's are. With M = 1 every bone is turned a little
// each step by code, as the animator does, and the step takes it along (SetTransform,
// which wakes it); with M = 0 they keep still. Counter b2_us: b2World::Step alone.
struct Arena {
    // Comes before the world for the same reason as in Battle.
    Scene scene;
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(scene);
    std::vector<Rigidbody2D*> flying;
    std::vector<std::vector<GameObject*>> fighters;
    long steps = 0;

    explicit Arena(int fighterCount) {
        world->interpolate = false;
        GameObject* floor = scene.CreateObject("Floor");
        floor->GetTransform().localPosition = {0, -0.5f};
        floor->AddComponent<BoxCollider2D>(Vec2{140, 1});
        for (int i = 0; i < 30; ++i) {
            GameObject* o = scene.CreateObject(i % 2 ? "Flying" : "Resting");
            // Odd objects start in the air and are thrown again later; even ones start just above
            // the floor and drop onto it while settling.
            o->GetTransform().localPosition = {-58.0f + 4.0f * float(i), i % 2 ? 5.0f : 0.4f};
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->SetMass(3.0f + float(i % 4));
            if (i % 3) o->AddComponent<BoxCollider2D>(Vec2{1.0f, 0.6f});
            else o->AddComponent<CircleCollider2D>(0.35f);
            if (i % 2) flying.push_back(rb);
        }
        for (int f = 0; f < fighterCount; ++f) {
            // Triggers report touches without pushing, so the objects fly through the fighters.
            ColliderSettings trigger;
            trigger.isTrigger = true;
            std::vector<GameObject*> bones;
            GameObject* root = scene.CreateObject("Fighter");
            root->GetTransform().localPosition = {-30.0f + 20.0f * float(f), 0};
            root->AddComponent<Rigidbody2D>(BodyType::Kinematic);
            for (const Bone& b : kSkeleton) {
                // Unlike in Battle, the pelvis hangs from a root that has a body of its own and is
                // hinged to it. A fighter is therefore 12 kinematic bodies, and each of its 11
                // bones carries a hinge.
                GameObject* parent = b.parent >= 0 ? bones[size_t(b.parent)] : root;
                GameObject* o = scene.CreateObject(b.name, parent);
                o->GetTransform().SetPosition(root->GetTransform().Position() + b.at);
                o->AddComponent<Rigidbody2D>(BodyType::Kinematic);
                o->AddComponent<BoxCollider2D>(b.size, trigger);
                o->AddComponent<HingeJoint2D>("..", b.hinge)->SetLimits(b.lower, b.upper);
                bones.push_back(o);
            }
            fighters.push_back(bones);
        }
        for (int i = 0; i < 120; ++i) world->Step(world->FixedStep());
        Throw();
    }
    // Start points run from x = -50 to 34 for the 15 flying objects, with speeds from 15 to 19 and
    // angles from 40 to 58.
    void Throw() {
        for (size_t i = 0; i < flying.size(); ++i) {
            flying[i]->SetPosition({-50.0f + 6.0f * float(i), 4.0f});
            flying[i]->Launch(Rotate({15.0f + float(i % 5), 0}, 40.0f + float(i % 4) * 6));
        }
    }
    // The idle sway of an animation: every bone a fraction of a degree each step.
    void Animate() {
        // One sway takes about 126 steps (2 * pi / 0.05). At step 31 a is about 2, which turns the
        // chest (row 1) by 2 and the head (row 2) by 4. Rows 0, 3, 6 and 9 get 0 and move only as
        // their parents carry them.
        const float a = 2.0f * std::sin(float(steps) * 0.05f);
        for (auto& bones : fighters)
            for (size_t b = 0; b < bones.size(); ++b) bones[b]->GetTransform().localRotation = a * float(b % 3);
    }
    // Called before the step, so that the pose set here is the one that step takes along.
    void Advance(bool animate) {
        ++steps;
        if (animate) Animate();
        if (steps % 90 == 0) Throw();
    }
};

void BM_FightersInTheStep(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    const bool animate = state.range(1) != 0;
    const float h = arena.world->FixedStep();
    double b2 = 0;
    for (auto _ : state) {
        arena.Advance(animate);
        arena.world->Step(h);
        // Adds up Box2D's share alone; the benchmark's own time also covers Advance and the rest
        // of the module's step.
        b2 += arena.world->B2SecondsLastCall();
    }
    int awakeKinematic = 0;
    // Looks once, after the last step, and counts the fighters' roots as well as their bones, so
    // four fighters give at most 48.
    for (b2Body* b = arena.world->Raw().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_kinematicBody && b->IsAwake()) ++awakeKinematic;
    // Seconds in total to microseconds per step: 0.003 s over 100 steps gives 30. The max keeps
    // the divisor from being zero.
    state.counters["b2_us"] = b2 * 1e6 / double(std::max<int64_t>(1, state.iterations()));
    state.counters["awake_kinematic"] = awakeKinematic;
    state.counters["bodies"] = arena.world->BodyCount();
}
// Read as differences: the second case less the first is the cost of four still fighters, the
// third less the second the cost of moving them.
BENCHMARK(BM_FightersInTheStep)
    ->ArgNames({"fighters", "moving"})
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
