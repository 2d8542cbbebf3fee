#pragma once
// What the enemy health bar and the player power bar share: a pooled world-space
// view that moves with its owner and shows a 0..1 value on the Bar of its object.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Bar;
namespace engine { class Transform; }

class PooledBarView : public engine::Component {
public:
    static constexpr engine::Vec2 POOL_POSITION{9999.0f, 9999.0f};

    bool IsInPool = true;
    ::Bar* Bar = nullptr;
    engine::Transform* ThisRectTransform = nullptr;

    void OnAttach() override;
    // Parked at (9999, 9999), full, unscaled.
    void SetPoolStatus(bool inPool);
    void SetPosition(engine::Vec2 position);
    void SetValue(float value);
};
