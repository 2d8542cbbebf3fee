/*
 * Carries a throwing enemy through one attack: take a weapon, aim, throw, settle. PrepareToAttack
 * puts the next queued weapon in the hand and starts the arm sweep, and Attack works out the arc
 * and calls Throw. The weapon's own event then runs OnThrown, which lets go of it and starts the
 * short reset to idle. The held weapon is tracked twice, by _held, a reference to a pointer kept
 * outside this class, and by the _thrownObject handle; both are set in PrepareToAttack and cleared
 * in ForgetHeld.
 */
#include "game/enemies/ThrowingEnemyController.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/config/ScenesConfig.h"
#include "game/core/AnimationService.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/enemies/EnemyAim.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/PlayerAimPoints.h"
#include "game/services/audio/AudioManager.h"

#include <random>
#include <string>

ThrowingEnemyController::ThrowingEnemyController(EnemyModel& model, ThrowObjectBase*& held, GlobalContext& globalContext)
    : EnemyController(model, globalContext), _held(held) {}

// The routines and the event handler all use this object, so they are ended before its members go.
// ForgetHeld writes through _held, so the pointer it refers to must outlive this controller.
ThrowingEnemyController::~ThrowingEnemyController() {
    _targetingCts.Cancel();
    _afterThrow.Cancel();
    ForgetHeld();
}

void ThrowingEnemyController::RandomizeWeapons() {
    RandomSource fresh;  // each queue its own, seeded like every source
    // Replaces what was left in the queue. Chances of 3 and 1 make a queue of four names, three of
    // them the first weapon.
    _model.WeaponsQueue = enemy_aim::ShuffledWeaponQueue(_model.AvailableWeapons, fresh.Engine());
}

ThrowObjectBase* ThrowingEnemyController::TakeNextWeapon() {
    // Refilled only when it has run out, so a queue used to its end gives each weapon as many
    // throws as its Chance.
    if (_model.WeaponsQueue.empty()) RandomizeWeapons();
    if (_model.WeaponsQueue.empty()) {
        engine::Log::Error("An enemy has no weapon to throw");
        return nullptr;
    }
    const ThrowObjectName name = _model.WeaponsQueue.front();
    _model.WeaponsQueue.pop_front();
    const auto& catalogue = _globalContext.ThrowObjectsConfig->ThrowObjectsByName;
    auto entry = catalogue.find(name);
    // The name is already off the queue, so one without a catalogue entry costs a single attempt
    // and the next call moves on.
    if (entry == catalogue.end()) return nullptr;
    ThrowObjectBase* object = _globalContext.ThrowObjectsPoolManager->Model->GetObject(name);
    // Points at the catalogue entry itself, not a copy, so the entry must stay in place while the
    // weapon is in use.
    if (object) object->Data = &entry->second;
    return object;
}

void ThrowingEnemyController::PrepareToAttack(float timeToAttackLeft) {
    // A weapon already in hand keeps its aim: a repeated call neither takes another nor restarts
    // the sweep.
    if (_held) return;
    _targetingCts.Cancel();
    CharacterBase* view = View();
    // Checked before a weapon is taken, so a missing view uses up neither a queue entry nor a
    // pooled object.
    if (!view) return;
    ThrowObjectBase* object = TakeNextWeapon();
    if (!object || !object->Data) return;
    const ThrowObjectData& data = *object->Data;

    if (data.Type == ThrowObjectType::Bow && view->BowObject) view->BowObject->SetActive(true);
    object->Owner().GetTransform().localScale = HeldScale();
    object->SetObjectSource(ObjectSource::Enemy);
    object->SetActiveStatus(ThrowObjectStatus::Prepare);
    engine::Transform* hand = data.Type == ThrowObjectType::TwoHand ? view->TwoHandPoint
                              : data.Type == ThrowObjectType::Bow   ? view->ArrowPoint
                                                                    : view->OneHandPoint;
    if (hand) object->SetPositionAndRotation(hand->Position(), hand->Rotation());
    object->Initialize(data, hand);
    object->SubscribeTick(_globalContext);
    _held = object;
    _thrownObject = engine::Handle<ThrowObjectBase>(object);
    _thrownHandle = object->OnThrown.Add([this] { OnThrown(); });

    if (view->CurrentAnimator) {
        view->CurrentAnimator->SetInteger("State", 0);
        view->CurrentAnimator->SetInteger("Swing", AnimationService::GetAnimationType(data.Type));
    }
    // With 1.5 s left, each of the fifty steps lasts 0.03 s and the sweep ends as the attack falls
    // due. The scenario drawn below is 0 or 1, as the upper bound is excluded.
    const float step = timeToAttackLeft / static_cast<float>(enemy_aim::AIM_STEPS);
    // With no time left the throw follows at once: nothing to sweep.
    if (step > 0.0f)
        _targetingCts = _globalContext.Platform->Routines->Start(AimRoutine(step, GameRandom(RandomConcern::Enemies).Int(0, 2)));
}

