#pragma once
// What the keyboard and the gamepads ask of the menus in a frame: a focus step
// (arrow keys, D-pad, the left stick), a press of the focused button (Enter, A) and
// the back action (Escape, B, Back). Holding a direction steps again after
// kRepeatDelay, then every kRepeatInterval, as a held key repeats.
//
// A key a text field took while it was being typed into (Enter ending the typing,
// an arrow moving the caret) is not the menus' as well: the UI passes those on
// with Swallow.
#include "engine/events/Hook.h"
#include "engine/input/Key.h"
#include "engine/ui/UiBehaviour.h"

#include <functional>
#include <optional>
#include <set>

namespace engine {
class GamepadInput;
class KeyboardInput;
}  // namespace engine

namespace engine::ui {

struct MenuCommands {
    std::optional<MoveDirection> move;
    bool submit = false;
    bool back = false;
    bool Any() const { return move.has_value() || submit || back; }
};

class MenuControls {
public:
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.12f;
    // How far the left stick leans before it steps the focus.
    static constexpr float kStickStep = 0.5f;

    // While it answers true the arrow keys and the left stick steer the game (the
    // aim in a battle) and not the focus; the D-pad, Enter and back stay the menus'.
    Hook<bool> gameTakesArrows{false};

    // Once per frame, after the keys and pads of the frame are built. Either may be null.
    MenuCommands Read(const KeyboardInput* keys, const GamepadInput* pads, float dt);
    // The next press of this key belongs to a text field.
    void Swallow(Key key) { _swallowed.insert(key); }

private:
    std::optional<MoveDirection> HeldDirection(const KeyboardInput* keys, const GamepadInput* pads, bool arrows) const;
    std::optional<MoveDirection> Repeat(std::optional<MoveDirection> held, float dt);
    // Whether the key went down this frame for the menus (a swallowed press is used up).
    bool Pressed(const KeyboardInput* keys, Key key);

    std::set<Key> _swallowed;
    std::optional<MoveDirection> _held;
    float _heldFor = 0.0f;
    float _nextRepeat = 0.0f;
};

}  // namespace engine::ui
