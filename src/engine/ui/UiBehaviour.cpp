/*
 * Looks up the rect once, in OnAttach, so GetRect must not be called earlier; usability is worked
 * out afresh on each call.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void UiBehaviour::OnAttach() {
    _rect = Owner().GetComponent<RectTransform>();
    if (!_rect) _rect = Owner().AddComponent<RectTransform>();
}

bool UiBehaviour::Usable() const {
    return enabled && !Owner().IsDestroyed() && Owner().ActiveInHierarchy();
}

}  // namespace engine::ui
