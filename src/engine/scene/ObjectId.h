#pragma once
// A scene object's id: a slot in its scene's table and the generation the slot had when
// the object took it. Freeing the object moves the slot to the next generation, so an
// old id answers "gone" (Scene::Resolve) instead of reaching whatever took the slot.
#include <cstdint>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no object

    explicit operator bool() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;
};

}  // namespace engine
