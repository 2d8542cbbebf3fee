// The mode switch on the real start-up: its order, its refusals, restarts, the
// interstitial rule, the states it returns to and the tear-down it announces.
#include "ModesWorld.h"

#include "engine/render/SpriteRenderer.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace modes_test;

namespace {

// What the world looks like at one step of a switch.
struct Step {
    // The name of the event or report that caused this snapshot; tests look steps up by it.
    std::string what;
    Mode mode;
    // Already the mode being left when "mode changing" fires, because both mode fields are updated
    // before that event.
    Mode previous;
    int energy;
    float cameraSize;
    State state;
    bool playersEnabled;
    // True once the enemy manager has a model, which happens before the enemies act; enemiesActive
    // follows later.
    bool enemiesLoaded;
    bool enemiesActive;
    bool campaignController;
    int campaignStarts;
    int gamesPlayed;
    // Play count of the first campaign level only, or -1 when there are no levels. It says nothing
    // about a battle on another level.
    int levelPlayed;
    std::string backdrop;
};

// Turns a mode switch into a list that can be checked. Every hooked event copies the state of the
// world at that moment into steps, so the order of the list is the order of the events, and a
// value that changes between two neighbouring steps was changed between those two events.
class Recorder {
public:
    explicit Recorder(ModesWorld& w) : _w(w) {
        GlobalContext& ctx = w.Ctx();
        ctx.EnergyManager->OnEnergyChanged.Add([this] { Record("energy"); });
        ctx.ScenesManager->OnModeChanging.Add([this] { Record("mode changing"); });
        ctx.ScenesManager->OnModeChanged.Add([this] { Record("mode changed"); });
        ctx.PlayerManager->OnActivate.Add([this] { Record("fighters activated"); });
        ctx.StateMachine->OnStateChanged.Add([this] { Record("state"); });
        // Analytics reports are recorded under their own names, so "match_started", "levelstart"
        // and "flush" stand in the same list as the game's events.
        w.analytics.onReport = [this](const std::string& name) { Record(name); };
        ctx.AnalyticsManager->Ads.HideBanner = [this] { Record("banner hidden"); };
        // Stands in for the advert: the request is recorded and the callback it receives is
        // dropped without being called.
        ctx.AnalyticsManager->Ads.ShowInterstitial = [this](std::function<void()>) { Record("interstitial"); };
    }
    // The report hook captures this recorder, so it is emptied before the recorder goes.
    ~Recorder() { _w.analytics.onReport = nullptr; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Step& s : steps) names.push_back(s.what);
        return names;
    }
    // Returns the first step of that name, so a repeated event hides its later snapshots. A
    // missing name throws, which fails the test with the name in the message. The reference points
    // into steps and holds only until another step is added, so take it after the switch has
    // finished.
    const Step& At(const std::string& what) const {
        for (const Step& s : steps)
            if (s.what == what) return s;
        throw std::runtime_error("no step " + what);
    }

    std::vector<Step> steps;

private:
    // Copies plain values rather than pointers, so a snapshot stays as it was while the switch
    // goes on changing the world.
    void Record(const std::string& what) {
        GlobalContext& ctx = _w.Ctx();
        // The manager and its model may both be absent outside a battle; the checks below run from
        // left to right, so neither is dereferenced when null.
        const EnemyManager* enemies = ctx.EnemyManager;
        const auto& levels = ctx.GlobalDataManager->Model.CurrentLevels();
        steps.push_back({what, ctx.ScenesManager->CurrentMode, ctx.ScenesManager->PreviousMode, _w.Energy(),
                         _w.camera.orthographicSize, ctx.StateMachine->CurrentState, ctx.PlayerManager->Enabled,
                         enemies && enemies->Model, enemies && enemies->Model && enemies->Model->IsActive,
                         ctx.GameplayManager->CampaignController != nullptr, _w.Settings().CampaignStartCount(),
                         _w.Settings().GamesCountPlayed(), levels.empty() ? -1 : levels[0].LevelPlayedCount,
                         _w.Backdrop().BackSR->sprite});
    }

    ModesWorld& _w;
};

class ModeSwitchTest : public ::testing::Test {
protected:
    // Unlike the battle fixture, this one does not wait out the guard. Tests begin in the main
    // menu with the guard still running, which the refusal and start-up tests rely on, and those
    // that switch modes call PastGuard themselves.
    void SetUp() override { world.Start(); }
    ModesWorld world;  // aspect 2
};

}  // namespace

