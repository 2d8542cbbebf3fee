#pragma once
// How a thrown weapon turns, in the hand and in flight:
//
//   variant                 in the hand (Follow)                   after the throw
//   ThrowObjectBase         hand position, level                   physics alone
//   ArrowObject             hand position and rotation             points along its velocity
//                                                                  (turned by its angular velocity)
//   RotateTowardsObject     hand position, turned to the aim (*)   points along its velocity
//   RotateTowardsAndAround  as RotateTowardsObject                 tumbles: turns _rotation deg/s
//                                                                  about the vertical and the view axis
//                                                                  (the latter as the body's own spin)
//   RotateAroundObject      as ThrowObjectBase                     as RotateTowardsAndAround
//
// (*) player one's trajectory angle, the negated angle of player two's, or the hand
// point's rotation for an enemy (or a fighter whose trajectory is unknown).
//
// The turn about the vertical axis is drawn by narrowing the sprites (cos of the
// angle, mirrored past 90 degrees): there is no depth in the 2D renderer, and the
// colliders keep their shape. A heavy weapon that lands ends its flight motion: it
// rolls on by physics alone, drawn at its full width.
#include "game/combat/weapons/ThrowObjectBase.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

class ArrowObject : public ThrowObjectBase {
public:
    void Follow(float deltaTime) override;
    void OnAfterThrow() override;
    void OnStatusChanged() override;
    void OnLanded() override { StopFlight(); }

protected:
    virtual void FlightTick(float deltaTime);
    // The per-frame flight motion, once.
    void StartFlight();
    void StopFlight() { _flight.Reset(); }

private:
    engine::Subscription _flight;
};

class RotateTowardsObject : public ArrowObject {
public:
    void Follow(float deltaTime) override;
    // The rotation the weapon shows in the hand: the thrower's aim.
    float AimRotation(const engine::Transform& hand) const;
};

class RotateTowardsAndAround : public RotateTowardsObject {
public:
    void OnAfterThrow() override;
    void OnStatusChanged() override;
    void OnLanded() override;
    float SpinAroundVertical() const { return _aroundVertical; }

protected:
    void FlightTick(float deltaTime) override;

private:
    void ShowAroundVertical();
    void RestoreSprites();
    struct SpriteShape {
        engine::SpriteRenderer* sprite;
        float width;
        bool flipX;
    };
    std::vector<SpriteShape> _sprites;
    float _aroundVertical = 0.0f;
};

class RotateAroundObject : public RotateTowardsAndAround {
public:
    // Held like the plain base: level in the hand.
    void Follow(float deltaTime) override { ThrowObjectBase::Follow(deltaTime); }
};
