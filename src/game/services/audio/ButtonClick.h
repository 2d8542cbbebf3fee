#pragma once
// A menu button's press: the button click plays, then the button does its action.
#include <functional>

namespace engine::ui {
class Button;
}
class GlobalContext;

// Nothing for a null button; the sound is skipped while the context has no audio.
void BindClicked(engine::ui::Button* button, GlobalContext& context, std::function<void()> action);
