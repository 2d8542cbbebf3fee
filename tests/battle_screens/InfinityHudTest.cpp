// The infinity run's heads-up screen: shown in its own battle only, it counts the run's
// kills and shows the fighter's health, comes back on the same run after the continue,
// and follows the next run, not the last one.
#include "BattleScreensWorld.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/modes/infinity/InfinityModeGameController.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/battle/BattleSafeScreen.h"
#include "game/ui/battle/CampaignBattleSceneMainUI.h"
#include "game/ui/battle/InfinityBattleSceneMainUI.h"
#include "game/ui/battle_end/BattleEndPanel.h"

using namespace battle_screens_test;

namespace {

class InfinityHudTest : public BattleScreensWorld {
protected:
    InfinityBattleSceneMainUI& Hud() { return *Screens().InfinityBattleSceneMainUI; }
    bool HudShown() { return Hud().Owner().ActiveSelf(); }
    // Looked up through the manager on each call, as RunRules is, so after a new start both reach
    // the current run and not the one before.
    InfinityModeGameModel& Run() { return *Ctx().GameplayManager->InfinityModel; }
    InfinityModeGameController& RunRules() { return *Ctx().GameplayManager->InfinityController; }
    // Enters the run by switching the mode and lets one frame pass before the test looks at the
    // screen.
    void StartRun() {
        world.Scenes().ActivateGameMode(Mode::Infinity);
        ASSERT_EQ(CurrentState(), State::InfinityBattle);
        Frame();
    }
};

TEST_F(InfinityHudTest, ItShowsInItsOwnBattleAndFollowsTheKillsAndTheHealth) {
    StartRun();
    ASSERT_TRUE(HudShown());
    EXPECT_FALSE(Screens().CampaignBattleSceneMainUI->Owner().ActiveSelf());
    EXPECT_EQ(Hud().killCountText->text, "0");
    EXPECT_EQ(Hud().healthBarPlayerOneText->text, "100");
    RunRules().OnKillEnemy();
    RunRules().OnKillEnemy();
    EXPECT_EQ(Hud().killCountText->text, "2") << "the count, not a share: a run has no end";
    // 40.4 is rounded down to 40 in the text, and the slider keeps the exact 0.404.
    Fighter().SetHealth(40.4f);
    EXPECT_EQ(Hud().healthBarPlayerOneText->text, "40");
    EXPECT_FLOAT_EQ(Hud().healthBarPlayerOneSlider->Value(), 0.404f);

    Press(Hud().pauseButton);
    EXPECT_EQ(CurrentState(), State::BattlePause);
    // The state is set directly instead of pressing resume, so this checks only that the screen
    // comes back with its count when the battle's state does.
    Ctx().StateMachine->SetState(State::InfinityBattle);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Hud().killCountText->text, "2");
}

TEST_F(InfinityHudTest, AfterTheContinueItComesBackOnTheSameRun) {
    // The jewels are there before the run starts, so the continue offered for currency can be paid
    // for later.
    Ctx().GlobalDataManager->Model.SetJewels(100);
    StartRun();
    // The count is set on the model and not killed one by one; the screen must show the same 15
    // after the continue.
    Run().SetKilledEnemies(15);
    Ctx().GameplayManager->DestroyPlayer(false);
    // The fall leads to the offer first and not to the end of the run.
    ASSERT_EQ(CurrentState(), State::BattleSafeScreen);
    EXPECT_FALSE(HudShown()) << "the offer stands alone over the field";
    Wait(0.3);
    Press(Screens().BattleSafeScreen->currencyButton);
    ASSERT_EQ(CurrentState(), State::InfinityBattle);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Hud().killCountText->text, "15");
    EXPECT_EQ(Hud().healthBarPlayerOneText->text, "100");
    // The 15 above could be an old text left standing. A further kill that reads 16 shows the
    // screen is following the run again, and that the run went on from 15 and did not restart.
    RunRules().OnKillEnemy();
    EXPECT_EQ(Hud().killCountText->text, "16");
}

TEST_F(InfinityHudTest, TheNextRunIsFollowedNotTheLastOne) {
    StartRun();
    Run().SetKilledEnemies(7);
    // The run is left while the fighter is alive, which goes straight to the end state without the
    // offer a fall brings.
    RunRules().LeaveInfinity();
    ASSERT_EQ(CurrentState(), State::InfinityBattleEnd);
    EXPECT_FALSE(HudShown());
    Wait(0.5);
    Press(Screens().BattleEndPanelWin->continueInfinityButton);
    // Passes the main menu's quick-switch guard before the next run is started.
    Wait(0.7);
    StartRun();
    EXPECT_EQ(Hud().killCountText->text, "0");
    // The seven kills of the last run must not come back: the new run reads 0, then 1. A screen
    // still tied to the old model would miss this kill.
    RunRules().OnKillEnemy();
    EXPECT_EQ(Hud().killCountText->text, "1");
}

}  // namespace
