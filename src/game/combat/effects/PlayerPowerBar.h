#pragma once
// The throw-power bar under a player fighter while aiming (pooled by WorldSpaceUIPool).
//
// Template: { "type": "PlayerPowerBar" } after the trough sprite and the "Bar".
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Bar;
namespace engine { class Transform; }

class PlayerPowerBar : public engine::Component {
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

void RegisterPlayerPowerBarComponent();
