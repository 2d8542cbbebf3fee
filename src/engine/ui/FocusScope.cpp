/*
 * Climbs from the object itself through its parents, so the innermost of nested scopes wins.
 */
#include "engine/ui/FocusScope.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

FocusScope* ScopeOf(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->Parent())
        if (auto* s = o->GetComponent<FocusScope>()) return s;
    return nullptr;
}

}  // namespace engine::ui
