// Aiming with the keyboard and a gamepad: Up / Down turn the aim and Space charges,
// the left stick points the aim and a trigger charges, both within the configured
// angles; a finger on the screen aims instead; keys aim only in a battle.
#include "CombatWorld.h"

#include "game/combat/PlayerConfig.h"
#include "game/combat/input/ButtonAim.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"

#include <gtest/gtest.h>

#include <SDL.h>

using namespace combat_test;
using engine::Key;

namespace {

// Feeds key and gamepad events into the world and follows them through InputManager, which
// presents them as a finger, to the same TrajectoryController that handles touches. The tests
// check either end: the reported finger or the resulting model.
class ButtonAimTest : public ::testing::Test {
protected:
    // A fighter holding a spear, whose aim reads player one's input (or player two's,
    // who pulls to the right).
    void Aim(PlayerModel& fighter) {
        const PlayerConfig& c = *world.Ctx().PlayerConfig;
        model = std::make_unique<TrajectoryModel>(c.ForceMax, c.ForceMin, c.AngleMax, c.AngleMin, &fighter, nullptr, false);
        // The pull side has to match the fighter, because the finger made from the keys is pulled
        // to the right for player two.
        model->InvertedAxisX = fighter.SourceType == ObjectSource::Player2;
        controller = std::make_unique<TrajectoryController>(*model, world.Ctx());
        // Without a weapon in hand the press would leave the aim blocked and nothing would charge.
        fighter.SetCurrentObject(&world.Take(ThrowObjectName::Spear));
    }
    void Aim() { Aim(player); }
    void TearDown() override {
        if (controller) controller->Dispose();
    }
    InputManager& In() { return *world.Ctx().InputManager; }
    // Scales -1 to 1 to SDL's signed 16-bit range, so 0.6 becomes 19660. The event goes straight
    // to the pads, without passing through SDL's queue.
    void Axis(SDL_GameControllerAxis axis, float value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = Uint8(axis);
        e.caxis.value = Sint16(value * 32767.0f);
        world.pads.HandleEvent(e);
    }
    // The stick with y up, as a player leans it.
    void Stick(float x, float y) {
        Axis(SDL_CONTROLLER_AXIS_LEFTX, x);
        // SDL reports a stick pushed up as a negative y, hence the sign change.
        Axis(SDL_CONTROLLER_AXIS_LEFTY, -y);
    }

    CombatWorld world;
    PlayerModel player{ObjectSource::Player1};
    std::unique_ptr<TrajectoryModel> model;
    std::unique_ptr<TrajectoryController> controller;
};

TEST_F(ButtonAimTest, UpTurnsTheAimSpaceChargesWhileHeldAndLettingGoReleases) {
    Aim();
    world.keys.Press(Key::Up);
    world.Frames(30);  // half a second
    // Up is let go before Space goes down, so the turned angle has to be kept until the press that
    // uses it.
    world.keys.Release(Key::Up);
    world.keys.Press(Key::Space);
    world.Frame();
    EXPECT_TRUE(player.IsMousePressed) << "Space is the finger going down";
    world.Frames(20);
    // Thirty frames are half a second, so the aim has moved by half of TURN_SPEED from its
    // starting angle.
    EXPECT_NEAR(model->Angle(), ButtonAim::START_ANGLE + ButtonAim::TURN_SPEED * 0.5f, 1.5f);
    const float charged = model->Force();
    EXPECT_GT(charged, model->ForceMin) << "held on the pull side, it charges";
    world.Frames(5);
    EXPECT_GT(model->Force(), charged) << "and keeps charging while held";
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne());
    world.keys.Release(Key::Space);
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyUpOne()) << "letting go is the finger's release";
    // Asked again without a frame in between: reading the release uses it up.
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne()) << "reported once";
    world.Frame();
    EXPECT_FALSE(In().IsMouseZeroKeyPlayerOne());
}

TEST_F(ButtonAimTest, TheAimStaysWithinTheConfiguredAngles) {
    Aim();
    const PlayerConfig& c = *world.Ctx().PlayerConfig;
    world.keys.Press(Key::Down);
    world.keys.Press(Key::Space);
    // Four seconds of Down drive the aim to its lower limit and keep pushing there. Space is held
    // for the whole test, so the model follows every turn.
    world.Frames(240);
    EXPECT_NEAR(model->Angle(), c.AngleMin, 1e-3f);
    world.keys.Release(Key::Down);
    world.keys.Press(Key::Up);
    world.Frames(30);
    // Half a second of Up must show in full. If the excess had been stored, the turn would first
    // have to work it off and the angle would still be at the minimum.
    EXPECT_NEAR(model->Angle(), c.AngleMin + ButtonAim::TURN_SPEED * 0.5f, 1.5f)
        << "turning back starts at once, nothing was stored past the limit";
    world.Frames(240);
    EXPECT_NEAR(model->Angle(), c.AngleMax, 1e-3f);
}