TEST_F(ModeSwitchTest, AStartAfterTheTutorialIsInTheMainMenuWithItsCameraAndState) {
    // A fresh install starts in the tutorial instead (TutorialTest).
    ASSERT_TRUE(world.Settings().IsTutorialThrown);
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
    EXPECT_EQ(world.Scenes().PreviousMode, Mode::None);
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::MainMenu);
    EXPECT_FLOAT_EQ(world.camera.orthographicSize, 5.5f);
    EXPECT_EQ(BattleQueriesOf(world.Ctx()).GetCurrentMode(), Mode::MainMenu) << "the aiming code asks the switcher";
    EXPECT_EQ(world.Energy(), 35) << "entering a menu costs nothing";
    EXPECT_EQ(world.Settings().GamesCountPlayed(), 0);
    ASSERT_NE(world.Ctx().PlayerManager->PlayerOne, nullptr) << "the main menu shows the fighter";
}

TEST_F(ModeSwitchTest, ACampaignStartRunsItsStepsInOrder) {
    world.PastGuard();
    // A marker that no drawing would produce. While a snapshot still holds it, the backdrop has
    // not been drawn for the new mode.
    world.Backdrop().BackSR->sprite = "not drawn yet";
    // The recorder is made after the wait, so the list holds the switch alone.
    Recorder rec(world);
    world.StartCampaignLevel(0);

    // The whole list is compared, so an extra event, a repeated one or an interstitial request
    // fails the test just as a missing or misplaced one does.
    const std::vector<std::string> expected{"energy",  "mode changing", "fighters activated", "state",
                                            "match_started", "levelstart", "flush", "banner hidden", "mode changed"};
    ASSERT_EQ(rec.Names(), expected);

    // The start costs 5 of the 35 energy, so the first snapshot shows 30 while the mode is still
    // the main menu.
    const Step& charge = rec.At("energy");
    EXPECT_EQ(charge.mode, Mode::MainMenu) << "energy is charged before the mode changes";
    EXPECT_EQ(charge.energy, 30);
    EXPECT_EQ(charge.backdrop, "not drawn yet");

    // Listeners of this event already see the new mode and the one being left, yet the fighters
    // and the camera of the old mode are still in place. Code that cleans up after a mode depends
    // on this moment.
    const Step& teardown = rec.At("mode changing");
    EXPECT_EQ(teardown.mode, Mode::Campaign);
    EXPECT_EQ(teardown.previous, Mode::MainMenu);
    EXPECT_NE(teardown.backdrop, "not drawn yet") << "the backdrop is drawn before the tear-down";
    EXPECT_TRUE(teardown.playersEnabled) << "the tear-down event comes before the fighters go";
    EXPECT_FLOAT_EQ(teardown.cameraSize, 5.5f) << "the camera is set after the tear-down";

    // By now the camera has its battle size, 27.5 instead of the menu's 5.5, but the screen state
    // is still the main menu's.
    const Step& fighters = rec.At("fighters activated");
    EXPECT_FLOAT_EQ(fighters.cameraSize, 27.5f);
    EXPECT_EQ(fighters.campaignStarts, 1) << "the start is counted before the fighters are made";
    EXPECT_FALSE(fighters.enemiesLoaded) << "enemies come after the fighters";
    EXPECT_EQ(fighters.state, State::MainMenu);

    // The enemies pass through three stages across the steps: not loaded when the fighters are
    // activated, loaded but idle at the state change, and active by the first report.
    const Step& state = rec.At("state");
    EXPECT_EQ(state.state, State::CampaignBattle);
    EXPECT_TRUE(state.enemiesLoaded);
    EXPECT_TRUE(state.campaignController) << "the controller exists before the battle screen";
    EXPECT_FALSE(state.enemiesActive) << "enemies start acting after the state change";
    EXPECT_EQ(state.levelPlayed, 0);

    // The level's play count went from 0 to 1 between the state change and this report, so the
    // reports already include the battle that is starting. The total of games played still reads 0
    // here and is 1 by the time the banner is hidden.
    const Step& report = rec.At("match_started");
    EXPECT_TRUE(report.enemiesActive);
    EXPECT_EQ(report.levelPlayed, 1);
    EXPECT_EQ(report.gamesPlayed, 0) << "the played-games count follows the report";

    EXPECT_EQ(rec.At("banner hidden").gamesPlayed, 1);
    EXPECT_EQ(world.Scenes().StartTime, world.clockSource.LocalNow()) << "no frame ran since the charge";
}

