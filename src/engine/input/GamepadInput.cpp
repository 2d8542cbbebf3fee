/*
 * Turns SDL controller events into one record per pad in _pads and merges the records for the
 * game. Button changes go through Button into the shared ButtonStates and show up at its next
 * BeginFrame, while Stick and Trigger compute from the stored axes at the moment of the call. A
 * record may have no controller: the first button or axis event that counts creates one for its
 * id.
 */
#include "engine/input/GamepadInput.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sint16 reaches -32768, which divides to just below -1; the clamp brings it back.
float Normalised(Sint16 raw) { return std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f); }

// A round dead zone, rescaled so that leaving it starts from zero.
Vec2 WithDeadZone(Vec2 v, float zone) {
    const float len = v.Length();
    if (len <= zone) return {};
    // With zone 0.2, a length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The min caps diagonals, whose
    // length can exceed 1.
    const float scaled = std::min(1.0f, (len - zone) / (1.0f - zone));
    return v * (scaled / len);
}

std::string PadNameOf(SDL_GameController* c) {
    const char* name = c ? SDL_GameControllerName(c) : nullptr;
    return name ? name : "a gamepad";
}

}  // namespace

GamepadInput::~GamepadInput() { CloseAll(); }

void GamepadInput::CloseAll() {
    for (auto& [id, pad] : _pads)
        if (pad.controller) {
            SDL_GameControllerClose(pad.controller);
            // The record stays with a null controller, so a second call, such as the destructor's,
            // closes nothing twice.
            pad.controller = nullptr;
        }
}

void GamepadInput::ReleaseAll() {
    for (auto& [id, pad] : _pads) {
        // Each pad's own set must go too, or a stale entry would make Button hold back a later
        // release.
        pad.held.clear();
        pad.axes = {};
    }
    ButtonStates<PadButton>::ReleaseAll();
}

void GamepadInput::Open(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning(std::string("gamepad: cannot open the pad just plugged in: ") + SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    Pad& pad = _pads[id];
    if (pad.controller) {  // SDL reports a pad present at start twice on some systems
        // SDL counts the opens of a pad, so this gives back only the extra one and the stored
        // pointer stays valid.
        SDL_GameControllerClose(c);
        return;
    }
    pad.controller = c;
    Log::Info("gamepad: " + PadNameOf(c) + " connected");
}

void GamepadInput::Remove(int instanceId) {
    auto it = _pads.find(instanceId);
    if (it == _pads.end()) return;
    Pad& pad = it->second;
    // Walks a copy because Button erases from pad.held.
    for (PadButton b : std::set<PadButton>(pad.held)) Button(pad, b, false);
    if (pad.controller) {
        Log::Info("gamepad: " + PadNameOf(pad.controller) + " disconnected");
        SDL_GameControllerClose(pad.controller);
    }
    _pads.erase(it);
}

void GamepadInput::Button(Pad& pad, PadButton button, bool down) {
    if (down) {
        pad.held.insert(button);
        Press(button);
        return;
    }
    // Erased before the search, which visits this pad as well and would otherwise find its own
    // entry.
    pad.held.erase(button);
    for (const auto& [id, other] : _pads)
        if (other.held.count(button)) return;  // another pad still holds it
    Release(button);
}

bool GamepadInput::Reads(int instanceId) const {
    return realPads || SDL_GameControllerFromInstanceID(instanceId) == nullptr;
}

bool GamepadInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here "which" is a device index; in the other controller events it is the instance
            // id.
            if (realPads) Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (std::optional<PadButton> b = PadButtonFromSdl(e.cbutton.button); b && Reads(e.cbutton.which))
                Button(_pads[e.cbutton.which], *b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // The axis bound keeps the write inside the six-element array.
            if (e.caxis.axis < kAxes && Reads(e.caxis.which))
                _pads[e.caxis.which].axes[e.caxis.axis] = Normalised(e.caxis.value);
            return true;
        default:
            return false;
    }
}

Vec2 GamepadInput::Stick(PadStick stick) const {
    // Picks the x axis only; its y axis is the next index.
    const size_t x = stick == PadStick::Left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    Vec2 best{};
    for (const auto& [id, pad] : _pads) {
        Vec2 v{pad.axes[x], -pad.axes[x + 1]};  // SDL's y points down
        if (v.Length() > best.Length()) best = v;
    }
    return WithDeadZone(best, kDeadZone);
}

float GamepadInput::Trigger(PadTrigger trigger) const {
    const size_t axis = trigger == PadTrigger::Left ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    float best = 0.0f;
    for (const auto& [id, pad] : _pads) best = std::max(best, pad.axes[axis]);
    return best;
}

int GamepadInput::Connected() const {
    return int(std::count_if(_pads.begin(), _pads.end(), [](const auto& kv) { return kv.second.controller != nullptr; }));
}

}  // namespace engine
