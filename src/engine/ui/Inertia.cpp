/*
 * Turns the last samples of a drag into a speed and lets the content coast on it. The owner calls
 * Grab, Sample while dragging, then Release, which sets the speed. Coast then moves the offset
 * step by step, and the owner passes the result back in.
 */
#include "engine/ui/Inertia.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Inertia::Grab() {
    _velocity = {};
    _samples.clear();
}

void Inertia::Sample(float time, Vec2 offset) {
    _samples.emplace_back(time, offset);
    // One sample older than the window stays: it says where the window began.
    while (_samples.size() > 2 && _samples[1].first <= time - kFlingWindow) _samples.pop_front();
}

void Inertia::Release(float time, Vec2 offset) {
    Sample(time, offset);
    _velocity = FlingVelocity();
    _samples.clear();
}

Vec2 Inertia::FlingVelocity() const {
    if (_samples.size() < 2) return {};
    const auto& [t1, last] = _samples.back();
    // Where the content was kFlingWindow ago, between the two samples around that time.
    const float from = t1 - kFlingWindow;
    const auto& [t0, first] = _samples.front();
    Vec2 start = first;
    float startTime = t0;
    if (t0 < from) {
        const auto& [tn, next] = _samples[1];
        // With samples 0 at 0.88 s and 40 at 0.92 s, and a release at 1.00 s on 120, the window
        // begins at 0.90: k is 0.5, start 20, speed 100 / 0.1 = 1000.
        const float k = tn > t0 ? std::clamp((from - t0) / (tn - t0), 0.0f, 1.0f) : 1.0f;
        start = first + (next - first) * k;
        startTime = from;
    }
    const float span = t1 - startTime;
    return span > 0 ? (last - start) / span : Vec2{};
}

Vec2 Inertia::Coast(Vec2 offset, float dt, Vec2 lo, Vec2 hi) {
    const Vec2 next = offset + _velocity * dt;
    const Vec2 kept{std::clamp(next.x, lo.x, hi.x), std::clamp(next.y, lo.y, hi.y)};
    if (kept.x != next.x) _velocity.x = 0;  // hit an end
    if (kept.y != next.y) _velocity.y = 0;
    // The power of dt makes the slowing independent of the frame rate.
    _velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::abs(_velocity.x) < kRestSpeed) _velocity.x = 0;
    if (std::abs(_velocity.y) < kRestSpeed) _velocity.y = 0;
    return kept;
}

}  // namespace engine::ui
