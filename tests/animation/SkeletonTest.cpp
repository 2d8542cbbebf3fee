/*
 * Checks the fighter's skeleton from its JSON data to the bone objects in the scene. The
 * FighterTest cases share a built fighter and compare its bones, attachment points and sprites
 * with the loaded data, then mirror it, take a bone away and reset its pose. The SkeletonData
 * cases feed small rigs of their own to FromJson, which sorts the bones and logs what it rejects,
 * and one of them passes the result on to BuildSkeleton.
 */
#include "AnimTestUtil.h"

#include "engine/animation/SpriteResolver.h"
#include "engine/render/SpriteRenderer.h"

using namespace animtest;

namespace {

// The boot's sole in the foot bone's frame, from the art (heel and toe ends).
constexpr Vec2 kHeel{-0.15f, -0.22f}, kToe{0.38f, -0.22f};

// Takes the lower of heel and toe after the transform, so a tilted foot is measured at the end
// that would touch the ground first.
float SoleHeight(const GameObject& foot) {
    const Transform& t = foot.GetTransform();
    return std::min(t.TransformPoint(kHeel).y, t.TransformPoint(kToe).y);
}

}  // namespace

TEST_F(FighterTest, EveryBoneOfTheDataIsAnObjectParentedAsTheDataSays) {
    // With equal counts and each data bone found by name below, the skeleton can hold no bone
    // beyond the data.
    ASSERT_EQ(skeleton->BoneCount(), data->bones.size());
    for (const auto& b : data->bones) {
        GameObject* obj = skeleton->Bone(b.name);
        ASSERT_NE(obj, nullptr) << b.name;
        EXPECT_EQ(obj->Name(), b.name);
        // A bone with an empty parent is the root and hangs directly on the fighter object.
        // GoogleTest's macros are written so that the else below still pairs with this if.
        if (b.parent.empty()) EXPECT_EQ(obj->Parent(), fighter) << b.name;
        else EXPECT_EQ(obj->Parent(), skeleton->Bone(b.parent)) << b.name;
    }
    // The two thighs keep their odd names: the character code looks them up.
    ASSERT_NE(fighter->FindDeep("bone_7"), nullptr);
    ASSERT_NE(fighter->FindDeep("bone_12"), nullptr);
    EXPECT_EQ(fighter->FindDeep("bone_7")->Parent()->Name(), "hip");
    EXPECT_EQ(fighter->FindDeep("bone_12")->Parent()->Name(), "hip");
    EXPECT_EQ(fighter->FindDeep("r_shin")->Parent()->Name(), "bone_7");
    EXPECT_EQ(fighter->FindDeep("l_shin")->Parent()->Name(), "bone_12");
    EXPECT_EQ(skeleton->RootBone()->Name(), "hip");
}

TEST_F(FighterTest, AttachmentPointsHangOnTheRightBones) {
    const std::pair<const char*, const char*> expected[] = {
        {"BodyPoint", "torso"},       {"ShieldPoint", "l_forearm"},  {"HelmetPoint", "head"},
        {"TwoHandPoint", "r_forearm"}, {"OneHandPoint", "r_forearm"}, {"ArrowPoint", "l_forearm"},
        {"HealthBarPoint", "hip"},    {"SniperIconPoint", "head"},
    };
    for (auto [point, bone] : expected) {
        GameObject* p = skeleton->AttachmentPoint(point);
        ASSERT_NE(p, nullptr) << point;
        EXPECT_EQ(p->Name(), point);
        // Points are children of their bone, so they move with it. Two points may share a bone, as
        // TwoHandPoint and OneHandPoint do on r_forearm.
        EXPECT_EQ(p->Parent(), skeleton->Bone(bone)) << point;
        EXPECT_EQ(fighter->FindDeep(point), p);
    }
}

