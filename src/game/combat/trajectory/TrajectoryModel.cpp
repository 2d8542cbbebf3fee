/*
 * Holds the state of one aim and announces its changes. Each write stores the value first and
 * raises the event after it, so a listener that reads the model back finds the new value. The
 * limits are not applied everywhere: the angle is clamped on every write and AddForce clamps the
 * power, but Force(value) keeps what it is given and a reset goes to 0 even below ForceMin.
 */
#include "game/combat/trajectory/TrajectoryModel.h"

#include "game/combat/characters/CharacterBase.h"

#include <algorithm>

namespace {
float Clamp(float v, float lo, float hi) {
    if (v > hi) return hi;
    if (v < lo) return lo;
    return v;
}
}  // namespace

TrajectoryModel::TrajectoryModel(float forceMax, float forceMin, float angleMax, float angleMin,
                                 PlayerModel* playerModel, CharacterBase* playerView, bool isAvailable)
    : ForceMax(forceMax),
      ForceMin(forceMin),
      AngleMax(angleMax),
      AngleMin(angleMin),
      CurrentPlayerModel(playerModel),
      CurrentPlayerView(playerView),
      IsAvailable(isAvailable) {}

void TrajectoryModel::Force(float value) {
    _force = value;
    OnForceChanged.Raise();
}

// With limits of -10 and 80, SetAngle(-45) gives 45, while SetAngle(30) gives -30 and so ends at
// -10.
float TrajectoryModel::SetAngle(float value) const { return Clamp(-value, AngleMin, AngleMax); }

void TrajectoryModel::Angle(float value) {
    _angle = SetAngle(value);
    OnAngleChanged.Raise();
}

void TrajectoryModel::Velocity(engine::Vec2 value) {
    _velocity = value;
    OnVelocityChanged.Raise();
}

float TrajectoryModel::NormalizedForce() const { return ForceMax != 0.0f ? _force / ForceMax : 0.0f; }

// The angle as a share of AngleMax, within the limits' own shares (AngleMin / AngleMax
// up to 1). Clamping the share to the limits in degrees would turn a positive
// AngleMin into a share of whole tens.
float TrajectoryModel::NormalizedAngle() const {
    if (AngleMax <= 0.0f) return 0.0f;
    return Clamp(_angle / AngleMax, std::min(AngleMin / AngleMax, 1.0f), 1.0f);
}

void TrajectoryModel::AddForce(float addedForce) {
    // Listeners see the overshoot before the limit: with ForceMax 100, adding 10 to 95 announces
    // 105 and then 100.
    _force += addedForce;
    OnForceChanged.Raise();
    if (_force > ForceMax) {
        _force = ForceMax;
        OnForceChanged.Raise();
    }
    if (_force < ForceMin) {
        _force = ForceMin;
        OnForceChanged.Raise();
    }
}

void TrajectoryModel::ResetForce() {
    _force = 0.0f;
    OnForceChanged.Raise();
}

void TrajectoryModel::Reset() {
    _force = 0.0f;
    OnForceChanged.Raise();
    _angle = Clamp(0.0f, AngleMin, AngleMax);
    OnAngleChanged.Raise();
    if (CurrentPlayerView) CurrentPlayerView->Play_Idle();
}
