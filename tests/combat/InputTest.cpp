// Touch reading: the two-players split, one finger outside it, began / ended flags
// that are consumed once, and the input gate (start-up, UI states, new-item panel,
// main-menu buttons).
#include "CombatWorld.h"

#include "game/combat/input/InputManager.h"
#include "game/combat/input/InputManagerAdapter.h"

#include <gtest/gtest.h>

using namespace combat_test;
using engine::Vec2;

namespace {

// Each test queues pointer actions on a fresh battle world, runs a frame so the input service can
// see them, and then asks the service what the players did. Positions and holds can be asked for
// repeatedly, but a press or release is used up by the query that reports it, so the order of the
// expectations is part of each test. A query stopped by the gate leaves its flag standing. Several
// tests rely on this to read the same press or release later.
class InputTest : public ::testing::Test {
protected:
    InputManager& In() { return *world.Ctx().InputManager; }
    InputManagerAdapter& Adapter() { return *world.Ctx().InputManagerAdapter; }
    CombatWorld world;
};

// The split is at 1560 / 2 = 780, so fingers 1 and 2 both land on the left. Finger 1 went down
// first and keeps player one.
TEST_F(InputTest, TwoFingersOnTheLeftOnlyTheFirstMovesPlayerOneWhileTheRightDrivesPlayerTwo) {
    world.mode = Mode::TwoPlayers;
    world.Down(1, {200, 300});
    world.Down(2, {300, 500});   // second on the left: ignored
    world.Down(3, {1200, 100});  // right half: player two
    world.Frame();
    EXPECT_EQ(In().GetPlayerOneMousePosition(), (Vec2{200, 300}));
    EXPECT_EQ(In().GetPlayerTwoMousePosition(), (Vec2{1200, 100}));
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne());
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerTwo());

    world.Move(1, {210, 320});
    // The ignored finger moves as well, to show that it can't take over the position while finger
    // 1 is still down.
    world.Move(2, {50, 50});
    world.Move(3, {1300, 150});
    world.Frame();
    EXPECT_EQ(In().GetPlayerOneMousePosition(), (Vec2{210, 320}));
    EXPECT_EQ(In().GetPlayerTwoMousePosition(), (Vec2{1300, 150}));
    // The press flags were used up after the first frame. Moved fingers now count only as held.
    EXPECT_TRUE(In().IsMouseZeroKeyPlayerOne());
    EXPECT_TRUE(In().IsMouseZeroKeyPlayerTwo());
}

// The boundary is inclusive on the left: x = 780 is player one's and x = 781 is player two's.
TEST_F(InputTest, ATouchExactlyAtHalfTheWidthBelongsToPlayerOne) {
    world.mode = Mode::TwoPlayers;
    world.Down(1, {kScreenW / 2.0f, 200});
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne());
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerTwo());
    EXPECT_EQ(In().GetPlayerOneMousePosition(), (Vec2{kScreenW / 2.0f, 200}));

    world.Down(2, {kScreenW / 2.0f + 1.0f, 200});
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerTwo());
}

// In this mode x = 1400 would lie in the right half of a split, yet it is reported as player
// one's.
TEST_F(InputTest, OutsideTwoPlayersOnlyTheFirstFingerIsReadEvenOnTheRight) {
    world.mode = Mode::Campaign;
    world.Down(1, {1400, 300});
    world.Frame();
    // This finger goes down one frame later, so finger 1 is clearly the first touch.
    world.Down(2, {100, 100});
    world.Frame();
    EXPECT_EQ(In().GetPlayerOneMousePosition(), (Vec2{1400, 300}));
    EXPECT_FALSE(In().IsMouseZeroKeyPlayerTwo());
    world.Move(2, {120, 120});
    world.Frame();
    EXPECT_EQ(In().GetPlayerOneMousePosition(), (Vec2{1400, 300})) << "the second finger moves nothing";
    // The press dates from three frames back and was not read until now. An unread press survives
    // later frames in which the finger stays down.
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne());
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerOne()) << "one press, reported once";
}

