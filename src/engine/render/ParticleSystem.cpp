/*
 * Simulates short-lived particles on the CPU and draws them as sprites or as one batch of plain
 * squares. Play and the rate in Tick both add particles through Emit, which holds the total to
 * maxParticles. Draw stores nothing per particle: it works out size and colour afresh from the age
 * that Tick advances. Emit, Play, Stop and Tick all finish with NoteTicking, so Renderer::Update
 * visits the system only while there is something to advance.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ParticleSystem::Random(float lo, float hi) {
    // The distribution needs lo <= hi; an empty or reversed range gives lo and leaves the
    // generator untouched.
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(_rng);
}

void ParticleSystem::Emit(int count) {
    int room = std::max(0, settings.maxParticles - int(_particles.size()));
    count = std::min(count, room);
    Vec2 origin = Owner().GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        float angle = settings.direction + Random(-0.5f, 0.5f) * settings.spread;
        float speed = Random(settings.speedMin, settings.speedMax);
        // The floor on lifetime keeps age / lifetime in Draw from dividing by zero.
        _particles.push_back({origin, Rotate({speed, 0.0f}, angle), 0.0f, std::max(settings.lifetime, 1e-3f)});
    }
    NoteTicking();
}

void ParticleSystem::Play() {
    _started = true;
    _emitCarry = 0;
    Emit(settings.burst);
    _playing = settings.rate > 0;
    NoteTicking();
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    _started = true;
    if (clear) _particles.clear();
    NoteTicking();
}

void ParticleSystem::Tick(float dt) {
    // Waits for the first Tick so a template has been placed before it plays.
    if (!_started) {
        _started = true;
        if (settings.playOnStart) Play();
    }
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Every survivor has age < lifetime, so t in Draw stays below 1.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing) {
        // At rate 20 and dt 0.016 each tick owes 0.32: the fourth reaches 1.28, emits one particle
        // and carries 0.28 over.
        _emitCarry += settings.rate * dt;
        int n = int(_emitCarry);
        _emitCarry -= float(n);
        Emit(n);
    }
    NoteTicking();
}

std::optional<Rect> ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return Rect{};
    float minX = _particles[0].position.x, maxX = minX, minY = _particles[0].position.y, maxY = minY;
    for (const auto& p : _particles) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    // Positions are centres, so the box grows by half the larger size: 0.3 shrinking to 0 pads by
    // 0.15.
    float pad = std::max(settings.startSize, settings.endSize) * 0.5f;
    return Rect{minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
}

void ParticleSystem::Draw(Renderer& renderer, const Camera& camera) {
    float ppu = camera.PixelsPerUnit();
    _batch.Clear();
    for (const auto& p : _particles) {
        float t = p.age / p.lifetime;
        float size = settings.startSize + (settings.endSize - settings.startSize) * t;
        Color c = Lerp(settings.startColor, settings.endColor, t);
        if (size <= 0 || c.a == 0) continue;
        if (!settings.sprite.empty()) {
            SpriteDraw d;
            d.sprite = settings.sprite;
            d.position = p.position;
            d.size = {size, size};
            d.tint = c;
            renderer.DrawSprite(d, camera);
            continue;
        }
        Vec2 s = camera.WorldToScreen(p.position);
        float h = size * ppu * 0.5f;
        _batch.AddQuad({{s.x - h, s.y - h}, {s.x + h, s.y - h}, {s.x + h, s.y + h}, {s.x - h, s.y + h}}, ToSdl(c));
    }
    _batch.Draw(renderer.Native());
}

}  // namespace engine
