// A two-players battle on the real start-up: the picked scenario's health, armour and
// lives, rounds with the countdown, the first to lose all lives losing, the end
// reported and nothing paid or saved; no battle without a picked scenario.
#include "../modes/ModesWorld.h"
#include "../support/AnalyticsParamsReading.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/queue/ThrowObjectsPoolModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/config/ScenesConfig.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/two_players/TwoPlayersGameModeController.h"
#include "game/modes/two_players/TwoPlayersGameModeModel.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "engine/ui/Text.h"
#include "game/core/UIMonoInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace modes_test;
using test_support::As;
using test_support::Keys;
using outside::AnalyticsParams;

namespace {

// The countdown (4.7 s) and a frame to spare.
constexpr double kCountdown = 4.75;

// Tests name a fighter by side rather than by pointer, and the fixture's helpers resolve the side
// at the moment of the call.
enum class Who { First, Second };

// GoogleTest builds a new fixture for each test, so a scenario edited or a battle left by one test
// is not carried over through world. Cases looped inside a single test do share it.
class TwoPlayersBattle : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        world.PastGuard();
    }

    // Hands back a reference into the config, so a test can overwrite Lives. The tests do this
    // before EnterBattle, so that the battle starts with the changed count.
    TwoPlayersModeScenario& Scenario(TwoPlayerScenarioName name) {
        return world.Ctx().TwoPlayersScenariosConfig->ScenariosByName.at(name);
    }
    // Picks the scenario, as the two-players menu does, and enters the battle.
    void EnterBattle(TwoPlayerScenarioName name = TwoPlayerScenarioName::Heavy) {
        // The pick has to come before the mode switch: with None picked the switch is refused and
        // the mode stays MainMenu.
        world.Scenes().SelectedTwoPlayersScenario = name;
        world.Scenes().ActivateGameMode(Mode::TwoPlayers);
        // An ASSERT returns from the function it stands in, which must therefore be void. A
        // failure here ends this helper, not the test that called it.
        ASSERT_EQ(UiState(), State::TwoPlayersBattle);
        ASSERT_NE(world.Ctx().GameplayManager->TwoPlayerModel, nullptr);
    }
    // Valid only once a battle has been entered, as the model pointer is null before that. It is
    // looked up again on each call, so a test that enters several battles reads the current model
    // and not a kept reference.
    TwoPlayersGameModeModel& Battle() { return *world.Ctx().GameplayManager->TwoPlayerModel; }
    Player& Fighter(Who who) {
        PlayerManager& players = *world.Ctx().PlayerManager;
        return who == Who::First ? *players.PlayerOne : *players.PlayerTwo;
    }
    int Lives(Who who) {
        return who == Who::First ? Battle().PlayerFirstLivesCount() : Battle().PlayerSecondLivesCount();
    }
    State UiState() { return world.Ctx().StateMachine->CurrentState; }
    // Builds the expected title from the game's own word table, so the check does not depend on
    // the wording.
    std::string RoundTitle(int round) { return world.Ctx().LM->Word(508) + " " + std::to_string(round); }
    // The fighter falls as a throw would fell it: through the battle dispatch.
    void Falls(Who who) { world.Ctx().GameplayManager->DestroyPlayer(Fighter(who), nullptr, false); }
    // Counts weapons that are flying or stuck somewhere. One still held in a hand has neither
    // status, so after a single throw with the next weapon ready the count is 1.
    int ThrownOutOfPool() {
        int count = 0;
        for (const ThrowObjectBase* o : world.Ctx().ThrowObjectsPoolManager->Model->AllObjects())
            count += o->Status() == ThrowObjectStatus::Active || o->Status() == ThrowObjectStatus::Stuck ? 1 : 0;
        return count;
    }

    ModesWorld world;
};

