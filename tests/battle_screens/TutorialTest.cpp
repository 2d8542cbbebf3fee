// The tutorial on the game as the player gets it: a fresh install enters it (through
// the name entry while the nickname is the default one), its three lessons come by
// the kill count with their hints, the third kill starts the weapon queue once, the
// seventh ends it on the win panel with one gold chest and saves the flag, and the
// skip saves the flag, pays nothing and goes to the main menu; either way the next
// start enters the main menu.
#include "BattleScreensWorld.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/queue/ThrowObjectsPoolModel.h"
#include "game/combat/queue/ThrowObjectsQueueModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/modes/tutorial/TutorialGameModeController.h"
#include "game/modes/tutorial/TutorialGameModeModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "game/ui/battle_end/StarsHolderController.h"
#include "game/ui/tutorial/TutorialHintAnimation.h"
#include "game/ui/tutorial/TutorialUI.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace battle_screens_test;

namespace {

// Plays the tutorial on a whole started game and checks what the player would see and what gets
// stored. SetUp starts the game with the tutorial undone, PastNameEntry moves it on to the
// lessons, and kills are fed straight to the rules through OnKillEnemy instead of being fought
// for. Results are read back from the models, the screen's described facts, the weapon pool and
// queue, the preferences and the analytics. The last test needs no game and samples the hint
// animation by itself.
constexpr auto kProtected = engine::PrefVariant::Protected;

class TutorialTest : public BattleScreensWorld {
protected:
    // The flag has to be cleared before the base SetUp, because that call starts the game and the
    // starting mode is chosen then.
    void SetUp() override {
        world.tutorialDone = false;
        BattleScreensWorld::SetUp();
    }
    TutorialUI& Screen() { return *Screens().TutorialUI; }
    TutorialGameModeModel& Tutorial() { return *Ctx().GameplayManager->TutorialModel; }
    TutorialGameModeController& Rules() { return *Ctx().GameplayManager->TutorialController; }
    // Hint and Kills are compared as text, WeaponBar as a boolean. A key that DescribeState did
    // not write would be added by operator[] as null, so the comparison fails and get<bool>()
    // throws.
    nlohmann::ordered_json Facts() {
        nlohmann::ordered_json facts;
        Screen().DescribeState(facts);
        return facts;
    }
    int GoldChests() { return Ctx().ChestsManager->Model.ChestsCount()[ChestItem::GoldChest]; }
    // Reads the stored preference, not the settings model, so it proves that the flag was written
    // out. A missing key gives the default 0 and counts as not saved.
    bool SavedThrown() { return world.game.Prefs().GetInt(GlobalConstants::TUTORIAL_THROWN_KEY, 0, kProtected) == 1; }
    // The name entry confirmed, as its OK does.
    void PastNameEntry() {
        // A failed ASSERT leaves just this helper, not the calling test, and it compiles here
        // because the helper returns void.
        ASSERT_EQ(CurrentState(), State::EnterNamePanel);
        Ctx().StateMachine->SetState(State::Tutorial);
        Frame();
    }
    // The weapon in hand launched, as a release does.
    void ThrowOne() {
        PlayerModel& fighter = Fighter();
        ASSERT_NE(fighter.CurrentObject(), nullptr);
        fighter.CurrentObject()->Throw({0.0f, 30.0f}, 0.0f);
        // With the hand emptied, the third-kill test can tell that a new weapon was given.
        fighter.SetCurrentObject(nullptr);
    }
    int OutOfPool() {
        int count = 0;
        // The weapon in hand must be in neither of the two counted statuses, since the third-kill
        // test expects 0 here while a weapon is held.
        for (const ThrowObjectBase* o : Ctx().ThrowObjectsPoolManager->Model->AllObjects())
            count += o->Status() == ThrowObjectStatus::Active || o->Status() == ThrowObjectStatus::Stuck ? 1 : 0;
        return count;
    }
    std::vector<ThrowObjectName>& Queue() { return Ctx().PlayerManager->PlayerOne->ThrowObjectsManager->QueueModel->PreparedQueue; }
};

TEST_F(TutorialTest, AFreshInstallEntersTheTutorialThroughTheNameEntry) {
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::Tutorial);
    EXPECT_EQ(CurrentState(), State::EnterNamePanel) << "the nickname is still the default one";
    EXPECT_FALSE(Screen().Owner().ActiveSelf());
    PastNameEntry();
    EXPECT_TRUE(Screen().Owner().ActiveSelf());
    EXPECT_EQ(Tutorial().CurrentStep, TutorialStep::SwingOnly);
    EXPECT_EQ(Facts()["Hint"], "Swing");
    EXPECT_EQ(Facts()["Kills"], "0");
    EXPECT_FALSE(Facts()["WeaponBar"].get<bool>());
    EXPECT_EQ(Plain(Screen().skipTutorialText->text), "Skip");
}

