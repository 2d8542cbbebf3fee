#pragma once
// A body that moves with physics; at most one per object. Its colliders are the
// Collider2D components on the object and on descendants that have no Rigidbody2D of
// their own (a compound body).
//
// The body is made from the object's world pose when the component is attached (or
// when the scene's PhysicsWorld is made, if that comes later). From then on the body
// is the truth: each step it writes its pose back to the object (see PhysicsWorld.h).
// To move it by code (teleport), call SetPosition()/SetRotation() here. Code that edits
// the transform instead (a template instantiated at a position, a pool placing an
// object, a whole skeleton moved by its root) is noticed at the next Step: an object
// whose world pose is no longer the one physics wrote takes the body along; call
// SyncFromTransform() to do that at once. Either way interpolation restarts, so the
// object doesn't smear across the field. Moving a parent therefore moves the bodies
// below it.
//
// Mass: designers give masses. SetMass(kg) spreads that mass over the solid colliders
// in proportion to their shapes and density, so the centre of mass is the shapes'
// centroid and inertia follows the shapes; it is kept when colliders come and go.
// SetMass(0) goes back to Box2D's density-based mass.
//
// Angles are degrees, counter-clockwise; angular velocity is degrees per second.
// Simulated off (or the object inactive) takes the body out of the world (contacts end,
// it doesn't move); back on, it starts from the object's current pose.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

class b2Body;

namespace engine {

class PhysicsWorld;
class Collider2D;

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
    ~Rigidbody2D() override;

    void OnAttach() override;
    void OnActiveChanged(bool activeInHierarchy) override;
    void OnDestroy() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    float Mass() const;
    void SetMass(float kg);               // <= 0: from the colliders' density
    float Inertia() const;                // about the centre of mass
    Vec2 CenterOfMass() const;            // world

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    // Starts a flight: the body follows PhysicsWorld::BallisticPoint(Position(), v, t,
    // gravity * GravityScale()) at every step (see PhysicsWorld.h for the half-step).
    void Launch(Vec2 velocity);
    float AngularVelocity() const;        // deg/s
    void SetAngularVelocity(float degPerSecond);

    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float d);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float d);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float s);
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool on);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool on);
    // Continuous collision against other moving bodies too (fast spears and arrows);
    // against static bodies it is always on.
    bool Bullet() const { return _bullet; }
    void SetBullet(bool on);
    bool IsAwake() const;
    void WakeUp();

    // Forces act for the next step only (Box2D clears them after each step); push every
    // step from PhysicsWorld::OnFixedStep for a steady force.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
    void AddAngularImpulse(float impulse);

    // The simulated pose (the object may show an interpolated one).
    Vec2 Position() const;
    float Rotation() const;
    // Teleports; the object follows at once.
    void SetPosition(Vec2 world);
    void SetRotation(float worldDeg);
    // Kinematic bodies: reach this pose at the end of the next step, moving through the
    // world (pushing dynamic bodies) instead of jumping; then stop.
    void MovePosition(Vec2 world);
    void MoveRotation(float worldDeg);
    // Takes the object's current world pose (after a code edit of the transform).
    void SyncFromTransform();

    PhysicsWorld* World() const { return _world; }
    bool HasBody() const { return _body != nullptr; }
    b2Body* Raw() const { return _body; }

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;
    struct Pose {
        Vec2 position;
        float angle = 0;  // radians
    };

    void Bind(PhysicsWorld& world);
    void CreateBody();
    void ReleaseBody();
    void DetachFromWorld();
    void UpdateEnabled();
    bool WantsEnabled() const;
    void ShapesChanged();
    void ApplyMass();
    void ResetPoses();
    Pose CurrentPose() const;
    void WritePose(float alpha);
    void BeginStep(float h);
    void FollowTransform();
    void EndStep();
    bool Moves() const;
    // Whether the steps have anything to do with it (PhysicsWorld::SteppedBodies).
    bool Stepped() const;
    void RebindColliders(GameObject& obj);

    BodyType _type;
    float _mass = 0;
    float _linearDrag = 0;
    float _angularDrag = 0;
    float _gravityScale = 1;
    bool _simulated = true;
    bool _freezeRotation = false;
    bool _bullet = false;
    Vec2 _velocity;          // kept while there is no body
    float _angularVelocity = 0;  // rad/s, kept while there is no body

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    Pose _prev, _curr;
    Vec2 _writtenPos;      // the object's world pose as physics last left it
    float _writtenRot = 0;  // degrees
    std::optional<Vec2> _moveTo;
    std::optional<float> _turnTo;  // radians
    std::optional<Vec2> _movingTo;   // kinematic moves under way this step
    std::optional<float> _turningTo;
    int _depth = 0;
};

}  // namespace engine