TEST_F(FighterTest, PartsCarryTheirSpriteAtTheJoint) {
    int parts = 0;
    for (const auto& b : data->bones) {
        auto* r = skeleton->Bone(b.name)->GetComponent<SpriteRenderer>();
        auto* resolver = skeleton->Bone(b.name)->GetComponent<SpriteResolver>();
        // An empty category marks a bone that only carries others: it gets no renderer and is left
        // out of the count.
        if (b.category.empty()) {
            EXPECT_EQ(r, nullptr) << b.name;
            continue;
        }
        ++parts;
        ASSERT_NE(r, nullptr) << b.name;
        ASSERT_NE(resolver, nullptr) << b.name;
        EXPECT_EQ(r->sprite, "characters/default/" + b.category);
        EXPECT_EQ(resolver->Category(), b.category);
        EXPECT_EQ(r->size, b.size);
        EXPECT_EQ(r->pivot, b.pivot);
        EXPECT_EQ(r->order, b.order);
    }
    // Guards against the loop passing with nothing to check, as it would if the categories were
    // lost from the data.
    EXPECT_EQ(parts, 12);
    EXPECT_EQ(skeleton->Bone("torso")->GetComponent<SpriteRenderer>()->order, 8);
    EXPECT_EQ(skeleton->Bone("r_upper_arm")->GetComponent<SpriteRenderer>()->order, 11);
    EXPECT_EQ(skeleton->Bone("l_forearm")->GetComponent<SpriteRenderer>()->order, 0);
}

TEST_F(FighterTest, RestPoseStandsOnTheGroundAtTheFighter) {
    // Moving the fighter off the origin shows that the bones follow it; the checks below take the
    // 2 off again or expect x near 10.
    fighter->GetTransform().localPosition = {10, 2};
    auto y = [&](const char* n) { return skeleton->Bone(n)->GetTransform().Position().y - 2; };
    EXPECT_NEAR(y("hip"), 1.22f, 1e-5f);
    EXPECT_GT(y("head"), y("torso"));
    // The torso joint may sit a little below the hip joint, but by less than 0.5.
    EXPECT_GT(y("torso") + 0.5f, y("hip"));
    EXPECT_NEAR(y("head"), 2.09f, 1e-4f);  // hip 1.22 + neck 0.87
    EXPECT_NEAR(SoleHeight(*skeleton->Bone("r_foot")) - 2, 0.0f, 0.01f);
    EXPECT_NEAR(SoleHeight(*skeleton->Bone("l_foot")) - 2, 0.0f, 0.01f);
    // The feet stand to either side of the fighter's x of 10: 0.04 to the right and 0.10 to the
    // left.
    EXPECT_NEAR(skeleton->Bone("r_foot")->GetTransform().Position().x, 10.04f, 1e-4f);
    EXPECT_NEAR(skeleton->Bone("l_foot")->GetTransform().Position().x, 9.90f, 1e-4f);
    // Hands hang at about hip height; the bar floats over the head top (head joint + 0.93).
    Vec2 hand = skeleton->AttachmentPoint("OneHandPoint")->GetTransform().Position();
    // Down the arm chain the sum is 1.22 + 0.76 - 0.46 - 0.52 = 1.00 above the ground.
    EXPECT_NEAR(hand.y - 2, 1.22f + 0.76f - 0.46f - 0.52f, 1e-4f);
    float bar = skeleton->AttachmentPoint("HealthBarPoint")->GetTransform().Position().y - 2;
    // With the head joint at 2.09 the bar must lie between 3.02 and 3.8, and the helmet point
    // below between 2.39 and 3.02.
    EXPECT_GT(bar, y("head") + 0.93f);
    EXPECT_LT(bar, 3.8f);
    float helmet = skeleton->AttachmentPoint("HelmetPoint")->GetTransform().Position().y - 2;
    EXPECT_GT(helmet, y("head") + 0.3f);
    EXPECT_LT(helmet, y("head") + 0.93f);
}