// The expected values are read from the scenario itself, so retuning Heavy does not break the
// test.
TEST_F(TwoPlayersBattle, TheScenarioSetsBothFightersAndTheFirstRoundCountsDown) {
    const TwoPlayersModeScenario& heavy = Scenario(TwoPlayerScenarioName::Heavy);
    EnterBattle(TwoPlayerScenarioName::Heavy);
    for (Who who : {Who::First, Who::Second}) {
        const PlayerModel& m = *Fighter(who).Model;
        EXPECT_FLOAT_EQ(m.Health(), heavy.Healths);
        EXPECT_FLOAT_EQ(m.FullHealth(), heavy.Healths);
        EXPECT_FLOAT_EQ(m.Armor(), heavy.Armor);
        EXPECT_EQ(Lives(who), heavy.Lives);
    }
    EXPECT_FALSE(Battle().BattleStarted());
    EXPECT_EQ(Battle().StartTimerText(), RoundTitle(1));
    EXPECT_FLOAT_EQ(Battle().StartTimerScale(), 2.0f);
    // At 1.5 s the title has given way to the digits. The second wait adds 4.75 - 1.5 = 3.25 s,
    // which takes the total just past the 4.7 s countdown.
    world.Wait(1.5);
    EXPECT_EQ(Battle().StartTimerText(), "3");
    world.Wait(kCountdown - 1.5);
    EXPECT_TRUE(Battle().BattleStarted());
    EXPECT_EQ(Battle().StartTimerText(), "");
}

// Plays whole battles one after another in one world, keeping its own tally of lives and comparing
// it with the model after each fall.
TEST_F(TwoPlayersBattle, TheFirstToLoseAllLivesLoses) {
    struct Case {
        const char* name;
        int lives;
        std::vector<Who> falls;
        bool firstWins;
    } cases[] = {
        {"one life: the second's fall ends it", 1, {Who::Second}, true},
        {"one life: the first's fall ends it", 1, {Who::First}, false},
        {"three lives: the second must fall three times", 3, {Who::Second, Who::Second, Who::Second}, true},
        {"three lives, falls traded", 3, {Who::First, Who::Second, Who::First, Who::Second, Who::First}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The config outlives a battle, so each case sets its own count instead of relying on what
        // the previous case left.
        Scenario(TwoPlayerScenarioName::StoneAge).Lives = c.lives;
        EnterBattle(TwoPlayerScenarioName::StoneAge);
        int first = c.lives, second = c.lives;
        for (size_t i = 0; i < c.falls.size(); ++i) {
            // Each round has a countdown of its own, so the wait belongs inside the loop.
            world.Wait(kCountdown);
            ASSERT_TRUE(Battle().BattleStarted()) << "fall " << i;
            Falls(c.falls[i]);
            (c.falls[i] == Who::First ? first : second) -= 1;
            EXPECT_EQ(Lives(Who::First), first) << "fall " << i;
            EXPECT_EQ(Lives(Who::Second), second) << "fall " << i;
            // Only the closing fall may end the battle. In the traded case the first fighter goes
            // 3, 2, 1, 0 on falls 0, 2 and 4, while the second still has 1 life left.
            const bool last = i + 1 == c.falls.size();
            EXPECT_EQ(Battle().BattleEnded(), last) << "fall " << i;
            // Fall i closes round i + 1, so the title already announces round i + 2: after fall 0
            // it shows round 2.
            if (!last) EXPECT_EQ(Battle().StartTimerText(), RoundTitle(static_cast<int>(i) + 2));
        }
        ASSERT_TRUE(Battle().FirstPlayerWins.has_value());
        EXPECT_EQ(*Battle().FirstPlayerWins, c.firstWins);
        // The fall that ends the battle is not counted as an ended round: five traded falls give
        // 4, a one-life battle gives 0.
        EXPECT_EQ(Battle().RoundsEnded, static_cast<int>(c.falls.size()) - 1);
        EXPECT_EQ(UiState(), State::PvPBattleEnd) << "the two-players battle ends on the duel's end state";
        // The win panel names the winner.
        const BattleEndPanel* panel = world.Ctx().UIMonoInstaller->BattleEndPanelWin;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->Owner().ActiveSelf());
        EXPECT_EQ(panel->State(), BattleEndPanelState::TwoPlayers);
        ASSERT_NE(panel->twoPlayersNumberText, nullptr);
        // Looks for the winner's digit alone, so the text around it is free to change.
        EXPECT_NE(panel->twoPlayersNumberText->text.find(c.firstWins ? "1" : "2"), std::string::npos)
            << panel->twoPlayersNumberText->text;
        // The defeat panel stays hidden whichever side wins, since both outcomes are shown on the
        // win panel.
        EXPECT_FALSE(world.Ctx().UIMonoInstaller->BattleEndPanelDefeat->Owner().ActiveSelf());
        EXPECT_FALSE(Battle().BattleStarted());
        // Returns to the menu so that the next case enters its battle from there, with the same
        // PastGuard wait as in SetUp.
        world.Scenes().ActivateGameMode(Mode::MainMenu);
        EXPECT_EQ(UiState(), State::TwoPlayersMenu) << "back from the battle lands in the two-players menu";
        world.PastGuard();
    }
}

