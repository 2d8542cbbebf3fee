#pragma once
// A 3D point of the tuning data. The engine is 2D; z only orders objects in depth,
// so the stage keeps it to place fighters in front of or behind the backdrop.
#include "engine/core/Math.h"

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr bool operator==(const Vector3&) const = default;
    constexpr engine::Vec2 XY() const { return {x, y}; }
};
