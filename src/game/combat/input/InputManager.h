#pragma once
// Reads the touch screen once per frame and keeps, for each of two players, a
// touch-began, touch-held and touch-ended flag and the last touch position (screen
// pixels, bottom-left origin, y up). In the two-players mode the screen is split:
// a touch right of the middle belongs to player two, any other to player one, and
// only the first touch of each side counts in a frame. In every other mode only
// the touch at index 0 is read, for player one.
//
// The began and ended flags are consumed: the Down / Up queries answer true once per
// press / release. Every query goes through the input gate
// (CheckPlayerOneInputAvailable): nothing before Initialize(), nothing outside the
// states where the player aims or scrolls, nothing while the new-item panel is open,
// and no press or hold over a main-menu button (a release is still seen there).
//
// Ticks on the per-frame tick from construction on, so it reads the touches before
// every controller created after it.
//
// In a battle the keyboard and the gamepads aim for player one too (ButtonAim: Space
// or a trigger charges, Up / Down or the left stick aim) when no finger is down; in
// the two-players mode they aim for player two instead, when no finger is on the
// right half, so a second player can use them while the first uses the mouse. The
// arrow keys and the left stick are then the aim's, not the menus' focus.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/input/Touch.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/ButtonAim.h"

#include <optional>

class GlobalContext;

class InputManager {
public:
    explicit InputManager(GlobalContext& globalContext);
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Hooks into the pieces around the battles (see BattleQueries.h).
    BattleQueries Queries;

    // End of start-up: from now on the queries may answer true.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    bool IsMouseZeroKeyPlayerOne();
    bool IsMouseZeroKeyPlayerTwo();
    // A press, reported once.
    bool IsMouseZeroKeyDownPlayerOne();
    bool IsMouseZeroKeyDownPlayerTwo();
    // A release, reported once.
    bool IsMouseZeroKeyUpOne();
    bool IsMouseZeroKeyUpTwo();
    engine::Vec2 GetPlayerOneMousePosition() const { return _touchOnePos; }
    engine::Vec2 GetPlayerTwoMousePosition() const { return _touchTwoPos; }

    // The input gate, for both players; isUp: for a release query.
    bool CheckPlayerOneInputAvailable(bool isUp) const;

    // The per-frame touch reading.
    void OnTick(float deltaTime);
    // Whether the keys and pads aim now (a battle is on screen).
    bool IsButtonAimActive() const;

private:
    enum class Side { One, Two };
    void Apply(Side side, engine::TouchPhase phase, engine::Vec2 position);
    // The touch the keys and pads make this frame, if any: in the middle of the screen
    // for player one, in the middle of the right half for player two.
    std::optional<engine::Touch> ButtonAimTouch(float deltaTime, Side side);

    GlobalContext& _globalContext;
    bool _isInitialized = false;
    engine::Vec2 _touchOnePos{};
    engine::Vec2 _touchTwoPos{};
    float _screenWidth = 0.0f;
    bool _touch1_begin = false, _touch1_active = false, _touch1_end = false;
    bool _touch2_begin = false, _touch2_active = false, _touch2_end = false;
    ButtonAim _buttonAim;
    // Lives for the run; the time service and the UI may be torn down first.
    engine::Subscription _tick;
    engine::Subscription _arrows;
};
