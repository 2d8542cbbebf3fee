// The infinity run's rules on a small game: the progress model on a real preference
// store, the UI state machine, the enemy roster, the first player's hit resolution
// and the analytics sink, around one InfinityModeGameController.
#include "BattleModeWorld.h"

#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/core/TimeService.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/infinity/InfinityModeGameController.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/IAnalytics.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

namespace {

using progress_test::ProgressWorld;

// Written into the config by the fixture, so the jewel test doesn't depend on the configured
// price.
constexpr int kJewelCost = 20;

// Each test begins inside a live run: the constructor starts the world and a run, and the
// destructor ends it while the world still exists. Tests drive the rules by raising events and
// calling the controller directly.
class InfinityRun : public ::testing::Test {
protected:
    InfinityRun() : world("infinity") {
        infinity.INFINITY_MODE_SAVE_SCREEN_JEWELS_COST = kJewelCost;
        world.Start();
        Install();
        StartRun();
    }
    ~InfinityRun() override { EndRun(); }

    // Has to come before StartRun, which writes the start time through this pointer.
    void Install() { scenes = world.Ctx().ScenesManager; }

    // What the mode switch does before the controller: the start count, the fighter,
    // the roster, the start time; then the controller as GameplayManager makes it.
    void StartRun() {
        // Ends any earlier run first, so two controllers are never alive together.
        EndRun();
        GlobalContext& ctx = world.Ctx();
        world.Settings().SetInfinityStartCount(world.Settings().InfinityStartCount() + 1);
        scenes->StartTime = ctx.TimeService->GetDateTimeNow();
        ctx.EnemyManager->LoadLevelInfinity();
        player = battle.MakePlayer();
        ctx.StateMachine->SetState(State::InfinityBattle);
        model = std::make_unique<InfinityModeGameModel>();
        controller = std::make_unique<InfinityModeGameController>(ctx, *player, *model);
        controller->Activate();
        // Drops the events of the start-up, so that tests can compare the exact list of events a
        // run sends.
        world.analytics.events.clear();
    }

    // The controller goes first because it was built on the player and the model. The null check
    // lets this run again after a test has already dropped the controller itself.
    void EndRun() {
        if (controller) controller->Dispose();
        controller.reset();
        model.reset();
        player.reset();
    }

    // Raises the kill event without any enemy or hit. The cast is unchecked: it relies on the
    // player's active controller being an ActiveThrowObjectsController.
    void Kill(int count) {
        auto& hits = *static_cast<ActiveThrowObjectsController*>(player->ThrowObjectsManager->ActiveController.get());
        for (int i = 0; i < count; ++i) hits.OnEnemyKilled.Raise();
    }
    // Zero health alone doesn't end the run here; the end check is called by hand.
    void Fall() {
        player->Model->SetHealth(0.0f);
        controller->TryEndBattle();
    }
    State Now() { return world.Ctx().StateMachine->CurrentState; }
    std::vector<std::string> EventNames() const { return world.analytics.Names(); }
    const AnalyticsParams& Params(const std::string& name) { return world.analytics.ParamsOf(name); }

    // Declaration order matters: the battle is built from the world and the config reference from
    // the battle.
    ProgressWorld world;
    progress_test::BattleModeWorld battle{world};
    InfinityModeConfig& infinity = battle.infinity;
    ScenesManager* scenes = nullptr;
    std::unique_ptr<Player> player;
    std::unique_ptr<InfinityModeGameModel> model;
    std::unique_ptr<InfinityModeGameController> controller;
};

// Forty kills are far past the continue threshold, yet they neither end the run nor change the
// state. The spawn query follows the model only while the controller lives, then falls back to 0.
TEST_F(InfinityRun, KillsAndSpawnsAreCountedAndTheSpawnerReadsTheRunsCount) {
    int raised = 0;
    model->OnKillsCountChanged.Add([&] { ++raised; });
    EnemiesController& spawner = *world.Ctx().EnemyManager->Controller;
    for (int i = 0; i < 3; ++i) spawner.OnEnemySpawned.Raise();
    EXPECT_EQ(model->SpawnedEnemies, 3);
    EXPECT_EQ(world.Ctx().EnemyManager->Queries.InfinitySpawned(), 3) << "the bands follow this run";
    Kill(40);
    EXPECT_EQ(model->KilledEnemies(), 40);
    EXPECT_EQ(raised, 40);
    EXPECT_FALSE(model->IsGameEnded) << "there is no win in infinity";
    EXPECT_EQ(Now(), State::InfinityBattle);

    controller->Dispose();
    controller.reset();
    EXPECT_EQ(world.Ctx().EnemyManager->Queries.InfinitySpawned(), 0) << "a dropped run answers nothing";
}

struct FallCase {
    int kills;
    bool continueOffered;
};

class InfinityFall : public InfinityRun, public ::testing::WithParamInterface<FallCase> {};

// Both kinds of case end in the same checks. When the continue is offered, the first fall only
// opens the safe screen; after the restore a second fall must end the run, since the continue is
// already used.
TEST_P(InfinityFall, TheContinueIsOfferedOnceFromTheThresholdOn) {
    const FallCase& c = GetParam();
    Kill(c.kills);
    Fall();
    if (c.continueOffered) {
        EXPECT_EQ(Now(), State::BattleSafeScreen);
        EXPECT_TRUE(model->IsSaveUsed);
        EXPECT_FALSE(model->IsGameEnded);
        controller->ExecuteRestore();
        EXPECT_EQ(Now(), State::InfinityBattle);
        EXPECT_EQ(model->KilledEnemies(), c.kills) << "the run goes on with its kills";
        EXPECT_EQ(player->Model->Health(), 100.0f);
        Fall();
    }
    EXPECT_TRUE(model->IsGameEnded) << "a fall without (or after) the continue ends the run";
    EXPECT_EQ(Now(), State::InfinityBattleEnd);
    EXPECT_TRUE(player->Model->IsDestroyed);
    EXPECT_EQ(world.analytics.Count("infinity_battle_end"), 1);
    // The player still has zero health, so only the ended state keeps the end event from being
    // sent twice.
    Fall();
    EXPECT_EQ(world.analytics.Count("infinity_battle_end"), 1) << "an ended run ends once";
    Kill(1);
    EXPECT_EQ(model->KilledEnemies(), c.kills) << "a weapon landing after the end scores nothing";
}

// 14 and 15 pin the threshold from both sides; 0 and 60 show that nothing changes further out.
INSTANTIATE_TEST_SUITE_P(Thresholds, InfinityFall,
                         ::testing::Values(FallCase{0, false}, FallCase{14, false}, FallCase{15, true},
                                           FallCase{60, true}));

// Gold and exp are the amounts the run adds; the best is the stored record before and after it.
struct RewardCase {
    int bestBefore;
    int kills;
    int gold;
    int exp;
    int bestAfter;
};

class InfinityReward : public InfinityRun, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(InfinityReward, TheEndPaysByKillsAndKeepsTheBest) {
    const RewardCase& c = GetParam();
    world.Progress().InfinityModeMaxKills = c.bestBefore;
    // Pay is measured as a difference, so the gold the store starts with doesn't matter.
    const int gold = world.Progress().Gold();
    Kill(c.kills);
    controller->CompleteInfinityMode(false);
    EXPECT_EQ(world.Progress().Gold() - gold, c.gold);
    EXPECT_EQ(controller->LastCurrencyData().Gold, c.gold);
    EXPECT_EQ(controller->LastExpData().AddedExp, c.exp);
    EXPECT_EQ(world.Progress().InfinityModeMaxKills, c.bestAfter);

