// The living character: hit markers, helmet and dress, the shield, the animation
// calls, moving it, and its final removal with the weapons stuck in it.
#include "CharacterWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ColliderData.h"
#include "game/combat/IPoolReturnable.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"

#include <functional>
#include <map>
#include <set>

using namespace characters_test;
using engine::Vec2;

namespace {

class CharacterTest : public CharacterWorld {};

// A pooled weapon as the pool would hand it back: counts its returns and, like the real
// pool, may or may not move itself out of the body.
class FakeStuckWeapon : public engine::Component, public IPoolReturnable {
public:
    // All the weapons of a test share one counter, which has to outlive them. With a pool object
    // the weapon moves itself out of the body; with null it only counts, and the character has to
    // let go of it.
    FakeStuckWeapon(int& returns, engine::GameObject* pool) : _returns(returns), _pool(pool) {}
    void Return() override {
        ++_returns;
        if (_pool) Owner().SetParent(_pool, true);
    }

private:
    int& _returns;
    engine::GameObject* _pool;
};

TEST_F(CharacterTest, IdAndSideGoIntoEveryMarkerBelowTheCharacter) {
    CharacterBase* c = Spawn("characters/EnemyGrunt");
    ASSERT_NE(c, nullptr);
    engine::GameObject* shield = scene.CreateObject("Shield");
    shield->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 1.0f});
    auto* shieldMarker = shield->AddComponent<ColliderData>(ColliderType::Shield);
    // Hung before the id is set, because SetIDAndSource reaches only the markers that are below
    // the character at that moment.
    c->SetShield(&shield->GetTransform());
    engine::GameObject* floor = Floor(-3);
    // A marker elsewhere in the scene with values of its own, to show that the change stays within
    // the character.
    auto* floorMarker = floor->AddComponent<ColliderData>(ColliderType::Floor, ObjectSource::Enemy, 99);

    c->SetIDAndSource(7, ObjectSource::Player2);
    EXPECT_EQ(c->ID, 7);
    std::vector<ColliderData*> markers;
    c->Owner().GetComponentsInChildren(markers);
    EXPECT_EQ(markers.size(), 4u);  // root (pelvis), head, torso, the shield; the limbs carry none
    for (ColliderData* m : markers) {
        EXPECT_EQ(m->ID, 7);
        EXPECT_EQ(m->Source, ObjectSource::Player2);
    }
    EXPECT_EQ(shieldMarker->Type, ColliderType::Shield);
    EXPECT_EQ(floorMarker->ID, 99);  // not below the character
    EXPECT_EQ(floorMarker->Source, ObjectSource::Enemy);
}

TEST_F(CharacterTest, HelmetDressesTheHeadAndTurnsItsMarker) {
    // Each row names a character, the helmet to put on or none to take it off, and the marker type
    // and head sprite that must follow.
    const struct {
        const char* templateName;
        std::optional<ArmorSetName> helmet;
        ColliderType marker;
        const char* sprite;
    } cases[] = {
        {"characters/Player", ArmorSetName::Knight, ColliderType::Helmet, "characters/knight/head"},
        {"characters/Player", ArmorSetName::squid_guard, ColliderType::Helmet, "characters/squid_guard/head"},
        {"characters/Player", std::nullopt, ColliderType::Head, "characters/default/head"},
        // An enemy's own library keeps its face when the helmet comes off.
        {"characters/EnemyBoss", ArmorSetName::Biker, ColliderType::Helmet, "characters/biker/head"},
        {"characters/EnemyBoss", std::nullopt, ColliderType::Head, "characters/enemy_heads/boss"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.templateName) + " " + (k.helmet ? CharacterDress::Label(*k.helmet) : "no helmet"));
        CharacterBase* c = Spawn(k.templateName);
        ASSERT_NE(c, nullptr);
        // Without this the rows with no helmet would pass even if taking one off did nothing,
        // since the head would never have changed.
        c->SetHelmet(ArmorSetName::Military);  // something else first
        c->SetHelmet(k.helmet);
        EXPECT_EQ(c->HeadColliderData->Type, k.marker);
        EXPECT_EQ(c->Dress->Resolver(CharacterCategory::Head)->Sprite(), k.sprite);
        // With no helmet the label is the default set's for the boss as well. Only the sprite
        // differs, because the boss's own library answers to that label with its own face.
        EXPECT_EQ(c->Dress->CurrentLabel(CharacterCategory::Head), CharacterDress::Label(k.helmet.value_or(ArmorSetName::Default)));
        c->Owner().Destroy();
    }
}

