#pragma once
// The aiming arithmetic of the driver's bot, kept free of the game so it can be
// checked on its own. It follows the game's aiming rules:
//   - power grows by a fixed increment in every frame the finger is held on the pull
//     side of the press point, and the first charged frame lands at least on the
//     minimum power; it stops at the maximum;
//   - the throw angle is atan2(-dy, |dx|) of the drag from the press point (y up), so
//     a drag down and to the left aims up and to the right;
//   - the weapon leaves the hand with velocity (cos angle, sin angle) x power and
//     follows the exact ballistic arc under gravity.
#include "engine/core/Math.h"

#include <optional>

namespace driver {

struct AimLimits {
    float forceMin = 0.0f;
    float forceMax = 0.0f;
    float angleMin = 0.0f;  // degrees
    float angleMax = 0.0f;
};

struct AimSolution {
    float angle = 0.0f;          // degrees, positive up
    float force = 0.0f;          // the power after chargeFrames
    int chargeFrames = 0;        // frames held on the pull side
    float flightSeconds = 0.0f;  // from the hand to the target
};

// The power after `frames` charged frames of `increment` each, as the trajectory's
// AddForce leaves it (0 for no frame).
float ForceAfterFrames(int frames, float increment, const AimLimits& limits);

// The frame count whose power is nearest to `force` (at least 1).
int FramesForForce(float force, float increment, const AimLimits& limits);

// The lower of the two angles that carry a throw of `speed` from `start` through
// `target` under `gravity` (pointing down), or nullopt when the target is out of
// reach or not to the right of the start.
std::optional<float> LowArcAngle(engine::Vec2 start, engine::Vec2 target, float speed, engine::Vec2 gravity);

// The angle inside the limits that carries a throw of `speed` through the target: the
// low arc, or the high one when the low arc would point below the lowest angle.
std::optional<float> AngleWithinLimits(engine::Vec2 start, engine::Vec2 target, float speed, engine::Vec2 gravity,
                                       const AimLimits& limits);

// Which of the reaching throws to take:
//   Lob:  the shortest charge; the slowest throw sits near the top of its reach, where
//         a small angle error moves the landing least, and it comes down steeply (over
//         a shield);
//   Fast: the throw that gets there soonest (a flat one at high power), so a walker
//         has less time to move and the next throw comes sooner.
enum class AimStyle { Lob, Fast };

// The speed whose throw at `angle` degrees passes through the target, or nullopt when
// no throw at that angle can (the target is behind, or above the angle's line).
std::optional<float> SpeedAtAngle(engine::Vec2 start, engine::Vec2 target, float angle, engine::Vec2 gravity);

// With the angle fixed (angleMin == angleMax): the whole-frame charge nearest to that
// speed; nullopt when it is out of reach.
std::optional<AimSolution> SolveAtAngle(engine::Vec2 start, engine::Vec2 target, engine::Vec2 gravity, float increment,
                                        const AimLimits& limits);

// The whole-frame charge and the angle inside the limits that carry the throw through
// the target, in the given style; nullopt when no charge reaches. Limits that pin the
// angle (angleMin == angleMax) leave only the power to choose (SolveAtAngle).
std::optional<AimSolution> SolveAim(engine::Vec2 start, engine::Vec2 target, engine::Vec2 gravity, float increment,
                                    const AimLimits& limits, AimStyle style = AimStyle::Lob);

// The finger offset from the press point (screen pixels, top-left origin, y down)
// that makes the game read `angle`: down and to the left for an upward throw.
engine::Vec2 DragOffset(float angle, float radiusPx);

// Spread of the bot's aim error at a skill in [0, 1] (clamped): the standard
// deviation of the angle in degrees and of the power as a share of the planned
// power; both are 0 at skill 1.
struct AimSpread {
    float angleDegrees = 0.0f;
    float forceShare = 0.0f;
};
AimSpread SpreadForSkill(float skill);

// The plan after an error of angleError degrees and forceShare of the power: the angle
// stays inside the limits and the power is the nearest whole-frame charge.
AimSolution WithError(const AimSolution& aim, float angleError, float forceShare, float increment,
                      const AimLimits& limits);

}  // namespace driver
