// Keys and gamepads as the game reads them per frame: one change per button and
// frame in order, taps that are not lost, stable names both ways, SDL events, pads
// merged into one, sticks with their dead zone and y up, a pad pulled out.
#include "engine/input/ButtonStates.h"
#include "engine/input/GamepadInput.h"
#include "engine/input/KeyboardInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

using engine::GamepadInput;
using engine::Key;
using engine::KeyboardInput;
using engine::PadButton;

namespace {

// The order held, down, up matters: the expectations below are written as bare lists of three
// bools.
struct Frame {
    bool held, down, up;
};

// Reading starts a new frame, which lets through the next waiting change of the button. Calling
// this twice for one frame would therefore skip a change.
Frame Read(engine::ButtonStates<int>& b, int button) {
    b.BeginFrame();
    return {b.Held(button), b.WentDown(button), b.WentUp(button)};
}

// Looks at button 1 and moves time on by a frame, so a run of these calls reads as a timeline, one
// line per frame.
void ExpectFrame(engine::ButtonStates<int>& b, Frame want, const char* what) {
    Frame got = Read(b, 1);
    EXPECT_EQ(got.held, want.held) << what;
    EXPECT_EQ(got.down, want.down) << what;
    EXPECT_EQ(got.up, want.up) << what;
}

// SDL sends a held key as further SDL_KEYDOWN events with repeat set, so the type alone does not
// tell a new press from a repeat.
SDL_Event KeyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The event's state field stays zero even for a press, so the code under test has to go by the
// event type.
SDL_Event PadButtonEvent(int pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = Uint8(button);
    return e;
}

// Takes -1 to 1; anything beyond would not fit the 16-bit axis value. Full deflection gives 32767
// or -32767, and the cast cuts off the fraction: 0.15 becomes 4915.
SDL_Event AxisEvent(int pad, SDL_GameControllerAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = Sint16(value * 32767.0f);
    return e;
}

}  // namespace

// WentDown and WentUp last for one frame each, while Held stays on between them and is already off
// in the release frame.
TEST(ButtonStates, HoldAcrossFramesThenRelease) {
    engine::ButtonStates<int> b;
    b.Press(1);
    ExpectFrame(b, {true, true, false}, "the press frame");
    ExpectFrame(b, {true, false, false}, "held");
    b.Press(1);  // auto-repeat
    ExpectFrame(b, {true, false, false}, "a repeat is not a new press");
    b.Release(1);
    ExpectFrame(b, {false, false, true}, "the release frame");
    ExpectFrame(b, {false, false, false}, "after");
}

// All four changes arrive before the first frame begins. Taking just the final state would show a
// button that was never touched, so they are handed out one per frame: down, up, down, up.
TEST(ButtonStates, TapsBetweenFramesAreNotLostAndKeepTheirOrder) {
    engine::ButtonStates<int> b;
    b.Press(1);
    b.Release(1);
    b.Press(1);
    b.Release(1);
    ExpectFrame(b, {true, true, false}, "first tap down");
    ExpectFrame(b, {false, false, true}, "first tap up");
    ExpectFrame(b, {true, true, false}, "second tap down");
    ExpectFrame(b, {false, false, true}, "second tap up");
    ExpectFrame(b, {false, false, false}, "done");
    b.Release(1);  // a release of a button that is up
    ExpectFrame(b, {false, false, false}, "changes nothing");
}

TEST(ButtonStates, ReleaseAllLetsGoOfEveryHeldButton) {
    engine::ButtonStates<int> b;
    b.Press(1);
    b.Press(2);
    b.BeginFrame();
    // The releases wait for the next BeginFrame like any other change. Both buttons go up in that
    // same frame, because the limit of one change per frame holds for each button by itself.
    b.ReleaseAll();
    b.BeginFrame();
    EXPECT_TRUE(b.WentUp(1));
    EXPECT_TRUE(b.WentUp(2));
    EXPECT_FALSE(b.Held(1) || b.Held(2));
    EXPECT_FALSE(b.AnyWentDown());
}

