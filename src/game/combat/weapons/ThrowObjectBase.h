#pragma once
// A weapon that is held in a hand, thrown, flies under 2D physics, sticks or goes
// back to its pool. A component on the root of the weapon's template, next to a
// Rigidbody2D, a trigger collider (what the hit resolution hears about) and, where it
// fits, a trail.
//
// Status (SetActiveStatus):
//   Pool     parked at (999, 999), detached, scale 1, hit records cleared, trail off
//   Prepare  handed to a thrower; Follow keeps it in the hand (back to Pool when the
//            hand point goes away)
//   Active   flying: the only status with a dynamic, simulated body and an enabled
//            collider; the trail comes on 0.04 s later, so it does not streak from the
//            hand
//   Stuck    parented to what it hit by the hit resolution; scale 1, trail off
// Every status but Active makes the body static and not simulated and the collider
// disabled. Throw() launches it with mass Weight x WEAPONS_WEIGHT_MULTIPLIER, on the
// exact ballistic arc the aiming preview draws.
//
// Variants (the template picks one): ArrowObject, RotateTowardsObject,
// RotateTowardsAndAround, RotateAroundObject (ThrowObjectVariants.h).
//
// Template: { "type": "ThrowObjectBase" } (or a variant's name), after its
// "Rigidbody2D" and trigger collider; a "Trail" on the same object or below is the
// trail. No fields.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/ScopedRoutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/combat/IPoolReturnable.h"
#include "game/combat/ObjectSource.h"
#include "game/combat/ThrowObjectStatus.h"
#include "game/core/GuardedEvent.h"

#include <functional>
#include <set>

namespace engine {
class Collider2D;
class Rigidbody2D;
class TrailRenderer;
class Transform;
}  // namespace engine
class GlobalContext;
struct ThrowObjectData;

class ThrowObjectBase : public engine::Component, public IPoolReturnable {
public:
    static constexpr float TRAIL_DELAY = 0.04f;
    static constexpr engine::Vec2 POOL_POSITION{999.0f, 999.0f};

    ThrowObjectBase();
    ~ThrowObjectBase() override;

    // A trigger contact while flying; the hit resolution subscribes.
    GuardedEvent<ThrowObjectBase&, engine::Transform&> OnColliderEnter{"ThrowObjectBase.OnColliderEnter"};
    // Right after the launch; the thrower subscribes.
    GuardedEvent<> OnThrown{"ThrowObjectBase.OnThrown"};
    // After every SetActiveStatus; the pool keeps its list of flying weapons by it.
    GuardedEvent<ThrowObjectBase&> OnStatusSet{"ThrowObjectBase.OnStatusSet"};

    bool IsCollided = false;
    bool IsDamagedPlayer = false;
    engine::TrailRenderer* TrailSystem = nullptr;
    ObjectSource Source = ObjectSource::Player1;
    const ThrowObjectData* Data = nullptr;
    float Weight = 10.0f;
    float HitsCount = 0.0f;
    std::set<int> HitsIds;
    engine::Rigidbody2D* ThrowRigidbody = nullptr;
    engine::Collider2D* _throwCollider = nullptr;
    engine::Handle<engine::Transform> MasterObject;
    float _rotation = 0.0f;
    GlobalContext* _globalContext = nullptr;

    ThrowObjectStatus Status() const { return _status; }

    void OnAttach() override;
    // Finds body, trigger collider and trail on the object (again).
    void Bind();

    // Data = model, MasterObject = master, Weight = model.Weight.
    void Initialize(const ThrowObjectData& model, engine::Transform* master);
    // Keeps the context and follows the hand every frame.
    void SubscribeTick(GlobalContext& globalContext);
    // The context without following (the pool gives it to its objects, so flights
    // and the trail delay have a clock even for a thrower that never follows).
    void SetContext(GlobalContext& globalContext) { _globalContext = &globalContext; }
    void SetPositionAndRotation(engine::Vec2 position, float rotationDeg);
    void SetObjectSource(ObjectSource source) { Source = source; }
    void SetActiveStatus(ThrowObjectStatus status);
    // Launch: stops following, Active, mass, velocity, the spin as a torque, OnThrown,
    // then the variant's flight motion.
    void Throw(engine::Vec2 velocity, float rotation);

    // On the floor a heavy weapon rolls to a stop: it gets a drag it never has in the
    // air (a nearly round tumbling body would otherwise roll on for seconds), and its
    // flight motion ends (OnLanded). The next launch puts the template's drag back.
    static constexpr float FLOOR_LINEAR_DRAG = 0.6f;
    static constexpr float FLOOR_ANGULAR_DRAG = 2.5f;
    void Land();

    virtual void Dispose();
    virtual void Follow(float deltaTime);
    virtual void OnAfterThrow() {}
    // The weapon met the floor and rolls on (heavy weapons only).
    virtual void OnLanded() {}
    virtual void OnStatusChanged() {}

    // Back to the pool (a carrier that goes away hands its stuck weapons back).
    void Return() override { SetActiveStatus(ThrowObjectStatus::Pool); }

    // The engine's trigger callback.
    void OnTriggerContact(engine::Collider2D& other);

    bool IsFollowing() const { return _follow.Active(); }
    bool IsTrailShown() const;

protected:
    // A per-frame subscription on the context's tick (it ends with this object; empty
    // without a time service).
    engine::Subscription SubscribeFrame(std::function<void(float)> onFrame);
    void UnsubscribeFollow() { _follow.Reset(); }
    // The hand point, or nullptr after it went away (then the object is back in Pool).
    engine::Transform* HandOrReturn();
    void SetWorldRotation(float degrees);

private:
    void SetTrailShown(bool shown);
    engine::Routine TrailAfterDelay();

    ThrowObjectStatus _status = ThrowObjectStatus::Pool;
    engine::EventHandle _triggerHandle = engine::kNoEventHandle;
    engine::Collider2D* _triggerSource = nullptr;
    // The template's drag, for the air.
    float _airLinearDrag = 0.0f;
    float _airAngularDrag = 0.0f;
    // Last, so they end first when the weapon goes.
    engine::Subscription _follow;
    engine::ScopedRoutine _trailRoutine;
};

// Registers "ThrowObjectBase" and the four variants as template components.
void RegisterThrowObjectComponents();
