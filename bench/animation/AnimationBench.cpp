// One frame of animation for a battle: 8 fighters of 16 bones through
// AnimationSystem::Update, in a walk loop, in a 2D aiming blend, and switching
// states with cross-fades; plus the shipped fighters (13 bones) on their own
// controller going through throws, walks and strikes.
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Builds a synthetic skeleton, clips and controller from JSON in memory and times
// AnimationSystem::Update on a scene that uses them. Each benchmark constructs its own Battle,
// which makes the fighters and collects their animators, then sets parameters on those animators
// and advances the scene in steps of 1/60 s. The last benchmark takes its skeleton and controller
// from AnimationLibrary instead. All animators of a Battle add to one event counter, which Finish
// reports after the loop.
constexpr int kFighters = 8;
constexpr float kFrame = 1.0f / 60.0f;

// Parallel to kParents: entry i there names the parent of bone i here, so the two must be edited
// together. The hip has to stay at index 0, because MakeSkeleton and MakeClip treat that index as
// the root.
const char* kBones[16] = {"hip",     "torso",   "neck",   "head",    "r_upper", "r_fore", "r_hand", "l_upper",
                          "l_fore",  "l_hand",  "r_thigh", "r_shin", "r_foot",  "l_thigh", "l_shin", "l_foot"};
// Every parent stands earlier in kBones than its children; r_hand at index 6, for instance, hangs
// from r_fore at index 5.
const char* kParents[16] = {"",       "hip",    "torso",  "neck",    "torso",   "r_upper", "r_fore", "torso",
                            "l_upper", "l_fore", "hip",    "r_thigh", "r_shin", "hip",     "l_thigh", "l_shin"};

SkeletonData MakeSkeleton() {
    nlohmann::json bones = nlohmann::json::array();
    // Only the hip differs from the rest: its joint is at y 1.2 instead of -0.4 and it does not
    // use the "body" sprite. The draw order is simply the index.
    for (int i = 0; i < 16; ++i)
        bones.push_back({{"name", kBones[i]}, {"parent", kParents[i]}, {"joint", {0.0, i == 0 ? 1.2 : -0.4}},
                         {"sprite", i == 0 ? "" : "body"}, {"order", i}, {"size", {0.4, 0.8}}, {"pivot", {0.5, 0.8}}});
    return *SkeletonData::FromJson({{"bones", bones}}, "bench", "bench");
}

// `keys` key poses over `length` seconds; every bone moves, the hip bobs.
std::shared_ptr<const AnimationClip> MakeClip(const std::string& name, int keys, float length, bool loop, float phase) {
    nlohmann::json list = nlohmann::json::array();
    for (int k = 0; k < keys; ++k) {
        // Keys are evenly spaced and the last one falls short of the end: 8 keys over 0.8 s lie at
        // 0, 0.1 and so on up to 0.7. A single key lies at 0.
        float t = length * k / keys;
        nlohmann::json pose;
        // Starts at 1 because the hip is moved by the offset below, not turned. Adding b puts the
        // bones out of step with each other, and phase does the same for the clips; angles stay
        // within 30 either way.
        for (int b = 1; b < 16; ++b) pose[kBones[b]] = 30.0 * std::sin(phase + k * 0.8 + b);
        list.push_back({{"time", t}, {"curve", "ease"}, {"pose", pose}, {"offset", {{"hip", {0.0, -0.05 * (k % 2)}}}}});
    }
    // The one event sits at 40% of the clip, so at 0.32 s in the 0.8 s walk.
    nlohmann::json j = {{"length", length}, {"loop", loop}, {"keys", list},
                        {"events", {{{"time", length * 0.4}, {"name", "hit"}}}}};
    return std::make_shared<const AnimationClip>(*AnimationClip::FromJson(j, name, name));
}

std::shared_ptr<const AnimatorController> MakeController() {
    // Static, so the clips are built on the first call and shared by every later controller; the
    // controller itself is built anew each time.
    static std::map<std::string, std::shared_ptr<const AnimationClip>> clips = {
        {"walk", MakeClip("walk", 8, 0.8f, true, 0)},      {"strike", MakeClip("strike", 6, 0.7f, false, 1)},
        {"aim00", MakeClip("aim00", 1, 1, true, 2)},       {"aim10", MakeClip("aim10", 1, 1, true, 3)},
        {"aim01", MakeClip("aim01", 1, 1, true, 4)},       {"aim11", MakeClip("aim11", 1, 1, true, 5)}};
    // Mode 0, 1 and 2 select walk, aim and strike from any state, and strike also has its own way
    // back to walk at its end. The aim children sit on the corners of a square, X from 0 to 1 and
    // Y from 0 to 90.
    auto json = nlohmann::json::parse(R"({
        "parameters": [{"name": "Mode", "type": "int"}, {"name": "X", "type": "float"}, {"name": "Y", "type": "float"},
                       {"name": "MOVESPEED", "type": "float", "default": 1.0}],
        "states": [{"name": "walk", "clip": "walk", "speedParameter": "MOVESPEED"},
                   {"name": "aim", "blend": {"x": "X", "y": "Y", "children": [
                       {"clip": "aim00", "at": [0, 0]}, {"clip": "aim10", "at": [1, 0]},
                       {"clip": "aim01", "at": [0, 90]}, {"clip": "aim11", "at": [1, 90]}]}},
                   {"name": "strike", "clip": "strike"}],
        "transitions": [{"from": "any", "to": "walk", "when": [["Mode", "==", 0]], "duration": 0.15},
                        {"from": "any", "to": "aim", "when": [["Mode", "==", 1]], "duration": 0.15},
                        {"from": "any", "to": "strike", "when": [["Mode", "==", 2]], "duration": 0.08},
                        {"from": "strike", "to": "walk", "exitTime": 1.0, "duration": 0.2}]})");
    // at() throws for a name that is not in the map, so each clip named in the JSON needs an entry
    // above.
    return AnimatorController::FromJson(json, "bench", [](const std::string& n) { return clips.at(n); });
}