TEST_F(CharacterTest, EachDressSlotSwapsItsOwnParts) {
    using Cat = CharacterCategory;
    // The last field lists every part the slot may change. Arms belong to the body and boots are
    // apart from the legs.
    const struct {
        const char* slot;
        std::function<void(CharacterDress&)> wear;
        std::set<Cat> parts;
    } slots[] = {
        {"head", [](CharacterDress& d) { d.SetHead(ArmorSetName::Knight); }, {Cat::Head}},
        {"body", [](CharacterDress& d) { d.SetBody(ArmorSetName::Knight); },
         {Cat::Body, Cat::L_ARM_1, Cat::L_ARM_2, Cat::R_ARM_1, Cat::R_ARM_2}},
        {"legs", [](CharacterDress& d) { d.SetLegs(ArmorSetName::Knight); },
         {Cat::L_LEG_1, Cat::L_LEG_2, Cat::R_LEG_1, Cat::R_LEG_2}},
        {"boots", [](CharacterDress& d) { d.SetBoots(ArmorSetName::Knight); }, {Cat::L_BOOT, Cat::R_BOOT}},
    };
    for (const auto& s : slots) {
        SCOPED_TRACE(s.slot);
        CharacterBase* c = Spawn("characters/Player");
        ASSERT_NE(c, nullptr);
        s.wear(*c->Dress);
        // Goes through all the categories, not only the slot's own, so a slot that also changed a
        // foreign part would fail here: that part has to keep its default sprite.
        for (Cat cat : EnumValues<Cat>()) {
            const std::string part = CharacterDress::SkeletonCategory(cat);
            const char* set = s.parts.count(cat) ? "knight" : "default";
            EXPECT_EQ(c->Dress->Resolver(cat)->Sprite(), "characters/" + std::string(set) + "/" + part) << part;
        }
        c->Owner().Destroy();
    }
    // The label is the set's member name; its folder is that name in lower case.
    CharacterBase* c = Spawn("characters/Player");
    c->Dress->SetSprite(CharacterCategory::R_BOOT, "Pubg");
    EXPECT_EQ(c->Dress->Resolver(CharacterCategory::R_BOOT)->Sprite(), "characters/pubg/r_boot");
    EXPECT_EQ(c->Dress->CurrentLabel(CharacterCategory::R_BOOT), "Pubg");
}