// A refusal has to come before any side effect: no event, no charge, no counter and no report.
// Every case gets a world of its own, so nothing left by one request can explain the refusal of
// the next.
TEST_F(ModeSwitchTest, RefusedRequestsChangeNothing) {
    struct Case {
        const char* why;
        // Runs before the energy is noted and the recorder is attached, so the changes it makes
        // are not taken for effects of the request.
        std::function<void(ModesWorld&)> arrange;
        std::function<void(ModesWorld&)> ask;
    };
    const std::vector<Case> cases{
        {"within 0.6 s of entering the main menu", [](ModesWorld&) {},
         [](ModesWorld& w) { w.StartCampaignLevel(0); }},
        {"the running mode again, not forced", [](ModesWorld& w) { w.PastGuard(); },
         [](ModesWorld& w) { w.Scenes().ActivateGameMode(Mode::MainMenu); }},
        {"a battle with 4 energy", [](ModesWorld& w) {
             // The guard is waited out first, which leaves the energy as the only reason to
             // refuse. A battle costs 5, so 4 is the highest amount that is still too little.
             w.PastGuard();
             w.Ctx().EnergyManager->SetEnergy(4);
         },
         [](ModesWorld& w) { w.StartCampaignLevel(0); }},
        {"the infinity battle with no energy", [](ModesWorld& w) {
             w.PastGuard();
             w.Ctx().EnergyManager->SetEnergy(0);
         },
         [](ModesWorld& w) { w.Scenes().ActivateGameMode(Mode::Infinity); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ModesWorld w;
        w.Start();
        c.arrange(w);
        const int energy = w.Energy();
        Recorder rec(w);
        // Only what happens from this call on is recorded.
        c.ask(w);
        EXPECT_TRUE(rec.steps.empty()) << "first step: " << (rec.steps.empty() ? "" : rec.steps[0].what);
        EXPECT_EQ(w.Scenes().CurrentMode, Mode::MainMenu);
        EXPECT_EQ(w.Scenes().PreviousMode, Mode::None);
        EXPECT_EQ(w.Energy(), energy);
        EXPECT_EQ(w.Ctx().StateMachine->CurrentState, State::MainMenu);
        EXPECT_EQ(w.Settings().CampaignStartCount() + w.Settings().InfinityStartCount(), 0);
        EXPECT_EQ(w.Settings().GamesCountPlayed(), 0);
        EXPECT_TRUE(w.analytics.Named("levelstart").empty());
    }
}

TEST_F(ModeSwitchTest, TheRunningModeAgainRunsWhenForced) {
    world.PastGuard();
    Recorder rec(world);
    // The second argument forces the switch. The same request without it is one of the refused
    // cases above.
    world.Scenes().ActivateGameMode(Mode::MainMenu, true);
    EXPECT_EQ(rec.Names().back(), "mode changed");
    // Start-up left PreviousMode at None, so this value shows that the switch really ran, with the
    // main menu as both the old and the new mode.
    EXPECT_EQ(world.Scenes().PreviousMode, Mode::MainMenu);
}

// One start and two restarts make three battles. Each is charged and counted in full, which takes
// the energy from 35 to 20 and each of the counters to 3.
TEST_F(ModeSwitchTest, ARestartedBattleIsChargedAndCountedAgain) {
    world.PastGuard();
    world.StartCampaignLevel(3);
    ASSERT_EQ(world.Scenes().CurrentMode, Mode::Campaign);
    // One second is longer than the 0.6 s guard, so the restart is not refused for coming too
    // soon.
    world.Wait(1.0);
    world.Scenes().Restart();
    world.Wait(1.0);
    world.Scenes().Restart();

    EXPECT_EQ(world.Scenes().CurrentMode, Mode::Campaign);
    // A restart goes through the switch like any other change, so the mode being left is the
    // campaign as well.
    EXPECT_EQ(world.Scenes().PreviousMode, Mode::Campaign);
    EXPECT_EQ(world.Energy(), 35 - 3 * 5);
    EXPECT_EQ(world.Settings().CampaignStartCount(), 3);
    EXPECT_EQ(world.Settings().GamesCountPlayed(), 3);
    EXPECT_EQ(world.Ctx().GlobalDataManager->Model.CurrentLevels()[3].LevelPlayedCount, 3);
    const auto starts = world.analytics.Named("levelstart");
    ASSERT_EQ(starts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The parameter is found by its position in the report, so its name is checked before its
        // value. The value must be held as an int, or std::get throws. Over the three reports it
        // runs 1, 2, 3.
        const auto& count = starts[static_cast<size_t>(i)]->params[2];
        EXPECT_EQ(count.first, "level_count");
        EXPECT_EQ(std::get<int>(count.second), i + 1);
    }
    EXPECT_EQ(world.Scenes().StartTime, world.clockSource.LocalNow()) << "the restart's charge is the start";
}

TEST_F(ModeSwitchTest, TheInterstitialIsAskedOnlyWhenABattleIsLeft) {
    // Past the first two battles, with no-ads not bought and long after the last advert.
    world.Settings().SetGamesCountPlayed(2);
    // The last advert is put a whole day back, so the pause between adverts cannot be what
    // suppresses a request.
    world.Settings().LastInterstellar = world.clockSource.LocalNow().AddDays(-1);
    struct Leg {
        Mode to;
        bool asked;
    };
    // The legs form one walk, each starting in the mode where the last one ended. A request is
    // expected only when a battle gives way to a mode that is not one: Campaign to MainMenu,
    // Campaign to CampaignMap and PvP to MainMenu. Infinity to PvP leaves a battle too, but for
    // another battle, so nothing is asked. Reordering the legs changes what each one tests.
    const std::vector<Leg> legs{{Mode::Campaign, false}, {Mode::MainMenu, true},  {Mode::CampaignMap, false},
                                {Mode::Campaign, false}, {Mode::CampaignMap, true}, {Mode::Infinity, false},
                                {Mode::PvP, false},      {Mode::MainMenu, true}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(std::string("to ") + std::string(ModeName(leg.to)));
        world.Wait(300.0);  // past the guard and the advert pause
        // The campaign needs its level chosen before it is activated.
        if (leg.to == Mode::Campaign) world.Scenes().SetCampaignLevel(*world.Ctx().CampaignConfig->GetGameLevel(0, 0), 0);
        // Requests from earlier legs are dropped, so the count below belongs to this leg alone.
        world.adRequests.clear();
        world.Scenes().ActivateGameMode(leg.to);
        // A refused switch would ask for no advert either, so arriving in the mode is checked
        // before the request is judged.
        ASSERT_EQ(world.Scenes().CurrentMode, leg.to);
        const bool asked = std::count(world.adRequests.begin(), world.adRequests.end(), "interstitial") == 1;
        EXPECT_EQ(asked, leg.asked);
    }
}

TEST_F(ModeSwitchTest, TheMainMenuReturnsToTheMenuOfTheModeThatWasLeft) {
    struct Case {
        Mode from;
        State expected;
    };
    // Only the duel and the two-player battle have menus of their own to return to; the other
    // modes listed lead to the plain main menu. The four battles cost 20 of the 35 energy, so one
    // world is enough for the whole table.
    const std::vector<Case> cases{{Mode::PvP, State::PvPMenu},         {Mode::TwoPlayers, State::TwoPlayersMenu},
                                  {Mode::Campaign, State::MainMenu},    {Mode::Infinity, State::MainMenu},
                                  {Mode::CampaignMap, State::MainMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("from ") + std::string(ModeName(c.from)));
        world.PastGuard();
        // The level and the scenario are set on every pass, whichever mode comes next, so that one
        // loop body serves the whole table.
        world.Scenes().SetCampaignLevel(*world.Ctx().CampaignConfig->GetGameLevel(0, 0), 0);
        world.Scenes().SelectedTwoPlayersScenario = TwoPlayerScenarioName::StoneAge;
        world.Scenes().ActivateGameMode(c.from);
        ASSERT_EQ(world.Scenes().CurrentMode, c.from);
        // The way back is a switch too, so the guard is waited out again before it.
        world.PastGuard();
        world.Scenes().ActivateGameMode(Mode::MainMenu);
        ASSERT_EQ(world.Scenes().CurrentMode, Mode::MainMenu);
        EXPECT_EQ(world.Ctx().StateMachine->CurrentState, c.expected);
    }
}

TEST_F(ModeSwitchTest, EachModeSelectsItsStateAndCameraAndCountsItsOwnStarts) {
    struct Case {
        Mode mode;
        State state;
        float cameraSize;  // at aspect 2
        bool battle;
        // Reads the start counter belonging to the mode. It is left empty for the map, which has
        // no counter checked here.
        std::function<int(const SettingsDataModel&)> starts;
    };
    // All cases share one world and each mode is entered once. If a start also raised the counter
    // of a mode further down the table, that counter would read 2 when its turn came.
    const std::vector<Case> cases{
        {Mode::Campaign, State::CampaignBattle, 27.5f, true, [](const SettingsDataModel& s) { return s.CampaignStartCount(); }},
        {Mode::Infinity, State::InfinityBattle, 27.5f, true, [](const SettingsDataModel& s) { return s.InfinityStartCount(); }},
        {Mode::PvP, State::PvPBattle, 27.5f, true, [](const SettingsDataModel& s) { return s.PVPStartCount(); }},
        {Mode::TwoPlayers, State::TwoPlayersBattle, 27.5f, true,
         [](const SettingsDataModel& s) { return s.TwoPlayersStartCount(); }},
        {Mode::CampaignMap, State::CampaignMap, 5.5f, false, nullptr},
    };
    int battles = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ModeName(c.mode)));
        world.PastGuard();
        world.Scenes().SetCampaignLevel(*world.Ctx().CampaignConfig->GetGameLevel(0, 0), 0);
        world.Scenes().SelectedTwoPlayersScenario = TwoPlayerScenarioName::StoneAge;
        // Read afresh on each pass, so the check below sees the cost of this switch alone: 5 for a
        // battle, 0 for the map.
        const int energy = world.Energy();
        world.Scenes().ActivateGameMode(c.mode);
        ASSERT_EQ(world.Scenes().CurrentMode, c.mode);
        EXPECT_EQ(ScenesManager::IsBattleMode(c.mode), c.battle);
        EXPECT_EQ(world.Ctx().StateMachine->CurrentState, c.state);
        EXPECT_FLOAT_EQ(world.camera.orthographicSize, c.cameraSize);
        EXPECT_EQ(world.Energy(), energy - (c.battle ? 5 : 0));
        // The running total goes 1, 2, 3, 4 and stays at 4 for the map, so a menu counted as a
        // played game would show.
        battles += c.battle ? 1 : 0;
        EXPECT_EQ(world.Settings().GamesCountPlayed(), battles);
        // Calling an empty std::function throws, so the map's case must skip this check.
        if (c.starts) EXPECT_EQ(c.starts(world.Settings()), 1);
        // Only the main menu shows the fighter's shadow.
        EXPECT_FALSE(world.Scenes().PlayersShadow->ActiveSelf());
    }
    // The walk ends back in the main menu to show that the shadow returns and was not merely lost
    // along the way.
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::MainMenu);
    EXPECT_TRUE(world.Scenes().PlayersShadow->ActiveSelf());
}