engine::Routine ThrowingEnemyController::AimRoutine(float stepSeconds, int scenarioId) {
    for (int i = 0; i < enemy_aim::AIM_STEPS; ++i) {
        // Asked for again on each step, since the view may go away during the wait.
        CharacterBase* view = View();
        // A dead enemy's animator is off: the sweep stops there.
        if (!view || !view->CurrentAnimator || !view->CurrentAnimator->Enabled()) co_return;
        // "X" is the time swept so far in seconds, not a fraction: with steps of 0.03 s, step 10
        // sets 0.3 and the last step, 49, sets 1.47.
        view->CurrentAnimator->SetFloat("X", stepSeconds * static_cast<float>(i));
        AngleTargeting(scenarioId, i);
        co_await engine::WaitForSecondsRealtime(stepSeconds);
    }
}

void ThrowingEnemyController::AngleTargeting(int scenarioId, int step) {
    CharacterBase* view = View();
    if (view && view->CurrentAnimator) view->CurrentAnimator->SetFloat("Y", enemy_aim::ArmSweepY(scenarioId, step));
}

engine::Vec2 ThrowingEnemyController::AimPoint(int index) const {
    const std::vector<engine::Vec2> points = PlayerAimPoints(_globalContext);
    // An empty list also falls through to the fixed position, so a throw has a target even without
    // a fighter.
    if (index >= 0 && index < static_cast<int>(points.size())) return points[static_cast<size_t>(index)];
    engine::Log::Error("The player has no aim point " + std::to_string(index) + "; an enemy throws at its feet");
    return _globalContext.ScenesConfig->SINGLE_MODE_PLAYER_POS.XY();
}

void ThrowingEnemyController::Attack() {
    // With nothing in hand a weapon is taken now; zero time makes a zero step, so no sweep starts.
    if (!_held) PrepareToAttack(0.0f);
    // A local copy, because OnThrown clears _held.
    ThrowObjectBase* object = _held;
    CharacterBase* view = View();
    if (!object || !object->Data || !view) return;
    if (view->CurrentAnimator) {
        view->CurrentAnimator->SetInteger("State", 0);
        view->CurrentAnimator->SetInteger("Swing", 0);
    }
    PlayAttackAnimationByWeaponType(object->Data->Type);

    const engine::Vec2 target = AimPoint(ChooseAimPoint());
    const float seconds = static_cast<float>(
        GameRandom(RandomConcern::Enemies).Int(enemy_aim::MIN_FLIGHT_SECONDS, enemy_aim::MAX_FLIGHT_SECONDS_EXCLUSIVE));
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(_globalContext.Platform->Scene);
    engine::Vec2 gravity = world ? world->Gravity() : engine::PhysicsWorld::kDefaultGravity;
    // A body that falls faster or slower than the world gets the arc it really flies.
    if (object->ThrowRigidbody) gravity = gravity * object->ThrowRigidbody->GravityScale();
    const engine::Vec2 from = object->Owner().GetTransform().Position();
    object->Throw(enemy_aim::FlightVelocity(from, target, seconds, gravity), enemy_aim::THROW_SPIN);
}

void ThrowingEnemyController::OnThrown() {
    // If the weapon no longer exists there is nothing to release, and no reset is started.
    ThrowObjectBase* object = _thrownObject.Get();
    if (!object) return;
    if (object->Data) _globalContext.AudioManager->PlayWeaponThrow(object->Data->Name);
    if (CharacterBase* view = View(); view && view->BowObject) view->BowObject->SetActive(false);
    object->SetActiveStatus(ThrowObjectStatus::Active);
    // Frees the hand; otherwise the next PrepareToAttack would return early and Attack would throw
    // the same weapon again.
    ForgetHeld();
    // One reset at most may be pending, or an older one could idle the arm during a newer throw.
    _afterThrow.Cancel();
    _afterThrow = _globalContext.Platform->Routines->Start(ResetAfterThrow());
}

engine::Routine ThrowingEnemyController::ResetAfterThrow() {
    co_await engine::WaitForSecondsRealtime(AFTER_THROW_RESET);
    SetThrowAnimatorIdle();
}

void ThrowingEnemyController::SetThrowAnimatorIdle() {
    CharacterBase* view = View();
    if (!view || !view->CurrentAnimator) return;
    view->CurrentAnimator->SetInteger("State", 0);
    view->CurrentAnimator->SetInteger("Swing", 0);
}

void ThrowingEnemyController::ForgetHeld() {
    // A pooled weapon can be handed out again, and a handler left on it would run OnThrown here
    // for somebody else's throw.
    if (ThrowObjectBase* object = _thrownObject.Get(); object && _thrownHandle) object->OnThrown.Remove(_thrownHandle);
    _thrownHandle = engine::kNoEventHandle;
    _thrownObject.Reset();
    _held = nullptr;
}

void ThrowingEnemyController::Dispose() {
    EnemyController::Dispose();
    ForgetHeld();
    _targetingCts.Cancel();
    _afterThrow.Cancel();
}