TEST_F(InputTest, PressAndReleaseAreEachReportedOnceAndTheHoldInBetween) {
    world.Down(0, {500, 400});
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne());
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerOne()) << "a second query in the same frame";
    world.Frame();
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerOne()) << "nor in the next frame";
    EXPECT_TRUE(In().IsMouseZeroKeyPlayerOne()) << "a still finger is still held";
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne());

    world.Up(0, {500, 400});
    world.Frame();
    EXPECT_FALSE(In().IsMouseZeroKeyPlayerOne());
    EXPECT_TRUE(In().IsMouseZeroKeyUpOne());
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne());
}

TEST_F(InputTest, AFrameWithoutTouchesClearsHoldReleaseAndPositionsButNotAnUnreadPress) {
    world.Down(0, {500, 400});
    world.Frame();  // Began, not read
    // A cancelled touch is still listed in the next frame but alters no flag or position. The
    // clearing happens one frame later, when the touch list is empty.
    world.input.PointerCancel(0);
    world.Frame();  // Canceled changes nothing
    EXPECT_TRUE(In().IsMouseZeroKeyPlayerOne());
    EXPECT_EQ(In().GetPlayerOneMousePosition(), (Vec2{500, 400}));
    world.Frame();  // no touches
    EXPECT_FALSE(In().IsMouseZeroKeyPlayerOne());
    EXPECT_EQ(In().GetPlayerOneMousePosition(), (Vec2{0, 0}));
    // This query also uses up the old press, so the last expectation of the test can only concern
    // the second touch.
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne()) << "an unread press is kept";

    world.Down(0, {600, 300});
    world.Frame();
    world.Up(0, {600, 300});
    world.Frame();  // Ended, not read
    world.Frame();  // no touches
    // Holds, releases and positions last only while some touch is listed. A release must therefore
    // be read before the first touchless frame.
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne()) << "an unread release goes with the touch";
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerOne()) << "the release cleared the press flag";
}

// The hovered flag stays true throughout, so the press that passes at the end does so because of
// the state alone.
TEST_F(InputTest, MainMenuButtonUnderTheFingerBlocksPressAndHoldButNotRelease) {
    bool hovered = true;
    In().Queries.IsMainMenuHovered = [&] { return hovered; };
    world.SetState(State::MainMenu);
    world.Down(0, {300, 300});
    world.Frame();
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerOne());
    EXPECT_FALSE(In().IsMouseZeroKeyPlayerOne());
    // The release gets through, so a drag that ends over a button can still be finished. It also
    // clears the blocked press, which would otherwise show up after the change of state.
    world.Up(0, {300, 300});
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyUpOne());

    world.SetState(State::CampaignBattle);  // the hovered flag counts in the main menu only
    world.Down(0, {300, 300});
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne());
}

// One UI state and whether player one's touches should pass in it.
struct GateCase {
    State state;
    bool open;
};

class InputGateTest : public InputTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InputGateTest, OnlyTheAimingStatesLetTouchesThrough) {
    world.SetState(GetParam().state);
    world.Down(0, {300, 300});
    world.Frame();
    // The gate gives the same answer for both argument values in these states. Asking it uses up
    // nothing, so the press is still there for the query below.
    EXPECT_EQ(In().CheckPlayerOneInputAvailable(false), GetParam().open);
    EXPECT_EQ(In().CheckPlayerOneInputAvailable(true), GetParam().open);
    EXPECT_EQ(In().IsMouseZeroKeyDownPlayerOne(), GetParam().open);
    EXPECT_EQ(In().IsMouseZeroKeyPlayerOne(), GetParam().open);
}