// The map is entered first to show that an empty list is normal for a menu, so whatever is found
// afterwards was read by the battle's start.
TEST_F(ModeSwitchTest, ABattleReadsItsSoundEffectsBeforeItsFirstThrow) {
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::CampaignMap);
    EXPECT_TRUE(world.audio.preloads.empty()) << "a menu reads no effects ahead";

    world.PastGuard();
    world.StartCampaignLevel(0);
    ASSERT_EQ(world.Scenes().CurrentMode, Mode::Campaign);
    const std::vector<std::string>& read = world.audio.preloads;
    // Each hit sound of each weapon is looked for in the list, whatever its order. Other effects
    // may be read as well without failing the test.
    for (const WeaponSounds& weapon : world.Ctx().AudioConfig->WeaponSounds)
        for (const AudioClip& hit : weapon.HitSound)
            EXPECT_NE(std::find(read.begin(), read.end(), AudioClipPath(hit)), read.end()) << hit << " was not read";
}

TEST_F(ModeSwitchTest, TheMapHidesTheFirstFighterAndBattlesShowIt) {
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::CampaignMap);
    // The map hides the fighter without removing it: the player and its view must exist, and only
    // the view's owner is inactive.
    Player* one = world.Ctx().PlayerManager->PlayerOne.get();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(one->View, nullptr);
    EXPECT_FALSE(one->View->Owner().ActiveSelf());
    world.PastGuard();
    world.StartCampaignLevel(0);
    // The fighter is fetched again after the switch, because a raw pointer taken earlier does not
    // keep it alive or follow a replacement.
    one = world.Ctx().PlayerManager->PlayerOne.get();
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->View->Owner().ActiveSelf());
}

