#pragma once
// The keyboard as the game reads it each frame: which keys are held, went down or
// came up (ButtonStates). SDL key events feed it; the headless driver's `key` lines
// arrive as the same events. Auto-repeat presses are not new presses.
#include "engine/input/ButtonStates.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

class KeyboardInput : public ButtonStates<Key> {
public:
    // Feeds one SDL event; returns whether it was a key of the set.
    bool HandleEvent(const SDL_Event& e);
};

}  // namespace engine
