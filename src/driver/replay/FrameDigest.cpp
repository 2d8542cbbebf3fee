/*
 * Folds the physics digest, when the scene has a physics world, and the raw bytes of the clock's
 * time and time scale into one number, so even a last-bit difference shows.
 */
#include "driver/replay/FrameDigest.h"

#include "driver/Session.h"
#include "engine/core/Digest.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldDigest.h"

namespace driver {

uint64_t FrameDigest(Session& session) {
    engine::App& app = session.App();
    engine::Digest d;
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(&app.GetScene())) d.Int(static_cast<int64_t>(engine::WorldDigest(*world)));
    d.Bytes(&app.Clock().time, sizeof app.Clock().time);
    d.Bytes(&app.Clock().timeScale, sizeof app.Clock().timeScale);
    return d.Value();
}

}  // namespace driver
