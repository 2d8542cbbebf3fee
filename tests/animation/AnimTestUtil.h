/*
 * Sets up animation tests without each of them needing asset files. ClipSet keeps clips parsed
 * from JSON and serves them by name to the controllers it builds; FighterTest puts a skeleton into
 * its own scene; TempAssets points the asset store at a folder of its own. The animation and
 * sprite caches are static, so the fixture and the folder clear them at both ends, to keep one
 * test's assets out of the next.
 */
#pragma once
// Helpers for the animation tests: clips and controllers from JSON text, a fighter
// built from the shipped skeleton, and a throwaway assets folder.
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace animtest {

using namespace engine;

// Returns null when the clip data is refused; text that is not JSON at all makes parse throw
// instead.
inline std::shared_ptr<const AnimationClip> ClipFrom(const std::string& json, const std::string& name = "clip") {
    auto c = AnimationClip::FromJson(nlohmann::json::parse(json), name, name + ".json");
    return c ? std::make_shared<const AnimationClip>(std::move(*c)) : nullptr;
}

// A clip holding one bone at one angle (a key pose), looping.
inline std::string HoldClip(const std::string& bone, float degrees, float length = 1.0f) {
    // HoldClip("torso", 40) yields length 1.000000, loop true and one key at time 0 with torso at
    // 40.000000, so the pose is the same at any time.
    return R"({"length": )" + std::to_string(length) + R"(, "loop": true, "keys": [{"time": 0, "pose": {")" + bone +
           R"(": )" + std::to_string(degrees) + "}}]}";
}

class ClipSet {
public:
    // A refused clip is stored as null, which a controller cannot tell from a name that was never
    // added.
    void Add(const std::string& name, const std::string& json) { _clips[name] = ClipFrom(json, name); }
    AnimatorController::ClipProvider Provider() const {
        // Captures this, so the set must outlive the provider and stay where it is.
        return [this](const std::string& n) -> std::shared_ptr<const AnimationClip> {
            auto it = _clips.find(n);
            return it == _clips.end() ? nullptr : it->second;
        };
    }
    std::shared_ptr<const AnimatorController> Controller(const std::string& json) const {
        return AnimatorController::FromJson(nlohmann::json::parse(json), "controller.json", Provider());
    }

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>> _clips;
};

// A fighter built from the shipped skeleton and attachment points.
class FighterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnimationLibrary::ClearCache();
        SpriteLibrary::ClearCache();
        data = AnimationLibrary::SkeletonAsset();
        // A fatal failure returns from this method only; a derived SetUp that called it carries
        // on, though the test body is then skipped.
        ASSERT_NE(data, nullptr);
        fighter = scene.CreateObject("Fighter");
        skeleton = BuildSkeleton(scene, fighter, data);
        ASSERT_NE(skeleton, nullptr);
    }
    void TearDown() override {
        AnimationLibrary::ClearCache();
        SpriteLibrary::ClearCache();
    }

    Animator* ShippedAnimator(GameObject* on = nullptr) {
        auto c = AnimationLibrary::Controller(AnimationLibrary::kFighterController);
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(c, nullptr);
        return (on ? on : fighter)->AddComponent<Animator>(c);
    }
    Transform& Bone(const char* name) { return skeleton->Bone(name)->GetTransform(); }
    float Rot(const char* name) { return Bone(name).localRotation; }
    // Steps the animator in small frames, as the game would.
    static void Run(Animator& a, float seconds, float dt = 1.0f / 60.0f) {
        // The last step is cut to what is left: 0.04 s at 1/60 runs as 0.0167, 0.0167 and 0.0067.
        // The 1e-6 margin stops rounding from adding a tiny extra step.
        for (float t = 0; t < seconds - 1e-6f; t += dt) a.Update(std::min(dt, seconds - t));
    }

    Scene scene;
    std::shared_ptr<const SkeletonData> data;
    GameObject* fighter = nullptr;
    Skeleton* skeleton = nullptr;
};

// A temporary assets folder, made the asset root while alive.
class TempAssets {
public:
    TempAssets() {
        static int counter = 0;
        _old = AssetStore::Root();
        // The process id separates tests running in parallel, the counter separates folders within
        // one process.
        root = std::filesystem::temp_directory_path() /
               ("anim_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        AssetStore::SetRoot(root.string());
        AnimationLibrary::ClearCache();
        SpriteLibrary::ClearCache();
    }
    ~TempAssets() {
        // The former root comes back before the folder goes, so the store never points at a
        // deleted one.
        AssetStore::SetRoot(_old);
        AnimationLibrary::ClearCache();
        SpriteLibrary::ClearCache();
        // With an error code remove_all reports failure instead of throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        auto p = root / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path root;

private:
    std::string _old;
};

}  // namespace animtest
