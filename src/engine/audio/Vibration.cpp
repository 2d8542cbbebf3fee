/*
 * Turns vibration patterns into rumble on the first game controller SDL can open. Init starts the
 * controller subsystem, and Vibrate goes through FindController on each request, so an unplugged
 * or replaced controller is noticed then. A request adds to either _rumbles or _ignored.
 */
#include "engine/audio/Vibration.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace engine {
namespace {

// Strengths of the low- and high-frequency motors, 0 to 0xFFFF, and the duration in milliseconds.
struct Rumble {
    Uint16 low, high;
    Uint32 ms;
};

Rumble RumbleOf(VibrationPattern pattern) {
    switch (pattern) {
        case VibrationPattern::Peek: return {0x3000, 0x5000, 30};
        case VibrationPattern::Pop: return {0x7000, 0x9000, 50};
    }
    return {0, 0, 0};
}

}  // namespace

GamepadRumble::~GamepadRumble() {
    // The controller goes before the subsystem its handle depends on.
    if (_controller) SDL_GameControllerClose(_controller);
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadRumble::Init() {
    // A repeated Init takes no second subsystem reference, as the destructor releases just one.
    // After a failure, calling it again retries.
    if (_subsystem) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("vibration: game controllers unavailable (") + SDL_GetError() +
                     "); vibration requests do nothing");
        _saidNoController = true;
        return;
    }
    _subsystem = true;
    FindController();
}

bool GamepadRumble::FindController() {
    // An attached controller is kept without a new scan; a detached one is closed first, so its
    // handle is not leaked.
    if (_controller && SDL_GameControllerGetAttached(_controller)) return true;
    if (_controller) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    if (!_subsystem) return false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        _controller = SDL_GameControllerOpen(i);
        if (_controller) {
            const char* name = SDL_GameControllerName(_controller);
            Log::Info(std::string("vibration: rumbling the game controller ") + (name ? name : "(unnamed)"));
            // Lets the "no game controller" line appear once more if this one is lost later.
            _saidNoController = false;
            return true;
        }
    }
    if (!_saidNoController) {
        Log::Info("vibration: no game controller connected; vibration requests do nothing");
        _saidNoController = true;
    }
    return false;
}

void GamepadRumble::Vibrate(VibrationPattern pattern) {
    if (!FindController()) {
        ++_ignored;
        return;
    }
    const Rumble r = RumbleOf(pattern);
    if (SDL_GameControllerRumble(_controller, r.low, r.high, r.ms) != 0) {
        // A controller without a rumble motor; not worth a line per request.
        ++_ignored;
        return;
    }
    ++_rumbles;
}

}  // namespace engine