TEST_F(FighterTest, MirroringReflectsBonesPointsAndSprites) {
    // A bent arm makes the reflection visible in a rotation as well as in positions.
    skeleton->Bone("r_upper_arm")->GetTransform().localRotation = 60;
    // The sword is no bone of the data. It is hung on a point after the skeleton was built, as a
    // held weapon would be, and has to turn with the rest.
    GameObject* held = skeleton->AttachmentPoint("OneHandPoint")->CreateChild("Sword");
    held->GetTransform().localPosition = {0.3f, 0.1f};
    auto* sword = held->AddComponent<SpriteRenderer>("melee/sword");
    fighter->GetTransform().localPosition = {5, 0};
    std::vector<std::pair<std::string, Vec2>> before;
    for (const char* n : {"head", "r_forearm", "r_foot", "l_foot", "OneHandPoint", "ArrowPoint", "Sword"})
        before.emplace_back(n, fighter->FindDeep(n)->GetTransform().Position());
    // Taken before mirroring, like the positions, because the later checks compare against the
    // unmirrored pose.
    Vec2 aimBefore = skeleton->PointDirection(*skeleton->AttachmentPoint("OneHandPoint"));

    skeleton->SetMirrored(true);
    EXPECT_TRUE(skeleton->Mirrored());
    for (const auto& [n, p] : before) {
        Vec2 q = fighter->FindDeep(n)->GetTransform().Position();
        // The mirror axis is the fighter's own x, not the world's: with the fighter at 5, a point
        // at 5.3 goes to 4.7. Heights stay the same.
        EXPECT_NEAR(q.x - 5, -(p.x - 5), 1e-4f) << n;
        EXPECT_NEAR(q.y, p.y, 1e-4f) << n;
    }
    // Reflection turns the sense of rotation around, so the local 60 degrees become -60.
    EXPECT_FLOAT_EQ(Rot("r_upper_arm"), -60);
    EXPECT_TRUE(skeleton->Bone("torso")->GetComponent<SpriteRenderer>()->flipX);
    EXPECT_TRUE(sword->flipX);
    Vec2 aim = skeleton->PointDirection(*skeleton->AttachmentPoint("OneHandPoint"));
    EXPECT_NEAR(aim.x, -aimBefore.x, 1e-4f);
    EXPECT_NEAR(aim.y, aimBefore.y, 1e-4f);

    skeleton->SetMirrored(false);  // and back, exactly
    for (const auto& [n, p] : before) {
        Vec2 q = fighter->FindDeep(n)->GetTransform().Position();
        EXPECT_NEAR(q.x, p.x, 1e-4f) << n;
        EXPECT_NEAR(q.y, p.y, 1e-4f) << n;
    }
    EXPECT_FALSE(sword->flipX);
}

TEST_F(FighterTest, ALostBoneIsForgottenNotDangling) {
    int version = skeleton->Version();
    skeleton->Bone("head")->Destroy();
    // Destroy only marks the object; the flush removes it, and after that the skeleton must answer
    // null for it.
    scene.FlushDestroyed();
    EXPECT_EQ(skeleton->Bone("head"), nullptr);
    // Both points hang on the head and are lost with it, while BodyPoint on the torso survives.
    EXPECT_EQ(skeleton->AttachmentPoint("HelmetPoint"), nullptr);
    EXPECT_EQ(skeleton->AttachmentPoint("SniperIconPoint"), nullptr);
    EXPECT_NE(skeleton->AttachmentPoint("BodyPoint"), nullptr);
    // The version changes with the set of bones, so code that keeps bone pointers can tell that it
    // must look them up again.
    EXPECT_NE(skeleton->Version(), version);
    // Everything that walks the bones copes (run under the sanitizers too).
    Animator* a = ShippedAnimator();
    a->Update(0.1f);
    skeleton->Dress("knight");
    skeleton->SetMirrored(true);
    skeleton->ResetPose();
    EXPECT_EQ(a->CurrentStateName(), "idle");
}

TEST_F(FighterTest, ResetPosePutsBonesBackAtRest) {
    // One bone each for rotation, position and scale, so a reset that forgets one of the three is
    // noticed.
    Bone("torso").localRotation = 30;
    Bone("hip").localPosition = {1, 1};
    Bone("head").localScale = {2, 2};
    skeleton->ResetPose();
    EXPECT_EQ(Rot("torso"), 0.0f);
    EXPECT_EQ(Bone("hip").localPosition, (Vec2{0, 1.22f}));
    EXPECT_EQ(Bone("head").localScale, (Vec2{1, 1}));
}

