#pragma once
// An on/off switch: a click flips isOn. The checkmark (a child path) is shown while
// on. OnValueChanged reports every change made by a click or by SetIsOn.
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui {

class Toggle : public Selectable {
public:
    static constexpr const char* kTypeName = "Toggle";

    std::string checkmark;  // path below this object of what shows "on"
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // notify false: set quietly (restoring saved settings).
    void SetIsOn(bool on, bool notify = true);

    void Tick(float dt) override;

protected:
    void Clicked() override { SetIsOn(!_isOn); }

private:
    void ShowCheckmark();
    bool _isOn = false;
};

}  // namespace engine::ui
