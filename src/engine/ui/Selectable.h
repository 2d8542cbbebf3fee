#pragma once
// Base of the widgets a finger works: buttons, toggles, sliders, input fields.
// Looks follow the state (normal / pressed / disabled) through the target Image,
// either by tint or by swapping its sprite. "Pressed" shows while a finger that
// went down on the widget is still over it.
//
// Hover: a touch screen has no hovering mouse, so a pointer is "over" a widget while
// a touch is down and inside it. PointerEntered / PointerExited report the changes
// and IsHovered() the state (the main menu lights the button under the finger).
#include "engine/events/Event.h"
#include "engine/ui/UiBehaviour.h"

#include <string>

namespace engine::ui {

class Image;

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public UiBehaviour {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{200, 200, 200, 255};
    Color disabledColor{200, 200, 200, 128};
    std::string pressedSprite;   // SpriteSwap
    std::string disabledSprite;  // SpriteSwap
    // The Image that shows the states, as a path below this object; empty: this object's Image.
    std::string targetGraphic;

    Event<> PointerEntered;
    Event<> PointerExited;
    // Raised on every click (before the widget's own event), for the game's click sound.
    Event<> OnClickSound;
    // Every selectable's clicks, for an audio system that binds once for all screens.
    static Event<const Selectable&>& AnyClickSound();
    bool clickSound = true;

    bool IsInteractable() const;
    bool IsHovered() const { return _hovers > 0; }
    bool IsPressed() const { return _presses > 0; }
    SelectionState State() const;

    // Works the widget as a click would (Enter, a gamepad's A): the click sound, then
    // the widget's own action; nothing while it is not interactable.
    void Activate();

    Image* TargetImage() const;
    // Puts the current state on the target image (done every tick and on every change).
    void ApplyLook();

    void OnActiveChanged(bool active) override;
    void Tick(float dt) override { ApplyLook(); }
    bool IsRaycastTarget() const override { return true; }
    bool AcceptsPress() const override { return true; }
    bool AcceptsHover() const override { return true; }
    void HandlePointerDown(const PointerEvent& e) override;
    void HandlePointerUp(const PointerEvent& e, bool inside) override;
    void HandlePointerEnter(const PointerEvent& e) override;
    void HandlePointerExit(const PointerEvent& e) override;

protected:
    // A press that began and ended on this widget while it was interactable.
    virtual void Clicked() {}
    virtual void Pressed(const PointerEvent&) {}

private:
    int _presses = 0;
    int _hovers = 0;
    std::string _baseSprite;  // the target's sprite before any swap
};

}  // namespace engine::ui
