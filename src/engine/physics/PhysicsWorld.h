#pragma once
// The physics world: one Box2D world per scene, stepped at a fixed rate from the frame
// loop, and the game's one gravity setting.
//
// Stepping. Step(scaledDelta) adds the frame's scaled time to an accumulator and runs as
// many fixed steps as fit (FixedStep(), 1/60 s unless set): time scale 0 runs none, 0.5
// runs half as many. At most maxStepsPerFrame run per call; time beyond that is dropped,
// so a hitch slows the game down instead of snowballing. Every fixed step:
//   1. OnFixedStep runs (forces that should act every step go here); bodies of objects
//      marked destroyed are taken out; bodies whose objects code has moved follow them
//      (Rigidbody2D.h), as do the static bodies of colliders without a Rigidbody2D;
//      pending joints are made; kinematic moves are applied;
//   2. b2World::Step;
//   3. every moving body writes its pose to its object (world pose; the transform keeps
//      its parent, so a body on a child object gets a converted local pose);
//   4. the contact events gathered during the step are delivered.
// After the last step, with `interpolate` on, each moving body's object is placed
// between its pose before and after that step by the accumulator's leftover fraction
// (InterpolationAlpha()), so motion is smooth when frames and steps don't line up. The
// drawn pose therefore trails the simulated one by up to one step (a whole step when
// every frame is exactly one step, as in the driver); Rigidbody2D::Position() always
// reads the simulated one. Turn interpolation off where drawn and simulated poses must
// be the same (tests, driver runs that dump positions).
//
// Ballistics. Box2D integrates semi-implicit Euler: per step v += g*h, then x += v*h.
// Launched at velocity v, a body sits at x0 + v*t + g*t^2/2 + g*h*t/2 after t = n*h:
// below the exact arc by |g|*h/2 for every second of flight (about 0.2 units after
// 2.4 s at 60 Hz). Rigidbody2D::Launch() starts the body at v - g*h/2 instead
// (LaunchVelocity()), which puts it on BallisticPoint() at every step, so the aiming
// preview and the flight agree. SetVelocity() sets the raw value. Linear drag bends the
// flight away from the preview on purpose. Box2D caps motion at 2 units per step
// (120 units/s at 60 Hz).
//
// Contacts. Box2D reports contacts while it steps, when nothing may change; they are
// queued and delivered after the step (see Collider2D.h for the per-collider events).
// Only pairs where at least one body is dynamic touch at all (Box2D's rule).
//
// Lifetime. Components find the world of their object's scene (Of()); components added
// before the world exists are taken in when it is made. Destroying the world first is
// safe: its components let go of their bodies and keep their settings.
#include "engine/core/Math.h"
#include "engine/events/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;

namespace engine {

class Scene;
class GameObject;
class Collider2D;
class Rigidbody2D;
class Joint2D;
struct Collision2D;

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// Which colliders a query sees: category bits matched against `mask`; triggers only
// when asked for.
struct QueryFilter {
    uint16_t mask = 0xFFFF;
    bool includeTriggers = false;
};

struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;          // surface normal at the hit, unit
    float fraction = 0;   // along from..to, 0..1
    float distance = 0;
};

