#pragma once
// A loose helmet knocked off a head: pooled, waiting hidden at (999, 999) until the hit
// resolution places it at the head and throws it; it then tumbles, spinning, until
// the world-space objects controller takes it back (out of the field, or at a mode
// switch).
//
// Template (with a Rigidbody2D and a collider on the same object):
//   { "type": "PoolableWorldObject" }
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"


class GlobalContext;
namespace engine { class Rigidbody2D; }

class PoolableWorldObject : public engine::Component {
public:
    static constexpr engine::Vec2 POOL_POSITION{999.0f, 999.0f};
    static constexpr float START_ROTATION = -15.0f;
    static constexpr int MIN_ROTATE_POWER = 40;  // degrees a second, 40..99
    static constexpr int MAX_ROTATE_POWER = 99;

    bool IsFree = true;
    engine::Rigidbody2D* RBody = nullptr;

    void OnAttach() override;
    // Keeps the context (the per-frame tick comes from it).
    void Init(GlobalContext& globalContext) { _globalContext = &globalContext; }

    // Used, shown and moved; scale (-1, 1) for an enemy, else (1, 1).
    void SetPosition(engine::Vec2 pos, bool isEnemy);
    // Thrown: dynamic, that velocity, turned to -15 degrees, then spinning clockwise at
    // a random 40..99 degrees a second.
    void SetVelocity(float vx, float vy);
    // Back in the pool: no spin, free, at (999, 999), still, kinematic, hidden.
    void Return();

    float RotatePower() const { return _rotatePower; }
    bool IsSpinning() const { return _spin.Active(); }

private:
    void Spin(float deltaTime);
    void StopSpin();

    GlobalContext* _globalContext = nullptr;
    float _rotatePower = 0.0f;
    // The time service may go before this object at teardown, or after it.
    engine::Subscription _spin;
};

void RegisterPoolableWorldObjectComponent();