TEST(KeyNames, EveryKeyRoundTripsThroughItsNameAndItsSdlCode) {
    // The walk relies on Escape being the first and F12 the last key, with no gaps in between; a
    // key added outside these two would not be tested.
    for (int i = int(Key::Escape); i <= int(Key::F12); ++i) {
        const Key key = Key(i);
        const std::string_view name = engine::KeyName(key);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(engine::KeyNamed(name), key) << name;
        // Several SDL codes may lead to one key, but the code given back for a key must be one
        // that leads to it again.
        EXPECT_EQ(engine::KeyFromSdl(engine::SdlKeycodeOf(key)), key) << name;
    }
    struct Case {
        SDL_Keycode sdl;
        const char* name;
    } cases[] = {{SDLK_RETURN, "enter"}, {SDLK_KP_ENTER, "enter"}, {SDLK_AC_BACK, "escape"}, {SDLK_ESCAPE, "escape"},
                 {SDLK_PAGEDOWN, "page-down"}, {SDLK_q, "q"}, {SDLK_7, "7"}, {SDLK_F11, "f11"}};
    // Two codes for "enter" and two for "escape" show the many-to-one side, which the loop above
    // cannot reach because it starts from the keys.
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::KeyFromSdl(c.sdl)) << c.name;
        EXPECT_EQ(engine::KeyName(*engine::KeyFromSdl(c.sdl)), c.name);
    }
    EXPECT_FALSE(engine::KeyNamed("Escape")) << "names are lower case";
    EXPECT_FALSE(engine::KeyNamed("f13"));
    EXPECT_FALSE(engine::KeyFromSdl(SDLK_CAPSLOCK));
}

TEST(PadNames, EveryButtonRoundTripsThroughItsNameAndItsSdlButton) {
    // As with the keys, A and DpadRight must stay the two ends of an enumeration without gaps.
    for (int i = int(PadButton::A); i <= int(PadButton::DpadRight); ++i) {
        const PadButton b = PadButton(i);
        const std::string_view name = engine::PadButtonName(b);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(engine::PadButtonNamed(name), b) << name;
        EXPECT_EQ(engine::PadButtonFromSdl(engine::SdlButtonOf(b)), b) << name;
    }
    EXPECT_EQ(engine::PadButtonName(*engine::PadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_LEFT)), "dpad-left");
    // Buttons, sticks and triggers are looked up separately, so a name of one sort finds nothing
    // among the others.
    EXPECT_EQ(engine::PadStickNamed("left-stick"), engine::PadStick::Left);
    EXPECT_EQ(engine::PadTriggerNamed("right-trigger"), engine::PadTrigger::Right);
    EXPECT_FALSE(engine::PadButtonNamed("left-stick")) << "a stick is not a button";
    EXPECT_FALSE(engine::PadStickNamed("a"));
}

TEST(KeyboardInput, SdlKeyEventsBecomeKeysAndRepeatsAreNotPresses) {
    KeyboardInput keys;
    EXPECT_TRUE(keys.HandleEvent(KeyEvent(SDLK_SPACE, true)));
    keys.BeginFrame();
    EXPECT_TRUE(keys.WentDown(Key::Space));
    // The repeat event is taken in but starts no second press: the key stays held and WentDown is
    // false.
    keys.HandleEvent(KeyEvent(SDLK_SPACE, true, true));
    keys.BeginFrame();
    EXPECT_FALSE(keys.WentDown(Key::Space));
    EXPECT_TRUE(keys.Held(Key::Space));
    keys.HandleEvent(KeyEvent(SDLK_SPACE, false));
    keys.BeginFrame();
    EXPECT_TRUE(keys.WentUp(Key::Space));
    // HandleEvent answers whether the event was its own, so a key outside the set and a text event
    // both give false.
    EXPECT_FALSE(keys.HandleEvent(KeyEvent(SDLK_CAPSLOCK, true))) << "not a key of the set";
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    EXPECT_FALSE(keys.HandleEvent(text));
}

// The pads appear with their first event, without having been announced as plugged in. A is down
// once for both, and goes up when the last pad holding it lets go, not the first.
TEST(GamepadInput, TwoPadsCountAsOneAndAButtonIsHeldWhileAnyPadHoldsIt) {
    GamepadInput pads;
    pads.HandleEvent(PadButtonEvent(3, SDL_CONTROLLER_BUTTON_A, true));
    pads.HandleEvent(PadButtonEvent(4, SDL_CONTROLLER_BUTTON_A, true));
    pads.BeginFrame();
    EXPECT_TRUE(pads.WentDown(PadButton::A));
    pads.HandleEvent(PadButtonEvent(3, SDL_CONTROLLER_BUTTON_A, false));
    pads.BeginFrame();
    EXPECT_TRUE(pads.Held(PadButton::A)) << "pad 4 still holds it";
    EXPECT_FALSE(pads.WentUp(PadButton::A));
    pads.HandleEvent(PadButtonEvent(4, SDL_CONTROLLER_BUTTON_A, false));
    pads.BeginFrame();
    EXPECT_TRUE(pads.WentUp(PadButton::A));
    EXPECT_EQ(pads.Connected(), 0) << "pads that SDL did not open are not counted as plugged in";
}

