/*
 * Carries a weapon from hand to flight and back, with SetActiveStatus as the place where body,
 * collider, trail and hit records change together. While held, a tick subscription copies the
 * hand's position to the weapon. Throw ends that, makes the weapon Active and launches the body;
 * contacts then arrive through the trigger handler and are passed on to OnColliderEnter. Return,
 * Dispose and the loss of the hand all lead to the Pool status.
 */
#include "game/combat/weapons/ThrowObjectBase.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"

ThrowObjectBase::ThrowObjectBase() = default;

ThrowObjectBase::~ThrowObjectBase() = default;

void ThrowObjectBase::OnAttach() { Bind(); }

// May be called repeatedly: each pointer is looked up only while it is null, so components added
// after OnAttach are still found. The drags are read when the body is first found, before Land can
// replace them, and Throw restores those values.
void ThrowObjectBase::Bind() {
    engine::GameObject& obj = Owner();
    if (!ThrowRigidbody) {
        ThrowRigidbody = obj.GetComponent<engine::Rigidbody2D>();
        if (ThrowRigidbody) {
            _airLinearDrag = ThrowRigidbody->LinearDrag();
            _airAngularDrag = ThrowRigidbody->AngularDrag();
        }
    }
    if (!_throwCollider) {
        // The trigger is the hit collider; a solid one (heavy weapons bounce) may sit beside it.
        std::vector<engine::Collider2D*> colliders;
        obj.GetComponentsInChildren(colliders);
        // The first trigger found is taken, and a later one replaces it only if it sits on the
        // weapon's own object, so a root trigger wins over a child's. With no trigger at all, the
        // first collider serves.
        for (engine::Collider2D* c : colliders)
            if (c->IsTrigger() && (!_throwCollider || &c->Owner() == &obj)) _throwCollider = c;
        if (!_throwCollider && !colliders.empty()) _throwCollider = colliders.front();
    }
    if (!TrailSystem) TrailSystem = obj.GetComponentInChildren<engine::TrailRenderer>();
    // Without this check each call would add another handler, and one contact would be reported
    // several times.
    if (_throwCollider && _triggerSource != _throwCollider) {
        if (_triggerSource) _triggerSource->OnTriggerEnter.Remove(_triggerHandle);
        _triggerSource = _throwCollider;
        _triggerHandle = _throwCollider->OnTriggerEnter.Add([this](engine::Collider2D& other) { OnTriggerContact(other); });
    }
}

void ThrowObjectBase::Initialize(const ThrowObjectData& model, engine::Transform* master) {
    // The address is kept, not a copy, so the data must outlive its use by this weapon.
    Data = &model;
    MasterObject = engine::Handle<engine::Transform>(master);
    Weight = model.Weight;
}

engine::Subscription ThrowObjectBase::SubscribeFrame(std::function<void(float)> onFrame) {
    if (!_globalContext) return {};
    return _globalContext->TimeService->OnTick.Subscribe(std::move(onFrame));
}

void ThrowObjectBase::SubscribeTick(GlobalContext& globalContext) {
    // Ends any earlier following first, so a weapon handed over again has one subscription.
    UnsubscribeFollow();
    _globalContext = &globalContext;
    _follow = SubscribeFrame([this](float dt) { Follow(dt); });
}

void ThrowObjectBase::SetPositionAndRotation(engine::Vec2 position, float rotationDeg) {
    engine::Transform& t = Owner().GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotationDeg);
    // A simulated body keeps its own pose, so it has to be brought in line with the transform just
    // written.
    if (ThrowRigidbody && ThrowRigidbody->Simulated()) ThrowRigidbody->SyncFromTransform();
}

void ThrowObjectBase::SetWorldRotation(float degrees) {
    if (ThrowRigidbody && ThrowRigidbody->Simulated() && ThrowRigidbody->HasBody())
        ThrowRigidbody->SetRotation(degrees);
    else
        Owner().GetTransform().SetRotation(degrees);
}

// Callers must stop on nullptr: by then the weapon has been detached and moved to the pool
// position.
engine::Transform* ThrowObjectBase::HandOrReturn() {
    engine::Transform* hand = MasterObject.Get();
    if (hand) return hand;
    // The hand went away (its character was removed): the weapon must not float there.
    UnsubscribeFollow();
    SetActiveStatus(ThrowObjectStatus::Pool);
    return nullptr;
}

void ThrowObjectBase::Follow(float) {
    engine::Transform* hand = HandOrReturn();
    if (!hand) return;
    SetPositionAndRotation(hand->Position(), 0.0f);
}

bool ThrowObjectBase::IsTrailShown() const { return TrailSystem && TrailSystem->Emitting() && TrailSystem->visible; }

void ThrowObjectBase::SetTrailShown(bool shown) {
    if (!TrailSystem) return;
    TrailSystem->Clear();
    TrailSystem->SetEmitting(shown);
    TrailSystem->visible = shown;
}

