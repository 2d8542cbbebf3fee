#pragma once
// What the ranged enemies and the PvP opponent share: they take the next weapon of
// their own shuffled queue into the hand, sweep the arm while the attack time runs
// down (in wall-clock time, fifty steps, stopped by cancellation or a disabled
// animator), and throw along an arc that lands on one of the player's aim points
// after a whole number of seconds (2 to 4).
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "game/combat/ThrowObjectName.h"
#include "game/enemies/EnemyController.h"

class ThrowObjectBase;

class ThrowingEnemyController : public EnemyController {
public:
    static constexpr float AFTER_THROW_RESET = 0.1f;

    ThrowingEnemyController(EnemyModel& model, ThrowObjectBase*& held, GlobalContext& globalContext);
    ~ThrowingEnemyController() override;

    void PrepareToAttack(float timeToAttackLeft) override;
    void Attack() override;
    // The arm sweep's "Y" for step `step` of sweep `scenarioId`.
    void AngleTargeting(int scenarioId, int step);
    // A new shuffled queue from the weapons the enemy may throw.
    void RandomizeWeapons();
    void OnThrown();
    // Base disposal, then the held weapon is let go and the aim stops.
    void Dispose() override;

    bool IsAiming() const { return _targetingCts.IsRunning(); }

protected:
    // How the held weapon is mirrored in the enemy's hand.
    virtual engine::Vec2 HeldScale() const = 0;
    // Which of the player's aim points this throw goes to.
    virtual int ChooseAimPoint() = 0;
    // Lets go of the held weapon without throwing it.
    void ForgetHeld();
    void SetThrowAnimatorIdle();

    ThrowObjectBase*& _held;
    engine::RoutineHandle _targetingCts;

private:
    ThrowObjectBase* TakeNextWeapon();
    engine::Vec2 AimPoint(int index) const;
    engine::Routine AimRoutine(float stepSeconds, int scenarioId);
    engine::Routine ResetAfterThrow();

    engine::Handle<ThrowObjectBase> _thrownObject;
    engine::EventHandle _thrownHandle = engine::kNoEventHandle;
    engine::RoutineHandle _afterThrow;
};