class PhysicsWorld {
public:
    static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};
    static constexpr float kDefaultStep = 1.0f / 60.0f;

    explicit PhysicsWorld(Scene& scene, Vec2 gravity = kDefaultGravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a scene, or nullptr. One world per scene; a second one replaces the
    // first for components added afterwards.
    static PhysicsWorld* Of(const Scene* scene);

    // The one gravity setting: flights, the aiming preview and the enemies' aim read it.
    Vec2 Gravity() const { return _gravity; }
    void SetGravity(Vec2 g);

    // Exact position on a ballistic arc after t seconds.
    static Vec2 BallisticPoint(Vec2 start, Vec2 velocity, float t, Vec2 gravity);
    // The velocity to give a body so that, stepped by this world, it lands on
    // BallisticPoint(start, velocity, n * FixedStep(), Gravity() * gravityScale).
    Vec2 LaunchVelocity(Vec2 velocity, float gravityScale = 1.0f) const;

    float FixedStep() const { return _step; }
    void SetFixedStep(float seconds);  // ignored (logged) unless > 0
    int velocityIterations = 8;
    int positionIterations = 3;
    // Enough for the longest frame FrameClock lets through (0.25 s at 60 Hz).
    int maxStepsPerFrame = 15;
    bool interpolate = true;
    bool allowSleeping = true;

    // Call once per frame with the scaled delta (App::OnUpdate).
    void Step(float scaledDelta);
    int StepsLastCall() const { return _stepsLastCall; }
    uint64_t StepCount() const { return _stepCount; }
    // Seconds spent inside b2World::Step during the last Step() call (all its fixed
    // steps): what Box2D itself cost, against the rest of the frame.
    double B2SecondsLastCall() const { return _b2SecondsLastCall; }
    float InterpolationAlpha() const;
    // True while Box2D steps (contacts are being gathered); nothing may change then.
    bool IsStepping() const;

    // Makes the joints that wait for their bodies now instead of at the next Step.
    void ConnectPendingJoints();

    // Closest hit along the segment, if any.
    std::optional<RaycastHit> Raycast(Vec2 from, Vec2 to, QueryFilter filter = {}) const;
    // Colliders covering the point / overlapping the box (size: full width and height).
    std::vector<Collider2D*> OverlapPoint(Vec2 point, QueryFilter filter = {}) const;
    std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float angleDeg = 0.0f, QueryFilter filter = {}) const;

    // Every delivered contact once per pair, before the two colliders' own events; the
    // collision is seen from one of the pair (collision.collider).
    Event<ContactKind, const Collision2D&> OnContact;
    // Before each b2World::Step, with the step length.
    Event<float> OnFixedStep;

    Scene& GetScene() const { return _scene; }
    int BodyCount() const;     // Box2D bodies, including implicit static ones and the ground
    int ContactCount() const;  // Box2D contacts (pairs whose bounding boxes overlap)
    b2World& Raw() { return *_b2; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    class Listener;

    struct Pose {
        Vec2 position;
        float angle = 0;  // radians
    };
    struct PendingContact {
        ContactKind kind;
        Collider2D* a;
        Collider2D* b;
        Vec2 point;
        Vec2 normal;       // from a toward b
        Vec2 velocityA;    // at the contact point, before the solver
        Vec2 velocityB;
        int pointCount;
    };

    void FixedStepOnce();
    void PurgeDestroyed();
    void FollowTransforms();
    void WritePoses(float alpha);
    void DispatchContacts();
    void SortBodies();
    void BindExisting();

    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void Add(Joint2D* j);
    void Remove(Joint2D* j);
    void MarkJointsPending() { _jointsPending = true; }
    void ForgetConnectedObject(GameObject* obj);
    // A body came, went, was switched on or off, or got a kinematic move: the list of
    // bodies that the steps work on is made again before the next use.
    void NoteBodiesChanged() { _steppedDirty = true; }
    // A collider got or lost a static body of its own.
    void NoteStandaloneChanged() { _standaloneDirty = true; }
    const std::vector<Rigidbody2D*>& SteppedBodies();
    const std::vector<Collider2D*>& StandaloneColliders();

    void BeginContact(b2Contact* c);
    void EndContact(b2Contact* c);
    static uint64_t PairKey(const Collider2D* a, const Collider2D* b);
    static void JointGone(b2Joint* j);
    static void FixtureGone(b2Fixture* f);

    b2Body* Ground() const { return _ground; }

    Scene& _scene;
    Vec2 _gravity;
    float _step = kDefaultStep;
    double _accumulator = 0;
    int _stepsLastCall = 0;
    uint64_t _stepCount = 0;
    double _b2SecondsLastCall = 0;
    bool _dispatching = false;
    bool _jointsPending = false;
    bool _orderDirty = false;

    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _b2;
    b2Body* _ground = nullptr;

    std::vector<Rigidbody2D*> _bodies;  // parents before children
    // Of those, the ones with an enabled body or a kinematic move waiting, in the same
    // order: a disabled body (a weapon parked in the pool or stuck in the floor) is
    // skipped by every step.
    std::vector<Rigidbody2D*> _stepped;
    bool _steppedDirty = true;
    std::vector<Collider2D*> _colliders;
    std::vector<Collider2D*> _standalone;  // colliders with a static body of their own, in order
    bool _standaloneDirty = true;
    // Scene::DestroyCalls() at the last purge: nothing destroyed since, nothing to purge.
    uint64_t _purgedAt = UINT64_MAX;
    std::vector<Joint2D*> _joints;
    std::vector<PendingContact> _pending;
    // Touching fixture pairs per collider pair: a compound shape (capsule) touches with
    // several fixtures but enters once.
    std::unordered_map<uint64_t, int> _touching;
};

}  // namespace engine
