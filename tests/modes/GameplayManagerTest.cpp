// The battle-wide requests: a fighter's death pushes its body, reaches the running
// mode, plays a death sound and runs the end test; other requests go nowhere outside
// their modes.
#include "ModesWorld.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/modes/pvp/PvPModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

using namespace modes_test;

namespace {

// Each test starts from a world of its own, because gtest builds a new fixture object for every
// test. The helpers reach through the context on each call rather than keeping references, so
// after a mode switch they give the fighter and manager in place at that moment.
class GameplayManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        // The switcher refuses requests made within 0.6 s of entering the main menu, so without
        // this wait the first battle a test asks for would not start.
        world.PastGuard();
    }
    Player& One() { return *world.Ctx().PlayerManager->PlayerOne; }
    GameplayManager& Gameplay() { return *world.Ctx().GameplayManager; }
    engine::Vec2 RootVelocity() { return One().View->RootBody()->Velocity(); }
    // Takes a stone from the pool and puts it in flight. It throws instead of using ASSERT,
    // because gtest's fatal assertions return without a value and so work only in void functions.
    ThrowObjectBase& FlyingStone(engine::Vec2 velocity) {
        ThrowObjectBase* stone = world.Ctx().ThrowObjectsPoolManager->Model->GetObject(ThrowObjectName::Stone);
        if (!stone || !stone->ThrowRigidbody) throw std::runtime_error("no stone with a body");
        stone->SetActiveStatus(ThrowObjectStatus::Active);
        stone->ThrowRigidbody->SetVelocity(velocity);
        return *stone;
    }

    ModesWorld world;
};

}  // namespace

TEST_F(GameplayManagerTest, AFallInACampaignBattlePushesTheBodySoundsAndEndsTheRun) {
    struct Case {
        const char* what;
        bool withObject;
        engine::Vec2 push;  // the velocity the root body receives, 0.9 of the blow
    };
    // The push is 0.9 of the stone's velocity: (12, -3) gives (10.8, -2.7). With no object the
    // blow counts as (1, 1), which leaves (0.9, 0.9).
    const std::vector<Case> cases{{"killed by a stone", true, {0.9f * 12.0f, 0.9f * -3.0f}},
                                  {"killed without an object", false, {0.9f, 0.9f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.PastGuard();
        world.StartCampaignLevel(0);
        ASSERT_EQ(world.Ctx().StateMachine->CurrentState, State::CampaignBattle);
        // The stone is taken after the level has started, since a mode switch sends thrown weapons
        // back to the pool.
        ThrowObjectBase* stone = c.withObject ? &FlyingStone({12.0f, -3.0f}) : nullptr;
        if (stone) ASSERT_NEAR(stone->ThrowRigidbody->Velocity().x, 12.0f, 1e-3f) << "the stone flies";
        // The count before the death is also the index of the first sound the death adds, so
        // effects[sounds] below is that sound and not an earlier one.
        const size_t sounds = world.audio.effects.size();

        Gameplay().DestroyPlayer(One(), stone, false);

        EXPECT_TRUE(One().View->IsFallen());
        EXPECT_NEAR(RootVelocity().x, c.push.x, 1e-3f);
        EXPECT_NEAR(RootVelocity().y, c.push.y, 1e-3f);
        // A death sound first; a loss then plays the defeat panel's.
        ASSERT_GT(world.audio.effects.size(), sounds);
        EXPECT_NE(world.audio.effects[sounds].find("death"), std::string::npos) << world.audio.effects[sounds];
        // The campaign's end test ran: the battle screen gave way to the revive offer or the loss.
        const State state = world.Ctx().StateMachine->CurrentState;
        // Either outcome proves that the end test ran. The number of new sounds then depends on
        // which it was: one for the revive offer, two for the loss.
        EXPECT_TRUE(state == State::BattleSafeScreen || state == State::CampaignBattleLose) << StateName(state);
        EXPECT_EQ(world.audio.effects.size(), sounds + (state == State::CampaignBattleLose ? 2 : 1));
        // Game time stands still while paused, so any pause is lifted before the next wait.
        world.Scenes().SetPause(false);
        world.PastGuard();
        // Leaves the campaign so that the next case enters its battle from another mode; an
        // unforced request for the running mode is refused.
        world.Scenes().ActivateGameMode(Mode::CampaignMap);
    }
}

TEST_F(GameplayManagerTest, AMeleeBlowFellsTheFirstPlayer) {
    world.StartCampaignLevel(0);
    // This overload names no fighter and no object: it fells PlayerOne with the same 0.9 push as a
    // death without an object.
    Gameplay().DestroyPlayer(true);
    EXPECT_TRUE(One().View->IsFallen());
    EXPECT_NEAR(RootVelocity().x, 0.9f, 1e-3f);
    EXPECT_NE(world.Ctx().StateMachine->CurrentState, State::CampaignBattle);
}

TEST_F(GameplayManagerTest, AFallInADuelCostsALifeAndNothingMore) {
    world.Scenes().ActivateGameMode(Mode::PvP);
    ASSERT_EQ(world.Ctx().StateMachine->CurrentState, State::PvPBattle);
    const size_t sounds = world.audio.effects.size();
    Gameplay().DestroyPlayer(One(), nullptr, false);
    // The model is dereferenced on the following lines, so a missing one has to stop the test
    // here.
    ASSERT_NE(Gameplay().PvPModel, nullptr);
    EXPECT_EQ(Gameplay().PvPModel->PlayerLivesCount(), 2) << "the duel took the fall";
    EXPECT_EQ(Gameplay().PvPModel->RoundsEnded, 1);
    EXPECT_EQ(world.audio.effects.size(), sounds) << "a lost life of a duel has no death sound";
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::PvPBattle) << "no end test runs";
}

TEST_F(GameplayManagerTest, RequestsOutsideTheirModesDoNothing) {
    // A campaign battle leaves its controller behind when the map takes over.
    world.StartCampaignLevel(0);
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::CampaignMap);
    // The controller must still exist here. Otherwise the calls below could do nothing merely for
    // want of a controller, and the test would not show that the current mode is what stops them.
    ASSERT_NE(Gameplay().CampaignController, nullptr);
    Gameplay().TryEndBattle(true, false);
    Gameplay().TryRestorePlayer(false);
    Gameplay().RestoreByAds();
    EXPECT_FALSE(Gameplay().IsGameEnded());
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::CampaignMap);
}

TEST_F(GameplayManagerTest, EveryCampaignStartMakesAFreshPairForTheChosenLevel) {
    world.StartCampaignLevel(2);
    const auto first = Gameplay().CampaignController;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Gameplay().CampaignModel, nullptr);
    world.PastGuard();
    // The restart enters the campaign again without a new level being chosen, and the controller
    // must differ from the one noted before it.
    world.Scenes().Restart();
    EXPECT_NE(Gameplay().CampaignController, first);
    EXPECT_FALSE(Gameplay().IsGameEnded());
}
