/*
 * Turns held and pressed inputs into one MenuCommands per call. Read first clears the swallow
 * marks of released arrows, then HeldDirection picks one direction, Repeat decides whether it
 * steps now, and Pressed filters Enter and Escape. The swallow set and the repeat timer carry over
 * between calls, so Read has to run once a frame.
 */
#include "engine/ui/MenuControls.h"

#include "engine/input/GamepadInput.h"
#include "engine/input/KeyboardInput.h"

#include <cmath>

namespace engine::ui {

// The erase both tests and uses up the mark, so a swallowed key loses exactly one press and the
// next one reaches the menus.
bool MenuControls::Pressed(const KeyboardInput* keys, Key key) {
    if (!keys || !keys->WentDown(key)) return false;
    return _swallowed.erase(key) == 0;
}

std::optional<MoveDirection> MenuControls::HeldDirection(const KeyboardInput* keys, const GamepadInput* pads,
                                                         bool arrows) const {
    struct Source {
        Key key;
        PadButton pad;
        MoveDirection direction;
    };
    static constexpr Source kSources[] = {
        {Key::Up, PadButton::DpadUp, MoveDirection::Up},
        {Key::Down, PadButton::DpadDown, MoveDirection::Down},
        {Key::Left, PadButton::DpadLeft, MoveDirection::Left},
        {Key::Right, PadButton::DpadRight, MoveDirection::Right},
    };
    // The first match wins, so Up beats Right when both are held, and keys and D-pad beat the
    // stick.
    for (const Source& s : kSources) {
        // A swallowed arrow moves a caret, not the focus, for as long as it is held.
        if (arrows && keys && keys->Held(s.key) && !_swallowed.count(s.key)) return s.direction;
        if (pads && pads->Held(s.pad)) return s.direction;
    }
    if (!arrows || !pads) return std::nullopt;
    const Vec2 stick = pads->Stick(PadStick::Left);
    if (std::max(std::abs(stick.x), std::abs(stick.y)) < kStickStep) return std::nullopt;
    // The larger lean decides; an exact diagonal counts as vertical.
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return stick.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

std::optional<MoveDirection> MenuControls::Repeat(std::optional<MoveDirection> held, float dt) {
    // A new direction steps at once and restarts the timer; a release stores nullopt, so pressing
    // the same direction again is new too.
    if (held != _held) {
        _held = held;
        _heldFor = 0.0f;
        _nextRepeat = kRepeatDelay;
        return held;
    }
    if (!held) return std::nullopt;
    _heldFor += dt;
    if (_heldFor < _nextRepeat) return std::nullopt;
    // Advancing the threshold rather than resetting the timer keeps the rhythm: steps fall due at
    // 0.4, 0.52 and 0.64 seconds, at most one per call.
    _nextRepeat += kRepeatInterval;
    return held;
}

MenuCommands MenuControls::Read(const KeyboardInput* keys, const GamepadInput* pads, float dt) {
    const bool arrows = !gameTakesArrows.Ask();
    MenuCommands c;
    // An arrow that a text field took counts as used once it is let go.
    if (keys)
        for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right})
            if (keys->WentUp(k)) _swallowed.erase(k);
    c.move = Repeat(HeldDirection(keys, pads, arrows), dt);
    c.submit = Pressed(keys, Key::Enter) || (pads && pads->WentDown(PadButton::A));
    c.back = Pressed(keys, Key::Escape) || (pads && (pads->WentDown(PadButton::B) || pads->WentDown(PadButton::Back)));
    return c;
}

}  // namespace engine::ui
