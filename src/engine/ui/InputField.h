#pragma once
// A one-line text field. Pressing it takes the keyboard focus: SDL text input starts
// (the on-screen keyboard on a phone) and typed text arrives as SDL_TEXTINPUT
// (committed UTF-8) and SDL_TEXTEDITING (an IME composition, shown at the caret but
// not part of the text yet). Keys: Backspace / Delete remove one code point, Left /
// Right / Home / End move the caret, Enter submits (and ends editing), Ctrl+V pastes.
// Pressing anywhere else ends editing.
//
// characterLimit counts code points, not bytes: "ёж" is two. The value is shown
// through a Text child (`textComponent`), as typed (no markup); the `placeholder`
// child shows while the field is empty.
#include "engine/ui/Selectable.h"

#include <string>

namespace engine::ui {

class Text;

class InputField : public Selectable {
public:
    static constexpr const char* kTypeName = "InputField";

    std::string textComponent = "Text";        // path below this object
    std::string placeholder = "Placeholder";   // path below this object
    int characterLimit = 0;                    // code points; 0: no limit
    Color caretColor{43, 29, 22, 255};
    float caretWidth = 3.0f;                   // canvas units
    float caretBlinkPeriod = 1.0f;             // seconds for one on + off

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    // Cleaned and cut to the limit; raises OnValueChanged when it changed.
    void SetText(std::string_view text, bool notify = true);
    bool IsEditing() const { return _editing; }
    const std::string& Composition() const { return _composition; }
    // Caret position in code points from the start.
    size_t CaretIndex() const;

    // Typing as the keyboard delivers it (also what tests drive).
    void Insert(std::string_view utf8);
    void Backspace();
    void DeleteForward();
    void Submit();

    void Tick(float dt) override;
    void DrawOverChildren(UiPainter& p) override;
    bool TakesFocus() const override { return IsInteractable(); }
    void HandleFocus() override;
    void HandleBlur() override;
    void HandleKeyEvent(const SDL_Event& e) override;
    bool CapturesKeys() const override { return _editing; }
    void OnActiveChanged(bool active) override;

private:
    Text* TextChild() const;
    void ShowValue();
    void EndEdit();

    std::string _text;
    std::string _composition;
    size_t _caret = 0;  // byte offset, always on a code point boundary
    bool _editing = false;
    float _blink = 0;
};

}  // namespace engine::ui
