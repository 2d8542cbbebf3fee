#pragma once
// Colliders: shapes on a body. A collider uses the Rigidbody2D of its own object or, if
// it has none, of the nearest ancestor that has one (a compound body: a spear's shaft
// and tip on one body; each ragdoll bone has its own body, so a bone's colliders go to
// that bone). The shape sits where the collider's object sits relative to the body's
// object, plus `offset`, in the object's scale. With no Rigidbody2D up the tree the
// collider gets a static body of its own, which follows its object's transform every
// step (field walls, shields carried by an animated arm).
//
// Changes to shape, offset, trigger and enabled rebuild the collider's fixtures; a
// collider doesn't notice its object being re-parented or moved relative to the body,
// call Rebuild() then. Disabled (or on an inactive object) the collider has no fixtures
// at all: no contacts, no query hits. Switching trigger on or off rebuilds too: with
// b2Fixture::SetSensor alone a touching pair stays as it was (no end, no begin, and a
// body asleep on a floor that became a trigger stays asleep in the air); rebuilt, the
// pair ends as the old kind and begins again as the new one. Friction and restitution
// count for contacts that begin afterwards.
//
// Events, delivered after the step (handlers may create, destroy and disable bodies):
//   OnTriggerEnter / OnTriggerExit (other)    one side or both are triggers
//   OnCollisionEnter / OnCollisionExit        two solid colliders
// once per collider pair however many fixtures touch. Events between colliders that
// still exist and whose objects are not destroyed: destroying an object ends its contacts
// without events; disabling a collider or deactivating its object delivers the exits.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class Collider2D;

// A contact as one collider of the pair sees it.
struct Collision2D {
    Collider2D& collider;   // the one receiving the event
    Collider2D& other;
    Vec2 point;             // world; mean of the contact points (zero for triggers and exits)
    Vec2 normal;            // unit, from the other collider toward this one (zero for triggers and exits)
    Vec2 relativeVelocity;  // this collider's velocity at the point minus the other's, before the solver
    int pointCount = 0;
    // How fast they came together along the normal (positive on impact).
    float ImpactSpeed() const { return -Vec2::Dot(relativeVelocity, normal); }
};

struct ColliderSettings {
    Vec2 offset;
    bool isTrigger = false;
    bool enabled = true;
    float density = 1.0f;
    float friction = 0.4f;
    float restitution = 0.0f;
    uint16_t category = 0x0001;
    uint16_t mask = 0xFFFF;
    // Colliders sharing a negative group never touch (one fighter's ragdoll bones);
    // a positive group always do.
    int16_t group = 0;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    void OnAttach() override;
    void OnActiveChanged(bool activeInHierarchy) override;
    void OnDestroy() override;

    Vec2 Offset() const { return _s.offset; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return _s.isTrigger; }
    void SetTrigger(bool trigger);
    bool Enabled() const { return _s.enabled; }
    void SetEnabled(bool enabled);
    float Density() const { return _s.density; }
    void SetDensity(float density);  // clamped to >= 0
    float Friction() const { return _s.friction; }
    void SetFriction(float friction);
    float Restitution() const { return _s.restitution; }
    void SetRestitution(float restitution);
    uint16_t Category() const { return _s.category; }
    uint16_t Mask() const { return _s.mask; }
    int16_t Group() const { return _s.group; }
    void SetFilter(uint16_t category, uint16_t mask, int16_t group = 0);
    const ColliderSettings& Settings() const { return _s; }

    // The body the shapes are on: nullptr when the collider has its own static body or
    // no world.
    Rigidbody2D* AttachedRigidbody() const { return _attached; }
    bool HasShapes() const { return !_fixtures.empty(); }
    bool OverlapsPoint(Vec2 world) const;
    // Finds the body again and remakes the fixtures.
    void Rebuild();

    Event<Collider2D&> OnTriggerEnter;
    Event<Collider2D&> OnTriggerExit;
    Event<const Collision2D&> OnCollisionEnter;
    Event<const Collision2D&> OnCollisionExit;

    // Where subclasses put their shapes, in the collider object's local space (before its
    // scale; offset not included).
    class Shapes {
    public:
        virtual void Circle(Vec2 center, float radius) = 0;
        // Convex hull of 3..8 points.
        virtual void Polygon(const std::vector<Vec2>& points) = 0;
        void Box(Vec2 center, Vec2 size, float angleDeg = 0.0f);

    protected:
        ~Shapes() = default;
    };

protected:
    explicit Collider2D(const ColliderSettings& s);
    virtual void BuildShapes(Shapes& out) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    class Builder;

    void Bind(PhysicsWorld& world);
    void CreateShapes();
    void ReleaseShapes();
    void DetachFromWorld();
    void ForgetFixture(b2Fixture* f);
    void ForgetBody();  // the attached body went away with its fixtures
    void ApplyFilter();
    void FollowTransform();

    ColliderSettings _s;
    uint32_t _id;
    PhysicsWorld* _world = nullptr;
    Rigidbody2D* _attached = nullptr;
    b2Body* _ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> _fixtures;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, const ColliderSettings& s = {});
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(Shapes& out) const override;

private:
    Vec2 _size;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, const ColliderSettings& s = {});
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(Shapes& out) const override;

private:
    float _radius;
};

// A stadium: a box between two half circles. Vertical: size.x is the width (twice the
// radius), size.y the full height including the caps; a height no greater than the
// width makes a circle.
enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size = {0.5f, 1.0f}, CapsuleDirection dir = CapsuleDirection::Vertical,
                               const ColliderSettings& s = {});
    Vec2 Size() const { return _size; }
    CapsuleDirection Direction() const { return _dir; }
    void SetSize(Vec2 size, CapsuleDirection dir);

protected:
    void BuildShapes(Shapes& out) const override;

private:
    Vec2 _size;
    CapsuleDirection _dir;
};

// One convex polygon of 3..8 points (their convex hull is used). Points that don't make
// a polygon Box2D can take (too few, too many, too thin) are logged and give no shape.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points, const ColliderSettings& s = {});
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(Shapes& out) const override;

private:
    std::vector<Vec2> _points;
};

}  // namespace engine
