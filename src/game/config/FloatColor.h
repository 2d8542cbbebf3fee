#pragma once
// A colour with float channels in 0..1 (rank colours of the item windows).
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>

struct FloatColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const FloatColor&) const = default;

    engine::Color ToColor() const {
        auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {channel(r), channel(g), channel(b), channel(a)};
    }
};
