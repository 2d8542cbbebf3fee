#pragma once
// A bare Box2D world holding a copy of another's bodies, fixtures and joints as they
// are at the moment of the copy: the same shapes, poses, velocities, masses, filters
// and sleep states, with no contact listener and nothing of the engine around it.
// Stepping it measures what Box2D alone spends on those bodies.
#include <box2d/box2d.h>

#include <memory>

class RawMirror {
public:
    // Replaces the copy by one of `source` as it is now.
    void CopyFrom(b2World& source);
    void Step(float seconds, int velocityIterations, int positionIterations);
    int BodyCount() const { return _world ? _world->GetBodyCount() : 0; }
    int ContactCount() const { return _world ? _world->GetContactCount() : 0; }

private:
    std::unique_ptr<b2World> _world;
};