    // What was paid and the best survive a restart without another save.
    EndRun();
    // The run is ended before the restart, so the controller is disposed while the context it was
    // built on is still there.
    world.Restart();
    EXPECT_EQ(world.Progress().InfinityModeMaxKills, c.bestAfter);
    EXPECT_EQ(world.Progress().Gold() - gold, c.gold);
}

// No kills pay nothing and leave the record of 5. Twenty kills pay 50 gold and 240 exp whether
// they beat the record of 19 or fall short of 30, so the pay doesn't depend on the record.
INSTANTIATE_TEST_SUITE_P(Kills, InfinityReward,
                         ::testing::Values(RewardCase{5, 0, 0, 0, 5}, RewardCase{19, 20, 50, 240, 20},
                                           RewardCase{30, 20, 50, 240, 30}));

// With 19 jewels against a price of 20 the shop opens, nothing is taken and the run stays open.
// With 23 the same call takes 20, leaves 3 and restores the player, even though the shop is the
// current state.
TEST_F(InfinityRun, TheJewelContinueTakesItsPriceOrOpensTheShop) {
    Kill(15);
    Fall();
    world.Progress().SetJewels(kJewelCost - 1);
    controller->TryRestorePlayer(false);
    EXPECT_EQ(Now(), State::DonateShop);
    EXPECT_EQ(world.Progress().Jewels(), kJewelCost - 1);
    EXPECT_FALSE(model->IsGameEnded);

    world.Progress().SetJewels(kJewelCost + 3);
    controller->TryRestorePlayer(false);
    EXPECT_EQ(world.Progress().Jewels(), 3);
    EXPECT_EQ(Now(), State::InfinityBattle);
    EXPECT_EQ(player->Model->Health(), 100.0f);
}

// Leaving sends the battle end and the level finish before its own event. A second leave finds the
// run ended and reports nothing more.
TEST_F(InfinityRun, LeavingEndsTheRunAndReportsTheLeave) {
    Kill(7);
    controller->LeaveInfinity();
    EXPECT_TRUE(model->IsGameEnded);
    EXPECT_EQ(Now(), State::InfinityBattleEnd);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"infinity_battle_end", "levelfinish", "infinity_battle_leave"}));
    EXPECT_EQ(Params("infinity_battle_leave"), (AnalyticsParams{{"kills", 7}}));
    const AnalyticsParams& finish = Params("levelfinish");
    // Asserted, not just expected, because the next check indexes into the list.
    ASSERT_EQ(finish.size(), 10u) << "a left run has no \"continue\"";
    EXPECT_EQ(finish[7], (std::pair<std::string, outside::AnalyticsValue>{"result", std::string("leave")}));
    controller->LeaveInfinity();
    EXPECT_EQ(world.analytics.Count("infinity_battle_leave"), 1);
}

TEST_F(InfinityRun, AFallAfterTheContinueReportsAWinWithTheContinue) {
    Kill(16);
    Fall();
    controller->ExecuteRestore();
    // Lets game time pass between the restore and the last fall, so the reported duration is above
    // zero.
    world.Frames(60, 1.0);
    Fall();
    EXPECT_EQ(Params("infinity_battle_end"), (AnalyticsParams{{"kills", 16}}));
    const AnalyticsParams& finish = Params("levelfinish");
    ASSERT_EQ(finish.size(), 11u);
    // The fixture counted this run as the first before making the controller.
    EXPECT_EQ(finish[2], (std::pair<std::string, outside::AnalyticsValue>{"level_count", 1}));
    EXPECT_EQ(finish[7], (std::pair<std::string, outside::AnalyticsValue>{"result", std::string("win")}));
    EXPECT_EQ(finish[10], (std::pair<std::string, outside::AnalyticsValue>{"continue", std::string("1")}));
    EXPECT_GT(std::get<double>(finish[8].second), 0.0) << "seconds since the run's start";
}

}  // namespace
