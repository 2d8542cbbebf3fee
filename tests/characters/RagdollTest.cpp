// Death and revival of the shared character body: the push a dying body gets, the
// ragdoll holding together as it falls and coming to rest on the floor, revival, and
// the shipped character templates that carry all of it.
#include "CharacterWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ColliderData.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/characters/Ragdoll.h"

#include <algorithm>
#include <cmath>

using namespace characters_test;
using engine::Vec2;

namespace {

// Adds nothing to the base fixture; it only gives the tests below a suite name of their own.
class RagdollTest : public CharacterWorld {};

// Every bone of the fighter's skeleton that has a sprite, and so a body.
const char* const kBodyBones[] = {"torso", "head", "r_upper_arm", "r_forearm", "l_upper_arm", "l_forearm",
                                  "bone_7", "r_shin", "r_foot", "bone_12", "l_shin", "l_foot"};

// Compares each axis by itself, so the tolerance is a box, not a radius: a miss of the full
// tolerance on both axes still passes. Both checks are non-fatal, so a failure on x does not hide
// one on y.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Reads masses and velocities straight after the push, with no frame in between, so gravity and
// the hinges have not yet changed what the death put in.
TEST_F(RagdollTest, DyingBodyIsPushedWithTheDesignedMassesAndVelocities) {
    CharacterBase* c = Spawn("characters/Player");
    ASSERT_NE(c, nullptr);
    Frame();
    const Vec2 v{6.0f, 3.0f};
    c->ExecuteDestroy();
    // The push follows ExecuteDestroy in each test here that kills a character; keep the two calls
    // in this order.
    c->SetVelocityOnDestroy(v);

    ASSERT_EQ(c->OwnBodies().size(), 13u);  // the root and twelve bones
    for (engine::Rigidbody2D* rb : c->OwnBodies()) {
        EXPECT_EQ(rb->Type(), engine::BodyType::Dynamic) << rb->Owner().Name();
        EXPECT_FLOAT_EQ(rb->AngularDrag(), 100.0f) << rb->Owner().Name();
    }
    // With v = (6, 3) the root starts at (5.4, 2.7), bone_12 at (2.4, 1.2) and bone_7 at (-2.4,
    // -1.2), so those two bones set off in opposite directions. The other bones listed start at
    // rest and are left for their hinges to drag along. Eight of the thirteen bodies are listed;
    // the rest are covered only by the type and drag checks above.
    const struct {
        const char* bone;  // "" = the root
        float mass;
        Vec2 velocity;
    } expected[] = {
        {"", 10.0f, v * 0.9f},       {"bone_12", 25.0f, v * 0.4f}, {"bone_7", 10.0f, v * -0.4f},
        {"torso", 10.0f, {}},        {"head", 10.0f, {}},          {"r_forearm", 10.0f, {}},
        {"l_shin", 10.0f, {}},       {"r_foot", 10.0f, {}},
    };
    for (const auto& e : expected) {
        engine::Rigidbody2D* rb = BodyOf(*c, e.bone);
        ASSERT_NE(rb, nullptr) << e.bone;
        EXPECT_NEAR(rb->Mass(), e.mass, 1e-3f) << e.bone;
        // The root's name is the empty string, whose first character is the terminating zero, so
        // the message names it in words instead.
        ExpectNear(rb->Velocity(), e.velocity, 1e-4f, std::string("velocity of ") + (*e.bone ? e.bone : "the root"));
    }
}

TEST_F(RagdollTest, DeathStopsTheAnimatorAndMakesTheBodySolidButLeavesWhatHangsOnIt) {
    CharacterBase* c = Spawn("characters/Player");
    ASSERT_NE(c, nullptr);
    // Something carried, with a trigger of its own and a kinematic body.
    engine::GameObject* carried = scene.CreateObject("Carried");
    carried->AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
    engine::ColliderSettings trigger;
    trigger.isTrigger = true;
    auto* carriedCollider = carried->AddComponent<engine::CircleCollider2D>(0.2f, trigger);
    // Hung under the hand, the object is a descendant of the character when it dies, so a death
    // that walked over all children would reach its collider and body too.
    carried->SetParent(&c->OneHandPoint->Owner(), false);
    Frame();
    // Still thirteen with the carried object attached: the character's own lists leave it out, and
    // that is what keeps it unchanged through the death below.
    ASSERT_EQ(c->OwnColliders().size(), 13u);
    // The starting state is checked as well, since finding solid colliders after the death proves
    // nothing if they were solid before it.
    for (engine::Collider2D* col : c->OwnColliders()) EXPECT_TRUE(col->IsTrigger()) << col->Owner().Name();
    ASSERT_TRUE(c->CurrentAnimator->Enabled());

    c->ExecuteDestroy();
    c->SetVelocityOnDestroy({4, 0});
    EXPECT_TRUE(c->IsFallen());
    EXPECT_FALSE(c->CurrentAnimator->Enabled());
    for (engine::Collider2D* col : c->OwnColliders()) EXPECT_FALSE(col->IsTrigger()) << col->Owner().Name();
    EXPECT_TRUE(carriedCollider->IsTrigger());
    // The character's own bodies turn Dynamic on death; this one has to stay as it was made.
    EXPECT_EQ(carried->GetComponent<engine::Rigidbody2D>()->Type(), engine::BodyType::Kinematic);
}

TEST_F(RagdollTest, DeadBodyFallsInOnePieceAndComesToRestLyingOnTheFloor) {
    Floor(0);
    const Vec2 pushes[] = {{-10, -10}, {12, -8}, {-6, 0}, {6, 0}};
    // Two pushes drive the body down into the floor and two go level, one of each to either side,
    // so the fall is tried in both directions. Each round uses a new character.
    for (Vec2 push : pushes) {
        SCOPED_TRACE("push (" + std::to_string(push.x) + ", " + std::to_string(push.y) + ")");
        CharacterBase* c = Spawn("characters/Player", {0, 0});
        ASSERT_NE(c, nullptr);
        Frame();
        // Read while the fighter still stands. That it is above 4.8 shows that ending below 3 is a
        // real fall and not a pose that was low from the start.
        const float standingHead = c->HelmetPoint->Position().y;
        c->ExecuteDestroy();
        c->SetVelocityOnDestroy(push);
        float worstGap = 0.0f;
        // 720 frames, twelve seconds at sixty frames a second. The gap is sampled after each of
        // them because a hinge can stretch during the impact and close again before the end. That
        // is why two bounds follow: 0.12 for the worst moment and a tighter 0.02 for the final
        // pose.
        for (int i = 0; i < 12 * 60; ++i) {
            Frame();
            worstGap = std::max(worstGap, WorstJointGap(*c));
        }
        // The fighter is built at twice the skeleton's size: lengths below are twice the skeleton's.
        EXPECT_LT(worstGap, 0.12f);      // the hinges hold the body together all the way down
        EXPECT_LT(WorstJointGap(*c), 0.02f);
        EXPECT_GT(standingHead, 4.8f);
        for (engine::Rigidbody2D* rb : c->OwnBodies()) {
            SCOPED_TRACE(rb->Owner().Name());
            EXPECT_LT(rb->Velocity().Length(), 0.05f);         // at rest
            EXPECT_LT(std::abs(rb->AngularVelocity()), 2.0f);
            EXPECT_GT(rb->CenterOfMass().y, 0.05f);            // on the floor, not in it
            EXPECT_LT(rb->CenterOfMass().y, 3.0f);             // lying: nothing is left standing
        }
        // It went the way it was pushed.
        EXPECT_GT(c->RootBody()->CenterOfMass().x * push.x, 0.0f);
        // The next round spawns at the same origin, so this body goes first and a frame passes;
        // otherwise two characters would share the spot and disturb each other's fall.
        c->Owner().Destroy();
        Frame();
    }
}

TEST_F(RagdollTest, RevivedCharacterStandsAtItsPositionAnimatedWithTriggerCollidersOnly) {
    Floor(0);
    CharacterBase* c = Spawn("characters/Player", {0, 0});
    ASSERT_NE(c, nullptr);
    Frame();
    c->ExecuteDestroy();
    c->SetVelocityOnDestroy({-10, -10});
    Run(3.0);
    // Without a tilted root, the check for zero rotation after the revival would pass even if the
    // revival never straightened anything.
    ASSERT_GT(std::abs(c->RootBody()->Rotation()), 5.0f);  // it fell over

    const Vec2 at{5.0f, 0.0f};
    // The checks from here to the next Run have no frame between them and this call, so the
    // revival itself has to restore the state and cannot leave part of it to a later update.
    c->Ressurection(at);
    EXPECT_FALSE(c->IsFallen());
    EXPECT_EQ(c->RootBody()->Type(), engine::BodyType::Kinematic);
    ExpectNear(c->RootBody()->Velocity(), {}, 1e-6f, "root velocity");
    for (engine::Rigidbody2D* rb : c->OwnBodies()) {
        SCOPED_TRACE(rb->Owner().Name());
        EXPECT_EQ(rb->Type(), engine::BodyType::Kinematic);
        ExpectNear(rb->Velocity(), {}, 1e-6f, "velocity");
        // The root shares the type and velocity checks, but zero mass and drag are expected of the
        // bones only.
        if (rb == c->RootBody()) continue;
        // Undoes what the death gave the bones: a mass of 10 or 25 and an angular drag of 100.
        EXPECT_FLOAT_EQ(rb->Mass(), 0.0f);
        EXPECT_FLOAT_EQ(rb->AngularDrag(), 0.0f);
    }
    for (engine::Collider2D* col : c->OwnColliders()) EXPECT_TRUE(col->IsTrigger()) << col->Owner().Name();
    ExpectNear(c->Owner().GetTransform().Position(), at, 1e-4f, "position");
    EXPECT_NEAR(c->Owner().GetTransform().Rotation(), 0.0f, 1e-4f);
    // The object's transform and its physics body are read separately, since they have to agree at
    // once, before a frame could bring one into line with the other.
    ExpectNear(c->RootBody()->Position(), at, 1e-4f, "root body");
    EXPECT_TRUE(c->CurrentAnimator->Enabled());

    // It stays where it was put, upright, and the bones' bodies follow the animation.
    const double before = c->CurrentAnimator->NormalizedTime();
    Run(1.0);
    // An enabled animator could still be stuck, so its time has to have moved on as well.
    EXPECT_GT(c->CurrentAnimator->NormalizedTime(), before);
    // A kinematic body is not moved by gravity or contacts, so after a second it has to be exactly
    // where it was put.
    ExpectNear(c->RootBody()->Position(), at, 1e-4f, "after a second");
    engine::GameObject* head = c->GetSkeleton()->Bone("head");
    EXPECT_GT(c->HelmetPoint->Position().y, 4.8f);
    // Loose on purpose: the animation may carry the head sideways, while a head left behind where
    // the body fell, around x = 0, would be far outside the range.
    EXPECT_NEAR(head->GetTransform().Position().x, at.x, 1.0f);
    ExpectNear(head->GetComponent<engine::Rigidbody2D>()->Position(), head->GetTransform().Position(), 1e-3f, "head body");

    // And it can die again.
    c->ExecuteDestroy();
    c->SetVelocityOnDestroy({-10, -10});
    Run(4.0);
    EXPECT_LT(BodyOf(*c, "head")->CenterOfMass().y, 3.0f);
    EXPECT_LT(WorstJointGap(*c), 0.02f);
}

TEST_F(RagdollTest, EnemiesFaceLeftWithMirroredShapesAndJointLimits) {
    CharacterBase* player = Spawn("characters/Player");
    CharacterBase* enemy = Spawn("characters/EnemyGrunt");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(player->Mirrored());
    EXPECT_TRUE(enemy->Mirrored());
    for (const char* bone : {"r_foot", "head", "r_shin", "bone_12"}) {
        SCOPED_TRACE(bone);
        const Ragdoll::Part* p = player->GetRagdoll()->Find(bone);
        const Ragdoll::Part* e = enemy->GetRagdoll()->Find(bone);
        // The operands are tested from left to right, so the hinges are read only once both parts
        // are known to exist, and a failure ends the test before the dereferences below.
        ASSERT_TRUE(p && e && p->hinge && e->hinge);
        EXPECT_FLOAT_EQ(e->collider->Offset().x, -p->collider->Offset().x);
        // Mirroring negates the limits and also swaps them: a range of -10 to 40, for example,
        // becomes -40 to 10. Negating without the swap would give 10 to -40, a lower limit above
        // the upper one.
        EXPECT_FLOAT_EQ(e->hinge->LowerAngle(), -p->hinge->UpperAngle());
        EXPECT_FLOAT_EQ(e->hinge->UpperAngle(), -p->hinge->LowerAngle());
    }
    // Turned round again it is the player's shape.
    enemy->SetMirrored(false);
    const Ragdoll::Part* p = player->GetRagdoll()->Find("r_shin");
    const Ragdoll::Part* e = enemy->GetRagdoll()->Find("r_shin");
    EXPECT_FLOAT_EQ(e->hinge->LowerAngle(), p->hinge->LowerAngle());
    EXPECT_FLOAT_EQ(e->collider->Offset().x, p->collider->Offset().x);
    // The root's collider is not among the ragdoll's parts, so it is fetched from the object
    // itself.
    EXPECT_FLOAT_EQ(enemy->RootBody()->Owner().GetComponent<engine::Collider2D>()->Offset().x,
                    player->RootBody()->Owner().GetComponent<engine::Collider2D>()->Offset().x);
}

TEST_F(RagdollTest, ShippedCharacterTemplatesBuildWholeCharacters) {
    const struct {
        const char* name;
        ObjectSource source;
        bool mirrored;
        const char* head;
    } templates[] = {{"characters/Player", ObjectSource::Player1, false, "characters/default/head"},
                     {"characters/EnemyGrunt", ObjectSource::Enemy, true, "characters/enemy_heads/grunt"},
                     {"characters/EnemyBrute", ObjectSource::Enemy, true, "characters/enemy_heads/brute"},
                     {"characters/EnemyBoss", ObjectSource::Enemy, true, "characters/enemy_heads/boss"}};
    // The start-up's own first frames log what they set up; only the spawns are looked at.
    for (int i = 0; i < 3; ++i) Frame();
    for (const auto& t : templates) {
        SCOPED_TRACE(t.name);
        // Made anew in each round and before the spawn, so it holds only what this template logs.
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // lines.
        engine::LogCapture log;
        CharacterBase* c = Spawn(t.name);
        ASSERT_NE(c, nullptr);
        Frame();
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
        ASSERT_TRUE(c->GetSkeleton() && c->CurrentAnimator && c->Dress && c->GetRagdoll() && c->RootBody());
        EXPECT_EQ(c->Mirrored(), t.mirrored);
        // Twelve parts, together with the lookup of twelve different names below, means that the
        // ragdoll has exactly these bones and no extra one.
        ASSERT_EQ(c->GetRagdoll()->Parts().size(), std::size(kBodyBones));
        for (const char* bone : kBodyBones) {
            const Ragdoll::Part* p = c->GetRagdoll()->Find(bone);
            ASSERT_NE(p, nullptr) << bone;
            EXPECT_TRUE(p->hinge->IsConnected()) << bone;
            // Only the head and the torso are hit targets; a weapon passes through the limbs.
            const std::string name = bone;
            if (name == "head" || name == "torso") {
                ASSERT_NE(p->marker, nullptr) << bone;
                EXPECT_EQ(p->marker->Type, name == "head" ? ColliderType::Head : ColliderType::Body) << bone;
            } else {
                EXPECT_EQ(p->marker, nullptr) << bone;
            }
        }
        // The top bones hold on to the root body; the others to the bone above.
        EXPECT_EQ(c->GetRagdoll()->Find("torso")->hinge->Connected(), &c->Owner());
        EXPECT_EQ(c->GetRagdoll()->Find("bone_12")->hinge->Connected(), &c->Owner());
        EXPECT_EQ(c->GetRagdoll()->Find("r_shin")->hinge->Connected(), c->GetSkeleton()->Bone("bone_7"));
        // Both have to point to the same marker object, not to two that look alike.
        EXPECT_EQ(c->HeadColliderData, c->GetRagdoll()->Find("head")->marker);
        std::vector<ColliderData*> markers;
        c->Owner().GetComponentsInChildren(markers);
        // The player's template also carries its magic dome (hidden until cast).
        const auto domes = std::erase_if(markers, [](const ColliderData* m) { return m->Type == ColliderType::MagicDome; });
        EXPECT_EQ(domes, std::string(t.name) == "characters/Player" ? 1u : 0u);
        EXPECT_EQ(markers.size(), 3u);  // the root, the torso and the head
        for (ColliderData* m : markers) EXPECT_EQ(m->Source, t.source);
        EXPECT_EQ(c->RootBody()->Type(), engine::BodyType::Kinematic);
        EXPECT_EQ(c->Dress->Resolver(CharacterCategory::Head)->Sprite(), t.head);
        for (engine::Transform* point : {c->BodyPoint, c->ShieldPoint, c->HelmetPoint, c->TwoHandPoint, c->OneHandPoint,
                                         c->ArrowPoint, c->HealthBarPoint, c->SniperIconPoint})
            EXPECT_NE(point, nullptr);
        ASSERT_NE(c->BowObject, nullptr);
        // The bow is built together with the character but starts out switched off.
        EXPECT_FALSE(c->BowObject->ActiveSelf());
    }
}

}  // namespace
