/*
 * Turns a start, a target and gravity into the charge and angle of one throw, with pure functions
 * that share no state. SolveAim walks up the whole-frame charges, looks for an angle that hits at
 * each power and picks one by style. When the limits pin the angle, SolveAtAngle works back from
 * the needed speed to the nearest charge. WithError then shifts a finished plan and rounds its
 * power to whole frames again.
 */
#include "driver/BotAim.h"

#include <algorithm>
#include <cmath>

namespace driver {
namespace {

// The widest error, at skill 0: enough that most throws miss a fighter-sized target
// twenty units away.
constexpr float kMaxAngleSpread = 20.0f;
constexpr float kMaxForceShare = 0.35f;

// Frames beyond which the power cannot grow any more.
int FramesToMax(float increment, const AimLimits& limits) {
    // A charge that does not grow stays at the minimum power, so one frame is all there is to try.
    if (increment <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::ceil(limits.forceMax / increment)) + 1);
}

}  // namespace

float ForceAfterFrames(int frames, float increment, const AimLimits& limits) {
    // Stepped rather than multiplied, because the lift to the minimum shifts every later frame:
    // with increment 3 and limits 10 to 30 the powers run 10, 13, 16.
    float force = 0.0f;
    for (int i = 0; i < frames; ++i) {
        force += increment;
        if (force > limits.forceMax) force = limits.forceMax;
        if (force < limits.forceMin) force = limits.forceMin;
    }
    return force;
}

int FramesForForce(float force, float increment, const AimLimits& limits) {
    const int last = FramesToMax(increment, limits);
    int best = 1;
    float bestGap = std::abs(ForceAfterFrames(1, increment, limits) - force);
    for (int k = 2; k <= last; ++k) {
        const float gap = std::abs(ForceAfterFrames(k, increment, limits) - force);
        // Strictly smaller, so a tie keeps the shorter charge: 14.5 between 13 and 16 gives the
        // frame count of 13.
        if (gap < bestGap) {
            best = k;
            bestGap = gap;
        }
    }
    return best;
}

std::optional<float> LowArcAngle(engine::Vec2 start, engine::Vec2 target, float speed, engine::Vec2 gravity) {
    const double dx = static_cast<double>(target.x) - start.x;
    const double dy = static_cast<double>(target.y) - start.y;
    const double g = -static_cast<double>(gravity.y);
    const double v2 = static_cast<double>(speed) * speed;
    if (dx <= 0.0 || speed <= 0.0f) return std::nullopt;
    // Without a downward pull the aim is the straight line, and g stays out of the divisor below.
    if (g <= 0.0) return static_cast<float>(std::atan2(dy, dx) * engine::kRadToDeg);
    // Negative when the speed cannot reach the target. For dx 20, dy 0, g 10 and speed 20 it is
    // 120000, which gives a low arc of 15 degrees.
    const double discriminant = v2 * v2 - g * (g * dx * dx + 2.0 * dy * v2);
    if (discriminant < 0.0) return std::nullopt;
    return static_cast<float>(std::atan((v2 - std::sqrt(discriminant)) / (g * dx)) * engine::kRadToDeg);
}

std::optional<float> AngleWithinLimits(engine::Vec2 start, engine::Vec2 target, float speed, engine::Vec2 gravity,
                                       const AimLimits& limits) {
    const auto low = LowArcAngle(start, target, speed, gravity);
    if (!low) return std::nullopt;
    float angle = *low;
    const double g = -static_cast<double>(gravity.y);
    // In that example a lowest angle of 20 rejects 15 degrees; the tangents sum to 4, so the high
    // arc is 75. A low arc above the highest angle gets no second try, as the high one is steeper
    // still.
    if (angle < limits.angleMin && g > 0.0) {
        // The two roots' tangents sum to 2 v^2 / (g dx).
        const double dx = static_cast<double>(target.x) - start.x;
        const double v2 = static_cast<double>(speed) * speed;
        const double tanHigh = 2.0 * v2 / (g * dx) - std::tan(*low * engine::kDegToRad);
        angle = static_cast<float>(std::atan(tanHigh) * engine::kRadToDeg);
    }
    if (angle < limits.angleMin || angle > limits.angleMax) return std::nullopt;
    return angle;
}

