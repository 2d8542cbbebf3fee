// The pause panel: it stops game time (not in a duel) with a banner up, resumes the
// battle of its mode, restarts it charged again, and exits a campaign level neither won
// nor lost; in a duel its exit asks first, and giving up is a defeat.
#include "BattleScreensWorld.h"

#include "engine/ui/BackAction.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/ui/battle/BattlePausePanel.h"
#include "game/ui/battle/CampaignBattleSceneMainUI.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "game/ui/pvp/PVPBattleSceneUI.h"

#include <algorithm>

using namespace battle_screens_test;

namespace {

class PausePanelTest : public BattleScreensWorld {
protected:
    BattlePausePanel& Panel() { return *Screens().BattlePausePanel; }
    bool Shown() { return Panel().Owner().ActiveSelf(); }
    int Events(const std::string& name) { return world.analytics.Count(name); }
    // Walks the ad requests from the newest back to the first that begins with "banner"; rfind
    // with position 0 matches only at the start of the text. Requests of other kinds are skipped,
    // so a banner shown before them still counts as up. Without any banner request the answer is
    // false.
    bool BannerUp() {
        auto last = std::find_if(world.adRequests.rbegin(), world.adRequests.rend(),
                                 [](const std::string& r) { return r.rfind("banner", 0) == 0; });
        return last != world.adRequests.rend() && *last == "banner shown";
    }
};

TEST_F(PausePanelTest, ThePauseButtonStopsTheLevelAndResumeGoesBackToIt) {
    StartLevel();
    Press(Screens().CampaignBattleSceneMainUI->pauseButton);
    // The panel's opening can play although the game clock stands still, because the fixture
    // updates the UI with a fixed frame length and not with scaled time.
    Wait(0.3);
    ASSERT_EQ(CurrentState(), State::BattlePause);
    EXPECT_EQ(world.clock.timeScale, 0.0);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Screens().CampaignBattleSceneMainUI->Owner().ActiveSelf()) << "the panel stands alone";
    EXPECT_TRUE(BannerUp()) << "a banner while it is open";
    EXPECT_TRUE(IsShown(Panel().restartButton) && IsShown(Panel().exitButton));
    // Neither the duel's exit button nor its warning may show; the condition is false only when
    // both are hidden.
    EXPECT_FALSE(IsShown(Panel().exitPVPButton) || Panel().warningPVP->ActiveSelf()) << "no duel here";