// The trigger values bracket the thresholds: 0.3 does not start a charge and 0.6 does, while a
// running charge survives 0.4 and ends at 0.1.
TEST_F(ButtonAimTest, TheStickPointsTheAimAndATriggerChargesUntilItIsLetGo) {
    Aim();
    Stick(0.7f, 0.7f);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.3f);
    world.Frame();
    EXPECT_FALSE(player.IsMousePressed) << "a trigger barely pulled does not charge";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f);
    world.Frames(3);
    ASSERT_TRUE(player.IsMousePressed);
    EXPECT_NEAR(model->Angle(), 45.0f, 0.5f);
    // Only the size of the sideways lean counts, so (-0.7, 0.7) gives the same 45 degrees as (0.7,
    // 0.7).
    Stick(-0.7f, 0.7f);
    world.Frame();
    EXPECT_NEAR(model->Angle(), 45.0f, 0.5f) << "leaning back aims forwards too";
    // 0.2 down over 1.0 across is a slope of 11.3 degrees, within the lower limit and therefore
    // not cut.
    Stick(1.0f, -0.2f);
    world.Frame();
    EXPECT_NEAR(model->Angle(), -11.3f, 0.5f) << "leaning down aims down";
    // A centred stick has no direction, so the last one must stay; taking it as level would swing
    // the aim to 0 in the middle of a charge.
    Stick(0.0f, 0.0f);
    world.Frame();
    EXPECT_NEAR(model->Angle(), -11.3f, 0.5f) << "a stick let go keeps the aim";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
    world.Frame();
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne()) << "easing the trigger off a little goes on charging";
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.1f);
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyUpOne());
}

// No fighter or controller is built, since the question is only whose position InputManager
// reports.
TEST_F(ButtonAimTest, AFingerOnTheScreenAimsInsteadOfTheKeys) {
    const engine::Vec2 finger{300, 500};
    world.Down(0, finger);
    world.keys.Press(Key::Space);
    world.Frame();
    EXPECT_EQ(In().GetPlayerOneMousePosition(), finger);
    world.Frames(10);
    EXPECT_EQ(In().GetPlayerOneMousePosition(), finger) << "the keys' aim does not move the finger's";
}

TEST_F(ButtonAimTest, OnTheSharedScreenKeysAimForPlayerTwoWhileAFingerAimsForPlayerOne) {
    // Mode and state are set before any input, because together they give the keys to player two
    // instead of player one.
    world.mode = Mode::TwoPlayers;
    world.SetState(State::TwoPlayersBattle);
    PlayerModel two{ObjectSource::Player2};
    Aim(two);
    const engine::Vec2 finger{300, 500};
    world.Down(0, finger);
    world.keys.Press(Key::Space);
    world.Frame();
    EXPECT_TRUE(In().IsMouseZeroKeyDownPlayerOne()) << "the mouse plays the left half";
    EXPECT_TRUE(two.IsMousePressed) << "Space is player two's finger going down";
    const engine::Vec2 press = In().GetPlayerTwoMousePosition();
    EXPECT_GT(press.x, kScreenW / 2.0f) << "on player two's half";
    world.Frames(5);
    // The keys work by moving a pretend finger: away from the press on the pull side to charge,
    // and below it to aim up. The usual drag code then works out the angle from that position.
    const engine::Vec2 pulled = In().GetPlayerTwoMousePosition();
    EXPECT_GT(pulled.x, press.x) << "player two charges right of the press point";
    EXPECT_LT(pulled.y, press.y) << "and below it, to aim up";
    // The first charging frame only reaches ForceMin, so being above it shows that the charge went
    // on.
    EXPECT_GT(model->Force(), model->ForceMin) << "so player two's power charges";
    EXPECT_NEAR(model->Angle(), ButtonAim::START_ANGLE, 1.0f);
    EXPECT_EQ(In().GetPlayerOneMousePosition(), finger) << "the keys leave the finger's aim alone";
    world.keys.Release(Key::Space);
    world.Frame();
    // The two players' releases are kept apart; Space coming up must not end the drag that player
    // one's finger is still making.
    EXPECT_TRUE(In().IsMouseZeroKeyUpTwo());
    EXPECT_FALSE(In().IsMouseZeroKeyUpOne()) << "the finger is still down";
}

TEST_F(ButtonAimTest, OnTheSharedScreenAFingerOnTheRightAimsForPlayerTwoInsteadOfTheKeys) {
    world.mode = Mode::TwoPlayers;
    world.SetState(State::TwoPlayersBattle);
    // This x lies on the right half, so the finger belongs to player two and takes the place of
    // the keys there.
    const engine::Vec2 finger{1300, 400};
    world.Down(0, finger);
    world.keys.Press(Key::Space);
    world.Frames(5);
    EXPECT_EQ(In().GetPlayerTwoMousePosition(), finger);
    EXPECT_FALSE(In().IsMouseZeroKeyDownPlayerOne()) << "the keys never aim for player one here";
}

TEST_F(ButtonAimTest, KeysAimOnlyWhileABattleIsOnScreen) {
    struct Case {
        State state;
        bool aims;
    } cases[] = {
        {State::CampaignBattle, true}, {State::InfinityBattle, true}, {State::PvPBattle, true},
        {State::Tutorial, true},       {State::TwoPlayersBattle, true}, {State::MainMenu, false},
        {State::CampaignMap, false},   {State::BattlePause, false},     {State::Settings, false},
    };
    // All states share one world, so each round has to end with the key up and its release read,
    // or the next state would start with leftover input.
    for (const Case& c : cases) {
        world.SetState(c.state);
        // Asked before any frame runs: the answer follows the state at once.
        EXPECT_EQ(In().IsButtonAimActive(), c.aims) << StateName(c.state);
        world.keys.Press(Key::Space);
        world.Frame();
        EXPECT_EQ(In().IsMouseZeroKeyDownPlayerOne(), c.aims) << StateName(c.state);
        world.keys.Release(Key::Space);
        world.Frames(2);
        In().IsMouseZeroKeyUpOne();  // the release, if any, is used up
    }
}

}  // namespace
