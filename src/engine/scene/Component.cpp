/*
 * Flips a component's kind bits and keeps the counts of its owner and ancestors in step.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Component::SetKind(ComponentKind kind, bool on) {
    if (Is(kind) == on) return;
    _kinds ^= KindBit(kind);
    if (_owner) _owner->CountKinds(KindBit(kind), on ? 1 : -1);
}

}  // namespace engine