    Press(Panel().resumeButton);
    EXPECT_EQ(CurrentState(), State::CampaignBattle);
    EXPECT_EQ(world.clock.timeScale, 1.0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(BannerUp());
    EXPECT_TRUE(Screens().CampaignBattleSceneMainUI->Owner().ActiveSelf());
}

TEST_F(PausePanelTest, TheBackActionPausesAndThenResumes) {
    StartLevel();
    // The battle screen and the panel each carry a back action of their own: the first one pauses,
    // the second resumes. The test takes each from its owner and calls it in turn.
    auto* hudBack = Screens().CampaignBattleSceneMainUI->Owner().GetComponent<engine::ui::BackAction>();
    ASSERT_NE(hudBack, nullptr);
    EXPECT_TRUE(hudBack->onBack());
    ASSERT_EQ(CurrentState(), State::BattlePause);
    Wait(0.3);
    auto* panelBack = Panel().Owner().GetComponent<engine::ui::BackAction>();
    ASSERT_NE(panelBack, nullptr);
    EXPECT_TRUE(panelBack->onBack());
    EXPECT_EQ(CurrentState(), State::CampaignBattle);
}

TEST_F(PausePanelTest, ExitLeavesTheLevelForTheMainMenuNeitherWonNorLost) {
    StartLevel();
    Press(Screens().CampaignBattleSceneMainUI->pauseButton);
    Wait(0.3);
    // Counted just before the exit, so the comparison below shows whether leaving adds a finish,
    // whatever was logged earlier.
    const int finishes = Events("levelfinish");
    Press(Panel().exitButton);
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
    EXPECT_EQ(CurrentState(), State::MainMenu);
    EXPECT_EQ(world.clock.timeScale, 1.0);
    EXPECT_FALSE(Shown());
    const test_support::CapturedEvent* ended = world.analytics.Last("campaign_ended_by");
    // The event is read through this pointer next, so a missing event has to stop the test here.
    ASSERT_NE(ended, nullptr);
    // The whole parameter list is compared, so an extra parameter would fail as well as a wrong
    // reason.
    EXPECT_EQ(ended->params, (outside::AnalyticsParams{{"ended_by", std::string("leave")}}));
    EXPECT_EQ(Events("levelfinish"), finishes) << "the level is neither won nor lost";
    EXPECT_FALSE(Battle().IsGameEnded);
}

TEST_F(PausePanelTest, RestartChargesTheLevelAgain) {
    StartLevel();
    // One kill is put in so that the 0 after the restart means a new battle and not one that had
    // no kills to begin with.
    Battle().SetKilledEnemies(1);
    Press(Screens().CampaignBattleSceneMainUI->pauseButton);
    Wait(0.3);
    // Taken after the level's first charge, so the 5 that go missing are the restart's.
    const int energy = world.Energy();
    Press(Panel().restartButton);
    EXPECT_EQ(CurrentState(), State::CampaignBattle);
    EXPECT_EQ(world.Energy(), energy - 5);
    EXPECT_EQ(Battle().KilledEnemies(), 0) << "a fresh battle";
    EXPECT_EQ(world.clock.timeScale, 1.0);
}

TEST_F(PausePanelTest, InADuelTheExitAsksFirstAndGivingUpIsADefeat) {
    // A duel is entered by switching the mode, with no campaign level started before it.
    world.Scenes().ActivateGameMode(Mode::PvP);
    ASSERT_EQ(CurrentState(), State::PvPBattle);
    Press(Screens().PVPBattleSceneUI->pauseButton);
    Wait(0.3);
    ASSERT_EQ(CurrentState(), State::BattlePause);
    EXPECT_EQ(world.clock.timeScale, 1.0) << "the opponent does not wait";
    // The ordinary restart and exit are both hidden in a duel, and the duel's own exit with its
    // warning takes their place.
    EXPECT_FALSE(IsShown(Panel().restartButton) || IsShown(Panel().exitButton));
    EXPECT_TRUE(IsShown(Panel().exitPVPButton) && Panel().warningPVP->ActiveInHierarchy());

    // This press only opens the dialogue; the duel is not given up until the dialogue's own exit
    // is pressed.
    Press(Panel().exitPVPButton);
    Wait(0.3);
    EXPECT_TRUE(Panel().IsDialogueOpen());
    // Resuming from the dialogue closes the pause panel too, and leads back to the fight and not
    // to the pause.
    Press(Panel().dwResumeButton);
    EXPECT_EQ(CurrentState(), State::PvPBattle) << "fight on";
    EXPECT_FALSE(Shown());

    // The same way is taken a second time, which also shows that pause and dialogue open again
    // after a resume.
    Press(Screens().PVPBattleSceneUI->pauseButton);
    Wait(0.3);
    Press(Panel().exitPVPButton);
    Wait(0.3);
    // Read with the dialogue open, right before giving up, so the one defeat added can only come
    // from the press that follows.
    const int defeats = Ctx().PvPManager->Model.PvPDefeats;
    Press(Panel().exitDialogueWithTextButton);
    EXPECT_EQ(CurrentState(), State::PvPBattleEnd);
    EXPECT_EQ(Ctx().PvPManager->Model.PvPDefeats, defeats + 1);
    BattleEndPanel& defeat = *Screens().BattleEndPanelDefeat;
    EXPECT_TRUE(defeat.Owner().ActiveSelf()) << "the defeat panel tells the rating";
    // The defeat panel has to be filled as a duel's result, not left with what another mode would
    // put there.
    EXPECT_EQ(defeat.State(), BattleEndPanelState::PvP);
    EXPECT_FALSE(Shown());
}

TEST_F(PausePanelTest, TheDialoguesCloseButtonAlsoResumesTheDuel) {
    world.Scenes().ActivateGameMode(Mode::PvP);
    Press(Screens().PVPBattleSceneUI->pauseButton);
    Wait(0.3);
    Press(Panel().exitPVPButton);
    Wait(0.3);
    // A different button from the dialogue's resume in the test above, with the same result: the
    // dialogue closes and the duel goes on.
    Press(Panel().exitDialogueButton);
    EXPECT_EQ(CurrentState(), State::PvPBattle);
    EXPECT_FALSE(Panel().IsDialogueOpen());
}

TEST_F(PausePanelTest, ExitEndsAnInfinityRunWithItsEndPanel) {
    world.Scenes().ActivateGameMode(Mode::Infinity);
    ASSERT_EQ(CurrentState(), State::InfinityBattle);
    // The pause is set as a state here, since this test is about where the exit leads and not
    // about the pause button.
    Ctx().StateMachine->SetState(State::BattlePause);
    Wait(0.3);
    // The button that takes a campaign level straight to the main menu ends an infinity run first,
    // so the player sees its result.
    Press(Panel().exitButton);
    EXPECT_EQ(CurrentState(), State::InfinityBattleEnd);
    EXPECT_TRUE(Ctx().GameplayManager->InfinityModel->IsGameEnded);
    // A run is neither won nor lost, and its result goes on the win panel, filled with the
    // infinity state.
    BattleEndPanel& win = *Screens().BattleEndPanelWin;
    EXPECT_TRUE(win.Owner().ActiveSelf());
    EXPECT_EQ(win.State(), BattleEndPanelState::Infinity);
    Wait(0.5);
    // The main menu is reached only from the end panel, by the continue that belongs to runs, and
    // the panel closes with it.
    Press(win.continueInfinityButton);
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
    EXPECT_FALSE(win.Owner().ActiveSelf());
}

}  // namespace
