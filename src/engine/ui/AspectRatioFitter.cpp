/*
 * Registers the fitter with its object's RectTransform on attach and takes it out again on
 * destroy.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void AspectRatioFitter::OnAttach() {
    if (auto* rt = Owner().GetComponent<RectTransform>()) rt->_fitter = this;
}

void AspectRatioFitter::OnDestroy() {
    // Clears only its own registration, leaving another fitter's in place.
    if (auto* rt = Owner().GetComponent<RectTransform>(); rt && rt->_fitter == this) rt->_fitter = nullptr;
}

}  // namespace engine::ui
