#include "engine/physics/WorldDigest.h"

#include "engine/core/Digest.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace engine {

uint64_t WorldDigest(PhysicsWorld& world) {
    Digest d;
    // Box2D keeps its bodies in creation order, the same in two runs that made the same calls.
    for (const b2Body* body = world.Raw().GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
        d.Float(p.x);
        d.Float(p.y);
        d.Float(body->GetAngle());
        d.Float(v.x);
        d.Float(v.y);
        d.Float(body->GetAngularVelocity());
        d.Int((body->IsEnabled() ? 1 : 0) | (body->IsAwake() ? 2 : 0) | (static_cast<int>(body->GetType()) << 2));
    }
    d.Int(static_cast<int64_t>(world.StepCount()));
    return d.Value();
}

}  // namespace engine