// The readings build on each other: an axis keeps its last value until another event for the same
// pad and axis changes it, which is why LEFTX is set back to 0 before the upward push is measured.
TEST(GamepadInput, SticksReadYUpAfterTheDeadZoneAndTheFurthestPadWins) {
    GamepadInput pads;
    pads.HandleEvent(AxisEvent(1, SDL_CONTROLLER_AXIS_LEFTX, 0.15f));
    pads.HandleEvent(AxisEvent(1, SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    EXPECT_EQ(pads.Stick(engine::PadStick::Left).Length(), 0.0f) << "a resting stick reads nothing";
    pads.HandleEvent(AxisEvent(1, SDL_CONTROLLER_AXIS_LEFTY, -1.0f));  // SDL: pushed up
    pads.HandleEvent(AxisEvent(1, SDL_CONTROLLER_AXIS_LEFTX, 0.0f));
    EXPECT_NEAR(pads.Stick(engine::PadStick::Left).y, 1.0f, 1e-4f);
    EXPECT_NEAR(pads.Stick(engine::PadStick::Left).x, 0.0f, 1e-4f);
    // Half way out of the dead zone reads half.
    pads.HandleEvent(AxisEvent(1, SDL_CONTROLLER_AXIS_LEFTY, -(GamepadInput::kDeadZone + 1.0f) / 2.0f));
    // The range left outside the dead zone is stretched to 0 to 1. Were the dead zone 0.2, the
    // push would be 0.6, and (0.6 - 0.2) / (1 - 0.2) gives 0.5; without the stretch a stick would
    // jump from 0 to 0.2 at the edge.
    EXPECT_NEAR(pads.Stick(engine::PadStick::Left).y, 0.5f, 1e-3f);
    pads.HandleEvent(AxisEvent(2, SDL_CONTROLLER_AXIS_LEFTX, 1.0f));
    // Pad 1 still leans half way up, so the whole stick is taken from pad 2, whose length of 1
    // beats 0.5.
    EXPECT_NEAR(pads.Stick(engine::PadStick::Left).x, 1.0f, 1e-4f) << "the pad leaning furthest";
    EXPECT_EQ(pads.Stick(engine::PadStick::Right).Length(), 0.0f);
    pads.HandleEvent(AxisEvent(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.75f));
    // The trigger's value comes through as it is: stretched like a stick's it would read lower
    // than 0.75. The tolerance covers the rounding to 16 bits.
    EXPECT_NEAR(pads.Trigger(engine::PadTrigger::Right), 0.75f, 1e-3f);
    EXPECT_EQ(pads.Trigger(engine::PadTrigger::Left), 0.0f);
}

TEST(GamepadInput, APadPulledOutLetsGoOfItsButtonsAndFocusLostCentresTheSticks) {
    GamepadInput pads;
    pads.HandleEvent(PadButtonEvent(5, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
    pads.HandleEvent(AxisEvent(5, SDL_CONTROLLER_AXIS_LEFTX, 1.0f));
    pads.BeginFrame();
    ASSERT_TRUE(pads.Held(PadButton::DpadUp));
    // No button-up or centring event comes from a pad that is gone, so its removal has to release
    // the d-pad and centre the stick, or both would stay on for good.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 5;
    EXPECT_TRUE(pads.HandleEvent(removed));
    pads.BeginFrame();
    EXPECT_TRUE(pads.WentUp(PadButton::DpadUp));
    EXPECT_EQ(pads.Stick(engine::PadStick::Left).Length(), 0.0f);

    pads.HandleEvent(PadButtonEvent(6, SDL_CONTROLLER_BUTTON_B, true));
    pads.HandleEvent(AxisEvent(6, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f));
    pads.BeginFrame();
    // Stands for the window losing focus: the pad is still there, but its button goes up in the
    // next frame and its trigger reads 0 at once afterwards.
    pads.ReleaseAll();
    pads.BeginFrame();
    EXPECT_TRUE(pads.WentUp(PadButton::B));
    EXPECT_EQ(pads.Trigger(engine::PadTrigger::Left), 0.0f);
    // The pad never sent a release for its first press. ReleaseAll must therefore also forget that
    // pad 6 held B, or this press would count as a repeat and WentDown would stay false.
    pads.HandleEvent(PadButtonEvent(6, SDL_CONTROLLER_BUTTON_B, true));
    pads.BeginFrame();
    EXPECT_TRUE(pads.WentDown(PadButton::B)) << "the pad works again after focus came back";
}