TEST_F(TwoPlayersBattle, AFallStandsBothFightersUpForTheNextRound) {
    EnterBattle(TwoPlayerScenarioName::Blacksmiths);
    world.Wait(kCountdown);
    // The first fighter's weapon is on its way up when the second falls, and the
    // first holds the next one.
    PlayerModel& thrower = *Fighter(Who::First).Model;
    thrower.CurrentObject()->Throw({0.0f, 30.0f}, 0.0f);
    thrower.SetCurrentObject(nullptr);  // as the release does
    // Long enough for the next weapon to reach the hand, short enough that the thrown one is still
    // out. The two assertions below confirm both before the fall.
    world.Wait(0.7);
    ASSERT_NE(thrower.CurrentObject(), nullptr);
    ASSERT_EQ(ThrownOutOfPool(), 1);
    // Both healths are moved off full, the survivor's included, so the check below proves that the
    // new round heals the two fighters and not just the fallen one.
    Fighter(Who::First).Model->SetHealth(12.0f);
    Fighter(Who::Second).Model->SetHealth(0.0f);
    Falls(Who::Second);

    // Nothing waits between the fall and these checks, so the reset has to be complete by the time
    // the DestroyPlayer call returns.
    const ScenesConfig& places = *world.Ctx().ScenesConfig;
    const struct {
        Who who;
        engine::Vec2 place;
    } fighters[] = {{Who::First, places.SINGLE_MODE_PLAYER_POS.XY()},
                    {Who::Second, places.TWO_PLAYERS_MOD_SECOND_PLAYER_POS.XY()}};
    for (const auto& f : fighters) {
        const Player& p = Fighter(f.who);
        EXPECT_FALSE(p.View->IsFallen());
        EXPECT_FLOAT_EQ(p.Model->Health(), p.Model->FullHealth());
        const engine::Vec2 at = p.View->Owner().GetTransform().Position();
        EXPECT_NEAR(at.x, f.place.x, 1e-3f);
        EXPECT_NEAR(at.y, f.place.y, 1e-3f);
        EXPECT_NE(p.Model->CurrentObject(), nullptr) << "a fresh weapon in hand";
    }
    EXPECT_EQ(ThrownOutOfPool(), 0) << "the last round's weapons are back in the pool";
    EXPECT_EQ(Battle().RoundsEnded, 1);
    EXPECT_FALSE(Battle().BattleStarted());
    world.Wait(kCountdown);
    EXPECT_TRUE(Battle().BattleStarted());
}

// With one life each, a second fall would take the winner to 0 as well. The result, both life
// counts and the single report must stay as the first fall left them.
TEST_F(TwoPlayersBattle, AFallAfterTheEndChangesNothing) {
    Scenario(TwoPlayerScenarioName::StoneAge).Lives = 1;
    EnterBattle(TwoPlayerScenarioName::StoneAge);
    world.Wait(kCountdown);
    Falls(Who::Second);
    ASSERT_TRUE(Battle().BattleEnded());
    // A weapon the loser threw last may still fell the winner on the end panel.
    Falls(Who::First);
    EXPECT_TRUE(*Battle().FirstPlayerWins);
    EXPECT_EQ(Lives(Who::First), 1);
    EXPECT_EQ(Lives(Who::Second), 0);
    EXPECT_EQ(world.analytics.Named("levelfinish").size(), 1u);
    EXPECT_EQ(UiState(), State::PvPBattleEnd);
}

