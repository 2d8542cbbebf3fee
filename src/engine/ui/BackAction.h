#pragma once
// What a screen or panel does on the back action (Escape, a gamepad's B or Back;
// the phone's back button): close itself, go back a screen, pause a battle. It sits
// on the screen's object and acts while that is shown. The front-most shown one
// (the last in draw order) is asked first; answering false passes the back action
// on to the one behind it.
#include "engine/ui/UiBehaviour.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class BackAction : public UiBehaviour {
public:
    static constexpr const char* kTypeName = "BackAction";

    // Whether it took the back action.
    std::function<bool()> onBack;
};

class Selectable;

// A back action that presses a button (a screen's close or exit button) as a click
// would, sound and all; while the button cannot be pressed (hidden, greyed, gone)
// the back action passes on. Put on `screen`; a focus scope there takes the button
// as its close button.
BackAction* BackPresses(GameObject& screen, Selectable* button);

// Offers the back action to the usable BackActions among the widgets (in draw
// order), front-most first; whether one took it.
bool DispatchBack(const std::vector<UiBehaviour*>& widgets);

}  // namespace engine::ui