// Seven states are open and six closed. The state's name becomes the test's name, so each state
// may be listed only once.
INSTANTIATE_TEST_SUITE_P(States, InputGateTest,
                         ::testing::Values(GateCase{State::MainMenu, true}, GateCase{State::InfinityBattle, true},
                                           GateCase{State::CampaignMap, true}, GateCase{State::CampaignBattle, true},
                                           GateCase{State::PvPBattle, true}, GateCase{State::Tutorial, true},
                                           GateCase{State::TwoPlayersBattle, true}, GateCase{State::None, false},
                                           GateCase{State::BattlePause, false}, GateCase{State::Inventory, false},
                                           GateCase{State::PvPMenu, false}, GateCase{State::CampaignBattleWin, false},
                                           GateCase{State::TwoPlayerEnd, false}),
                         [](const auto& info) { return StateName(info.param.state); });

TEST_F(InputTest, NothingPassesBeforeInitializeNorWhileTheNewItemPanelIsOpen) {
    // A second service on the same context, since the world's own one is already initialised.
    InputManager fresh(world.Ctx());
    world.Down(0, {300, 300});
    world.Frame();
    EXPECT_FALSE(fresh.IsMouseZeroKeyDownPlayerOne()) << "not initialised";
    EXPECT_FALSE(fresh.IsMouseZeroKeyPlayerOne());
    fresh.Initialize();
    EXPECT_TRUE(fresh.IsMouseZeroKeyDownPlayerOne()) << "the press was kept";

    // The world's service has not been asked about this press yet, so only the panel can be the
    // reason for the refusal.
    bool panel = true;
    In().Queries.IsNewItemPanelShown = [&] { return panel; };
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerOne());
    world.Up(0, {300, 300});
    world.Frame();
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne()) << "not even a release";
    panel = false;
    // No frame runs between closing the panel and this query: the gate is evaluated at each query,
    // and the refused release was still waiting.
    EXPECT_TRUE(In().IsMouseZeroKeyUpOne());
}

// Despite its name, the adapter's position query takes a source. Player2 and Enemy share player
// two's flags, so whichever asks first uses up the press for both.
TEST_F(InputTest, TheAdapterReadsPlayerOneForPlayer1AndPlayerTwoForAnyOtherSource) {
    world.mode = Mode::TwoPlayers;
    world.Down(1, {100, 100});
    world.Down(2, {1500, 600});
    world.Frame();
    EXPECT_EQ(Adapter().GetPlayerOneMousePosition(ObjectSource::Player1), (Vec2{100, 100}));
    EXPECT_EQ(Adapter().GetPlayerOneMousePosition(ObjectSource::Player2), (Vec2{1500, 600}));
    EXPECT_EQ(Adapter().GetPlayerOneMousePosition(ObjectSource::Enemy), (Vec2{1500, 600}));
    EXPECT_TRUE(Adapter().IsMouseZeroKeyDown(ObjectSource::Enemy)) << "player two's press";
    EXPECT_FALSE(Adapter().IsMouseZeroKeyDown(ObjectSource::Player2)) << "already consumed through Enemy";
    EXPECT_TRUE(Adapter().IsMouseZeroKeyDown(ObjectSource::Player1));
    EXPECT_TRUE(Adapter().IsMouseZeroKey(ObjectSource::Player2));
    world.Up(2, {1500, 600});
    world.Frame();
    EXPECT_FALSE(Adapter().IsMouseZeroKeyUp(ObjectSource::Player1));
    EXPECT_TRUE(Adapter().IsMouseZeroKeyUp(ObjectSource::Player2));
    EXPECT_TRUE(Adapter().IsMouseZeroKey(ObjectSource::Player1));
}

TEST_F(InputTest, TheSplitFollowsTheScreenWidthAfterAResize) {
    world.mode = Mode::TwoPlayers;
    // At the old width of 1560 the split was at 780 and x = 900 would be player two's. The height
    // stays at kScreenH because the world flips y with that constant.
    world.input.SetScreenSize(2000, kScreenH);
    world.Down(1, {900, 100});  // left of 1000: player one now
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne());
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerTwo());
}

}  // namespace