TEST_F(TutorialTest, ANamedPlayerGoesStraightToTheLessonAndAFinishedTutorialNeverComesBack) {
    // Each preference is written between a Stop and a Start, so that the next start reads it. The
    // nickname removes the name entry but still leads to the tutorial; the flag then turns the
    // start to the main menu.
    world.game.Stop();
    world.game.Prefs().SetString(GlobalConstants::NICKNAME_SAVE_KEY, "Rowan", kProtected);
    world.Start();
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::Tutorial);
    EXPECT_EQ(Ctx().StateMachine->CurrentState, State::Tutorial);
    world.game.Stop();
    world.game.Prefs().SetInt(GlobalConstants::TUTORIAL_THROWN_KEY, 1, kProtected);
    world.Start();
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
}

TEST_F(TutorialTest, TheLessonsComeByTheKillCountWithTheirHints) {
    PastNameEntry();
    // Rows must come in rising kill order, as the count is not reset between them. The seventh
    // kill is left out because it ends the tutorial and would change the state checked on each
    // row.
    struct Step {
        int kills;
        TutorialStep step;
        const char* hint;
        bool weaponBar;
    } steps[] = {
        {1, TutorialStep::AngleChange, "Angle", false},  {2, TutorialStep::AngleChange, "Angle", false},
        {3, TutorialStep::WeaponsQueue, "", true},       {4, TutorialStep::WeaponsQueue, "", true},
        {6, TutorialStep::WeaponsQueue, "", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.kills);
        while (Tutorial().KilledEnemies() < s.kills) Rules().OnKillEnemy();
        // The loop above delivers just the kills still missing, so going from the row for 4 to the
        // row for 6 makes two calls. A frame then passes before the screen is read.
        Frame();
        EXPECT_EQ(Tutorial().CurrentStep, s.step);
        EXPECT_EQ(Facts()["Hint"], s.hint);
        EXPECT_EQ(Facts()["WeaponBar"].get<bool>(), s.weaponBar);
        EXPECT_EQ(Facts()["Kills"], std::to_string(s.kills));
        EXPECT_EQ(CurrentState(), State::Tutorial);
    }
    EXPECT_EQ(GoldChests(), 0) << "nothing is paid before the end";
    EXPECT_FALSE(Ctx().GlobalDataManager->SettingsModel.IsTutorialThrown);
}

TEST_F(TutorialTest, TheThirdKillStartsTheWeaponQueueOnce) {
    PastNameEntry();
    Rules().OnKillEnemy();
    Rules().OnKillEnemy();
    EXPECT_TRUE(std::all_of(Queue().begin(), Queue().end(), [](ThrowObjectName n) { return n == ThrowObjectName::Bow; }))
        << "bows only before the queue's lesson";
    ThrowOne();
    ASSERT_EQ(OutOfPool(), 1);
    Rules().OnKillEnemy();
    EXPECT_EQ(OutOfPool(), 0) << "every thrown weapon back in the pool";
    ASSERT_NE(Fighter().CurrentObject(), nullptr) << "a weapon in hand again";
    const auto has = [this](ThrowObjectName n) { return std::count(Queue().begin(), Queue().end(), n) > 0; };
    EXPECT_TRUE(has(ThrowObjectName::Stone) && has(ThrowObjectName::Anvil)) << "the mixed queue";
    // The fourth to sixth kills change nothing: a thrown weapon stays out and the
    // queue is not filled again.
    ThrowOne();
    // One entry is taken out so that a refill would show: with n entries before, queued is n - 1,
    // and filling the queue up to n again would fail the size check.
    Queue().pop_back();
    const size_t queued = Queue().size();
    for (int kill = 4; kill <= 6; ++kill) Rules().OnKillEnemy();
    EXPECT_EQ(OutOfPool(), 1);
    EXPECT_EQ(Queue().size(), queued);
}