TEST_F(CharacterTest, FinalRemovalHandsStuckWeaponsBackAndTakesTheBodyAway) {
    CharacterBase* c = Spawn("characters/Player");
    ASSERT_NE(c, nullptr);
    Frame();
    engine::GameObject* poolRoot = scene.CreateObject("Pool");
    int returns = 0;
    // One returns itself to its pool's object, one only changes its status; a plain
    // decoration on the body goes with it.
    engine::GameObject* spear = scene.CreateObject("Spear", c->GetSkeleton()->Bone("head"));
    spear->AddComponent<FakeStuckWeapon>(returns, poolRoot);
    engine::GameObject* arrow = scene.CreateObject("StuckArrow", c->GetSkeleton()->Bone("l_shin"));
    arrow->AddComponent<FakeStuckWeapon>(returns, nullptr);
    engine::GameObject* nested = scene.CreateObject("Stone", arrow);  // held by another returnable
    nested->AddComponent<FakeStuckWeapon>(returns, nullptr);
    engine::GameObject* badge = scene.CreateObject("Badge", c->GetSkeleton()->Bone("torso"));
    // Taken before the removal. The arrow has to keep its place in the world when it loses its
    // parent, and its local position alone would not show that.
    const Vec2 arrowAt = arrow->GetTransform().Position();

    c->CompleteDestroy();
    // Spear, arrow and the stone inside the arrow: a returnable held by another one is handed back
    // too.
    EXPECT_EQ(returns, 3);
    // The body is only marked at this point. The objects go away with FlushDestroyed, so the
    // badge's pointer can still be asked below but not after the flush.
    EXPECT_TRUE(c->Owner().IsDestroyed());
    EXPECT_EQ(spear->Parent(), poolRoot);
    EXPECT_FALSE(arrow->IsDestroyed());
    EXPECT_TRUE(badge->IsDestroyed());
    scene.FlushDestroyed();
    // Still in the scene, where they were.
    EXPECT_EQ(scene.Find("Pool/Spear"), spear);
    EXPECT_EQ(scene.Find("StuckArrow"), arrow);
    // The stone stays with the arrow that holds it and is not moved out on its own.
    EXPECT_EQ(scene.Find("StuckArrow/Stone"), nested);
    EXPECT_NEAR(arrow->GetTransform().Position().x, arrowAt.x, 1e-4f);
    EXPECT_NEAR(arrow->GetTransform().Position().y, arrowAt.y, 1e-4f);
    // Only now, after the flush, must the character be gone from the scene, while what was stuck
    // in it stays.
    EXPECT_EQ(scene.Find("Player"), nullptr);
}

TEST_F(CharacterTest, ShieldHangsWithItsGripInTheFarFist) {
    CharacterBase* c = Spawn("characters/EnemyBrute", {3, 0});
    ASSERT_NE(c, nullptr);
    Frame();
    engine::GameObject* shield = scene.CreateObject("Shield");
    // An offset and a turn that SetShield has to undo. If it changed only the parent and kept
    // either of them, the position or rotation checks below would fail.
    shield->GetTransform().localPosition = {40, 40};
    shield->GetTransform().localRotation = 33;
    auto* collider = shield->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 1.0f});
    Frame();
    ASSERT_EQ(collider->AttachedRigidbody(), nullptr);  // on a body of its own out there

    c->SetShield(&shield->GetTransform());
    // Three things have to agree: the parent, the place and the angle. A shield with the right
    // parent could still hang beside the fist.
    EXPECT_EQ(shield->Parent(), &c->ShieldPoint->Owner());
    EXPECT_NEAR(shield->GetTransform().Position().x, c->ShieldPoint->Position().x, 1e-4f);
    EXPECT_NEAR(shield->GetTransform().Position().y, c->ShieldPoint->Position().y, 1e-4f);
    EXPECT_NEAR(shield->GetTransform().Rotation(), c->ShieldPoint->Rotation(), 1e-3f);
    // Carried by the forearm's body from now on.
    EXPECT_EQ(collider->AttachedRigidbody(), c->GetSkeleton()->Bone("l_forearm")->GetComponent<engine::Rigidbody2D>());
    c->SetShield(nullptr);  // nothing to hang: nothing happens
    EXPECT_EQ(shield->Parent(), &c->ShieldPoint->Owner());
}

