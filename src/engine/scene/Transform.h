#pragma once
// Position, rotation (degrees, counter-clockwise) and scale relative to the parent.
// World values are composed on demand: scene trees here are shallow (a skeleton is
// the deepest, about 6 levels), so caching would cost more bookkeeping than it saves.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vec2 localPosition{};
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    Transform* Parent() const;

    Vec2 Position() const;          // world position
    float Rotation() const;         // world rotation in degrees
    Vec2 LossyScale() const;        // world scale (no shear)
    void SetPosition(Vec2 world);   // keeps the parent, changes localPosition
    void SetRotation(float worldDeg);

    Vec2 TransformPoint(Vec2 local) const;        // local -> world
    Vec2 InverseTransformPoint(Vec2 world) const; // world -> local
    Vec2 Right() const { return Rotate({1, 0}, Rotation()); }
    Vec2 Up() const { return Rotate({0, 1}, Rotation()); }

    GameObject& Owner() const { return _owner; }

private:
    GameObject& _owner;
};

}  // namespace engine
