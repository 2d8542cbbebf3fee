#pragma once
// One fighter's throw: power (force) and angle with their limits, the launch velocity
// derived from them, and their change events.
//
// Force, Angle and Velocity read with no argument and write with one; every write
// raises its event, also when the value did not change.
//
// Angle: 0 is level, positive aims up (counter-clockwise, to the right). Angle(v)
// stores the NEGATION of v, clamped to [AngleMin, AngleMax]: callers pass -(the
// angle they mean). SetAngle(v) only works out what Angle(v) would store. The velocity always points to the right;
// InvertedAxisX (player two on the shared screen) mirrors it at release.
#include "engine/core/Math.h"
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

class PlayerModel;
class CharacterBase;

class TrajectoryModel : public IModel {
public:
    TrajectoryModel(float forceMax, float forceMin, float angleMax, float angleMin, PlayerModel* playerModel,
                    CharacterBase* playerView, bool isAvailable);
    TrajectoryModel(const TrajectoryModel&) = delete;
    TrajectoryModel& operator=(const TrajectoryModel&) = delete;

    GuardedEvent<> OnForceChanged{"TrajectoryModel.OnForceChanged"};
    GuardedEvent<> OnAngleChanged{"TrajectoryModel.OnAngleChanged"};
    GuardedEvent<> OnVelocityChanged{"TrajectoryModel.OnVelocityChanged"};

    float ForceMax = 0.0f;
    float ForceMin = 0.0f;
    float AngleMax = 0.0f;
    float AngleMin = 0.0f;
    PlayerModel* CurrentPlayerModel = nullptr;
    // The fighter's body (animator, hand points); the player's view derives from it.
    CharacterBase* CurrentPlayerView = nullptr;
    bool InvertedAxisX = false;
    // Whether the dotted arc is drawn (the tutorial only).
    bool IsAvailable = false;

    float Force() const { return _force; }
    void Force(float value);
    float Angle() const { return _angle; }
    // Stores clamp(-value, AngleMin, AngleMax).
    void Angle(float value);
    // clamp(-value, AngleMin, AngleMax), without storing it.
    float SetAngle(float value) const;
    engine::Vec2 Velocity() const { return _velocity; }
    void Velocity(engine::Vec2 value);

    // Force / ForceMax (0 while ForceMax is 0).
    float NormalizedForce() const;
    // Angle / AngleMax, within [AngleMin / AngleMax, 1] (0 while AngleMax is not above 0).
    float NormalizedAngle() const;

    // Adds, then clamps to ForceMax and to ForceMin; OnForceChanged once for the
    // addition and once more for each clamp that applied.
    void AddForce(float addedForce);
    void ResetForce();
    // Power 0, angle 0 (clamped), and the fighter back to its idle pose.
    void Reset();

private:
    float _force = 0.0f;
    float _angle = 0.0f;
    engine::Vec2 _velocity{};
};
