#pragma once
// Simple particle bursts (dust, sparks, debris): particles leave the object's world
// position, fly in a cone, fall with gravity, and shrink and fade over their life.
// Particles live in world space, so a moving emitter leaves them behind.
// Ticked by Renderer::Update until its first tick, while it plays and while particles
// are left; a spent effect costs nothing per frame.
#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

struct ParticleSettings {
    float lifetime = 1.0f;        // seconds
    float speedMin = 1.0f;        // world units per second
    float speedMax = 3.0f;
    float direction = 90.0f;      // degrees counter-clockwise from +x (90 = up)
    float spread = 360.0f;        // width of the cone around direction, degrees
    Vec2 gravity{0.0f, -9.8f};    // world units per second squared
    float startSize = 0.3f;       // world units (a square)
    float endSize = 0.0f;
    Color startColor = Color::White();
    Color endColor{255, 255, 255, 0};
    std::string sprite;           // empty: plain quads
    int burst = 10;               // particles emitted by Play()
    float rate = 0.0f;            // particles per second while playing; 0: one burst
    int maxParticles = 256;
    bool playOnStart = false;     // play on the first Tick
};

class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    ParticleSettings settings;
    int order = 0;
    bool visible = true;

    ParticleSystem() { NoteTicking(); }

    // Emits count particles now (as many as maxParticles leaves room for).
    void Emit(int count);
    // Emits the burst and, with a rate, keeps emitting until Stop().
    void Play();
    // Stops emitting; live particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    bool IsPlaying() const { return _playing; }
    // Still playing or still has particles; a pooled effect can be recycled when false.
    bool IsAlive() const { return _playing || (!_started && settings.playOnStart) || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    void SetSeed(uint32_t seed) { _rng.seed(seed); }

    void Tick(float dt) override;
    int SortingOrder() const override { return order; }
    bool IsVisible() const override { return visible && !_particles.empty(); }
    std::optional<Rect> WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

private:
    float Random(float lo, float hi);
    void NoteTicking() { SetKind(ComponentKind::Ticking, !_started || _playing || !_particles.empty()); }

    std::vector<Particle> _particles;
    std::minstd_rand _rng{12345};
    bool _playing = false;
    bool _started = false;  // has had its first Tick (playOnStart)
    float _emitCarry = 0;  // fractional particles owed by the rate
    GeometryBatch _batch;
};

}  // namespace engine
