/*
 * Ties a game object to a Box2D body and keeps their poses in agreement. Settings live in the
 * component and are copied to the body while there is one, so they outlast it: CreateBody() builds
 * from them and ReleaseBody() saves the velocities back. In a fixed step the world calls
 * FollowTransform(), BeginStep(), EndStep() and WritePose() in that order. Each write to the
 * transform is remembered in _writtenPos and _writtenRot, and a later difference means code has
 * moved the object. Angles are degrees in the public methods and radians in the stored velocity,
 * targets and poses.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

using b2c::ToB2;
using b2c::ToVec;

namespace {

// Dynamic shares the final return, so a value outside the enum also becomes a dynamic body.
b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// NaN, infinity and negative numbers become 0, which for mass means that the shapes' densities
// decide.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

Rigidbody2D::Rigidbody2D(BodyType type) : _type(type) {}

// OnDestroy() does nothing once _world is null, so it may have run already by now.
Rigidbody2D::~Rigidbody2D() { OnDestroy(); }

// Without a world the component just waits; the world's constructor binds it later.
void Rigidbody2D::OnAttach() {
    if (PhysicsWorld* w = PhysicsWorld::Of(Owner().GetScene())) Bind(*w);
}

void Rigidbody2D::Bind(PhysicsWorld& world) {
    _world = &world;
    world.Add(this);
    // On an object already marked destroyed the component is registered but gets no body.
    if (!Owner().IsDestroyed()) CreateBody();
}

void Rigidbody2D::OnActiveChanged(bool) { UpdateEnabled(); }

void Rigidbody2D::OnDestroy() {
    if (!_world) return;
    // Releasing the body needs _world, so the pointer is cleared last.
    ReleaseBody();
    _world->Remove(this);
    _world = nullptr;
}

void Rigidbody2D::CreateBody() {
    const Transform& t = Owner().GetTransform();
    b2BodyDef def;
    def.type = ToB2(_type);
    def.position = ToB2(t.Position());
    def.angle = t.Rotation() * kDegToRad;
    def.linearVelocity = ToB2(_velocity);
    def.angularVelocity = _angularVelocity;
    def.linearDamping = _linearDrag;
    def.angularDamping = _angularDrag;
    def.gravityScale = _gravityScale;
    def.fixedRotation = _freezeRotation;
    def.bullet = _bullet;
    def.enabled = WantsEnabled();
    // Lets code that holds only the Box2D body find this component again.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _body = _world->Raw().CreateBody(&def);
    _world->NoteBodiesChanged();
    // Records the starting pose as already written, so the first FollowTransform() doesn't take it
    // for a move by code.
    ResetPoses();
    _writtenPos = t.Position();
    _writtenRot = t.Rotation();
    // Colliders already on this object or below it (added before this component) were
    // put on an ancestor's body or a static one of their own; they belong here now.
    RebindColliders(Owner());
    // The set mass is spread over the fixtures, so they have to be attached first.
    ApplyMass();
}

// Stops at children with a Rigidbody2D of their own, whose colliders belong to that body.
// Colliders not yet bound to this world are skipped; they find their body when they are bound.
void Rigidbody2D::RebindColliders(GameObject& obj) {
    for (auto& c : obj.Components())
        if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->_world == _world) col->Rebuild();
    for (auto& child : obj.Children())
        if (!child->GetComponent<Rigidbody2D>()) RebindColliders(*child);
}

void Rigidbody2D::ReleaseBody() {
    if (!_body) return;
    // Saved so that Velocity() still answers without a body, and a body made later starts with the
    // same motion.
    _velocity = ToVec(_body->GetLinearVelocity());
    _angularVelocity = _body->GetAngularVelocity();
    // The list is moved to a local because the colliders are called again after the body is gone,
    // and _colliders must not hold stale entries by then.
    std::vector<Collider2D*> colliders = std::move(_colliders);
    _colliders.clear();
    for (Collider2D* c : colliders) c->ForgetBody();
    b2Body* body = _body;
    // Cleared before the body is destroyed, because destruction calls back into joints and
    // colliders, and the Rebuild() calls below must not find a dying body here.
    _body = nullptr;
    _world->NoteBodiesChanged();
    _world->Raw().DestroyBody(body);  // its fixtures and joints go with it
    _world->ForgetConnectedObject(&Owner());
    // A collider moved out from under this object without a Rebuild() still lives on.
    for (Collider2D* c : colliders)
        if (!c->Owner().IsDestroyed()) c->Rebuild();
}

// The world calls this from its destructor and frees the bodies itself, so nothing is destroyed or
// removed from its lists here.
void Rigidbody2D::DetachFromWorld() {
    if (_body) {
        _velocity = ToVec(_body->GetLinearVelocity());
        _angularVelocity = _body->GetAngularVelocity();
    }
    _body = nullptr;
    _colliders.clear();
    _world = nullptr;
}

bool Rigidbody2D::WantsEnabled() const { return _simulated && Owner().ActiveInHierarchy(); }

void Rigidbody2D::UpdateEnabled() {
    if (!_body) return;
    const bool want = WantsEnabled();
    // Box2D takes a body's fixtures out of collision detection when disabling it and puts them
    // back when enabling, so a call that changes nothing returns early.
    if (want == _body->IsEnabled()) return;
    // FollowTransform() ignores disabled bodies, so the object may have moved a long way
    // meanwhile. The body catches up before it can collide at its old place.
    if (want) SyncFromTransform();
    _body->SetEnabled(want);
    _world->NoteBodiesChanged();
}

void Rigidbody2D::ShapesChanged() { ApplyMass(); }

// The designer's mass over the solid shapes: each shape's share follows its area and
// density, which gives the centroid and an inertia that fits the shapes.
void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Without a set mass, Box2D works out mass, centre and inertia from the fixtures' densities.
    if (!(_mass > 0.0f)) {
        _body->ResetMassData();
        return;
    }
    // Box2D gives each shape's inertia about the body's origin, so the values simply add up.
    // Shapes of mass 1 at x = 0 and 3 at x = 4 put the centre at x = 3; a set mass of 10 then
    // scales the summed inertia by 10 / 4.
    float total = 0.0f, inertia = 0.0f;
    b2Vec2 center(0, 0);
    for (b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        // A shape of density 0 counts as density 1, so it still takes a share by area.
        f->GetShape()->ComputeMass(&md, f->GetDensity() > 0.0f ? f->GetDensity() : 1.0f);
        total += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    b2MassData out;
    out.mass = _mass;
    if (total > 0.0f) {
        out.center = (1.0f / total) * center;
        out.I = inertia * (_mass / total);
    } else {
        out.center.SetZero();
        out.I = _mass * 0.125f;  // a disc of radius 0.5
    }
    // Box2D wants a positive inertia about the centre; rounding can eat a tiny one.
    const float aboutOrigin = _mass * b2Dot(out.center, out.center);
    out.I = std::max(out.I, aboutOrigin + _mass * 1e-6f);
    _body->SetMassData(&out);
}

void Rigidbody2D::SetType(BodyType type) {
    _type = type;
    if (!_body) return;
    _body->SetType(ToB2(type));
    // Changing the type makes Box2D recompute the mass from densities, so the set mass has to be
    // put back.
    ApplyMass();
    ResetPoses();
}

float Rigidbody2D::Mass() const {
    // The body's own figure includes a mass derived from density; without a dynamic body this
    // returns the setting, which may be 0.
    if (_body && _body->GetType() == b2_dynamicBody) return _body->GetMass();
    return _mass;
}

void Rigidbody2D::SetMass(float kg) {
    _mass = NonNegative(kg);
    ApplyMass();
}

float Rigidbody2D::Inertia() const {
    if (!_body) return 0.0f;
    const b2Vec2& c = _body->GetLocalCenter();
    // Box2D reports inertia about the body's origin; this shifts it to the centre of mass. Mass 2
    // with its centre 3 units away takes off 2 * 9 = 18.
    return _body->GetInertia() - _body->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::CenterOfMass() const {
    return _body ? ToVec(_body->GetWorldCenter()) : Owner().GetTransform().Position();
}

Vec2 Rigidbody2D::Velocity() const { return _body ? ToVec(_body->GetLinearVelocity()) : _velocity; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    _velocity = v;
    if (_body) _body->SetLinearVelocity(ToB2(v));
}

void Rigidbody2D::Launch(Vec2 velocity) {
    // Only dynamic bodies are pulled by gravity, so only they need the half-step correction.
    if (_world && _type == BodyType::Dynamic) velocity = _world->LaunchVelocity(velocity, _gravityScale);
    SetVelocity(velocity);
    // Setting a velocity of zero doesn't wake a body in Box2D, yet a body launched at rest still
    // has to start falling.
    WakeUp();
}

float Rigidbody2D::AngularVelocity() const {
    return (_body ? _body->GetAngularVelocity() : _angularVelocity) * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degPerSecond) {
    _angularVelocity = degPerSecond * kDegToRad;
    if (_body) _body->SetAngularVelocity(_angularVelocity);
}

void Rigidbody2D::SetLinearDrag(float d) {
    _linearDrag = NonNegative(d);
    if (_body) _body->SetLinearDamping(_linearDrag);
}

void Rigidbody2D::SetAngularDrag(float d) {
    _angularDrag = NonNegative(d);
    if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetGravityScale(float s) {
    _gravityScale = std::isfinite(s) ? s : 1.0f;
    if (!_body) return;
    _body->SetGravityScale(_gravityScale);
    // A sleeping body would otherwise hang where it is under its new gravity.
    WakeUp();
}

void Rigidbody2D::SetSimulated(bool on) {
    _simulated = on;
    UpdateEnabled();
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    _freezeRotation = on;
    if (!_body) return;
    _body->SetFixedRotation(on);  // resets the mass data
    ApplyMass();
}

void Rigidbody2D::SetBullet(bool on) {
    _bullet = on;
    if (_body) _body->SetBullet(on);
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (!_body) return;
    // A static body can't be awake, but the bodies resting on it may need to react, so the call
    // below runs for it too.
    if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
    b2c::WakeTouching(_body);
}

// Acts over the next fixed step only, since Box2D then clears it; a lasting push must be added
// every step. A force of 120 on mass 2 for 1/60 s adds 1 unit/s. Without a body it is lost, not
// stored.
void Rigidbody2D::AddForce(Vec2 force) {
    if (_body) _body->ApplyForceToCenter(ToB2(force), true);
}
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (_body) _body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}
void Rigidbody2D::AddTorque(float torque) {
    if (_body) _body->ApplyTorque(torque, true);
}
// Changes the velocity at once, whatever the step length: an impulse of 6 on mass 2 adds 3
// units/s.
void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (_body) _body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}
void Rigidbody2D::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    if (_body) _body->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}
void Rigidbody2D::AddAngularImpulse(float impulse) {
    if (_body) _body->ApplyAngularImpulse(impulse, true);
}

Vec2 Rigidbody2D::Position() const { return _body ? ToVec(_body->GetPosition()) : Owner().GetTransform().Position(); }

float Rigidbody2D::Rotation() const {
    return _body ? _body->GetAngle() * kRadToDeg : Owner().GetTransform().Rotation();
}

void Rigidbody2D::SetPosition(Vec2 world) {
    Transform& t = Owner().GetTransform();
    t.SetPosition(world);
    if (!_body) return;
    // The pose is read back, not taken from the argument, because going through the parents can
    // round it; FollowTransform() compares with what the transform really returns.
    _writtenPos = t.Position();
    _writtenRot = t.Rotation();
    _body->SetTransform(ToB2(world), _body->GetAngle());
    // A teleport cancels a waiting kinematic move, which would otherwise pull the body away again
    // at the next step. A waiting turn is kept.
    _moveTo.reset();
    WakeUp();
    // Makes the previous and current poses equal, so interpolation doesn't draw the object
    // sweeping across the jump.
    ResetPoses();
}

void Rigidbody2D::SetRotation(float worldDeg) {
    Transform& t = Owner().GetTransform();
    t.SetRotation(worldDeg);
    if (!_body) return;
    _writtenPos = t.Position();
    _writtenRot = t.Rotation();
    _body->SetTransform(_body->GetPosition(), worldDeg * kDegToRad);
    _turnTo.reset();
    WakeUp();
    ResetPoses();
}

void Rigidbody2D::MovePosition(Vec2 world) {
    if (!_body || _type != BodyType::Kinematic) return SetPosition(world);
    _moveTo = world;
    // Disabled bodies are left out of the stepped list; the waiting move puts this one in, so the
    // list must be remade.
    if (!_body->IsEnabled()) _world->NoteBodiesChanged();
}

void Rigidbody2D::MoveRotation(float worldDeg) {
    if (!_body || _type != BodyType::Kinematic) return SetRotation(worldDeg);
    _turnTo = worldDeg * kDegToRad;
    if (!_body->IsEnabled()) _world->NoteBodiesChanged();
}

void Rigidbody2D::SyncFromTransform() {
    if (!_body) return;
    const Transform& t = Owner().GetTransform();
    _writtenPos = t.Position();
    _writtenRot = t.Rotation();
    _body->SetTransform(ToB2(_writtenPos), _writtenRot * kDegToRad);
    _moveTo.reset();
    _turnTo.reset();
    WakeUp();
    ResetPoses();
}

Rigidbody2D::Pose Rigidbody2D::CurrentPose() const {
    return {ToVec(_body->GetPosition()), _body->GetAngle()};
}

void Rigidbody2D::ResetPoses() {
    if (_body) _prev = _curr = CurrentPose();
}

// A disabled body with a move waiting counts too, so that EndStep() can still carry it to the
// target.
bool Rigidbody2D::Stepped() const { return _body && (_body->IsEnabled() || _moveTo || _turnTo); }

// Narrower than Stepped(): only enabled, non-static bodies of living objects write their pose to
// the transform.
bool Rigidbody2D::Moves() const {
    return _body && _body->IsEnabled() && _body->GetType() != b2_staticBody && !Owner().IsDestroyed();
}

// A kinematic move becomes the velocity that covers it in one step.
void Rigidbody2D::BeginStep(float h) {
    if (!_body) return;
    _prev = CurrentPose();
    if (_type != BodyType::Kinematic) return;
    if (_moveTo) {
        // Going from x = 1 to x = 1.5 in a 1/60 s step needs 30 units/s. The target moves on to
        // _movingTo, where EndStep() finds it.
        _body->SetLinearVelocity(ToB2((*_moveTo - _prev.position) / h));
        _movingTo = _moveTo;
        _moveTo.reset();
    }
    if (_turnTo) {
        _body->SetAngularVelocity((*_turnTo - _prev.angle) / h);
        _turningTo = _turnTo;
        _turnTo.reset();
    }
}

void Rigidbody2D::EndStep() {
    if (!_body) return;
    if (_movingTo || _turningTo) {
        // Land exactly on the target and stop there.
        b2Vec2 p = _movingTo ? ToB2(*_movingTo) : _body->GetPosition();
        // Placing the body explicitly matters when the velocity didn't get it there: Box2D caps
        // the motion of one step and doesn't move disabled bodies at all.
        float a = _turningTo ? *_turningTo : _body->GetAngle();
        if (_movingTo) _body->SetLinearVelocity(b2Vec2(0, 0));
        if (_turningTo) _body->SetAngularVelocity(0);
        _body->SetTransform(p, a);
        _movingTo.reset();
        _turningTo.reset();
        if (!_body->IsEnabled()) _world->NoteBodiesChanged();  // done with it
    }
    _curr = CurrentPose();
}

void Rigidbody2D::WritePose(float alpha) {
    if (!Moves()) return;
    Pose p = _curr;
    if (alpha < 1.0f) {
        p.position = _prev.position + (_curr.position - _prev.position) * alpha;
        // Box2D doesn't wrap angles at a full turn, so blending them directly doesn't spin the
        // wrong way round. For either value, going from 2 to 3 with alpha 0.25 gives 2.25.
        p.angle = _prev.angle + (_curr.angle - _prev.angle) * alpha;
    }
    Transform& t = Owner().GetTransform();
    t.SetPosition(p.position);
    t.SetRotation(p.angle * kRadToDeg);
    _writtenPos = t.Position();
    _writtenRot = t.Rotation();
}

namespace {

// Reading a pose back through the parents rounds a little; anything below a tenth of a
// millimetre is not a teleport.
bool Near(float a, float b, float absolute) {
    // The relative part allows for float spacing growing with distance: at 1000 units the
    // tolerance is about 0.0101, near the origin 0.0001.
    return std::abs(a - b) <= absolute + 1e-5f * std::max(std::abs(a), std::abs(b));
}

}  // namespace

// Code moved the object (or its parent) since physics last placed it: the body follows.
void Rigidbody2D::FollowTransform() {
    // Disabled bodies are skipped here and catch up in UpdateEnabled().
    if (!_body || !_body->IsEnabled() || Owner().IsDestroyed()) return;
    const Transform& t = Owner().GetTransform();
    const Vec2 p = t.Position();
    const float r = t.Rotation();
    // Compared with the pose last written, not with the body's own: an interpolated object is
    // drawn behind its body, and that gap must not count as a move.
    if (Near(p.x, _writtenPos.x, 1e-4f) && Near(p.y, _writtenPos.y, 1e-4f) && Near(r, _writtenRot, 1e-3f)) return;
    SyncFromTransform();
}

}  // namespace engine
