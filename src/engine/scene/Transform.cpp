/*
 * Composes world values by walking up the parents of the owning object on each call.
 * TransformPoint scales, rotates and then shifts a point at each level up to the root, and
 * InverseTransformPoint undoes those steps so that SetPosition can store a world position as a
 * local one.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vec2 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

float Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() + localRotation : localRotation;
}

Vec2 Transform::LossyScale() const {
    const Transform* p = Parent();
    if (!p) return localScale;
    Vec2 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y};
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vec2 inParent = Rotate(scaled, localRotation) + localPosition;
    const Transform* p = Parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes the parents first. With position x 10, scale 2 and no rotation or parent, world x 14
// gives (14 - 10) / 2 = 2. An axis scaled to zero yields 0.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* p = Parent();
    Vec2 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec2 unrotated = Rotate(inParent - localPosition, -localRotation);
    return {localScale.x != 0 ? unrotated.x / localScale.x : 0.0f, localScale.y != 0 ? unrotated.y / localScale.y : 0.0f};
}

void Transform::SetPosition(Vec2 world) {
    const Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(float worldDeg) {
    const Transform* p = Parent();
    localRotation = p ? worldDeg - p->Rotation() : worldDeg;
}

}  // namespace engine
