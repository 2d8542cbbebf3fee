#pragma once
// Gamepads as the game reads them each frame. Every SDL game controller plugged in
// (at start or later) is opened, and closed when it is pulled out, with a log line
// for each; the buttons of all pads count as one pad's (a button is held while any
// pad holds it), and each stick and trigger reads the pad that pushes it furthest.
// Events from a pad that SDL did not open (the headless driver's `pad` lines) count
// the same. Without realPads (a run without a display) only those count: a pad
// plugged into the machine is left alone, so a scripted run replays the same anywhere.
//
// Sticks read -1..1 on each axis with y UP, after a round dead zone (a resting
// stick reads zero); triggers read 0..1.
#include "engine/core/Math.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/PadControls.h"

#include <array>
#include <map>
#include <set>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class GamepadInput : public ButtonStates<PadButton> {
public:
    GamepadInput() = default;
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Feeds one SDL event; returns whether it was a game controller's.
    bool HandleEvent(const SDL_Event& e);
    // Closes every opened pad (before SDL shuts down).
    void CloseAll();
    // Lets go of every button and centres every stick (focus lost: SDL stops
    // reporting the pads, so their releases would never come).
    void ReleaseAll();

    Vec2 Stick(PadStick stick) const;
    float Trigger(PadTrigger trigger) const;
    // Pads that SDL opened and that are still plugged in.
    int Connected() const;

    bool realPads = true;

    // How far a stick must lean before it reads anything.
    static constexpr float kDeadZone = 0.2f;

private:
    static constexpr int kAxes = 6;  // SDL's order: left x, left y, right x, right y, left trigger, right trigger
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::set<PadButton> held;
        std::array<float, kAxes> axes{};
    };
    void Open(int deviceIndex);
    void Remove(int instanceId);
    void Button(Pad& pad, PadButton button, bool down);
    // Whether events from this pad count.
    bool Reads(int instanceId) const;

    std::map<int, Pad> _pads;  // by joystick instance id
};

}  // namespace engine
