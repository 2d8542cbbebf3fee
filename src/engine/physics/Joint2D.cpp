/*
 * Ties the body on a joint's object to another body, or to the world's ground, with a Box2D joint
 * that is made late. Binding only registers with the PhysicsWorld, and most setters release the
 * joint and mark it pending; TryConnect later finds both bodies, computes the anchor and calls the
 * subclass's Make. _joint is set only while the Box2D joint exists, and _broken stops further
 * attempts until Remake clears it. Hinge limits and motor are changed on the live joint instead.
 */
#include "engine/physics/Joint2D.h"

#include "engine/log/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <utility>

namespace engine {

using b2c::ToB2;
using b2c::ToVec;

namespace {

Rigidbody2D* NearestBody(GameObject* o) {
    for (; o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

}  // namespace

// A null `connected` means the joint holds its object to the world's ground.
Joint2D::Joint2D(GameObject* connected, Vec2 anchor) : _connected(connected), _anchor(anchor) {}

Joint2D::Joint2D(std::string connectedPath, Vec2 anchor)
    : _path(std::move(connectedPath)), _byPath(true), _anchor(anchor) {}

Joint2D::~Joint2D() { OnDestroy(); }

void Joint2D::OnAttach() {
    if (PhysicsWorld* w = PhysicsWorld::Of(Owner().GetScene())) Bind(*w);
}

// Makes no joint yet, because either body may still be missing.
void Joint2D::Bind(PhysicsWorld& world) {
    _world = &world;
    world.Add(this);
}

void Joint2D::OnDestroy() {
    if (!_world) return;
    ReleaseJoint();
    _world->Remove(this);
    _world = nullptr;
}

// While the joint exists this is the object that holds the body, which may be an ancestor of the
// one asked for; null then means the ground.
GameObject* Joint2D::Connected() const {
    if (_joint) return _connectedBody ? &_connectedBody->Owner() : nullptr;
    return _byPath ? ResolvePath() : _connected;
}

// Drops the path, so only one way of naming the target is in force.
void Joint2D::SetConnected(GameObject* obj) {
    _connected = obj;
    _byPath = false;
    _path.clear();
    Remake();
}

void Joint2D::SetConnectedPath(std::string path) {
    _path = std::move(path);
    _byPath = true;
    _connected = nullptr;
    Remake();
}

void Joint2D::SetAnchor(Vec2 ownerLocal) {
    _anchor = ownerLocal;
    Remake();
}

void Joint2D::SetCollideConnected(bool on) {
    _collideConnected = on;
    Remake();
}

// The joint is gone when this returns and comes back only through TryConnect. Clearing _broken and
// _warned gives a joint that had given up a new try and a new warning.
void Joint2D::Remake() {
    ReleaseJoint();
    _broken = false;
    _warned = false;
    if (_world) _world->MarkJointsPending();
}

// Walks from the owner, one segment at a time: "../arm/hand" goes to the parent, its child arm,
// then hand. Empty segments and "." stay put, so a leading slash doesn't mean the root. The first
// child with a matching name wins, and going above the root gives null.
GameObject* Joint2D::ResolvePath() const {
    GameObject* at = &Owner();
    size_t start = 0;
    while (at && start <= _path.size()) {
        size_t slash = _path.find('/', start);
        std::string_view seg(_path.data() + start, (slash == std::string::npos ? _path.size() : slash) - start);
        if (seg == "..") {
            at = at->Parent();
        } else if (!seg.empty() && seg != ".") {
            GameObject* next = nullptr;
            for (auto& ch : at->Children())
                if (ch->Name() == seg) {
                    next = ch.get();
                    break;
                }
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

// True when nothing is left to wait for (made, or can never be made).
bool Joint2D::TryConnect() {
    if (!_world || _joint || _broken || Owner().IsDestroyed()) return true;
    Rigidbody2D* own = Owner().GetComponent<Rigidbody2D>();
    // The body must be on the joint's own object; ancestors are not searched here, unlike for the
    // target.
    if (!own || own->_world != _world || !own->_body) return false;
    GameObject* target = _byPath ? ResolvePath() : _connected;
    if (_byPath && !target) {
        // Unresolved paths are tried again, so the warning is given once rather than on each try.
        if (!_warned) Log::Warning("Joint on '" + Owner().Name() + "': no object at '" + _path + "' to connect to");
        _warned = true;
        return false;
    }
    Rigidbody2D* other = nullptr;
    if (target) {
        if (target->IsDestroyed()) {
            _broken = true;
            return true;
        }
        other = NearestBody(target);
        // Happens when the target is a child without a body of its own, whose nearest body is the
        // owner's. Box2D asserts that a joint's two bodies differ.
        if (other == own) {
            Log::Warning("Joint on '" + Owner().Name() + "' connects its body to itself; ignored");
            _broken = true;
            return true;
        }
        if (!other || other->_world != _world || !other->_body) {
            if (!other && !_warned)
                Log::Warning("Joint on '" + Owner().Name() + "': '" + target->Name() + "' has no Rigidbody2D");
            _warned = true;
            return false;
        }
    }
    // The anchor from the body's pose: the object may be showing an interpolated one.
    const Vec2 scale = Owner().GetTransform().LossyScale();
    // GetWorldPoint applies only the body's position and rotation, so the scale goes in by hand:
    // anchor (1, 0.5) at scale (2, 2) becomes (2, 1).
    const Vec2 local{_anchor.x * scale.x, _anchor.y * scale.y};
    const Vec2 worldAnchor = ToVec(own->_body->GetWorldPoint(ToB2(local)));
    // The connected body goes in as Box2D's body A and the own one as body B; the anchor getters
    // and the sign of the hinge angle depend on that order.
    _joint = Make(other ? other->_body : _world->Ground(), own->_body, worldAnchor);
    if (!_joint) {
        _broken = true;
        return true;
    }
    // Lets code that holds only the Box2D joint find this object, for instance when a body takes
    // its joints with it.
    _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    _connectedBody = other;
    // Remakes connect to the same body; its object is watched for going away
    // (PhysicsWorld::ForgetConnectedObject), an object without a body would not be.
    if (!_byPath) _connected = other ? &other->Owner() : nullptr;
    return true;
}

// Keeps the target and the settings, so TryConnect can make the joint again.
void Joint2D::ReleaseJoint() {
    if (_joint && _world) _world->Raw().DestroyJoint(_joint);
    _joint = nullptr;
    _connectedBody = nullptr;
}

// For a world that takes its joints with it: the pointers are dropped and DestroyJoint is not
// called.
void Joint2D::DetachFromWorld() {
    _joint = nullptr;
    _connectedBody = nullptr;
    _world = nullptr;
}

// One of the bodies went, and the joint with it.
void Joint2D::ForgetJoint() {
    // Box2D destroys the joint along with the body, so it must not be destroyed here. The object
    // pointer is dropped as it may be about to dangle; a path is kept, and Remake can look it up
    // again.
    _joint = nullptr;
    _connectedBody = nullptr;
    _connected = nullptr;
    _broken = true;
}

Vec2 Joint2D::AnchorOnOwner() const {
    return _joint ? ToVec(_joint->GetAnchorB()) : Owner().GetTransform().TransformPoint(_anchor);
}

// Without a joint both anchor getters give the same point; with one, the gap between them shows
// how far the solver is from holding it.
Vec2 Joint2D::AnchorOnConnected() const {
    return _joint ? ToVec(_joint->GetAnchorA()) : Owner().GetTransform().TransformPoint(_anchor);
}

// ---- hinge ----

HingeJoint2D::HingeJoint2D(GameObject* connected, Vec2 anchor) : Joint2D(connected, anchor) {}
HingeJoint2D::HingeJoint2D(std::string connectedPath, Vec2 anchor) : Joint2D(std::move(connectedPath), anchor) {}

b2Joint* HingeJoint2D::Make(b2Body* connected, b2Body* own, Vec2 worldAnchor) {
    b2RevoluteJointDef def;
    // Initialize takes the bodies' present relative angle as zero, so limits and Angle() count
    // from the pose at connection. With the connected body at 10 degrees and the own one at 30,
    // the hinge starts at 0, not 20; a remake sets a new zero.
    def.Initialize(connected, own, ToB2(worldAnchor));
    def.enableLimit = _useLimits;
    def.lowerAngle = _lower * kDegToRad;
    def.upperAngle = _upper * kDegToRad;
    def.enableMotor = _useMotor;
    def.motorSpeed = _motorSpeed * kDegToRad;
    def.maxMotorTorque = _maxMotorTorque;
    def.collideConnected = CollideConnected();
    return World()->Raw().CreateJoint(&def);
}

// Non-finite limits leave everything as it was. Swapped ones are put in order, (30, -10) becoming
// -10 to 30, since Box2D asserts lower <= upper. The live joint is updated in place, which keeps
// its zero angle.
void HingeJoint2D::SetLimits(float lowerDeg, float upperDeg) {
    if (!std::isfinite(lowerDeg) || !std::isfinite(upperDeg)) return;
    if (lowerDeg > upperDeg) std::swap(lowerDeg, upperDeg);
    _lower = lowerDeg;
    _upper = upperDeg;
    _useLimits = true;
    if (auto* j = static_cast<b2RevoluteJoint*>(Raw())) {
        j->SetLimits(_lower * kDegToRad, _upper * kDegToRad);
        j->EnableLimit(true);
    }
}

void HingeJoint2D::SetUseLimits(bool on) {
    _useLimits = on;
    if (auto* j = static_cast<b2RevoluteJoint*>(Raw())) j->EnableLimit(on);
}

// A negative or non-finite torque becomes 0: the motor is on but can't push.
void HingeJoint2D::SetMotor(float speedDegPerSecond, float maxTorque) {
    _useMotor = true;
    _motorSpeed = std::isfinite(speedDegPerSecond) ? speedDegPerSecond : 0.0f;
    _maxMotorTorque = std::isfinite(maxTorque) && maxTorque > 0 ? maxTorque : 0.0f;
    if (auto* j = static_cast<b2RevoluteJoint*>(Raw())) {
        j->SetMotorSpeed(_motorSpeed * kDegToRad);
        j->SetMaxMotorTorque(_maxMotorTorque);
        j->EnableMotor(true);
    }
}

// Speed and torque are kept, but only SetMotor turns the motor on again.
void HingeJoint2D::DisableMotor() {
    _useMotor = false;
    if (auto* j = static_cast<b2RevoluteJoint*>(Raw())) j->EnableMotor(false);
}

// Reads 0 while there is no joint, the same as a hinge at its starting pose.
float HingeJoint2D::Angle() const {
    auto* j = static_cast<b2RevoluteJoint*>(Raw());
    return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

// ---- fixed ----

FixedJoint2D::FixedJoint2D(GameObject* connected, Vec2 anchor) : Joint2D(connected, anchor) {}
FixedJoint2D::FixedJoint2D(std::string connectedPath, Vec2 anchor) : Joint2D(std::move(connectedPath), anchor) {}

b2Joint* FixedJoint2D::Make(b2Body* connected, b2Body* own, Vec2 worldAnchor) {
    b2WeldJointDef def;
    def.Initialize(connected, own, ToB2(worldAnchor));
    // Stiffness is worked out from both bodies' inertia at this moment. With a frequency of 0 it
    // stays 0, which Box2D treats as a rigid weld.
    if (_frequency > 0.0f) b2AngularStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, connected, own);
    def.collideConnected = CollideConnected();
    return World()->Raw().CreateJoint(&def);
}

// Remakes because the spring is only computed in Make; the bodies' relative angle at that time
// becomes the new rest angle.
void FixedJoint2D::SetSpring(float frequencyHz, float dampingRatio) {
    _frequency = std::isfinite(frequencyHz) && frequencyHz > 0 ? frequencyHz : 0.0f;
    _dampingRatio = std::isfinite(dampingRatio) && dampingRatio > 0 ? dampingRatio : 0.0f;
    Remake();
}

}  // namespace engine
