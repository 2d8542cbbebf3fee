/*
 * Builds zeroed SDL events and pushes them onto SDL's own queue. InjectDeviceLine picks a push
 * function by the command's kind; sticks and triggers share PushAxis, while keys and buttons fill
 * in their own event. Pad events carry kDriverPad as their id. Whether SDL queued the event comes
 * back up as a bool, and a line that needs two events stops at the first refusal.
 */
#include "driver/InjectedDevices.h"

#include "driver/Script.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace driver {
namespace {

// Clamping first keeps the product inside Sint16: 1 gives 32767, -1 gives -32767, 0.5 gives 16384,
// and 3 is treated as 1.
Sint16 AxisValue(float v) { return Sint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// SDL_PushEvent returns 0 when an event filter drops the event and a negative number on failure,
// so only 1 means queued.
bool Push(SDL_Event& e) { return SDL_PushEvent(&e) == 1; }

bool PushAxis(SDL_GameControllerAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.timestamp = SDL_GetTicks();
    e.caxis.which = kDriverPad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = AxisValue(value);
    return Push(e);
}

}  // namespace

bool PushKey(engine::Key key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = engine::SdlKeycodeOf(key);
    // The scancode is looked up from the keycode through the current keyboard layout, so both
    // fields name the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    return Push(e);
}

bool PushPadButton(engine::PadButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.timestamp = SDL_GetTicks();
    e.cbutton.which = kDriverPad;
    e.cbutton.button = Uint8(engine::SdlButtonOf(button));
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return Push(e);
}

bool PushPadStick(engine::PadStick stick, float x, float y) {
    const bool left = stick == engine::PadStick::Left;
    // SDL's stick y points down.
    return PushAxis(left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, x) &&
           PushAxis(left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, -y);
}

bool PushPadTrigger(engine::PadTrigger trigger, float value) {
    return PushAxis(trigger == engine::PadTrigger::Left ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                    value);
}

bool InjectDeviceLine(const Command& c) {
    // The parser checked the names.
    const bool press = c.kind == CommandKind::Key || c.kind == CommandKind::KeyDown || c.kind == CommandKind::Pad ||
                       c.kind == CommandKind::PadDown;
    const bool release = c.kind == CommandKind::Key || c.kind == CommandKind::KeyUp || c.kind == CommandKind::Pad ||
                         c.kind == CommandKind::PadUp;
    switch (c.kind) {
        case CommandKind::Key:
        case CommandKind::KeyDown:
        case CommandKind::KeyUp: {
            const engine::Key key = *engine::KeyNamed(c.text);
            // KeyDown has press true and release false, so only the first half pushes. Key pushes
            // down, then up; a refused press skips the release.
            return (!press || PushKey(key, true)) && (!release || PushKey(key, false));
        }
        case CommandKind::Pad:
        case CommandKind::PadDown:
        case CommandKind::PadUp: {
            const engine::PadButton button = *engine::PadButtonNamed(c.text);
            return (!press || PushPadButton(button, true)) && (!release || PushPadButton(button, false));
        }
        case CommandKind::PadStick: return PushPadStick(*engine::PadStickNamed(c.text), c.x, c.y);
        case CommandKind::PadTrigger: return PushPadTrigger(*engine::PadTriggerNamed(c.text), c.x);
        default: return false;
    }
}

}  // namespace driver
