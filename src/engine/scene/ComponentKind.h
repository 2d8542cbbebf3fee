#pragma once
// The kinds of component that the engine's passes over the scene look for. A
// component carries its kinds as bits, set by the base classes named below, so a pass
// tells a drawable or a canvas from the rest without a dynamic_cast; and every object
// counts the kinds held in its subtree (GameObject::Holds), so a pass skips the
// subtrees that hold none of its kind: a spear stuck in the floor has no animator and
// no canvas, and an idle trail asks for no ticks.
#include <cstddef>
#include <cstdint>

namespace engine {

enum class ComponentKind : uint8_t {
    Drawable,       // render/Drawable: drawn by Renderer::DrawScene
    Ticking,        // a Drawable that Renderer::Update ticks now (a trail with points, live particles)
    Animator,       // animation/Animator
    Canvas,         // ui/Canvas
    RectTransform,  // ui/RectTransform
    CanvasGroup,    // ui/CanvasGroup
    RectMask,       // ui/RectMask
    UiBehaviour,    // ui/UiBehaviour: every widget
};
inline constexpr size_t kComponentKinds = 8;

using ComponentKinds = uint16_t;  // bit k: ComponentKind k
constexpr ComponentKinds KindBit(ComponentKind k) { return ComponentKinds(1u << unsigned(k)); }

}  // namespace engine