engine::Routine ThrowObjectBase::TrailAfterDelay() {
    co_await engine::WaitForSeconds(TRAIL_DELAY);
    // Only a flight gets a trail: a weapon that stuck or went back meanwhile stays plain.
    if (_status == ThrowObjectStatus::Active) SetTrailShown(true);
}

void ThrowObjectBase::SetActiveStatus(ThrowObjectStatus status) {
    Bind();
    // Stored before OnStatusChanged, so an override that calls Status() reads the new value.
    _status = status;
    OnStatusChanged();
    // A delay started for an earlier flight must not light this one early.
    _trailRoutine.Cancel();

    engine::GameObject& obj = Owner();
    switch (status) {
        case ThrowObjectStatus::Pool: IsCollided = false; break;
        case ThrowObjectStatus::Active:
            if (TrailSystem) {
                // An object not yet ticking has no clock to wait on.
                if (_globalContext) _trailRoutine = _globalContext->Platform->Routines->Start(TrailAfterDelay());
                else SetTrailShown(true);
            }
            break;
        case ThrowObjectStatus::Stuck:
            obj.GetTransform().localScale = {1.0f, 1.0f};
            SetTrailShown(false);
            break;
        case ThrowObjectStatus::Prepare: break;
    }

    // Active alone gives a moving body and an enabled collider; Pool, Prepare and Stuck all take
    // the other side of these switches.
    const bool flying = status == ThrowObjectStatus::Active;
    if (ThrowRigidbody) {
        ThrowRigidbody->SetType(flying ? engine::BodyType::Dynamic : engine::BodyType::Static);
        ThrowRigidbody->SetSimulated(flying);
    }
    if (_throwCollider) _throwCollider->SetEnabled(flying);

    if (status == ThrowObjectStatus::Pool) {
        OnThrown.Clear();
        // Detaching comes before the position is written: without a parent, the local position is
        // the world position, so the weapon really ends up at (999, 999).
        obj.SetParent(nullptr, false);
        engine::Transform& t = obj.GetTransform();
        t.localPosition = POOL_POSITION;
        t.localRotation = 0.0f;
        t.localScale = {1.0f, 1.0f};
        HitsCount = 0.0f;
        HitsIds.clear();
        IsDamagedPlayer = false;
        obj.SetActive(true);
        UnsubscribeFollow();
        SetTrailShown(false);
    }
    // Raised last, so listeners see body, collider and hit records already in their new state.
    OnStatusSet.Raise(*this);
}

void ThrowObjectBase::Land() {
    // The status stays Active after landing, so the body goes on simulating and the collider keeps
    // reporting contacts while the weapon rolls.
    if (!ThrowRigidbody || _status != ThrowObjectStatus::Active) return;
    ThrowRigidbody->SetLinearDrag(FLOOR_LINEAR_DRAG);
    ThrowRigidbody->SetAngularDrag(FLOOR_ANGULAR_DRAG);
    OnLanded();
}

void ThrowObjectBase::Throw(engine::Vec2 velocity, float rotation) {
    _rotation = rotation;
    UnsubscribeFollow();
    // Has to precede the launch: it turns the body dynamic and simulated, and a static body would
    // not move.
    SetActiveStatus(ThrowObjectStatus::Active);
    if (ThrowRigidbody) {
        ThrowRigidbody->SetMass(Weight * static_cast<float>(GlobalConstants::WEAPONS_WEIGHT_MULTIPLIER));
        // Land may have left the floor drags of 0.6 and 2.5 from an earlier flight; they would
        // slow this one and pull it off the arc.
        ThrowRigidbody->SetLinearDrag(_airLinearDrag);
        ThrowRigidbody->SetAngularDrag(_airAngularDrag);
        // On the exact arc of the preview, not half a step of gravity below it.
        ThrowRigidbody->Launch(velocity);
        ThrowRigidbody->AddTorque(rotation);
    } else {
        engine::Log::Error("ThrowObjectBase: " + Owner().Name() + " has no Rigidbody2D; it cannot fly");
    }
    // Runs with or without a body, so the thrower's listeners are told either way.
    OnThrown.Raise();
    OnAfterThrow();
}

void ThrowObjectBase::Dispose() {
    // The Pool status clears OnThrown but not this event, so hit listeners outlast an ordinary
    // return and go only here.
    OnColliderEnter.Clear();
    SetActiveStatus(ThrowObjectStatus::Pool);
    UnsubscribeFollow();
}

void ThrowObjectBase::OnTriggerContact(engine::Collider2D& other) {
    // A contact is dropped only when one was already recorded and the weapon is no longer Active.
    // During a flight every contact passes, so one throw can report several objects.
    if (IsCollided && _status != ThrowObjectStatus::Active) return;
    IsCollided = true;
    OnColliderEnter.Raise(*this, other.Owner().GetTransform());
}
