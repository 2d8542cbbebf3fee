/*
 * Turns an object's recorded positions into a ribbon of quads that tapers and fades with age. Tick
 * ages, expires and records points, keeping the oldest at the front; Draw copies them to a scratch
 * strip, appends the live position and batches one quad per segment. Changes to the points or the
 * emitting flag end in NoteTicking, which decides whether ticks are still needed.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TrailRenderer::SetEmitting(bool on) {
    _emitting = on;
    NoteTicking();
}

void TrailRenderer::Clear() {
    _points.clear();
    NoteTicking();
}

// Points all age by the same dt and join at the back, so the front is the oldest and expiry can
// stop at the first one young enough.
void TrailRenderer::Tick(float dt) {
    for (auto& p : _points) p.age += dt;
    while (!_points.empty() && _points.front().age > time) _points.pop_front();
    if (_emitting) {
        Vec2 pos = Owner().GetTransform().Position();
        if (_points.empty() || (pos - _points.back().position).Length() >= minDistance) _points.push_back({pos, 0.0f});
    }
    NoteTicking();
}

void TrailRenderer::OnActiveChanged(bool activeInHierarchy) {
    if (!activeInHierarchy) Clear();
}

// Without points the result is an empty Rect, even while emitting, which agrees with IsVisible.
std::optional<Rect> TrailRenderer::WorldBounds() const {
    if (_points.empty()) return Rect{};
    float minX = _points[0].position.x, maxX = minX, minY = _points[0].position.y, maxY = minY;
    for (const auto& p : _points) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    if (_emitting) {
        Vec2 head = Owner().GetTransform().Position();
        minX = std::min(minX, head.x), maxX = std::max(maxX, head.x);
        minY = std::min(minY, head.y), maxY = std::max(maxY, head.y);
    }
    // Half the wider end covers the ribbon's sideways reach: widths 0.4 and 0 pad by 0.2.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    return Rect{minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
}

void TrailRenderer::Draw(Renderer& renderer, const Camera& camera) {
    _strip.assign(_points.begin(), _points.end());
    // The strip reaches the object even between recorded points.
    if (_emitting) {
        Vec2 head = Owner().GetTransform().Position();
        if (_strip.empty() || (head - _strip.back().position).Length() > 1e-4f) _strip.push_back({head, 0.0f});
    }
    // One point makes no segment, and a positive time keeps the division by it below valid.
    if (_strip.size() < 2 || time <= 0) return;

    size_t n = _strip.size();
    std::vector<SDL_FPoint> left(n), right(n);
    std::vector<SDL_Color> cols(n);
    for (size_t i = 0; i < n; ++i) {
        // The side direction averages the neighbouring segments, so joints do not pinch.
        Vec2 prev = _strip[i > 0 ? i - 1 : i].position, next = _strip[i + 1 < n ? i + 1 : i].position;
        Vec2 dir = (next - prev).Normalized();
        // With time 0.5 and widths 0.4 to 0, a point aged 0.25 gets t = 0.5 and half = 0.1.
        float t = std::clamp(_strip[i].age / time, 0.0f, 1.0f);
        float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        Vec2 side{-dir.y * half, dir.x * half};
        Vec2 l = camera.WorldToScreen(_strip[i].position + side), r = camera.WorldToScreen(_strip[i].position - side);
        left[i] = {l.x, l.y};
        right[i] = {r.x, r.y};
        cols[i] = ToSdl(Lerp(startColor, endColor, t));
    }
    _batch.Clear();
    for (size_t i = 1; i < n; ++i)
        _batch.AddQuad({left[i - 1], left[i], right[i], right[i - 1]}, {cols[i - 1], cols[i], cols[i], cols[i - 1]});
    _batch.Draw(renderer.Native());
}

}  // namespace engine
