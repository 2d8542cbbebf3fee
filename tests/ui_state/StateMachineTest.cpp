/*
 * Checks the game's UI state machine: which requests for a state go through, what a transition
 * records and raises, and what entering or leaving a state does to game time, the camera and
 * analytics. Most tests run a started game, ask for states through SetState or Return and then
 * read the machine. Time moves in two ways that must not be mixed up: a jump of the clock source
 * lets the time guard run out without any tick, while a frame also moves the camera glides. A
 * request for a timed menu soon after the last timed entry is dropped, so tests that are not about
 * the guard wait a second first.
 */
#include "engine/log/Log.h"
#include "game/core/TimeService.h"
#include "game/ui/StateMachine.h"
#include "game/ui/states/MenuStates.h"
#include "game/ui/states/StateScreens.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The started game (no mode entered, no stage) on a 2340 x 1080 screen (q = 2).
class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // Start comes first because the machine is read from the context of the started game. The
        // recorder is added after that, so changes holds only the transitions a test makes itself.
        game.Start(test_support::Bare());
        machine = game.Ctx().StateMachine;
        machine->OnStateChanged.Add([this] { changes.push_back(machine->CurrentState); });
    }

    // One frame as the frame loop runs it: frame time, the game's clock, the ticks.
    void Frame(double seconds) { game.Frame(seconds); }
    // Time passing between two taps, without frames in between.
    void Wait(double seconds) { game.clockSource.Jump(seconds); }
    void Go(State state) { machine->SetState(state); }

    // Members are initialised in the order they are declared, so game has to stand before the
    // references that bind to its parts.
    test_support::TestGame game{test_support::OnScreen(2340, 1080)};
    engine::FrameClock& clock = game.clock;
    engine::Camera& camera = game.camera;
    engine::Scene& scene = game.scene;
    StateMachine* machine = nullptr;
    std::vector<State> changes;
};

// ---- The time guard ----

struct Step {
    // It may be negative, which puts the clock back. After a dropped request it still counts from
    // that request and not from the last entry that went through.
    double waitBefore;  // seconds since the previous request
    State request;
    State expected;     // the current state afterwards
};
struct GuardCase {
    // It also becomes the test's name in GoogleTest, so it must be unique in the list and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<Step> steps;
};
// GoogleTest finds this by its name and argument type and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class TimeGuard : public StateMachineTest, public ::testing::WithParamInterface<GuardCase> {};

// A dropped request shows up as a current state that stays the same. The steps of a case share one
// machine, so each result depends on the steps before it.
TEST_P(TimeGuard, AllowsOrDropsEachRequest) {
    const GuardCase& c = GetParam();
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        Wait(s.waitBefore);
        Go(s.request);
        EXPECT_EQ(machine->CurrentState, s.expected)
            << "step " << i << ": " << StateName(s.request) << " after " << s.waitBefore << " s";
    }
}

