/*
 * Gives a screen a back action that tries its buttons in list order, skipping null ones.
 */
#include "game/ui/battle/BackWorks.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"

void BackWorksFirstOf(engine::GameObject& screen, std::vector<engine::ui::Button*> buttons) {
    auto* back = screen.AddComponent<engine::ui::BackAction>();
    back->onBack = [buttons = std::move(buttons)] {
        for (engine::ui::Button* button : buttons)
            if (button && button->Owner().ActiveInHierarchy() && button->IsInteractable()) {
                button->Activate();
                return true;
            }
        // With no button to press, the back action reports that it did nothing.
        return false;
    };
}
