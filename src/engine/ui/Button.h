#pragma once
// A button: OnClick when a press that began on it ends on it, and only while it is
// interactable. A press that slides off and is released elsewhere does nothing;
// a press that turns into a drag (a list scrolling under the finger) does nothing.
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    static constexpr const char* kTypeName = "Button";
    Event<> OnClick;

protected:
    void Clicked() override { OnClick.Invoke(); }
};

}  // namespace engine::ui