TEST_F(CharacterTest, AnimationCallsDriveTheFighterController) {
    // Each row gives a call, the animator state it must reach and the value of "State" with it.
    // The swing and the melee attack leave that parameter at 0, so the state's name is what tells
    // them apart. The last field marks the poses that stay until another call.
    const struct {
        const char* call;
        void (CharacterBase::*play)();
        const char* state;
        int stateParameter;
        bool holds;  // still in the state a second later
    } calls[] = {
        {"Play_1H_Throw", &CharacterBase::Play_1H_Throw, "1H_throw", 1, false},
        {"Play_2H_Throw", &CharacterBase::Play_2H_Throw, "2H_throw", 2, false},
        {"Play_MAGIC_Throw", &CharacterBase::Play_MAGIC_Throw, "magic_blast_throw 1", 3, false},
        {"Play_2H_BOW_Throw", &CharacterBase::Play_2H_BOW_Throw, "2H_bow_throw", 4, false},
        {"Play_1H_Swing", &CharacterBase::Play_1H_Swing, "1H_swing", 0, true},
        {"Play_walk_1H_MELEE", &CharacterBase::Play_walk_1H_MELEE, "walk_1H_MELEE", 5, true},
        {"Play_walk_shielded", &CharacterBase::Play_walk_shielded, "walk_shielded", 6, true},
        {"Play_1H_MELLEE_ATTACK", &CharacterBase::Play_1H_MELLEE_ATTACK, "attack_1H_MELEE", 0, false},
    };
    for (const auto& k : calls) {
        SCOPED_TRACE(k.call);
        CharacterBase* c = Spawn("characters/Player");
        ASSERT_NE(c, nullptr);
        c->Play_walk_1H_MELEE();  // from a walk, the hardest state to leave
        Run(0.3);
        (c->*k.play)();
        // Gives the transition time to finish, yet is short enough that a throw is still in its
        // state when it is checked.
        Run(0.2);
        EXPECT_EQ(c->CurrentAnimator->CurrentStateName(), k.state);
        EXPECT_EQ(c->CurrentAnimator->GetInteger("State"), k.stateParameter);
        Run(1.0);
        // Only the lasting poses are checked here. For the throws and the attack the row merely
        // says that they need not still be playing.
        if (k.holds) EXPECT_EQ(c->CurrentAnimator->CurrentStateName(), k.state);
        c->Play_Idle();
        Run(0.5);
        EXPECT_EQ(c->CurrentAnimator->CurrentStateName(), "idle");
        EXPECT_EQ(c->CurrentAnimator->GetInteger("State"), 0);
        // Both parameters have to be back at 0 whichever call came before. A value left over would
        // keep asking the controller for the old pose.
        EXPECT_EQ(c->CurrentAnimator->GetInteger("Swing"), 0);
        c->Owner().Destroy();
    }
}

TEST_F(CharacterTest, SetPositionMovesTheBodyAtOnceAndAttackDoesNothing) {
    CharacterBase* c = Spawn("characters/Player");
    ASSERT_NE(c, nullptr);
    Frame();
    c->SetPosition({-12, 4});
    // Read before any frame has run, so the root body itself must have been moved, not just its
    // object for a later step to pick up.
    EXPECT_NEAR(c->RootBody()->Position().x, -12.0f, 1e-4f);
    EXPECT_NEAR(c->RootBody()->Position().y, 4.0f, 1e-4f);
    Frame();
    // The bones' bodies come along with the next step.
    EXPECT_NEAR(c->GetSkeleton()->Bone("head")->GetComponent<engine::Rigidbody2D>()->Position().x,
                c->GetSkeleton()->Bone("head")->GetTransform().Position().x, 1e-3f);
    // The head is not exactly above the root, so the bound leaves it one unit of room around -12.
    // It still proves that the head left its old place.
    EXPECT_LT(c->GetSkeleton()->Bone("head")->GetTransform().Position().x, -11.0f);
    const std::string before = c->CurrentAnimator->CurrentStateName();
    // The base character has no attack of its own, so the animation must be the same after a frame
    // as before the call.
    c->Attack();
    Frame();
    EXPECT_EQ(c->CurrentAnimator->CurrentStateName(), before);
    // The sudden move must not count as a fall either.
    EXPECT_FALSE(c->IsFallen());
}

}  // namespace
