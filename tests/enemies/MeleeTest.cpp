// Melee enemies: the walk up to the player (slower behind a shield, on unshielded when
// the shield breaks), the arrival, the strike that fells the player, and the magic
// dome holding the roster.
#include "EnemyWorld.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/config/ScenesConfig.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"

#include <gtest/gtest.h>

using namespace enemies_test;

namespace {

// Sets where the walker appears, spawns it and measures it over timed runs. The place has to be
// set before the roster is loaded, and a reference from SpawnFirst must not be used once that
// roster is dropped.
class MeleeTest : public ::testing::Test {
protected:
    EnemyWorld world;

    engine::Vec2 PlayerPos() { return world.Ctx().ScenesConfig->SINGLE_MODE_PLAYER_POS.XY(); }
    // Walkers appear `distance` to the right of the player.
    void MeleePlaceAt(float distance) {
        // A walker stops about 3 units from the player, so a distance of 4 leaves one unit to walk
        // and a distance of 3 leaves none.
        world.Ctx().ScenesConfig->EnemyPositionsByName[EnemyPositionName::Melee].Position = {
            PlayerPos().x + distance, PlayerPos().y, 0.0f};
    }
    // Two frames are enough because the first enemy comes on the second active frame, while the 5
    // s delay holds back the rest of the list. An empty roster is reported by a throw, since
    // gtest's ASSERT macros need a function returning void.
    Enemy& SpawnFirst(std::vector<EnemyName> list) {
        world.LoadCampaign(world.Level(std::move(list), 3, 5.0f));
        world.Frames(2);
        if (world.Roster().Enemies.empty()) throw std::runtime_error("nothing spawned");
        return *world.Living()[0];
    }
    static engine::Vec2 At(Enemy& e) { return e.Controller->View()->Owner().GetTransform().Position(); }
    static float MoveSpeedParam(Enemy& e) { return e.Controller->View()->CurrentAnimator->GetFloat("MOVESPEED"); }
};

TEST_F(MeleeTest, WalksAtItsSpeedSlowerBehindAShield) {
    struct Case {
        EnemyName name;
        bool shielded;
    } cases[] = {{EnemyName::MeleeSwordsman, false}, {EnemyName::MeleeSwordsmanWithShied, true}};
    // With the two speeds made different, the distance walked shows which of them was used.
    world.Data(EnemyName::MeleeSwordsman).MoveSpeedWithShield = 1.0f;  // not used without a shield
    for (const Case& c : cases) {
        world.PlayerOneView();
        MeleePlaceAt(30.0f);
        // The campaign count is also the position in the level list. Left at 1 by the first case,
        // it would make the second one-name list look finished.
        world.campaignSpawned = 0;
        Enemy& e = SpawnFirst({c.name});
        const float speed = c.shielded ? e.Model->MoveSpeedWithShield : e.Model->MoveSpeed;
        EXPECT_NE(e.Model->MoveSpeedWithShield, e.Model->MoveSpeed);
        // The animator gets the walking speed divided by 7, so a speed of 3.5 would show as 0.5.
        EXPECT_NEAR(MoveSpeedParam(e), speed / 7.0f, 1e-6f);
        const engine::Vec2 start = At(e);
        world.Run(1.0f);
        EXPECT_NEAR(start.x - At(e).x, speed, 0.05f) << EnumName(c.name);
        EXPECT_NEAR(At(e).y, start.y, 1e-4f);
        EXPECT_FALSE(e.Model->IsEnemyArrived);
        // The health bar walks along.
        EXPECT_EQ(e.Controller->HealthBar()->ThisRectTransform->Position(), e.Controller->View()->HealthBarPoint->Position());
        // Drops this case's roster before the next load; e dangles from here on.
        world.enemies->Disable();
    }
}

// The walker starts 4 units away and stops at 3, so it arrives after 1 / speed seconds. At a speed
// of 2 that is 0.5 s, and the checks fall at about 0.4 s and 0.6 s.
TEST_F(MeleeTest, ArrivesWithinReachAndStrikesAfterItsAttackTime) {
    PlayerView& player = world.PlayerOneView();
    MeleePlaceAt(4.0f);
    Enemy& e = SpawnFirst({EnemyName::MeleeSwordsman});
    const float speed = e.Model->MoveSpeed;
    const float attack = e.Model->AttackSpeed;
    // One unit to walk.
    world.Run(1.0f / speed - 0.1f);
    EXPECT_FALSE(e.Model->IsEnemyArrived);
    world.Run(0.2f);
    ASSERT_TRUE(e.Model->IsEnemyArrived);
    EXPECT_TRUE(e.Model->PrepareActivated);
    const engine::Vec2 stop = At(e);
    EXPECT_NEAR((PlayerPos() - stop).Length(), 3.0f, 0.05f);
    // Arrival was already about 0.1 s ago, so this ends roughly 0.1 s short of the attack time.
    // The next 0.3 s carries it about 0.2 s past, and the strike must fall between the two.
    world.Run(attack - 0.2f);
    EXPECT_FALSE(player.IsFallen());
    EXPECT_EQ(At(e), stop);
    world.Run(0.3f);
    EXPECT_TRUE(player.IsFallen());
    EXPECT_FALSE(e.Model->PrepareActivated);
}

// While the dome holds, the walk, the thrower's preparation and the dead body's timer all stand
// still; only spawning goes on. Lifting the dome must set all three going again, which shows they
// were paused and not broken.
TEST_F(MeleeTest, MagicDomeHoldsTheWholeRosterWhileAWalkerIsClose) {
    world.PlayerOneModel().IsMagicShieldActive = true;
    MeleePlaceAt(5.0f);
    world.LoadCampaign(world.Level({EnemyName::MeleeSwordsman, EnemyName::Thrower, EnemyName::Buddy}, 3, 0.3f));
    world.Run(3.0f);
    ASSERT_EQ(world.Roster().Enemies.size(), 3u);  // spawning goes on
    std::vector<Enemy*> living = world.Living();
    Enemy& walker = *living[0];
    Enemy& thrower = *living[1];
    world.Kill(*living[2]);
    // Kill has moved the third enemy here, and as the only dead one it is the first entry.
    Enemy& dead = *world.Roster().DestroyedEnemies.begin()->second;
    const engine::Vec2 held = At(walker);
    world.Run(2.0f);
    EXPECT_EQ(At(walker), held);
    // The preparation counts down from AttackSpeed, so equal values mean that no time has been
    // taken off.
    EXPECT_FLOAT_EQ(thrower.Model->AttackSpeedPrepareTmp, thrower.Model->AttackSpeed);
    EXPECT_FLOAT_EQ(dead.Model->DestroyableTimer, 8.0f);

    world.PlayerOneModel().IsMagicShieldActive = false;
    world.Run(0.5f);
    EXPECT_LT(At(walker).x, held.x);
    EXPECT_LT(thrower.Model->AttackSpeedPrepareTmp, thrower.Model->AttackSpeed);
    EXPECT_LT(dead.Model->DestroyableTimer, 8.0f);
}

// The counterpart of the test above: at 20 units the dome is up but the walker is too far away to
// be held.
TEST_F(MeleeTest, DomeUpFarAwayDoesNotHoldTheWalk) {
    world.PlayerOneModel().IsMagicShieldActive = true;
    MeleePlaceAt(20.0f);
    Enemy& e = SpawnFirst({EnemyName::MeleeSwordsman});
    const engine::Vec2 start = At(e);
    world.Run(1.0f);
    EXPECT_LT(At(e).x, start.x);
}

TEST_F(MeleeTest, BrokenShieldMakesItWalkOnUnshielded) {
    MeleePlaceAt(30.0f);
    Enemy& e = SpawnFirst({EnemyName::MeleeSwordsmanWithBiggestShied});
    world.Run(0.5f);
    ASSERT_NE(e.Model->Shield, nullptr);
    // DestroyShield clears the model's pointer at once, while the shield object is only checked as
    // gone after the next frame. The handle can still be asked about it then, when a raw pointer
    // would dangle.
    engine::Handle<Shield> shield(e.Model->Shield);
    e.Model->Shield->DestroyShield();
    EXPECT_EQ(e.Model->Shield, nullptr);
    EXPECT_NEAR(MoveSpeedParam(e), e.Model->MoveSpeed / 7.0f, 1e-6f);
    world.Frame();
    EXPECT_TRUE(shield.IsGone());
    const engine::Vec2 start = At(e);
    world.Run(1.0f);
    EXPECT_NEAR(start.x - At(e).x, e.Model->MoveSpeed, 0.05f);
}

TEST_F(MeleeTest, ShieldBrokenAfterArrivalKeepsTheStrikePose) {
    world.PlayerOneView();
    // Placed at the stopping distance, the walker arrives without a walk.
    MeleePlaceAt(3.0f);
    Enemy& e = SpawnFirst({EnemyName::MeleeSwordsmanWithShied});
    world.Frame();
    ASSERT_TRUE(e.Model->IsEnemyArrived);
    const float before = MoveSpeedParam(e);
    e.Model->Shield->DestroyShield();
    EXPECT_EQ(e.Model->Shield, nullptr);
    // Before arrival a broken shield switches MOVESPEED to the unshielded speed. After arrival it
    // must stay as it was, or the standing walker would change its pose.
    EXPECT_FLOAT_EQ(MoveSpeedParam(e), before);
}

}  // namespace
