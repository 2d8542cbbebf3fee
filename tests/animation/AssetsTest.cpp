// The shipped animation data: loads cleanly, has what the character code relies on,
// and looks physically sane (feet on the ground, no limb spinning on the way back).
#include "AnimTestUtil.h"

#include <cmath>
#include <set>

using namespace animtest;

namespace {

const std::filesystem::path kAnimations = std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "animations";
// Stems of the JSON files in the animations folder that are not clips. Another non-clip file put
// there must be added here, or the load test below will treat it as a clip no state plays.
const std::set<std::string> kDataFiles = {"fighter_controller", "attachment_points", "sprite_library"};

// Lists the clips by file stem. The iterator does not enter subfolders and gives no fixed order,
// so the names are sorted to keep failure output stable.
std::vector<std::string> ShippedClipNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(kAnimations)) {
        if (e.path().extension() != ".json") continue;
        std::string name = e.path().stem().string();
        if (!kDataFiles.count(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The boot's sole in the foot bone's frame, from the art (heel and toe ends).
constexpr Vec2 kHeel{-0.15f, -0.22f}, kToe{0.38f, -0.22f};

// Takes the lowest y among heel and toe of both feet. It reads the bones as they stand, so the
// animator must have applied its pose first.
float LowestSole(Skeleton& s) {
    float low = 1e9f;
    for (const char* f : {"r_foot", "l_foot"})
        for (Vec2 p : {kHeel, kToe}) low = std::min(low, s.Bone(f)->GetTransform().TransformPoint(p).y);
    return low;
}

// Degrees from atan2, in -180 to 180: (0, 1) gives 90.
float Angle(Vec2 d) { return std::atan2(d.y, d.x) * kRadToDeg; }

// Wraps one clip in a controller whose sole state is "s", so a pose can be sampled with no other
// state involved.
std::shared_ptr<const AnimatorController> SingleClip(const std::string& clip) {
    nlohmann::json j = {{"states", {{{"name", "s"}, {"clip", clip}}}}};
    return AnimatorController::FromJson(j, "test", [](const std::string& n) { return AnimationLibrary::Clip(n); });
}

}  // namespace

TEST_F(FighterTest, AllShippedAnimationAssetsLoadWithoutALogLine) {
    // Both caches are emptied so that the files are read again while the log is captured; an asset
    // cached by an earlier test could hide its load messages.
    AnimationLibrary::ClearCache();
    SpriteLibrary::ClearCache();
    LogCapture log;
    auto controller = AnimationLibrary::Controller(AnimationLibrary::kFighterController);
    ASSERT_NE(controller, nullptr);
    auto skeletonData = AnimationLibrary::SkeletonAsset();
    ASSERT_NE(skeletonData, nullptr);
    EXPECT_EQ(SpriteLibrary::Resolve("head", "boss"), "characters/enemy_heads/boss");
    auto names = ShippedClipNames();
    EXPECT_GE(names.size(), 9u);
    // Gathers the clips the controller refers to, so a shipped file that none of its states uses
    // is reported.
    std::set<std::string> used;
    for (const auto& c : controller->Clips()) used.insert(c->Name());
    for (const auto& n : names) {
        EXPECT_NE(AnimationLibrary::Clip(n), nullptr) << n;
        EXPECT_TRUE(used.count(n)) << n << " is shipped but no state plays it";
    }
    // Every state on a real fighter, in every outfit: bones bind, sprites resolve.
    Scene s;
    GameObject* f = s.CreateObject("Fighter");
    Skeleton* sk = BuildSkeleton(s, f, skeletonData);
    auto* a = f->AddComponent<Animator>(controller);
    a->SetFloat("X", 0.5f);
    a->SetFloat("Y", 30.0f);
    for (const auto& state : controller->States()) {
        EXPECT_TRUE(a->Play(state.name, 0.1f));
        Run(*a, 0.5f);
    }
    for (const char* set : {"default", "knight", "military", "pubg", "adik", "biker", "squid", "squid_guard"}) sk->Dress(set);
    // Read last, so messages from loading, binding, playing and dressing all count. Each line is a
    // separate non-fatal failure, and one run shows them all.
    for (const auto& line : log.Lines()) ADD_FAILURE() << "logged: " << line;
}

TEST_F(FighterTest, ControllerHasTheParametersTheCharacterCodeDrives) {
    auto c = AnimationLibrary::Controller(AnimationLibrary::kFighterController);
    ASSERT_NE(c, nullptr);
    const std::pair<const char*, ParameterType> expected[] = {
        {"State", ParameterType::Int},   {"Swing", ParameterType::Int},      {"X", ParameterType::Float},
        {"Y", ParameterType::Float},     {"MOVESPEED", ParameterType::Float}, {"ATKSPD", ParameterType::Float},
    };
    for (auto [name, type] : expected) {
        int i = c->ParameterIndex(name);
        // Stops the test before a negative index is cast to size_t and turns into a huge
        // subscript. The lookups after the loop rely on this too.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c->Parameters()[size_t(i)].type, type) << name;
    }
    EXPECT_EQ(c->Parameters()[size_t(c->ParameterIndex("MOVESPEED"))].initial.f, 1.0f);
    EXPECT_EQ(c->Parameters()[size_t(c->ParameterIndex("ATKSPD"))].initial.f, 1.0f);
    EXPECT_EQ(c->States()[size_t(c->DefaultState())].name, "idle");
    for (const char* clip : {"hero_idle", "1H_throw", "2H_throw", "magic_blast_throw 1", "2H_bow_throw", "1H_swing",
                             "walk_1H_MELEE", "walk_shielded", "attack_1H_MELEE"}) {
        bool found = false;
        for (const auto& k : c->Clips()) found = found || k->Name() == clip;
        EXPECT_TRUE(found) << clip;
    }
}

TEST_F(FighterTest, ActionClipsFireTheirEventOnceBetweenWindUpAndFollowThrough) {
    const std::pair<const char*, const char*> cases[] = {
        {"1H_throw", "throw"}, {"2H_throw", "throw"}, {"magic_blast_throw 1", "throw"}, {"2H_bow_throw", "throw"},
        {"1H_throw_up", "throw"}, {"2H_throw_up", "throw"}, {"magic_blast_throw_up", "throw"},
        {"2H_bow_throw_up", "throw"}, {"attack_1H_MELEE", "hit"}};
    for (auto [name, event] : cases) {
        auto clip = AnimationLibrary::Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FALSE(clip->Looping()) << name;
        // Fatal, because the checks below index the first event.
        ASSERT_EQ(clip->Events().size(), 1u) << name;
        EXPECT_EQ(clip->Events()[0].name, event);
        EXPECT_GT(clip->Events()[0].time, 0.1f) << name << ": a wind-up comes first";
        // With the check above, a 0.5 s clip must fire after 0.1 s and before 0.3 s.
        EXPECT_LT(clip->Events()[0].time, clip->Length() * 0.6f) << name << ": and a follow-through after";
    }
    auto idle = AnimationLibrary::Clip("hero_idle");
    ASSERT_TRUE(idle && idle->Looping());
    for (const char* walk : {"walk_1H_MELEE", "walk_shielded"}) EXPECT_TRUE(AnimationLibrary::Clip(walk)->Looping());
}

TEST_F(FighterTest, OneShotsEndCloseToIdleSoNoLimbSpinsOnTheWayBack) {
    auto idle = AnimationLibrary::Clip("hero_idle");
    for (const char* name : {"1H_throw", "2H_throw", "magic_blast_throw 1", "2H_bow_throw", "1H_throw_up", "2H_throw_up",
                             "magic_blast_throw_up", "2H_bow_throw_up", "attack_1H_MELEE"}) {
        auto clip = AnimationLibrary::Clip(name);
        for (const auto& track : clip->Tracks()) {
            // These clips do not loop, so sampling at the full length gives the held last key and
            // not a wrap to the start.
            float end = clip->SampleBone(track.bone, clip->Length()).rotation;
            float rest = idle->SampleBone(track.bone, 0).rotation;
            // The raw difference is deliberate: rotations blend as plain numbers, so 350 against
            // -10 is the same direction yet would turn a full circle. A bone that idle does not
            // animate compares against 0.
            EXPECT_LT(std::abs(end - rest), 45.0f) << name << " " << track.bone;
        }
    }
}

TEST_F(FighterTest, ShippedPosesKeepAFootOnTheGround) {
    auto controller = AnimationLibrary::Controller(AnimationLibrary::kFighterController);
    ASSERT_NE(controller, nullptr);
    for (const auto& clip : controller->Clips()) {
        Scene s;
        GameObject* f = s.CreateObject("Fighter");
        Skeleton* sk = BuildSkeleton(s, f, data);
        auto* a = f->AddComponent<Animator>(SingleClip(clip->Name()));
        // Samples 25 evenly spaced points as fractions of the clip, both ends included; k = 12 is
        // the halfway point.
        for (int k = 0; k <= 24; ++k) {
            a->Play("s", 0.0f, k / 24.0f);
            // A zero step applies the pose at the time just set without advancing it, so the bones
            // can be read.
            a->Update(0.0f);
            float low = LowestSole(*sk);
            // Only the lowest point must be near zero, so the other foot may be raised. Both
            // floating and sinking fail.
            EXPECT_NEAR(low, 0.0f, 0.035f) << clip->Name() << " at " << k / 24.0f;
            EXPECT_GT(sk->Bone("head")->GetTransform().Position().y, 1.6f) << clip->Name();
        }
    }
}

TEST_F(FighterTest, TheArrowLeavesAlongTheAimedAngle) {
    for (float y : {0.0f, 30.0f, 60.0f, 90.0f}) {
        Scene s;
        GameObject* f = s.CreateObject("Archer");
        Skeleton* sk = BuildSkeleton(s, f, data);
        Animator* a = ShippedAnimator(f);
        a->SetInteger("Swing", 4);
        a->SetFloat("X", 1.0f);
        a->SetFloat("Y", y);
        Run(*a, 0.5f);
        EXPECT_NEAR(Angle(sk->PointDirection(*sk->AttachmentPoint("BowPoint"))), y, 3.0f) << "aiming at " << y;
        // Lies outside the range of Angle, so the check below fails if the event never fires.
        float released = -1000;
        // Measures inside the callback, since the arm keeps moving after the release and a reading
        // taken after Run would be late.
        a->OnEvent.Add([&](const std::string& e) {
            if (e == "throw") released = Angle(sk->PointDirection(*sk->AttachmentPoint("ArrowPoint")));
        });
        // Both parameters change before the next Run, while X and Y keep the aim set above.
        a->SetInteger("Swing", 0);
        a->SetInteger("State", 4);
        Run(*a, 0.4f);
        EXPECT_NEAR(released, y, 4.0f) << "released at " << y;
    }
}
