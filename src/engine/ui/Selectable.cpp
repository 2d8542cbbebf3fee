/*
 * Counts the pointers pressed on and hovering over a widget, derives one state from those counts
 * and the interactable checks, and paints it on a target Image. Pointer handlers change a count,
 * then call ApplyLook. Clicks reach the virtual Clicked through Activate, called by a release
 * inside or directly.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

Event<const Selectable&>& Selectable::AnyClickSound() {
    static Event<const Selectable&> e;
    return e;
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

SelectionState Selectable::State() const {
    // Tested first, so a widget disabled under a held finger shows Disabled, not Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_presses > 0 && _hovers > 0) return SelectionState::Pressed;
    return SelectionState::Normal;
}

Image* Selectable::TargetImage() const {
    if (targetGraphic.empty()) return Owner().GetComponent<Image>();
    GameObject* o = Owner().Find(targetGraphic);
    return o ? o->GetComponent<Image>() : nullptr;
}

void Selectable::ApplyLook() {
    Image* img = TargetImage();
    if (!img) return;
    SelectionState s = State();
    // Both overrides are cleared before either is set, so a change of state or transition leaves
    // no old tint or sprite.
    img->stateColor = Color::White();
    img->overrideSprite.clear();
    if (transition == Transition::ColorTint) {
        img->stateColor = s == SelectionState::Pressed ? pressedColor : s == SelectionState::Disabled ? disabledColor : normalColor;
    } else if (transition == Transition::SpriteSwap) {
        if (s == SelectionState::Pressed) img->overrideSprite = pressedSprite;
        else if (s == SelectionState::Disabled) img->overrideSprite = disabledSprite;
    }
}

void Selectable::OnActiveChanged(bool active) {
    // A hidden widget loses its presses: the finger's release will not reach it.
    if (!active) {
        _presses = 0;
        if (_hovers > 0) {
            // Zeroed before the event, so a listener that asks IsHovered() already gets false.
            _hovers = 0;
            PointerExited.Invoke();
        }
    }
    ApplyLook();
}

void Selectable::HandlePointerDown(const PointerEvent& e) {
    ++_presses;
    ApplyLook();
    if (IsInteractable()) Pressed(e);
}

void Selectable::HandlePointerUp(const PointerEvent&, bool inside) {
    // OnActiveChanged may have zeroed the count before this release; at -1 the next press would
    // only reach 0 and not show.
    _presses = std::max(0, _presses - 1);
    ApplyLook();
    if (inside) Activate();
}

void Selectable::Activate() {
    if (!IsInteractable()) return;
    if (clickSound) {
        OnClickSound.Invoke();
        AnyClickSound().Invoke(*this);
    }
    Clicked();
}

void Selectable::HandlePointerEnter(const PointerEvent&) {
    // A second finger takes the count from 1 to 2 and raises nothing.
    if (++_hovers == 1) PointerEntered.Invoke();
    ApplyLook();
}

void Selectable::HandlePointerExit(const PointerEvent&) {
    if (_hovers == 0) return;
    if (--_hovers == 0) PointerExited.Invoke();
    ApplyLook();
}

}  // namespace engine::ui