TEST_F(TutorialTest, TheSeventhKillEndsItOnTheWinPanelWithOneGoldChest) {
    PastNameEntry();
    // Amounts taken before the kills, so the reward is checked as a difference and does not depend
    // on what a new game starts with.
    const int chests = GoldChests();
    const int gold = Ctx().GlobalDataManager->Model.Gold();
    const int level = Ctx().GlobalDataManager->Model.Level();
    // No frame runs between the kills, so the rules have to end the tutorial within the seventh
    // call itself.
    for (int kill = 1; kill <= 7; ++kill) Rules().OnKillEnemy();
    EXPECT_EQ(CurrentState(), State::CampaignBattleEnd);
    EXPECT_FALSE(Screen().Owner().ActiveSelf());
    BattleEndPanel& panel = *Screens().BattleEndPanelWin;
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_EQ(panel.State(), BattleEndPanelState::Tutorial);
    EXPECT_EQ(Plain(panel.levelText->text), "Tutorial");
    EXPECT_TRUE(IsShown(panel.continueInfinityButton));
    EXPECT_FALSE(IsShown(panel.retryButton));
    // The stars and the XP line are read after three seconds, to give the panel time to play them
    // out; the checks above need no wait.
    Wait(3.0);
    EXPECT_EQ(panel.starsHolder->StarsLanded(), 3);
    EXPECT_EQ(Plain(panel.expTitleText->text), "+1 XP");
    EXPECT_EQ(GoldChests(), chests + 1);
    EXPECT_EQ(Ctx().GlobalDataManager->Model.Gold(), gold) << "the panel's line is shown, not paid";
    EXPECT_EQ(Ctx().GlobalDataManager->Model.Level(), level);
    EXPECT_TRUE(SavedThrown());
    EXPECT_EQ(world.analytics.Named("tutorial_complete").size(), 1u);
    // A weapon still in the air may kill once more: nothing is given twice.
    Rules().OnKillEnemy();
    EXPECT_EQ(GoldChests(), chests + 1);
    EXPECT_EQ(world.analytics.Named("tutorial_complete").size(), 1u);
    // Its continue leads to the main menu.
    Press(panel.continueInfinityButton);
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
}

TEST_F(TutorialTest, SkippingSavesTheFlagPaysNothingAndGoesToTheMainMenu) {
    PastNameEntry();
    Rules().OnKillEnemy();
    const int chests = GoldChests();
    Press(Screen().skipTutorialButton);
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
    EXPECT_EQ(CurrentState(), State::MainMenu);
    EXPECT_FALSE(Screen().Owner().ActiveSelf());
    EXPECT_EQ(GoldChests(), chests);
    EXPECT_TRUE(SavedThrown());
    EXPECT_TRUE(world.analytics.Named("tutorial_complete").empty());
    world.game.Stop();
    world.Start();
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu) << "the next start skips it";
}

TEST(TutorialHintAnimationTest, TheHandPressesHoldsAndLiftsAndTheDragEndsWhereItShould) {
    TutorialHintAnimation press;
    TutorialHintAnimation drag;
    drag.gesture = TutorialHintAnimation::Gesture::Drag;
    // Sample times are shares of the loop, so they keep their place if LOOP_SECONDS changes; loop
    // * 0.4f, for example, falls inside the hold.
    const float loop = TutorialHintAnimation::LOOP_SECONDS;
    // Lifted at the start, down on the press point through the hold, lifted again.
    EXPECT_FLOAT_EQ(press.FingerAt(0.0f).y, TutorialHintAnimation::LIFT);
    EXPECT_FLOAT_EQ(press.RingScaleAt(0.0f), 0.0f) << "no ring while the hand is up";
    EXPECT_EQ(press.FingerAt(loop * 0.4f), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_GT(press.RingScaleAt(loop * 0.6f), press.RingScaleAt(loop * 0.3f)) << "the ring swells while held";
    EXPECT_FLOAT_EQ(press.FingerAt(loop * 0.9f).y, TutorialHintAnimation::LIFT);
    // The drag: from the press point along to its end, held there, then up.
    EXPECT_EQ(drag.FingerAt(loop * 0.16f).x < 0.0f, true);
    // Sampled 0.0001 before 0.7 of the loop, while the drag is still held at its end. By 0.9 the
    // hand is up, and its height is measured from dragTo, not from the press point.
    const engine::Vec2 end = drag.FingerAt(loop * 0.7f - 1e-4f);
    EXPECT_NEAR(end.x, drag.dragTo.x, 0.5f);
    EXPECT_NEAR(end.y, drag.dragTo.y, 0.5f);
    EXPECT_NEAR(drag.FingerAt(loop * 0.9f).y, drag.dragTo.y + TutorialHintAnimation::LIFT, 1e-3f);
    // It loops.
    EXPECT_EQ(drag.FingerAt(loop * 1.4f), drag.FingerAt(loop * 0.4f));
}

}  // namespace
