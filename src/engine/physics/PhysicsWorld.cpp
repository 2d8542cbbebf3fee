/*
 * Runs a scene's Box2D world and keeps components and bodies in agreement. Step() turns frame time
 * into fixed steps; each fires OnFixedStep, moves bodies after their transforms, lets Box2D solve,
 * writes poses back and then delivers the contacts that BeginContact() and EndContact() queued
 * meanwhile. Rigidbodies, colliders and joints register through Add() and are held as raw
 * pointers, so they must go through Remove() before they die. The sorted and filtered lists made
 * from them are rebuilt on demand when a dirty flag is set. The queries ask Box2D directly and map
 * fixtures back to colliders.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace engine {

using b2c::ToB2;
using b2c::ToVec;

namespace {

// Made on first use, so it exists however early the first world is built. Scenes are keyed by
// address.
std::unordered_map<const Scene*, PhysicsWorld*>& Worlds() {
    static std::unordered_map<const Scene*, PhysicsWorld*> worlds;
    return worlds;
}

// Fixtures carry their collider in Box2D's user data; a fixture without one gives null, which
// callers must check.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// An object marked destroyed keeps its fixtures until PurgeDestroyed() runs, so queries made in
// between have to skip it here. The mask needs one shared bit: category 2 passes mask 6 but not
// mask 4.
bool Passes(b2Fixture* f, const Collider2D* c, const QueryFilter& filter) {
    if (!c || c->Owner().IsDestroyed()) return false;
    if (f->IsSensor() && !filter.includeTriggers) return false;
    return (f->GetFilterData().categoryBits & filter.mask) != 0;
}

// A collider made of several fixtures is reported once per fixture; the linear search keeps the
// first report and the order of discovery.
void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

// Box2D calls in here while it steps (contacts) and while bodies are destroyed (the
// fixtures and joints that go with them).
class PhysicsWorld::Listener : public b2ContactListener, public b2DestructionListener {
public:
    explicit Listener(PhysicsWorld& w) : _w(w) {}
    void BeginContact(b2Contact* c) override { _w.BeginContact(c); }
    void EndContact(b2Contact* c) override { _w.EndContact(c); }
    void SayGoodbye(b2Joint* j) override { PhysicsWorld::JointGone(j); }
    void SayGoodbye(b2Fixture* f) override { PhysicsWorld::FixtureGone(f); }

private:
    PhysicsWorld& _w;
};

PhysicsWorld::PhysicsWorld(Scene& scene, Vec2 gravity) : _scene(scene), _gravity(gravity) {
    // Box2D keeps plain pointers to the listener, so it is made before it is handed over and has
    // to outlive its use by the world.
    _listener = std::make_unique<Listener>(*this);
    _b2 = std::make_unique<b2World>(ToB2(gravity));
    _b2->SetContactListener(_listener.get());
    _b2->SetDestructionListener(_listener.get());
    b2BodyDef ground;
    _ground = _b2->CreateBody(&ground);
    Worlds()[&scene] = this;
    BindExisting();
}

PhysicsWorld::~PhysicsWorld() {
    // Components drop their Box2D pointers before the b2World goes, since its bodies, fixtures and
    // joints are freed with it.
    for (Joint2D* j : _joints) j->DetachFromWorld();
    for (Collider2D* c : _colliders) c->DetachFromWorld();
    for (Rigidbody2D* rb : _bodies) rb->DetachFromWorld();
    _joints.clear();
    _colliders.clear();
    _bodies.clear();
    _pending.clear();
    _b2->SetContactListener(nullptr);
    _b2->SetDestructionListener(nullptr);
    _b2.reset();
    auto it = Worlds().find(&_scene);
    // A newer world for the same scene may have taken this entry over; then it must stay.
    if (it != Worlds().end() && it->second == this) Worlds().erase(it);
}

PhysicsWorld* PhysicsWorld::Of(const Scene* scene) {
    auto it = Worlds().find(scene);
    return it == Worlds().end() ? nullptr : it->second;
}

// Components added before the world: bodies first, so colliders find them, then
// joints, which need both ends.
void PhysicsWorld::BindExisting() {
    // Walks the whole scene once per call, so each kind of component is finished before the next
    // begins. The checks on _world below skip components that another world has already taken in.
    auto each = [&](auto bind) {
        _scene.ForEach([&](GameObject& o) {
            for (auto& c : o.Components()) bind(c.get());
        });
    };
    each([&](Component* c) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c); rb && !rb->_world) rb->Bind(*this);
    });
    each([&](Component* c) {
        if (auto* col = dynamic_cast<Collider2D*>(c); col && !col->_world) col->Bind(*this);
    });
    each([&](Component* c) {
        if (auto* j = dynamic_cast<Joint2D*>(c); j && !j->_world) j->Bind(*this);
    });
}

void PhysicsWorld::SetGravity(Vec2 g) {
    _gravity = g;
    _b2->SetGravity(ToB2(g));
    // Sleeping bodies would not notice the change.
    for (b2Body* b = _b2->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// From height 0 at rest with gravity -9.81, one second gives 0.5 * -9.81 = -4.905.
Vec2 PhysicsWorld::BallisticPoint(Vec2 start, Vec2 velocity, float t, Vec2 gravity) {
    return start + velocity * t + gravity * (0.5f * t * t);
}

// With gravity -9.81 and a 1/60 s step this adds 0.08175 upward. The first step then takes off
// 0.1635 before moving, so the body moves at 0.08175 below the asked velocity: a drop of
// 0.0013625, just what g*t^2/2 gives for t = 1/60.
Vec2 PhysicsWorld::LaunchVelocity(Vec2 velocity, float gravityScale) const {
    return velocity - _gravity * (gravityScale * 0.5f * _step);
}

void PhysicsWorld::SetFixedStep(float seconds) {
    // Written as a negated comparison so that NaN is refused too. Step() divides time into pieces
    // of this length and InterpolationAlpha() divides by it, so zero must not get through.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Warning("PhysicsWorld: fixed step " + std::to_string(seconds) + " s ignored; it must be above 0");
        return;
    }
    _step = seconds;
}

// With 1/60 s steps, 0.004 s left over gives 0.24. The clamp guards against a step length changed
// after the leftover was accumulated.
float PhysicsWorld::InterpolationAlpha() const { return std::clamp(float(_accumulator / _step), 0.0f, 1.0f); }

bool PhysicsWorld::IsStepping() const { return _b2->IsLocked(); }

int PhysicsWorld::BodyCount() const { return _b2->GetBodyCount(); }
int PhysicsWorld::ContactCount() const { return _b2->GetContactCount(); }

void PhysicsWorld::Step(float scaledDelta) {
    _stepsLastCall = 0;
    _b2SecondsLastCall = 0;
    // _dispatching covers contact handlers, which run after Box2D has unlocked. A nested call
    // there would walk and clear the queue that the outer DispatchContacts() is still reading.
    if (_dispatching || _b2->IsLocked()) {
        Log::Error("PhysicsWorld::Step called from inside a physics step or contact handler; ignored");
        return;
    }
    // Negative, infinite and NaN deltas add nothing, but the rest of the call still runs, so moved
    // objects are followed even on such a frame.
    if (std::isfinite(scaledDelta) && scaledDelta > 0.0f) _accumulator += scaledDelta;
    // A frame delta that should be exactly N steps may come out a hair short in float.
    const double h = _step, slack = h * 1e-4;
    // A limit of 0 or less still allows one step; otherwise the loop would throw away the time and
    // physics would stand still.
    const int cap = std::max(1, maxStepsPerFrame);
    PurgeDestroyed();
    FollowTransforms();  // before anything writes poses: a paused game keeps code's moves
    if (_jointsPending) ConnectPendingJoints();
    // With 1/60 s steps and a cap of 15, a delta of 0.5 s runs 15 steps, and the 0.25 s that
    // remains is dropped on the next turn of the loop.
    while (_accumulator + slack >= h) {
        if (_stepsLastCall >= cap) {
            _accumulator = 0;
            break;
        }
        FixedStepOnce();
        _accumulator -= h;
        ++_stepsLastCall;
    }
    // A step taken on the strength of the slack leaves a tiny negative remainder, which would
    // otherwise carry into the next frame.
    if (_accumulator < 0) _accumulator = 0;
    WritePoses(interpolate ? InterpolationAlpha() : 1.0f);
}

void PhysicsWorld::FixedStepOnce() {
    OnFixedStep.Invoke(_step);
    // OnFixedStep handlers may have destroyed or moved objects or added joints, so the preparation
    // done at the top of Step() is repeated before Box2D sees the world.
    PurgeDestroyed();
    if (_orderDirty) SortBodies();
    FollowTransforms();
    if (_jointsPending) ConnectPendingJoints();
    // Records each body's pose before the step and turns waiting kinematic moves into velocities;
    // EndStep() below relies on both.
    for (Rigidbody2D* rb : SteppedBodies()) rb->BeginStep(_step);
    _b2->SetAllowSleeping(allowSleeping);
    const auto begin = std::chrono::steady_clock::now();
    _b2->Step(_step, velocityIterations, positionIterations);
    _b2SecondsLastCall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++_stepCount;
    for (Rigidbody2D* rb : SteppedBodies()) rb->EndStep();
    // Current poses first, so contact handlers see objects where the bodies are.
    WritePoses(1.0f);
    DispatchContacts();
}

void PhysicsWorld::PurgeDestroyed() {
    // The scene's count of destroy calls makes this check cheap enough for every step. _purgedAt
    // starts at UINT64_MAX, so the first call does not match a fresh count of 0.
    if (_scene.DestroyCalls() == _purgedAt) return;
    _purgedAt = _scene.DestroyCalls();
    // Joints go first, then shapes, then bodies, because destroying a body takes its joints and
    // fixtures with it. Only the Box2D side is released here; the components stay registered until
    // they remove themselves.
    for (Joint2D* j : _joints)
        if (j->_joint && j->Owner().IsDestroyed()) j->ReleaseJoint();
    for (Collider2D* c : _colliders)
        if ((c->HasShapes() || c->_ownBody || c->_attached) && c->Owner().IsDestroyed()) c->ReleaseShapes();
    for (size_t i = 0; i < _bodies.size(); ++i)
        if (_bodies[i]->_body && _bodies[i]->Owner().IsDestroyed()) _bodies[i]->ReleaseBody();
}

void PhysicsWorld::FollowTransforms() {
    if (_orderDirty) SortBodies();
    for (Rigidbody2D* rb : SteppedBodies()) rb->FollowTransform();
    for (Collider2D* c : StandaloneColliders()) c->FollowTransform();
}

void PhysicsWorld::WritePoses(float alpha) {
    if (_orderDirty) SortBodies();
    for (Rigidbody2D* rb : SteppedBodies()) rb->WritePose(alpha);
}

// Setting _steppedDirty during a loop over this list leaves the list as it is; it is rebuilt at
// the next call. EndStep() depends on that when it reports a finished move.
const std::vector<Rigidbody2D*>& PhysicsWorld::SteppedBodies() {
    if (_steppedDirty) {
        _stepped.clear();
        for (Rigidbody2D* rb : _bodies)
            if (rb->Stepped()) _stepped.push_back(rb);
        _steppedDirty = false;
    }
    return _stepped;
}

const std::vector<Collider2D*>& PhysicsWorld::StandaloneColliders() {
    if (_standaloneDirty) {
        _standalone.clear();
        for (Collider2D* c : _colliders)
            if (c->_ownBody) _standalone.push_back(c);
        _standaloneDirty = false;
    }
    return _standalone;
}

// Parents write before children: a child's world pose is set through its parent's.
void PhysicsWorld::SortBodies() {
    // The depth counts every ancestor, with or without a body: a root object gets 0 and its
    // grandchild 2. It is stored first so that the sort doesn't walk the parents at each
    // comparison.
    for (Rigidbody2D* rb : _bodies) {
        int d = 0;
        for (GameObject* p = rb->Owner().Parent(); p; p = p->Parent()) ++d;
        rb->_depth = d;
    }
    // A stable sort keeps bodies of equal depth in their earlier order, so adding one body doesn't
    // reshuffle the others.
    std::stable_sort(_bodies.begin(), _bodies.end(), [](auto* a, auto* b) { return a->_depth < b->_depth; });
    _orderDirty = false;
    // _stepped copies its order from _bodies, so it has to be rebuilt after a sort.
    _steppedDirty = true;
}

void PhysicsWorld::ConnectPendingJoints() {
    // Cleared first and set again by any joint that still can't connect, so the search repeats at
    // later steps only while something is waiting. Broken joints are not retried.
    _jointsPending = false;
    for (size_t i = 0; i < _joints.size(); ++i) {
        Joint2D* j = _joints[i];
        if (!j->_joint && !j->_broken && !j->TryConnect()) _jointsPending = true;
    }
}

// A body is going: joints still waiting for it (or to be remade against it) can never
// connect now.
void PhysicsWorld::ForgetConnectedObject(GameObject* obj) {
    // Joints that find their other end by path are left alone; only those holding a direct pointer
    // to this object must let go of it.
    for (Joint2D* j : _joints)
        if (!j->_byPath && j->_connected == obj) {
            j->_connected = nullptr;
            if (!j->_joint) j->_broken = true;
        }
}

// ---- registration ----

void PhysicsWorld::Add(Rigidbody2D* rb) {
    _bodies.push_back(rb);
    _orderDirty = true;
    _steppedDirty = true;
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    // Taking an entry out keeps the rest in order, so neither list needs a rebuild.
    std::erase(_bodies, rb);
    std::erase(_stepped, rb);
}

void PhysicsWorld::Add(Collider2D* c) {
    _colliders.push_back(c);
    _standaloneDirty = true;
}

void PhysicsWorld::Remove(Collider2D* c) {
    std::erase(_colliders, c);
    std::erase(_standalone, c);
    // Entries are blanked, not erased, because DispatchContacts() may be walking the queue by
    // index while a handler removes a collider.
    for (PendingContact& p : _pending) {
        if (p.a == c) p.a = nullptr;
        if (p.b == c) p.b = nullptr;
    }
    const uint64_t id = c->_id;
    // Drops the touch counts of every pair that has this id in either half of its key, so an
    // EndContact() arriving later finds no pair and queues nothing.
    std::erase_if(_touching, [id](const auto& kv) { return (kv.first >> 32) == id || (kv.first & 0xFFFFFFFFu) == id; });
}

void PhysicsWorld::Add(Joint2D* j) {
    _joints.push_back(j);
    _jointsPending = true;
}

void PhysicsWorld::Remove(Joint2D* j) { std::erase(_joints, j); }

// Box2D announces joints and fixtures only when they die along with their body, not when they are
// destroyed directly, so the component must drop its pointer here.
void PhysicsWorld::JointGone(b2Joint* j) {
    if (auto* jc = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) jc->ForgetJoint();
}

void PhysicsWorld::FixtureGone(b2Fixture* f) {
    if (Collider2D* c = ColliderOf(f)) c->ForgetFixture(f);
}

// ---- contacts ----

uint64_t PhysicsWorld::PairKey(const Collider2D* a, const Collider2D* b) {
    // The smaller id goes in the upper half, so both orders give the same key: ids 7 and 3 always
    // make (3 << 32) | 7. Ids have to fit in 32 bits.
    uint64_t x = a->_id, y = b->_id;
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    // Counts fixture pairs and lets only the first through. A capsule touching with two fixtures
    // raises the count to 2 but queues a single enter.
    if (_touching[PairKey(a, b)]++ > 0) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    PendingContact p{trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, a, b, {}, {}, {}, {}, 0};
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    // Sensors have no contact manifold, so triggers get no point or normal, only the velocities of
    // the two bodies.
    if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        p.pointCount = contact->GetManifold()->pointCount;
        b2Vec2 sum(0, 0);
        // Two points at x = 1 and x = 3 are reported as one at x = 2.
        for (int i = 0; i < p.pointCount; ++i) sum += wm.points[i];
        if (p.pointCount > 0) sum *= 1.0f / float(p.pointCount);
        p.point = ToVec(sum);
        p.normal = ToVec(wm.normal);
        // Velocity at the contact point includes the body's spin. It is taken now because by
        // delivery time the solver has already changed it.
        p.velocityA = ToVec(ba->GetLinearVelocityFromWorldPoint(sum));
        p.velocityB = ToVec(bb->GetLinearVelocityFromWorldPoint(sum));
    } else {
        p.velocityA = ToVec(ba->GetLinearVelocity());
        p.velocityB = ToVec(bb->GetLinearVelocity());
    }
    _pending.push_back(p);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    auto it = _touching.find(PairKey(a, b));
    if (it == _touching.end()) return;
    // The exit is queued only when the last touching fixture pair separates, the counterpart of
    // the count in BeginContact().
    if (--it->second > 0) return;
    _touching.erase(it);
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    _pending.push_back({trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, a, b, {}, {}, {}, {}, 0});
}

namespace {

void Deliver(ContactKind kind, Collider2D& self, Collider2D& other, const Collision2D& seen) {
    switch (kind) {
        case ContactKind::TriggerEnter: self.OnTriggerEnter.Invoke(other); break;
        case ContactKind::TriggerExit: self.OnTriggerExit.Invoke(other); break;
        case ContactKind::CollisionEnter: self.OnCollisionEnter.Invoke(seen); break;
        case ContactKind::CollisionExit: self.OnCollisionExit.Invoke(seen); break;
    }
}

}  // namespace

// Handlers may destroy objects and disable colliders: every delivery re-checks that both
// colliders still exist (Remove() clears them from the queue) and neither object is
// destroyed. Exits caused by handlers (a collider disabled) join the queue and go out in
// this same pass.
void PhysicsWorld::DispatchContacts() {
    if (_pending.empty()) return;
    // Clears the flag on every way out, including an exception from a handler; a flag left set
    // would make Step() refuse to run from then on.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_dispatching};
    _dispatching = true;
    // Handlers can append to _pending and so move its storage. That is why entries are reached by
    // index, the size is read again each turn, and a copy is used for delivery.
    for (size_t i = 0; i < _pending.size(); ++i) {
        auto live = [&] {
            const PendingContact& p = _pending[i];
            return p.a && p.b && !p.a->Owner().IsDestroyed() && !p.b->Owner().IsDestroyed();
        };
        if (!live()) continue;
        const PendingContact e = _pending[i];
        // If A moves at 5 and B at -3 along x, A is told 8 and B -8. The normal is turned round in
        // the same way, so each side sees it pointing toward itself.
        const Vec2 relA = e.velocityA - e.velocityB;
        const Collision2D seenByA{*e.a, *e.b, e.point, -e.normal, relA, e.pointCount};
        OnContact.Invoke(e.kind, seenByA);
        if (!live()) continue;
        Deliver(e.kind, *e.a, *e.b, seenByA);
        if (!live()) continue;
        const Collision2D seenByB{*e.b, *e.a, e.point, e.normal, -relA, e.pointCount};
        Deliver(e.kind, *e.b, *e.a, seenByB);
    }
    _pending.clear();
}

// ---- queries ----

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 from, Vec2 to, QueryFilter filter) const {
    const Vec2 d = to - from;
    const float len = d.Length();
    // Too short a segment has no usable direction; the negated test also catches NaN.
    if (!(len > 1e-6f)) return std::nullopt;
    struct Callback : b2RayCastCallback {
        QueryFilter filter;
        std::optional<RaycastHit> hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            Collider2D* c = ColliderOf(f);
            // Returning -1 makes Box2D carry on as if this fixture were not there, while a
            // fraction shortens the ray. Each accepted hit is therefore nearer than the last and
            // may overwrite it.
            if (!Passes(f, c, filter)) return -1.0f;
            hit = RaycastHit{c, ToVec(p), ToVec(n), fraction, 0.0f};
            return fraction;  // keep looking for something closer
        }
    } cb;
    cb.filter = filter;
    _b2->RayCast(&cb, ToB2(from), ToB2(to));
    if (cb.hit) cb.hit->distance = cb.hit->fraction * len;
    return cb.hit;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 point, QueryFilter filter) const {
    struct Callback : b2QueryCallback {
        QueryFilter filter;
        b2Vec2 p;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // The tree query only compares bounding boxes, which Box2D pads, so the shape itself
            // has to be tested.
            if (Passes(f, c, filter) && f->TestPoint(p)) AddUnique(out, c);
            return true;
        }
    } cb;
    cb.filter = filter;
    cb.p = ToB2(point);
    b2AABB box;
    box.lowerBound = cb.p - b2Vec2(1e-3f, 1e-3f);
    box.upperBound = cb.p + b2Vec2(1e-3f, 1e-3f);
    _b2->QueryAABB(&cb, box);
    return cb.out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDeg, QueryFilter filter) const {
    struct Callback : b2QueryCallback {
        QueryFilter filter;
        b2PolygonShape box;
        b2Transform identity;
        std::vector<Collider2D*> out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!Passes(f, c, filter)) return true;
            // A shape may have several children, and one overlapping child is enough to count the
            // collider.
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
                if (b2TestOverlap(&box, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) {
                    AddUnique(out, c);
                    break;
                }
            return true;
        }
    } cb;
    cb.filter = filter;
    cb.identity.SetIdentity();
    // Negative sizes count as positive, and a flat box keeps a little thickness: size (0, 2) gives
    // half extents 0.0001 and 1.
    const float hx = std::max(std::abs(size.x) * 0.5f, 1e-4f), hy = std::max(std::abs(size.y) * 0.5f, 1e-4f);
    // Centre and angle are built into the box's vertices, so it is already in world space and is
    // tested with an identity transform.
    cb.box.SetAsBox(hx, hy, ToB2(center), angleDeg * kDegToRad);
    b2AABB aabb;
    cb.box.ComputeAABB(&aabb, cb.identity, 0);
    _b2->QueryAABB(&cb, aabb);
    return cb.out;
}

}  // namespace engine
