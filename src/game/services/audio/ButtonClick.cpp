/*
 * Wraps a button's action so that a press plays the click first; the context is captured by
 * reference and must outlive the handler.
 */
#include "game/services/audio/ButtonClick.h"

#include "engine/ui/Button.h"
#include "game/core/GlobalContext.h"
#include "game/services/audio/AudioManager.h"

void BindClicked(engine::ui::Button* button, GlobalContext& context, std::function<void()> action) {
    if (!button) return;
    button->OnClick.Add([&context, action = std::move(action)] {
        context.AudioManager->PlayButtonClick();
        action();
    });
}