TEST_F(ModeSwitchTest, LeavingAModeSendsItsThrownWeaponsBackToThePool) {
    world.PastGuard();
    world.StartCampaignLevel(0);
    ThrowObjectsPoolModel& pool = *world.Ctx().ThrowObjectsPoolManager->Model;
    ThrowObjectBase* thrown = pool.GetObject(ThrowObjectName::Stone);
    ASSERT_NE(thrown, nullptr);
    // Marks the stone as in use, so that finding it in the Pool status later is the work of the
    // switch.
    thrown->SetActiveStatus(ThrowObjectStatus::Active);
    // Heard after the pool's own subscription (made at start-up), before the fighters
    // of the next mode take weapons out again.
    std::optional<ThrowObjectStatus> atTeardown;
    // The status is copied while the event runs. Read after the switch, it could already belong to
    // a weapon handed to the next mode's fighter.
    world.Scenes().OnModeChanging.Add([&] { atTeardown = thrown->Status(); });
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::MainMenu);
    // An empty optional means the handler never ran, which is a different failure from a stone
    // with the wrong status.
    ASSERT_TRUE(atTeardown);
    EXPECT_EQ(*atTeardown, ThrowObjectStatus::Pool);
}

// The clock is compared exactly: at a time scale of 0 a frame adds nothing at all to game time, so
// no tolerance is needed.
TEST_F(ModeSwitchTest, PauseStopsAndResumesGameTime) {
    world.Scenes().SetPause(true);
    EXPECT_EQ(world.clock.timeScale, 0.0);
    const double before = world.clock.time;
    world.Frame();
    EXPECT_EQ(world.clock.time, before);
    world.Scenes().SetPause(false);
    EXPECT_EQ(world.clock.timeScale, 1.0);
}

