// Real flights: weapons launched through the physics world meet the shipped fighters'
// and enemies' colliders, and the contacts they report are resolved.
#include "HitWorld.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyModel.h"

namespace {

using engine::Vec2;
using Name = ThrowObjectName;
using Status = ThrowObjectStatus;

// Each test gets a new fixture, and with it a new HitWorld, so weapon stats and characters set up
// in one test don't carry over through the fixture's own members.
class Flight : public ::testing::Test, public hits_test::HitWorld {
protected:
    Flight() {
        // Penetration 0 is not above twice an armour of 0, so a hit on an unarmoured target
        // subtracts damage instead of killing: 100 health becomes 90.
        for (Name n : {Name::Anvil, Name::Spear, Name::Stone}) SetWeapon(n, 10, 0);
        // Called for its side effect: the first call creates the controller, so it exists before
        // anything is thrown.
        Hits();
    }
    // Frames until `done` holds (at most two seconds); whether it did.
    template <class F>
    bool RunUntil(F done) {
        // The condition is tested before each frame, so one that already holds advances nothing.
        for (int i = 0; i < 120; ++i) {
            if (done()) return true;
            world.Frame();
        }
        // The loop ends on a frame, so this last test covers what the 120th one changed.
        return done();
    }
    // A launch from `from` at a fast, flat speed toward x = towardX, aimed at `y`.
    ThrowObjectBase& Shoot(Name name, ObjectSource source, Vec2 from, float speed) {
        // The sign of the speed picks the direction: a negative one flies toward smaller x.
        return Throw(name, source, from, {speed, 0.0f});
    }
};

TEST_F(Flight, AStoneHitsOnceAndVanishes) {
    Enemy& enemy = AddEnemy({12, -6}, 100, 0);
    // The height comes from the placed body's torso bone, so the shot stays on target if the
    // template's proportions change.
    const float y = Torso(ViewOf(enemy)).Position().y;
    ThrowObjectBase& stone = Shoot(Name::Stone, ObjectSource::Player1, {9, y}, 30);
    ASSERT_TRUE(RunUntil([&] { return stone.Status() != Status::Active; }));
    EXPECT_EQ(stone.Status(), Status::Pool);
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 90);
}

// The weapon must end as Stuck rather than Pool, and the later move of the body shows that the
// attachment holds.
TEST_F(Flight, AThrownSpearSticksInTheBodyAndGoesWhereTheBodyGoes) {
    Enemy& enemy = AddEnemy({12, -6}, 100, 0);
    CharacterBase& view = ViewOf(enemy);
    const float y = Torso(view).Position().y;
    ThrowObjectBase& spear = Shoot(Name::Spear, ObjectSource::Player1, {7, y}, 30);
    ASSERT_TRUE(RunUntil([&] { return spear.Status() != Status::Active; }));
    ASSERT_EQ(spear.Status(), Status::Stuck);
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 90);
    bool inTheBody = false;
    // The spear may hang from something deep inside the body, so the whole chain of parents is
    // searched for the view's object rather than just the direct parent.
    for (engine::GameObject* o = spear.Owner().Parent(); o; o = o->Parent()) inTheBody |= o == &view.Owner();
    EXPECT_TRUE(inTheBody);

    // Taken once the spear is stuck, so the difference measures only the body's move of 3 and none
    // of the flight.
    const Vec2 before = spear.Owner().GetTransform().Position();
    view.SetPosition(view.Owner().GetTransform().Position() + Vec2{3, 0});
    world.Frames(3);
    EXPECT_NEAR(spear.Owner().GetTransform().Position().x - before.x, 3.0f, 0.05f);
    EXPECT_EQ(spear.Status(), Status::Stuck);
}

// Damage 200 replaces the fixture's 10, so one contact is enough for 50 health. The player stands
// far from the flight path and is there because the count of hits in a row is read from its model.
TEST_F(Flight, AHeavyWeaponKillsTwoEnemiesInARowForTheDoubleNotice) {
    SetWeapon(Name::Anvil, 200, 0);
    Player& one = AddPlayer(ObjectSource::Player1, {-22, -6});
    Enemy& first = AddEnemy({12, -6}, 50, 0);
    Enemy& second = AddEnemy({16, -6}, 50, 0);
    const float y = Torso(ViewOf(first)).Position().y;
    ThrowObjectBase& anvil = Shoot(Name::Anvil, ObjectSource::Player1, {8, y}, 40);
    // The second enemy stands at 16, so beyond 20 the anvil has passed both.
    ASSERT_TRUE(RunUntil([&] { return anvil.Owner().GetTransform().Position().x > 20; }));
    EXPECT_TRUE(first.Model->IsDestroyed);
    EXPECT_TRUE(second.Model->IsDestroyed);
    EXPECT_EQ(one.Model->HitsInARowCount(), 2);
    EXPECT_EQ(anvil.Status(), Status::Active) << "it flew on through both";
}

// The anvil goes from -18 to beyond -27, right through the player at -22. A second hit on the way
// would leave 80 instead of 90.
TEST_F(Flight, AHeavyWeaponThroughAPlayerDamagesItOnce) {
    Player& player = AddPlayer(ObjectSource::Player1, {-22, -6}, 100, 0);
    const float y = Torso(ViewOf(player)).Position().y;
    ThrowObjectBase& anvil = Shoot(Name::Anvil, ObjectSource::Enemy, {-18, y}, -40);
    ASSERT_TRUE(RunUntil([&] { return anvil.Owner().GetTransform().Position().x < -27; }));
    EXPECT_FLOAT_EQ(player.Model->Health(), 90);
    EXPECT_TRUE(anvil.IsDamagedPlayer);
}

// From 15 to below 8 the stone crosses the enemy at 12, so full health means the contact was
// ignored, not that the shot missed.
TEST_F(Flight, AWeaponFliesThroughItsOwnSide) {
    Enemy& enemy = AddEnemy({12, -6}, 100, 0);
    const float y = Torso(ViewOf(enemy)).Position().y;
    ThrowObjectBase& stone = Shoot(Name::Stone, ObjectSource::Enemy, {15, y}, -30);
    ASSERT_TRUE(RunUntil([&] { return stone.Owner().GetTransform().Position().x < 8; }));
    EXPECT_EQ(stone.Status(), Status::Active);
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 100);
}

// At 30 units a second a frame covers about 0.5, so the stone goes from -39.8 to below -40 in the
// first step. The second frame is the first to see it there and return it.
TEST_F(Flight, AWeaponBelowTheFieldIsBackInThePoolTheNextFrameAndCanBeHandedOutAgain) {
    ThrowObjectBase& stone = Throw(Name::Stone, ObjectSource::Player1, {0, -39.8f}, {0, -30});
    world.Frame();
    ASSERT_LT(stone.Owner().GetTransform().Position().y, -40.0f);
    ASSERT_EQ(stone.Status(), Status::Active) << "the step that took it out came after this frame's test";
    world.Frame();
    EXPECT_EQ(stone.Status(), Status::Pool);
    // Comparing addresses shows that this very stone is handed out again, not merely another of
    // its kind.
    EXPECT_EQ(Ctx().ThrowObjectsPoolManager->Model->GetObject(Name::Stone), &stone);
}

}  // namespace
