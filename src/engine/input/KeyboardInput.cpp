/*
 * Passes SDL key presses and releases on to ButtonStates, and returns false for keys that
 * KeyFromSdl does not map.
 */
#include "engine/input/KeyboardInput.h"

#include <SDL.h>

namespace engine {

bool KeyboardInput::HandleEvent(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    std::optional<Key> key = KeyFromSdl(e.key.keysym.sym);
    if (!key) return false;
    if (e.type == SDL_KEYDOWN) Press(*key);
    else Release(*key);
    return true;
}

}  // namespace engine
