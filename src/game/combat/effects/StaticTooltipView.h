#pragma once
// The sniper's crosshair icon over its head (pooled by WorldSpaceUIPool).
//
// Template: { "type": "StaticTooltipView" }
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine { class Transform; }

class StaticTooltipView : public engine::Component {
public:
    static constexpr engine::Vec2 POOL_POSITION{9999.0f, 9999.0f};

    engine::Transform* ThisRectTransform = nullptr;
    bool IsInPool = true;

    void OnAttach() override { ThisRectTransform = &Owner().GetTransform(); }
    // Parked at (9999, 9999).
    void SetPoolStatus(bool inPool);
    void SetPosition(engine::Vec2 position);
};

void RegisterStaticTooltipViewComponent();
