#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowCheckmark();
    if (notify) OnValueChanged.Invoke(_isOn);
}

void Toggle::ShowCheckmark() {
    if (checkmark.empty()) return;
    if (GameObject* mark = Owner().Find(checkmark)) mark->SetActive(_isOn);
}

void Toggle::Tick(float dt) {
    Selectable::Tick(dt);
    ShowCheckmark();  // also covers templates, whose children arrive after the component
}

}  // namespace engine::ui
