#pragma once
// Joints between the owner's body (the Rigidbody2D on the joint's own object) and a
// connected body: the Rigidbody2D of the connected object or of its nearest ancestor
// that has one; no connected object pins the owner to the world. Ragdoll bones: a
// HingeJoint2D on each bone, connected to the bone it hangs from.
//
// The joint is made at the next PhysicsWorld::Step (or ConnectPendingJoints()) once both
// bodies exist, from the poses they have then: the anchor is given in the owner's local
// space, and a hinge's angle counts from that pose. So set the fields right after
// adding the component. The connected object can be given directly or as a path from
// the owner ("..": the parent, "../Torso": a sibling, "Hand": a child); a path is looked
// up when the joint is made, so a template may name bones built after this one.
// A connected object given directly must outlive that Step unless it has a Rigidbody2D
// of its own (a body going away is noticed; a bare child object being freed is not).
// The joint goes when either body goes; one whose connected body went is broken and
// stays so.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

class b2Joint;
class b2Body;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
public:
    ~Joint2D() override;

    void OnAttach() override;
    void OnDestroy() override;

    // The connected object: set directly, or found by path at connection time. Once the
    // joint is made: the object of the body it holds on to (nullptr: the world).
    GameObject* Connected() const;
    void SetConnected(GameObject* obj);  // nullptr: the world
    void SetConnectedPath(std::string path);
    const std::string& ConnectedPath() const { return _path; }

    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 ownerLocal);  // remakes the joint
    bool CollideConnected() const { return _collideConnected; }
    void SetCollideConnected(bool on);  // remakes the joint

    bool IsConnected() const { return _joint != nullptr; }
    bool IsBroken() const { return _broken; }
    // The anchor as each body carries it (world). They drift apart when the joint
    // stretches under load; ragdoll tests watch this.
    Vec2 AnchorOnOwner() const;
    Vec2 AnchorOnConnected() const;

    b2Joint* Raw() const { return _joint; }

protected:
    Joint2D(GameObject* connected, Vec2 anchor);
    Joint2D(std::string connectedPath, Vec2 anchor);
    // Makes the Box2D joint; `connected` is bodyA, `own` bodyB.
    virtual b2Joint* Make(b2Body* connected, b2Body* own, Vec2 worldAnchor) = 0;
    void Remake();
    PhysicsWorld* World() const { return _world; }

private:
    friend class PhysicsWorld;

    void Bind(PhysicsWorld& world);
    bool TryConnect();
    void ReleaseJoint();
    void DetachFromWorld();
    void ForgetJoint();
    GameObject* ResolvePath() const;

    GameObject* _connected = nullptr;
    std::string _path;
    bool _byPath = false;
    Vec2 _anchor;
    bool _collideConnected = false;
    bool _broken = false;
    bool _warned = false;
    PhysicsWorld* _world = nullptr;
    b2Joint* _joint = nullptr;
    Rigidbody2D* _connectedBody = nullptr;  // nullptr with a joint: pinned to the world
};

// b2RevoluteJoint: the owner turns about the anchor. Limits and motor speed in degrees
// (per second), counter-clockwise positive, as the owner turns relative to the
// connected body from the pose at connection time.
class HingeJoint2D : public Joint2D {
public:
    explicit HingeJoint2D(GameObject* connected = nullptr, Vec2 anchor = {});
    HingeJoint2D(std::string connectedPath, Vec2 anchor);

    bool UseLimits() const { return _useLimits; }
    float LowerAngle() const { return _lower; }
    float UpperAngle() const { return _upper; }
    void SetLimits(float lowerDeg, float upperDeg);  // enables them; swapped if reversed
    void SetUseLimits(bool on);
    // A motor with speed 0 and a small torque acts as joint friction (limp limbs).
    void SetMotor(float speedDegPerSecond, float maxTorque);
    void DisableMotor();
    bool UseMotor() const { return _useMotor; }
    float MotorSpeed() const { return _motorSpeed; }
    float MaxMotorTorque() const { return _maxMotorTorque; }

    float Angle() const;  // current joint angle, degrees; 0 without a joint

protected:
    b2Joint* Make(b2Body* connected, b2Body* own, Vec2 worldAnchor) override;

private:
    bool _useLimits = false;
    float _lower = 0, _upper = 0;
    bool _useMotor = false;
    float _motorSpeed = 0, _maxMotorTorque = 0;
};

// b2WeldJoint: the two bodies hold their relative pose. Frequency 0 is rigid; above 0
// the weld springs (Hz) with the damping ratio.
class FixedJoint2D : public Joint2D {
public:
    explicit FixedJoint2D(GameObject* connected = nullptr, Vec2 anchor = {});
    FixedJoint2D(std::string connectedPath, Vec2 anchor);

    float Frequency() const { return _frequency; }
    float DampingRatio() const { return _dampingRatio; }
    void SetSpring(float frequencyHz, float dampingRatio);

protected:
    b2Joint* Make(b2Body* connected, b2Body* own, Vec2 worldAnchor) override;

private:
    float _frequency = 0;
    float _dampingRatio = 0;
};

}  // namespace engine
