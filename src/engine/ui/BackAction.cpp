/*
 * Ties the back action to a button's click, and offers it to widgets from the last drawn to the
 * first until one takes it.
 */
#include "engine/ui/BackAction.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

BackAction* BackPresses(GameObject& screen, Selectable* button) {
    auto* back = screen.AddComponent<BackAction>();
    if (auto* scope = screen.GetComponent<FocusScope>()) scope->closeButton = button;
    // The callback holds a handle, so once the button is gone Reachable gives null and the action
    // passes on.
    Handle<Selectable> ref(button);
    back->onBack = [ref] {
        Selectable* b = ref.Reachable();
        if (!b || !b->Usable() || !b->IsInteractable()) return false;
        b->Activate();
        return true;
    };
    return back;
}

bool DispatchBack(const std::vector<UiBehaviour*>& widgets) {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        auto* back = dynamic_cast<BackAction*>(*it);
        if (back && back->Usable() && back->onBack && back->onBack()) return true;
    }
    return false;
}

}  // namespace engine::ui