// The list is shuffled and faulty on purpose: a child stands before its parent, and there are a
// second root, an unknown parent, a repeated name and an unknown field. Bad entries are dropped
// and logged, and the rest still loads.
TEST(SkeletonData, OrdersParentsFirstAndLogsWhatDoesNotFit) {
    LogCapture log;
    auto data = SkeletonData::FromJson(nlohmann::json::parse(R"({"bones": [
        {"name": "hand", "parent": "arm", "joint": [0, -1]},
        {"name": "arm", "parent": "root", "joint": [0, 2], "sprite": "r_arm_1", "order": 3, "size": [0.4, 1], "pivot": [0.5, 0.9]},
        {"name": "root", "parent": ""},
        {"name": "other", "parent": ""},
        {"name": "tail", "parent": "nobody"},
        {"name": "arm", "parent": "root"},
        {"name": "wing", "parent": "root", "lenght": 2}],
      "attachment_points": [{"name": "Grip", "bone": "hand", "position": [0.1, 0]},
                            {"name": "Lost", "bone": "nowhere"}]})"),
                                       "test", "rig.json");
    ASSERT_TRUE(data);
    std::vector<std::string> names;
    for (const auto& b : data->bones) names.push_back(b.name);
    // Parents come before their children, so a builder can go through the list once. Here root
    // comes first, then arm and wing in the order listed, then hand. Wing stays because an unknown
    // field costs only a log line.
    EXPECT_EQ(names, (std::vector<std::string>{"root", "arm", "wing", "hand"}));
    // The first 'arm' is the one kept; the repeated entry has no sprite or pivot of its own.
    EXPECT_EQ(data->bones[1].category, "r_arm_1");
    EXPECT_EQ(data->bones[1].pivot, (Vec2{0.5f, 0.9f}));
    ASSERT_EQ(data->points.size(), 1u);
    EXPECT_EQ(data->points[0].name, "Grip");
    EXPECT_TRUE(log.Contains("rig.json: field 'bones' has a second root bone 'other'"));
    EXPECT_TRUE(log.Contains("rig.json: field 'bones' has 'tail' under 'nobody'"));
    // The index counts from zero in the JSON as written, not in the sorted list: the second 'arm'
    // is the sixth entry.
    EXPECT_TRUE(log.Contains("rig.json: field 'bones[5].name' repeats the bone 'arm'"));
    EXPECT_TRUE(log.Contains("rig.json: field 'bones[6].lenght' is not a known field"));
    EXPECT_TRUE(log.Contains("rig.json: field 'attachment_points[1].bone' names no bone"));

    Scene scene;
    Skeleton* sk = BuildSkeleton(scene, nullptr, *data);
    ASSERT_NE(sk, nullptr);
    // Built without an owner, the skeleton sits on an object named after the data, here 'test'.
    EXPECT_EQ(sk->Owner().Name(), "test");
    EXPECT_EQ(sk->Bone("hand")->Parent(), sk->Bone("arm"));
    // Joints add up along the chain: 0 for root, + 2 for arm, - 1 for hand, + 0 for the point
    // gives 1.
    EXPECT_NEAR(sk->AttachmentPoint("Grip")->GetTransform().Position().y, 1.0f, 1e-5f);
    LogCapture again;
    // An object takes one skeleton; a second build on it returns null and logs the reason.
    EXPECT_EQ(BuildSkeleton(scene, &sk->Owner(), *data), nullptr);
    EXPECT_TRUE(again.Contains("already has a skeleton"));
}

// Unlike single bad bones, these faults leave nothing to build from, so FromJson returns no data
// at all.
TEST(SkeletonData, NoRootOrNoBonesIsUnusable) {
    LogCapture log;
    EXPECT_FALSE(SkeletonData::FromJson(nlohmann::json::parse(R"({"bones": [{"name": "a", "parent": "b"}]})"), "x", "x.json"));
    EXPECT_FALSE(SkeletonData::FromJson(nlohmann::json::parse(R"({"poses": {}})"), "x", "x.json"));
    EXPECT_TRUE(log.Contains("x.json: field 'bones' has no root bone"));
    EXPECT_TRUE(log.Contains("x.json: field 'bones' must be an array of bones"));
}
