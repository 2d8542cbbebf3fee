/*
 * Reduces the frame's touches to per-player flags that the controllers poll. OnTick first asks the
 * keys and pads for their synthetic touch, then passes that or the real touches to Apply, the one
 * place where a phase changes the flags. The query methods then read those flags through the
 * shared gate, and the Down and Up queries clear what they report. Press and release therefore
 * reach only the first caller that asks.
 */
#include "game/combat/input/InputManager.h"

#include "engine/input/TouchInput.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/PlayerConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/ui/StateMachine.h"

// Usable only once the context holds its input service, which has to be so before the first tick,
// since OnTick reads the mode through here.
const BattleQueries& BattleQueriesOf(const GlobalContext& context) { return context.InputManager->Queries; }

namespace {

engine::TouchInput& InputOf(const GlobalContext& ctx) { return *ctx.Platform->Input; }

// Wider than IsBattleState: the main menu and the campaign map also accept touches, but keys and
// pads do not aim there.
bool IsAimingState(State state) {
    switch (state) {
        case State::MainMenu:
        case State::InfinityBattle:
        case State::CampaignMap:
        case State::CampaignBattle:
        case State::PvPBattle:
        case State::Tutorial:
        case State::TwoPlayersBattle: return true;
        default: return false;
    }
}

bool IsBattleState(State state) {
    switch (state) {
        case State::InfinityBattle:
        case State::CampaignBattle:
        case State::PvPBattle:
        case State::Tutorial:
        case State::TwoPlayersBattle: return true;
        default: return false;
    }
}

}  // namespace

InputManager::InputManager(GlobalContext& globalContext) : _globalContext(globalContext) {
    _tick = _globalContext.TimeService->OnTick.Subscribe([this](float dt) { OnTick(dt); });
    _screenWidth = static_cast<float>(InputOf(_globalContext).ScreenWidth());
    if (engine::ui::UiSystem* ui = _globalContext.Platform->Ui)
        _arrows = ui->Controls().gameTakesArrows.Bind([this] { return IsButtonAimActive(); });
}

bool InputManager::IsButtonAimActive() const { return IsBattleState(_globalContext.StateMachine->CurrentState); }

// Outside a battle the devices are passed as null, so a charge still held when the battle ends
// gives one Ended touch and does not stay stuck. On a screen 1600 wide the anchor's x is 800 for
// player one and 1200 for player two.
std::optional<engine::Touch> InputManager::ButtonAimTouch(float deltaTime, Side side) {
    const GamePlatform& platform = *_globalContext.Platform;
    const engine::TouchInput& input = InputOf(_globalContext);
    const bool active = IsButtonAimActive();
    const PlayerConfig& config = *_globalContext.PlayerConfig;
    const bool two = side == Side::Two;
    const engine::Vec2 anchor{input.ScreenWidth() * (two ? 0.75f : 0.5f), input.ScreenHeight() / 2.0f};
    return _buttonAim.Next(active ? platform.Keys : nullptr, active ? platform.Pads : nullptr, deltaTime, anchor,
                           config.AngleMin, config.AngleMax, two);
}

void InputManager::Initialize() { _isInitialized = true; }

void InputManager::OnTick(float deltaTime) {
    engine::TouchInput* input = &InputOf(_globalContext);
    // The desktop window can be resized (fullscreen toggle), so the split follows the
    // current width instead of the one seen at start.
    _screenWidth = static_cast<float>(input->ScreenWidth());

    const bool twoPlayers = BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::TwoPlayers;
    const Side keySide = twoPlayers ? Side::Two : Side::One;
    // Asked on every tick, even when a finger takes priority below, so that the charge state and
    // the angle keep following the keys.
    const std::optional<engine::Touch> keyAim = ButtonAimTouch(deltaTime, keySide);
    const auto& touches = input->Touches();
    // An unread release lasts only until the next tick without touches. The began flag is left
    // alone here, so a press waits until it is read or until the touch ends.
    if (touches.empty()) {
        _touch1_active = _touch1_end = false;
        _touch2_active = _touch2_end = false;
        _touchOnePos = _touchTwoPos = {};
        // A finger on the screen aims in place of the keys.
        if (keyAim) Apply(keySide, keyAim->phase, keyAim->position);
        return;
    }
    if (twoPlayers) {
        bool oneUsed = false, twoUsed = false;
        for (const engine::Touch& t : touches) {
            // The side follows the touch's position in this frame. On a width of 1000, x = 500 is
            // still player one's and 501 is player two's.
            const bool right = t.position.x > _screenWidth / 2.0f;
            bool& used = right ? twoUsed : oneUsed;
            if (used) continue;
            used = true;
            Apply(right ? Side::Two : Side::One, t.phase, t.position);
        }
        // Player two's keys or pad, while the mouse or a finger plays the left half.
        if (keyAim && !twoUsed) Apply(Side::Two, keyAim->phase, keyAim->position);
    } else {
        Apply(Side::One, touches.front().phase, touches.front().position);
    }
}

void InputManager::Apply(Side side, engine::TouchPhase phase, engine::Vec2 position) {
    const bool one = side == Side::One;
    bool& begin = one ? _touch1_begin : _touch2_begin;
    bool& active = one ? _touch1_active : _touch2_active;
    bool& end = one ? _touch1_end : _touch2_end;
    engine::Vec2& pos = one ? _touchOnePos : _touchTwoPos;
    switch (phase) {
        case engine::TouchPhase::Began:
            pos = position;
            // A release nobody read must not end the new press.
            end = false;
            begin = true;
            active = true;
            break;
        case engine::TouchPhase::Moved:
            active = true;
            pos = position;
            break;
        case engine::TouchPhase::Ended:
            // A press that was not read before its release is dropped, so a late query cannot
            // start an aim with no finger down. The last position stays as it was.
            begin = false;
            active = false;
            end = true;
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled: break;
    }
}

bool InputManager::CheckPlayerOneInputAvailable(bool isUp) const {
    if (!_isInitialized) return false;
    const State state = _globalContext.StateMachine->CurrentState;
    if (!IsAimingState(state)) return false;
    const BattleQueries& queries = Queries;
    if (queries.NewItemPanelShown()) return false;
    // A release skips only the hover test; the state and panel checks above still apply to it.
    if (isUp) return true;
    return !(state == State::MainMenu && queries.MainMenuHovered());
}

bool InputManager::IsMouseZeroKeyPlayerOne() { return CheckPlayerOneInputAvailable(false) && _touch1_active; }
bool InputManager::IsMouseZeroKeyPlayerTwo() { return CheckPlayerOneInputAvailable(false) && _touch2_active; }

bool InputManager::IsMouseZeroKeyDownPlayerOne() {
    // The gate comes before the flag is cleared: while it is closed the press stays pending, and
    // it is reported once the gate opens if the finger is still down.
    if (!CheckPlayerOneInputAvailable(false) || !_touch1_begin) return false;
    _touch1_begin = false;
    return true;
}

bool InputManager::IsMouseZeroKeyDownPlayerTwo() {
    if (!CheckPlayerOneInputAvailable(false) || !_touch2_begin) return false;
    _touch2_begin = false;
    return true;
}

bool InputManager::IsMouseZeroKeyUpOne() {
    // Same order as for a press, but a release held back by the gate is soon lost, because the
    // next tick without touches clears it.
    if (!CheckPlayerOneInputAvailable(true) || !_touch1_end) return false;
    _touch1_end = false;
    return true;
}

bool InputManager::IsMouseZeroKeyUpTwo() {
    if (!CheckPlayerOneInputAvailable(true) || !_touch2_end) return false;
    _touch2_end = false;
    return true;
}