std::optional<float> SpeedAtAngle(engine::Vec2 start, engine::Vec2 target, float angle, engine::Vec2 gravity) {
    const double dx = static_cast<double>(target.x) - start.x;
    const double dy = static_cast<double>(target.y) - start.y;
    const double g = -static_cast<double>(gravity.y);
    const double r = angle * engine::kDegToRad;
    const double c = std::cos(r);
    // The arc y = x tan(a) - g x^2 / (2 v^2 cos^2(a)) through (dx, dy).
    const double rise = dx * std::tan(r) - dy;
    // The rise is how far gravity must pull the throw below its straight line by dx; at zero or
    // less no finite speed fits.
    if (dx <= 0.0 || c <= 0.0 || g <= 0.0 || rise <= 0.0) return std::nullopt;
    return static_cast<float>(std::sqrt(g * dx * dx / (2.0 * c * c * rise)));
}

std::optional<AimSolution> SolveAim(engine::Vec2 start, engine::Vec2 target, engine::Vec2 gravity, float increment,
                                    const AimLimits& limits, AimStyle style) {
    if (limits.angleMin >= limits.angleMax) return SolveAtAngle(start, target, gravity, increment, limits);
    const int last = FramesToMax(increment, limits);
    std::optional<AimSolution> best;
    for (int k = 1; k <= last; ++k) {
        const float force = ForceAfterFrames(k, increment, limits);
        const auto angle = AngleWithinLimits(start, target, force, gravity, limits);
        // A charge too weak to reach, or whose angle breaks the limits, does not rule out a
        // stronger one.
        if (!angle) continue;
        AimSolution s;
        s.angle = *angle;
        s.force = force;
        s.chargeFrames = k;
        s.flightSeconds = (target.x - start.x) / (force * std::cos(*angle * engine::kDegToRad));
        // Power never falls as k grows, so the first hit is the shortest charge.
        if (style == AimStyle::Lob) return s;
        if (!best || s.flightSeconds < best->flightSeconds) best = s;
        if (force >= limits.forceMax) break;  // more frames add nothing
    }
    return best;
}

std::optional<AimSolution> SolveAtAngle(engine::Vec2 start, engine::Vec2 target, engine::Vec2 gravity, float increment,
                                        const AimLimits& limits) {
    const float angle = limits.angleMin;
    const auto speed = SpeedAtAngle(start, target, angle, gravity);
    // Only too high a speed is refused; one below the minimum power ends up as a single charged
    // frame.
    if (!speed || *speed > limits.forceMax) return std::nullopt;
    AimSolution s;
    s.angle = angle;
    s.chargeFrames = FramesForForce(*speed, increment, limits);
    s.force = ForceAfterFrames(s.chargeFrames, increment, limits);
    s.flightSeconds = (target.x - start.x) / (s.force * std::cos(angle * engine::kDegToRad));
    return s;
}

engine::Vec2 DragOffset(float angle, float radiusPx) {
    const float r = angle * engine::kDegToRad;
    // Screen y points down, so a positive angle gives a positive y: 30 degrees at radius 120 is
    // about (-104, 60).
    return {-std::cos(r) * radiusPx, std::sin(r) * radiusPx};
}

AimSpread SpreadForSkill(float skill) {
    const float miss = 1.0f - std::clamp(skill, 0.0f, 1.0f);
    return {kMaxAngleSpread * miss, kMaxForceShare * miss};
}

AimSolution WithError(const AimSolution& aim, float angleError, float forceShare, float increment,
                      const AimLimits& limits) {
    AimSolution s = aim;
    // Needs angleMin <= angleMax; a pinned angle absorbs the whole angle error, leaving only the
    // power to vary. The flight time stays as planned.
    s.angle = std::clamp(aim.angle + angleError, limits.angleMin, limits.angleMax);
    s.chargeFrames = FramesForForce(aim.force * (1.0f + forceShare), increment, limits);
    s.force = ForceAfterFrames(s.chargeFrames, increment, limits);
    return s;
}

}  // namespace driver