TEST_F(ModeSwitchTest, TheTutorialAsksForANameWhileTheNicknameIsTheDefault) {
    struct Case {
        std::string nickname;
        State expected;
    };
    // The first name comes from the configuration, so the case still holds if the default is
    // changed there.
    const std::vector<Case> cases{{world.Ctx().PlayerConfig->DefaultPlayerNickname, State::EnterNamePanel},
                                  {"Hammerhand", State::Tutorial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        world.PastGuard();
        // Forced, because on the first pass the main menu is already running and a plain request
        // would be refused. On the second pass it leads out of the tutorial.
        world.Scenes().ActivateGameMode(Mode::MainMenu, true);
        world.PastGuard();
        // The name is stored before the tutorial is entered, since the switch picks the opening
        // screen from it.
        world.Ctx().GlobalDataManager->Model.SetNickname(c.nickname);
        const int energy = world.Energy();
        world.Scenes().ActivateGameMode(Mode::Tutorial);
        ASSERT_EQ(world.Scenes().CurrentMode, Mode::Tutorial);
        EXPECT_EQ(world.Ctx().StateMachine->CurrentState, c.expected);
        EXPECT_EQ(world.Energy(), energy) << "the tutorial is free";
        EXPECT_EQ(world.Settings().GamesCountPlayed(), 0) << "and not a played game";
        // The tutorial uses the battle camera although it is neither charged nor counted as a
        // battle.
        EXPECT_FLOAT_EQ(world.camera.orthographicSize, 27.5f);
    }
}

TEST_F(ModeSwitchTest, ThePauseScreenStopsGameTimeExceptInADuel) {
    struct Case {
        Mode mode;
        double timeScale;
    };
    // The duel is the exception: its clock keeps running at 1 behind the pause screen, while the
    // campaign's stops at 0.
    const std::vector<Case> cases{{Mode::Campaign, 0.0}, {Mode::PvP, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ModeName(c.mode)));
        world.PastGuard();
        world.Scenes().SetCampaignLevel(*world.Ctx().CampaignConfig->GetGameLevel(0, 0), 0);
        world.Scenes().SelectedTwoPlayersScenario = TwoPlayerScenarioName::StoneAge;
        world.Scenes().ActivateGameMode(c.mode);
        ASSERT_EQ(world.Scenes().CurrentMode, c.mode);
        // The pause screen is opened by setting the state directly, so the change of time scale
        // has to come from the state change itself and not from a call to SetPause.
        world.Ctx().StateMachine->SetState(State::BattlePause);
        EXPECT_EQ(world.clock.timeScale, c.timeScale);
        // Brings the time scale back to 1 before the next case, so that its result does not depend
        // on the pause left by this one.
        world.Scenes().SetPause(false);
    }
}