TEST_F(TwoPlayersBattle, TheEndIsReportedAsAWinOfLevelOneAndNothingIsPaid) {
    Scenario(TwoPlayerScenarioName::StoneAge).Lives = 2;
    const int gold = world.Ctx().GlobalDataManager->Model.Gold();
    // Read before entering, because the reported level_count is expected to be one more than this.
    const int starts = world.Settings().TwoPlayersStartCount();
    EnterBattle(TwoPlayerScenarioName::StoneAge);
    // Taken after entering, so flushes made on the way into the battle cannot satisfy the check at
    // the end.
    const int flushes = world.analytics.flushes;
    world.Wait(kCountdown);
    Falls(Who::First);
    world.Wait(kCountdown);
    Falls(Who::First);
    ASSERT_FALSE(*Battle().FirstPlayerWins);

    const auto finishes = world.analytics.Named("levelfinish");
    ASSERT_EQ(finishes.size(), 1u);
    const AnalyticsParams& p = finishes.back()->params;
    // Compares the complete key list, so an added or dropped parameter fails here too.
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"level_number", "level_name", "level_count", "game_mode", "level_diff",
                                                  "level_random", "level_type", "result", "time", "progress"}));
    // The value types matter as well: level_number is a string, while level_count is an int and
    // time a double.
    EXPECT_EQ(As<std::string>(p, "level_number"), "1");
    EXPECT_EQ(As<std::string>(p, "level_name"), "Level 1");
    EXPECT_EQ(As<int>(p, "level_count"), starts + 1);
    EXPECT_EQ(As<std::string>(p, "game_mode"), "TwoPlayers");
    EXPECT_EQ(As<std::string>(p, "level_diff"), "default");
    EXPECT_EQ(As<std::string>(p, "level_random"), "0");
    EXPECT_EQ(As<std::string>(p, "level_type"), "normal");
    EXPECT_EQ(As<std::string>(p, "result"), "win") << "the second player won: someone always wins";
    // The falls follow straight after each wait, so the time is about 2 x 4.75 = 9.5 s, which
    // shows that the countdowns are included in it.
    EXPECT_NEAR(As<double>(p, "time"), 2 * kCountdown, 0.5);
    EXPECT_EQ(As<std::string>(p, "progress"), "100%");
    EXPECT_GT(world.analytics.flushes, flushes) << "the report is sent at once";
    EXPECT_EQ(world.Ctx().GlobalDataManager->Model.Gold(), gold) << "nothing is paid out";
}

TEST_F(TwoPlayersBattle, WithoutAPickedScenarioTheBattleIsNotEnteredNorCharged) {
    // Read before the attempt, to show that a refused entry costs no energy.
    const int energy = world.Energy();
    world.Scenes().SelectedTwoPlayersScenario = TwoPlayerScenarioName::None;
    world.Scenes().ActivateGameMode(Mode::TwoPlayers);
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
    EXPECT_EQ(world.Energy(), energy);
    EXPECT_EQ(world.Ctx().GameplayManager->TwoPlayerModel, nullptr);
}

TEST_F(TwoPlayersBattle, LeavingMidCountdownStopsIt) {
    EnterBattle();
    world.Wait(1.0);
    world.Scenes().ActivateGameMode(Mode::MainMenu);
    EXPECT_EQ(UiState(), State::TwoPlayersMenu);
    // About 3.7 s of the countdown were left on leaving, so this full wait runs well past the
    // moment it would have ended.
    world.Wait(kCountdown);
    EXPECT_FALSE(Battle().BattleStarted()) << "a countdown of a battle left never starts its fight";
}

TEST_F(TwoPlayersBattle, PauseDoesNotStopTheCountdown) {
    EnterBattle();
    // The pause state is set directly, right after entering, so the whole countdown passes under
    // it. The wait is no longer than in an unpaused battle.
    world.Ctx().StateMachine->SetState(State::BattlePause);
    world.Wait(kCountdown);
    EXPECT_TRUE(Battle().BattleStarted()) << "the countdown runs on wall-clock time";
}

}  // namespace
