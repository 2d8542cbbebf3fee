/*
 * Edits one line of UTF-8 text from SDL's text and key events and shows it through a child Text.
 * The caret is a byte offset into the text, and the edits move it by whole characters. HandleFocus
 * opens an edit and EndEdit closes it, whether by submit, blur, Escape or hiding; key events count
 * only in between. Text an IME is still composing is kept apart and joins the value only when SDL
 * sends it as input.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiPainter.h"
#include "engine/text/Utf8.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::ui {

Text* InputField::TextChild() const {
    GameObject* o = textComponent.empty() ? nullptr : Owner().Find(textComponent);
    return o ? o->GetComponent<Text>() : nullptr;
}

// The caret is in bytes, so the text before it is counted in characters: after a two-byte letter
// this gives 1, not 2.
size_t InputField::CaretIndex() const { return text::utf8::Length(std::string_view(_text).substr(0, _caret)); }

void InputField::SetText(std::string_view text, bool notify) {
    std::string clean = text::utf8::Clean(text);
    // A limit of zero or less means no limit.
    if (characterLimit > 0) clean = std::string(text::utf8::Prefix(clean, size_t(characterLimit)));
    bool changed = clean != _text;
    _text = std::move(clean);
    _caret = _text.size();
    ShowValue();
    if (changed && notify) OnValueChanged.Invoke(_text);
}

void InputField::Insert(std::string_view utf8In) {
    std::string add = text::utf8::Clean(utf8In);
    if (characterLimit > 0) {
        size_t have = text::utf8::Length(_text);
        // With a limit of 10 and 8 characters present, room is 2 and a longer paste is cut to its
        // first two. Testing first keeps the unsigned subtraction from wrapping.
        size_t room = have >= size_t(characterLimit) ? 0 : size_t(characterLimit) - have;
        add = std::string(text::utf8::Prefix(add, room));
    }
    if (add.empty()) return;
    _text.insert(_caret, add);
    _caret += add.size();
    _blink = 0;
    ShowValue();
    OnValueChanged.Invoke(_text);
}

void InputField::Backspace() {
    if (_caret == 0) return;
    // Steps back a whole character, so a multi-byte one is never left half erased.
    size_t from = text::utf8::PrevBoundary(_text, _caret);
    _text.erase(from, _caret - from);
    _caret = from;
    _blink = 0;
    ShowValue();
    OnValueChanged.Invoke(_text);
}

void InputField::DeleteForward() {
    if (_caret >= _text.size()) return;
    size_t to = text::utf8::NextBoundary(_text, _caret);
    // The caret keeps its offset, as the text after it moves up to it.
    _text.erase(_caret, to - _caret);
    ShowValue();
    OnValueChanged.Invoke(_text);
}

void InputField::Submit() {
    // A copy, so a listener that changes the text does not alter the value being handed out.
    // OnSubmit comes before OnEndEdit.
    std::string value = _text;
    OnSubmit.Invoke(value);
    EndEdit();
}

void InputField::HandleFocus() {
    if (_editing || !IsInteractable()) return;
    _editing = true;
    _caret = _text.size();
    _blink = 0;
    // Tells a phone's keyboard (and a desktop IME) where the field is, so it can
    // keep it in view; SDL wants the top-left origin.
    Rect r = GetRect().ScreenRect();
    Canvas* canvas = CanvasOf(Owner());
    int h = canvas ? canvas->RootCanvas().ScreenHeight() : 0;
    // Flips y to SDL's origin: on a 720 pixel high screen, a field at y 100 and 50 high has its
    // top at 720 - 150 = 570.
    SDL_Rect area{int(r.x), std::max(0, h - int(r.y + r.h)), int(r.w), int(r.h)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
    ShowValue();
}

void InputField::HandleBlur() { EndEdit(); }

void InputField::EndEdit() {
    // Several paths can end the same edit, such as a submit followed by a blur; the guard raises
    // OnEndEdit once for it.
    if (!_editing) return;
    _editing = false;
    _composition.clear();
    SDL_StopTextInput();
    ShowValue();
    OnEndEdit.Invoke(_text);
}

void InputField::OnActiveChanged(bool active) {
    Selectable::OnActiveChanged(active);
    // A hidden field must not leave SDL's text input running.
    if (!active) EndEdit();
}

void InputField::HandleKeyEvent(const SDL_Event& e) {
    if (!_editing) return;
    switch (e.type) {
        case SDL_TEXTINPUT:
            // Cleared before the insert, so the committed text is not shown together with its
            // composition.
            _composition.clear();
            Insert(e.text.text);
            break;
        case SDL_TEXTEDITING:
            _composition = text::utf8::Clean(e.edit.text);
            ShowValue();
            break;
        case SDL_KEYDOWN: {
            // While an IME composes, its keys edit the composition, not the text.
            if (!_composition.empty()) break;
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_BACKSPACE) Backspace();
            else if (k == SDLK_DELETE) DeleteForward();
            else if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_RETURN2) Submit();
            else if (k == SDLK_LEFT) _caret = text::utf8::PrevBoundary(_text, _caret), _blink = 0;
            else if (k == SDLK_RIGHT) _caret = text::utf8::NextBoundary(_text, _caret), _blink = 0;
            else if (k == SDLK_HOME) _caret = 0, _blink = 0;
            else if (k == SDLK_END) _caret = _text.size(), _blink = 0;
            else if (k == SDLK_ESCAPE) EndEdit();
            else if (k == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
                char* clip = SDL_GetClipboardText();
                if (clip) {
                    Insert(clip);
                    // SDL allocates the clipboard text, and the caller has to free it with
                    // SDL_free.
                    SDL_free(clip);
                }
            }
            break;
        }
        default: break;
    }
}

void InputField::ShowValue() {
    std::string shown = _text;
    // Goes into the shown copy only; the value and its listeners do not see unfinished text.
    if (!_composition.empty()) shown.insert(_caret, _composition);
    if (Text* t = TextChild()) {
        // Typed tags have to appear as plain characters, not act as markup.
        t->richText = false;
        t->text = shown;
    }
    if (!placeholder.empty())
        if (GameObject* ph = Owner().Find(placeholder)) ph->SetActive(shown.empty());
}

void InputField::Tick(float dt) {
    Selectable::Tick(dt);
    _blink += dt;
    ShowValue();  // templates add the children after the component
}

void InputField::DrawOverChildren(UiPainter& p) {
    if (!_editing) return;
    float period = caretBlinkPeriod > 0 ? caretBlinkPeriod : 1.0f;
    // Visible for the first half of each period. Edits that reset the blink to 0 therefore show
    // the caret at once.
    if (std::fmod(_blink, period) >= period * 0.5f) return;
    Text* t = TextChild();
    if (!t) return;
    UiFrame f = t->GetRect().Frame();
    Rect area = f.Screen();
    float scale = std::abs(f.scale.y);
    text::TextStyle style = t->PixelStyle(scale);
    // The caret sits after the text before it (and the composition being typed).
    std::string before = _text.substr(0, _caret) + _composition;
    // Escaped so that typed tags are measured as the characters shown.
    float x = p.Text().Measure(EscapeMarkup(before), style, 0).x;
    float full = p.Text().Measure(t->Shown(), style, 0).x;
    // Finds where the line begins from its alignment: centred text 80 wide in an area 200 wide
    // starts 60 in, and the caret offset is added to that.
    float left = style.hAlign == text::HAlign::Left     ? area.x
                 : style.hAlign == text::HAlign::Center ? area.x + (area.w - full) * 0.5f
                                                        : area.x + area.w - full;
    float h = std::min(area.h, style.sizePx * 1.2f);
    float w = std::max(1.0f, caretWidth * scale);
    p.FillRect({std::round(left + x), area.y + (area.h - h) * 0.5f, w, h}, caretColor);
}

}  // namespace engine::ui
