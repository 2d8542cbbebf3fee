#include "game/combat/weapons/ThrowObjectVariants.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/core/GlobalContext.h"

#include <cmath>

void ArrowObject::Follow(float) {
    engine::Transform* hand = HandOrReturn();
    if (!hand) return;
    SetPositionAndRotation(hand->Position(), hand->Rotation());
}

void ArrowObject::OnAfterThrow() {
    // Pointing along the launch at once; from then on the body turns by itself.
    if (ThrowRigidbody) {
        const engine::Vec2 v = ThrowRigidbody->Velocity();
        if (v.x != 0.0f || v.y != 0.0f) SetWorldRotation(std::atan2(v.y, v.x) * engine::kRadToDeg);
    }
    StartFlight();
}

void ArrowObject::StartFlight() {
    if (_flight.Active()) return;
    _flight = SubscribeFrame([this](float dt) { FlightTick(dt); });
}

void ArrowObject::OnStatusChanged() {
    if (Status() != ThrowObjectStatus::Active) StopFlight();
}

// Each frame the weapon is turned to its direction of flight. Rather than setting the
// angle (a teleport, which makes Box2D re-sort the body in its broad phase and roughly
// doubled the step's cost with 30 weapons in the air), the body gets the angular
// velocity that brings it there within one physics step: the arc's own rate of turn,
// (v x g) / |v|^2, plus what is left of the error.
void ArrowObject::FlightTick(float) {
    if (!ThrowRigidbody || !ThrowRigidbody->HasBody()) return;
    const engine::Vec2 v = ThrowRigidbody->Velocity();
    const float speed2 = v.x * v.x + v.y * v.y;
    if (speed2 == 0.0f) return;  // keeps its heading when it stops dead
    const engine::PhysicsWorld* world = ThrowRigidbody->World();
    const engine::Vec2 g = (world ? world->Gravity() : engine::PhysicsWorld::kDefaultGravity) * ThrowRigidbody->GravityScale();
    const float step = world ? world->FixedStep() : engine::PhysicsWorld::kDefaultStep;
    const float heading = std::atan2(v.y, v.x) * engine::kRadToDeg;
    const float error = std::remainder(heading - ThrowRigidbody->Rotation(), 360.0f);
    const float arcTurn = (v.x * g.y - v.y * g.x) / speed2 * engine::kRadToDeg;
    ThrowRigidbody->SetAngularVelocity(arcTurn + error / step);
}

float RotateTowardsObject::AimRotation(const engine::Transform& hand) const {
    if (Source == ObjectSource::Enemy || !_globalContext) return hand.Rotation();
    const TrajectoryModel* trajectory = BattleQueriesOf(*_globalContext).TrajectoryOf(Source);
    if (!trajectory) return hand.Rotation();
    return Source == ObjectSource::Player1 ? trajectory->Angle() : -trajectory->Angle();
}

void RotateTowardsObject::Follow(float) {
    engine::Transform* hand = HandOrReturn();
    if (!hand) return;
    SetPositionAndRotation(hand->Position(), AimRotation(*hand));
}

void RotateTowardsAndAround::OnStatusChanged() {
    ArrowObject::OnStatusChanged();
    if (Status() != ThrowObjectStatus::Active) RestoreSprites();
}

// The turn about the view axis, _rotation degrees a second, is the body's own spin
// (given once at the launch, on top of what the launch torque adds): the same turn
// every frame, without moving the body by hand. The turn about the vertical is drawn.
void RotateTowardsAndAround::OnAfterThrow() {
    if (ThrowRigidbody) ThrowRigidbody->SetAngularVelocity(ThrowRigidbody->AngularVelocity() + _rotation);
    StartFlight();
}

void RotateTowardsAndAround::OnLanded() {
    ArrowObject::OnLanded();
    RestoreSprites();
}

void RotateTowardsAndAround::FlightTick(float deltaTime) {
    _aroundVertical = std::fmod(_aroundVertical + _rotation * deltaTime, 360.0f);
    ShowAroundVertical();
}

void RotateTowardsAndAround::ShowAroundVertical() {
    if (_sprites.empty()) {
        std::vector<engine::SpriteRenderer*> found;
        Owner().GetComponentsInChildren(found);
        for (engine::SpriteRenderer* s : found) _sprites.push_back({s, s->size.x, s->flipX});
    }
    const float c = std::cos(_aroundVertical * engine::kDegToRad);
    for (const SpriteShape& s : _sprites) {
        s.sprite->size.x = s.width * std::fabs(c);
        s.sprite->flipX = c < 0.0f ? !s.flipX : s.flipX;
    }
}

void RotateTowardsAndAround::RestoreSprites() {
    _aroundVertical = 0.0f;
    for (const SpriteShape& s : _sprites) {
        s.sprite->size.x = s.width;
        s.sprite->flipX = s.flipX;
    }
}