// The event callbacks capture this, so a Battle must stay where it was constructed. The animator
// pointers refer to components that live in the scene.
struct Battle {
    Scene scene;
    std::vector<Animator*> animators;
    int events = 0;

    Battle(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const AnimatorController> controller) {
        for (int i = 0; i < kFighters; ++i) {
            GameObject* f = scene.CreateObject("Fighter");
            f->GetTransform().localPosition = {i * 4.0f, 0};
            BuildSkeleton(scene, f, data, {"default", {}, 0, i % 2 == 1});
            auto* a = f->AddComponent<Animator>(controller);
            a->OnEvent.Add([this](const std::string&) { ++events; });
            animators.push_back(a);
        }
        // A zero-length update, so that the first evaluation of the animators falls outside the
        // timed loops.
        AnimationSystem::Update(scene, 0);
    }
};

void Finish(benchmark::State& state, const Battle& b) {
    // One item is one fighter updated once, so the item rate is fighters per second. The events
    // counter is divided by the iterations, giving events per frame.
    state.SetItemsProcessed(state.iterations() * kFighters);
    state.counters["events"] = benchmark::Counter(b.events, benchmark::Counter::kAvgIterations);
}

void BM_Walk8x16(benchmark::State& state) {
    Battle b(std::make_shared<const SkeletonData>(MakeSkeleton()), MakeController());
    for (auto _ : state) AnimationSystem::Update(b.scene, kFrame);
    Finish(state, b);
}
BENCHMARK(BM_Walk8x16)->Unit(benchmark::kMicrosecond);

void BM_AimBlend8x16(benchmark::State& state) {
    Battle b(std::make_shared<const SkeletonData>(MakeSkeleton()), MakeController());
    for (auto* a : b.animators) a->SetInteger("Mode", 1);
    // One second outlasts the 0.15 s fade into aim, so the timed frames measure the blend and not
    // the transition.
    AnimationSystem::Update(b.scene, 1.0f);
    int frame = 0;
    for (auto _ : state) {
        // Keeps X within 0 to 1 and Y within 0 to 90, the square spanned by the four aim clips.
        // The different rates make the point wander over it instead of retracing one short line.
        float x = 0.5f + 0.5f * std::sin(frame * 0.05f), y = 45 + 45 * std::cos(frame * 0.03f);
        for (auto* a : b.animators) {
            a->SetFloat("X", x);
            a->SetFloat("Y", y);
        }
        AnimationSystem::Update(b.scene, kFrame);
        ++frame;
    }
    Finish(state, b);
}
BENCHMARK(BM_AimBlend8x16)->Unit(benchmark::kMicrosecond);

// Each fighter changes state every 12 frames, so some are always mid-fade.
void BM_CrossFades8x16(benchmark::State& state) {
    Battle b(std::make_shared<const SkeletonData>(MakeSkeleton()), MakeController());
    int frame = 0;
    for (auto _ : state) {
        // The shift of 3 frames per fighter means two of them switch together every third frame: 0
        // and 4 on frame 0, then 3 and 7 on frame 3. Each steps through the modes in turn, so
        // fighter 0 gets 0, 1, 2 on frames 0, 12, 24.
        for (int i = 0; i < kFighters; ++i)
            if ((frame + i * 3) % 12 == 0) b.animators[size_t(i)]->SetInteger("Mode", (frame / 12 + i) % 3);
        AnimationSystem::Update(b.scene, kFrame);
        ++frame;
    }
    Finish(state, b);
}
BENCHMARK(BM_CrossFades8x16)->Unit(benchmark::kMicrosecond);

// The shipped fighter and controller: aim, throw, walk, strike in turn.
void BM_ShippedFighters8(benchmark::State& state) {
    auto data = AnimationLibrary::SkeletonAsset();
    auto controller = AnimationLibrary::Controller(AnimationLibrary::kFighterController);
    // Must come before the Battle, which builds its fighters from both.
    if (!data || !controller) {
        state.SkipWithError("shipped animation assets missing");
        return;
    }
    Battle b(data, controller);
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFighters; ++i) {
            Animator* a = b.animators[size_t(i)];
            // A cycle of 240 frames, 4 s, with each fighter 17 frames ahead of the one before, so
            // that they are in different parts of it.
            int phase = (frame + i * 17) % 240;
            a->SetInteger("Swing", phase < 60 ? 1 + i % 4 : 0);
            a->SetFloat("X", phase / 60.0f);
            a->SetFloat("Y", 30);
            // State is 1 to 4, by fighter, on frames 60 to 63, right after Swing drops to 0. It is
            // 5 on frames 120 to 179, 7 on frame 200 alone, and 0 otherwise.
            a->SetInteger("State", phase >= 60 && phase < 64 ? 1 + i % 4 : phase >= 120 && phase < 180 ? 5 : phase == 200 ? 7 : 0);
        }
        AnimationSystem::Update(b.scene, kFrame);
        ++frame;
    }
    Finish(state, b);
}
BENCHMARK(BM_ShippedFighters8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
