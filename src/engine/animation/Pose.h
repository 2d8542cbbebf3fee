#pragma once
// What an animation says about one bone at one moment, relative to the bone's rest
// placement: the rotation is added to the rest angle, the offset to the rest joint,
// the scale multiplies the rest scale. Blends are weighted sums of these values, so
// authored angles are never wrapped: -115 and 110 are different ways round.
#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct BonePose {
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 offset{};          // world units in the parent's frame
    Vec2 scale{1.0f, 1.0f};
    bool visible = true;    // only applied to bones whose visibility some clip keys
};

using Pose = std::vector<BonePose>;

// a + (b - a) * t; visibility switches at the half-way point.
inline BonePose LerpPose(const BonePose& a, const BonePose& b, float t) {
    BonePose r;
    r.rotation = a.rotation + (b.rotation - a.rotation) * t;
    r.offset = a.offset + (b.offset - a.offset) * t;
    r.scale = a.scale + (b.scale - a.scale) * t;
    r.visible = t < 0.5f ? a.visible : b.visible;
    return r;
}

}  // namespace engine
