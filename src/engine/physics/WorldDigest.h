#pragma once
// One number for where everything in the physics world is and how it moves: two runs
// that should be the same frame for frame can compare it each frame and name the first
// frame where they part.
#include <cstdint>

namespace engine {

class PhysicsWorld;

uint64_t WorldDigest(PhysicsWorld& world);

}  // namespace engine
