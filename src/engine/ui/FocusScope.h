#pragma once
// Marks a screen or panel for the keyboard / gamepad focus: the arrow keys move the
// focus within the screen it is in before leaving it, the front-most screen with a
// button that can be pressed takes the focus when it opens, and a screen remembers
// where its focus was, so closing what covered it brings the focus back there.
// Every game screen carries one.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Selectable;

class FocusScope : public Component {
public:
    static constexpr const char* kTypeName = "FocusScope";

    // The focus this screen had last (the navigation keeps it up to date).
    Handle<Selectable> lastFocus;
    // The screen's close button (BackPresses sets it): the focus does not start on
    // it while anything else on the screen can be pressed, so a first Enter does
    // not close what just opened.
    Handle<Selectable> closeButton;
};

// The nearest scope at or above obj; nullptr when none.
FocusScope* ScopeOf(const GameObject& obj);

}  // namespace engine::ui