// The guard lasts 0.6 s from the last timed entry, so the waits of several steps add up. PvPMenu
// is refused at 0.5 s and allowed at 0.5 + 0.2 = 0.7 s, which shows that a dropped request does
// not restart the guard. The visit to CampaignMap does not restart it either: Inventory is allowed
// 0.5 + 0.15 = 0.65 s after the last one. Coming back to the main menu from the chests or the map
// leaves the next menu free at once, but the way from the map to the main menu is itself guarded:
// 0.1 + 0.1 s is too soon.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeGuard,
    ::testing::Values(
        GuardCase{"first_timed_state_is_allowed", {{0.0, State::MainMenu, State::MainMenu}}},
        GuardCase{"inventory_then_chests_within_the_guard_opens_only_the_inventory",
                  {{1.0, State::Inventory, State::Inventory}, {0.3, State::ChestsMenu, State::Inventory}}},
        GuardCase{"a_timed_state_at_0_6_s_is_allowed",
                  {{1.0, State::Inventory, State::Inventory}, {0.6, State::ChestsMenu, State::ChestsMenu}}},
        GuardCase{"main_menu_to_pvp_menu_within_the_guard_is_refused",
                  {{0.0, State::MainMenu, State::MainMenu}, {0.5, State::PvPMenu, State::MainMenu},
                   {0.2, State::PvPMenu, State::PvPMenu}}},
        GuardCase{"out_of_the_chest_menu_is_never_refused",
                  {{0.0, State::ChestsMenu, State::ChestsMenu}, {0.1, State::MainMenu, State::MainMenu}}},
        GuardCase{"back_on_the_main_menu_from_the_chests_the_next_menu_is_not_held_back",
                  {{0.0, State::ChestsMenu, State::ChestsMenu}, {0.1, State::MainMenu, State::MainMenu},
                   {0.1, State::GoldShop, State::GoldShop}}},
        GuardCase{"back_on_the_main_menu_from_the_map_the_next_menu_is_not_held_back",
                  {{0.0, State::MainMenu, State::MainMenu}, {0.7, State::CampaignMap, State::CampaignMap},
                   {0.7, State::MainMenu, State::MainMenu}, {0.1, State::Inventory, State::Inventory}}},
        GuardCase{"the_map_to_the_main_menu_is_guarded_like_any_timed_entry",
                  {{0.0, State::MainMenu, State::MainMenu}, {0.1, State::CampaignMap, State::CampaignMap},
                   {0.1, State::MainMenu, State::CampaignMap}}},
        GuardCase{"states_that_are_not_timed_are_never_refused",
                  {{0.0, State::MainMenu, State::MainMenu}, {0.0, State::Settings, State::Settings},
                   {0.0, State::CampaignMap, State::CampaignMap}, {0.0, State::CampaignBattle, State::CampaignBattle},
                   {0.0, State::BattlePause, State::BattlePause}, {0.0, State::CampaignBattle, State::CampaignBattle}}},
        GuardCase{"only_timed_states_restart_the_guard",
                  {{1.0, State::Inventory, State::Inventory}, {0.5, State::CampaignMap, State::CampaignMap},
                   {0.15, State::Inventory, State::Inventory}}},
        GuardCase{"a_clock_put_back_does_not_lock_the_menus",
                  {{1.0, State::Inventory, State::Inventory}, {-3600.0, State::MainMenu, State::MainMenu}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateMachineTest, TheGuardClockStartsAtTheMinimumDateAndMovesWithTimedEntries) {
    // The minimum date stands for no timed entry so far, which is why the first timed request is
    // not held back.
    EXPECT_TRUE(machine->LastChangeState().IsMinValue());
    EXPECT_TRUE(machine->CanIAnimate());
    Go(State::Settings);
    EXPECT_TRUE(machine->LastChangeState().IsMinValue()) << "not timed";
    Go(State::GoldShop);
    // The two times can be compared exactly because the test's clock stands still until it is
    // moved.
    EXPECT_EQ(machine->LastChangeState(), game.Ctx().TimeService->GetDateTimeNow());
    EXPECT_FALSE(machine->CanIAnimate());
    Wait(0.59);
    EXPECT_FALSE(machine->CanIAnimate());
    // This brings the wait to 0.6 s exactly, and the guard is already open at that limit.
    Wait(0.01);
    EXPECT_TRUE(machine->CanIAnimate());
}

struct StateFlag {
    State state;
    bool value;
};

TEST(StateMachineTables, TimedStatesAreTheSixMenus) {
    std::vector<State> timed;
    // The function answers true for states the guard leaves alone, so the timed ones are those it
    // denies. They are collected by rising enum value, and the expected list has to keep that
    // order.
    for (int v = 0; v <= 25; ++v)
        if (!StateMachine::IsTransitionAvailableAnyway(static_cast<State>(v))) timed.push_back(static_cast<State>(v));
    EXPECT_EQ(timed, (std::vector<State>{State::MainMenu, State::Inventory, State::ChestsMenu, State::PvPMenu,
                                         State::GoldShop, State::DonateShop}));
    // Such values pass the guard and are turned down later, when no state is found for them, as
    // RefusedRequestsRaiseNothing shows with 31.
    EXPECT_TRUE(StateMachine::IsTransitionAvailableAnyway(static_cast<State>(40))) << "outside the enumeration";
    EXPECT_TRUE(StateMachine::IsTransitionAvailableAnyway(static_cast<State>(-1)));
}

TEST_F(StateMachineTest, OnlyTheFourFightingStatesAreActiveBattleScenes) {
    std::vector<State> battles;
    for (int v = 1; v <= 25; ++v) {
        const State state = static_cast<State>(v);
        // Some of the states are timed. Without the wait the guard would drop those requests and
        // the assertion below would end the test.
        Wait(1.0);
        Go(state);
        ASSERT_EQ(machine->CurrentState, state);
        if (machine->IsActiveBattleScene()) battles.push_back(state);
    }
    EXPECT_EQ(battles, (std::vector<State>{State::InfinityBattle, State::CampaignBattle, State::PvPBattle, State::Tutorial}))
        << "the two-player battle is not one";
}

// ---- Transitions, Return, re-entry ----

TEST_F(StateMachineTest, ATransitionUpdatesTheThreeStatesAndRaisesTheEventAfterOn) {
    EXPECT_EQ(machine->CurrentState, State::None);
    EXPECT_EQ(machine->PreviousState, State::None);
    // No state here sets a scale of -1, so a handler that never ran cannot pass for one that saw
    // 0.
    double scaleSeen = -1.0;
    State previousSeen = State::None;
    // It runs at both transitions and overwrites what it saw, so the checks below read the values
    // of the second one.
    machine->OnStateChanged.Add([&] {
        scaleSeen = clock.timeScale;
        previousSeen = machine->PreviousState;
    });
    Go(State::CampaignBattle);
    Go(State::BattlePause);
    EXPECT_EQ(machine->NextState, State::BattlePause);
    EXPECT_EQ(machine->CurrentState, State::BattlePause);
    EXPECT_EQ(machine->PreviousState, State::CampaignBattle);
    EXPECT_EQ(previousSeen, State::CampaignBattle);
    // CampaignBattle runs at a scale of 1, so a 0 seen inside the handler can only come from
    // BattlePause having been entered before the event was raised.
    EXPECT_EQ(scaleSeen, 0.0) << "the new state's On has run when the event comes";
    EXPECT_EQ(changes, (std::vector<State>{State::CampaignBattle, State::BattlePause}));
}

TEST_F(StateMachineTest, RefusedRequestsRaiseNothing) {
    Go(State::MainMenu);
    Go(State::Inventory);  // within the guard
    EXPECT_EQ(machine->NextState, State::MainMenu) << "a dropped request leaves no trace";
    // The capture begins after the request the guard dropped, so the count of 2 covers only None
    // and 31, which have no state behind them.
    engine::LogCapture log;
    Go(State::None);
    Go(static_cast<State>(31));
    EXPECT_EQ(log.Count("there is no state"), 2);
    EXPECT_EQ(machine->CurrentState, State::MainMenu);
    EXPECT_EQ(changes, (std::vector<State>{State::MainMenu}));
}

TEST_F(StateMachineTest, ReturnGoesBackAndFromShopToShopGoesToTheMainMenu) {
    struct Case {
        State from, shop, expected;
    };
    const Case cases[] = {
        {State::DonateShop, State::GoldShop, State::MainMenu},
        {State::GoldShop, State::DonateShop, State::MainMenu},
        {State::ChestsMenu, State::GoldShop, State::ChestsMenu},
        {State::ChestsMenu, State::DonateShop, State::ChestsMenu},
        {State::CampaignBattle, State::DonateShop, State::CampaignBattle},
    };
    // The cases run one after another on the same machine. The wait at the top also clears the
    // guard left by the case before, since the shops and the chest menu are timed.
    for (const Case& c : cases) {
        SCOPED_TRACE(StateName(c.from) + " -> " + StateName(c.shop));
        Wait(1.0);
        Go(c.from);
        Wait(1.0);
        Go(c.shop);
        ASSERT_EQ(machine->CurrentState, c.shop);
        Wait(1.0);
        // Return normally goes to PreviousState. From shop to shop that would make each shop the
        // way back from the other, so those two cases lead to the main menu.
        machine->Return();
        EXPECT_EQ(machine->CurrentState, c.expected);
    }
}

TEST_F(StateMachineTest, ReturnIsGuardedLikeAnyRequest) {
    Go(State::MainMenu);
    Wait(1.0);
    Go(State::GoldShop);
    Wait(0.2);
    // Only 0.2 s after GoldShop was entered, and the main menu is timed. The refusal must leave
    // PreviousState alone, because the second Return, at 0.7 s, still has to find the main menu
    // there.
    machine->Return();
    EXPECT_EQ(machine->CurrentState, State::GoldShop);
    Wait(0.5);
    machine->Return();
    EXPECT_EQ(machine->CurrentState, State::MainMenu);
}

TEST_F(StateMachineTest, ReenteringTheCurrentStateRunsOffAndOnAgainAndKeepsWhereItCameFrom) {
    Go(State::CampaignBattle);
    Go(State::BattleSafeScreen);
    ASSERT_EQ(clock.timeScale, 0.0);
    clock.timeScale = 0.5;  // only a fresh On puts it back to 0
    Go(State::BattleSafeScreen);
    EXPECT_EQ(clock.timeScale, 0.0);
    EXPECT_EQ(machine->CurrentState, State::BattleSafeScreen);
    // If re-entry stored the current state as the previous one, Return would lead back to the safe
    // screen itself.
    EXPECT_EQ(machine->PreviousState, State::CampaignBattle);
    // Re-entry raises the event like any other transition: CampaignBattle once, BattleSafeScreen
    // twice.
    EXPECT_EQ(changes.size(), 3u);
    machine->Return();
    EXPECT_EQ(machine->CurrentState, State::CampaignBattle) << "the way back is not lost";
    EXPECT_EQ(clock.timeScale, 1.0);
}

TEST_F(StateMachineTest, EnteringTheInventoryReportsItAndReenteringReportsAgain) {
    Go(State::Inventory);
    // The inventory is timed even when it is already open, so without this wait the second request
    // would be dropped and reported only once.
    Wait(1.0);
    Go(State::Inventory);
    EXPECT_EQ(game.analytics.Count("inventory_opened"), 2);
}

// ---- Pausing states ----

TEST_F(StateMachineTest, PauseAndTheReviveOfferStopGameTimeAndLeavingRestartsIt) {
    const State pausing[] = {State::BattlePause, State::BattleSafeScreen};
    for (State state : pausing) {
        SCOPED_TRACE(StateName(state));
        // Neither the battles nor the pausing states are timed, so this loop needs no waits.
        Go(State::InfinityBattle);
        EXPECT_EQ(clock.timeScale, 1.0);
        Go(state);
        EXPECT_EQ(clock.timeScale, 0.0);
        // The frame takes 0.25 s of real time, but scaled by 0 it gives a game time step of 0.
        Frame(0.25);
        EXPECT_EQ(clock.deltaTime, 0.0) << "the frames go on without game time";
        Go(State::InfinityBattle);
        EXPECT_EQ(clock.timeScale, 1.0);
    }
}

// ---- Camera glides ----

TEST_F(StateMachineTest, TheInventoryGlidesTheCameraInAndBackOverHalfASecond) {
    Go(State::MainMenu);
    Wait(1.0);
    Go(State::Inventory);
    // The screen's q of 2 gives 1.1 + 3.0 = 4.1. The glide is linear over 0.5 s, so each frame of
    // 0.1 s covers a fifth of the way, or 0.82.
    const float inState = 2 * 0.55f + 3.0f;
    Frame(0.1);
    EXPECT_NEAR(camera.position.x, inState * 0.2f, 1e-4);
    Frame(0.1);
    EXPECT_NEAR(camera.position.x, inState * 0.4f, 1e-4);
    // Three more frames complete the 0.5 s, and the camera must stand exactly on its target.
    for (int i = 0; i < 3; ++i) Frame(0.1);
    EXPECT_FLOAT_EQ(camera.position.x, inState);
    EXPECT_FLOAT_EQ(camera.position.y, 0.0f);
    auto* inventory = dynamic_cast<StateUI_Inventory*>(machine->GetState(State::Inventory));
    ASSERT_NE(inventory, nullptr);
    EXPECT_FALSE(inventory->Glide().IsRunning()) << "arrived: off the tick";

    // Clears the guard for the main menu without a frame, so the camera is still at 4.1 when the
    // way back begins.
    Wait(1.0);
    Go(State::MainMenu);
    // Half of the 0.5 s puts the camera halfway home, at 2.05.
    Frame(0.25);
    EXPECT_NEAR(camera.position.x, inState * 0.5f, 1e-4);
    Frame(0.25);
    EXPECT_FLOAT_EQ(camera.position.x, 0.0f);
    EXPECT_FALSE(inventory->Glide().IsRunning());
}

TEST_F(StateMachineTest, AGlideStandsStillWhileGameTimeIsStopped) {
    Go(State::Inventory);
    Frame(0.1);
    const float x = camera.position.x;
    // Set by hand, so the glide is tested without a pausing state and stays in the inventory. If
    // it ran on real time, the two frames below would carry it from 0.2 to 0.6 of the way.
    clock.timeScale = 0.0;
    Frame(0.1);
    Frame(0.1);
    EXPECT_FLOAT_EQ(camera.position.x, x);
}

TEST_F(StateMachineTest, ThePvPMenuGlidesOutButJumpsHomeWhenABattleStarts) {
    Go(State::PvPMenu);
    // Six frames make 0.6 s, enough for the glide to arrive at 1.1 - 1.8 = -0.7, to the left of
    // the default place.
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_FLOAT_EQ(camera.position.x, 2 * 0.55f - 1.8f);

    Go(State::PvPBattle);
    EXPECT_FLOAT_EQ(camera.position.x, 0.0f) << "at once, before any frame";
    // A frame after the jump shows that no glide is still running that would pull the camera away
    // again.
    Frame(0.1);
    EXPECT_FLOAT_EQ(camera.position.x, 0.0f);
}

TEST(StateMachineGlide, PlacesFollowTheScreenShape) {
    // The argument is the screen's q, the factor in the x of the places. For 2 the camera goes to
    // 2 * 0.55 + 3.0 = 4.1, while the backdrop stops a little short of it at 3.5.
    const GlidePlaces inventory = InventoryGlidePlaces(2);
    EXPECT_FLOAT_EQ(inventory.CameraInState.x, 4.1f);
    EXPECT_FLOAT_EQ(inventory.CameraInState.z, -10.0f);
    EXPECT_FLOAT_EQ(inventory.BackdropInState.x, 3.5f);
    EXPECT_FLOAT_EQ(inventory.BackdropDefault.z, 9.0f);
    // Here the camera and the backdrop share the same x: 1.65 - 1.8 = -0.15 for a q of 3.
    const GlidePlaces pvp = PvPMenuGlidePlaces(3);
    EXPECT_FLOAT_EQ(pvp.CameraInState.x, 3 * 0.55f - 1.8f);
    EXPECT_FLOAT_EQ(pvp.BackdropInState.x, 3 * 0.55f - 1.8f);
    EXPECT_FLOAT_EQ(pvp.CameraDefault.x, 0.0f);
}

// ---- Screens ----

struct PanelForTest : UIView {};

TEST_F(StateMachineTest, AScreenIsShownAndHiddenThroughItsView) {
    engine::GameObject* object = scene.CreateObject("Panel");
    PanelForTest* panel = object->AddComponent<PanelForTest>();
    // The view is a component, but what gets switched is the active flag of the object that owns
    // it. The pointer stays usable while the object is inactive, so the same view can bring it
    // back.
    SetShown(panel, false);
    EXPECT_FALSE(object->ActiveSelf());
    SetShown(panel, true);
    EXPECT_TRUE(object->ActiveSelf());
    SetShown(nullptr, false);  // a screen the scene does not hold is skipped
}

}  // namespace
