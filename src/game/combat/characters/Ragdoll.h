#pragma once
// The bodies of a fighter's bones: one Rigidbody2D, one collider, one hit marker and a
// hinge to the bone above for every bone that has a sprite, built on the bones of the
// Skeleton that sits on the same object (so "Skeleton" must come first in a template).
// While the fighter lives these bodies are kinematic and follow the animated bones;
// its colliders are triggers that only report hits. At death CharacterBase turns them
// dynamic and solid and the hinges hold the body together as it falls.
//
// Template (after "Skeleton", before "CharacterBase"):
//   { "type": "Ragdoll",
//     "group": -1,                 // collision group of every bone: a negative group never
//                                  // touches itself, so one fighter's limbs pass through
//                                  // each other (and other fighters' bodies)
//     "friction": 0.6, "density": 1,
//     "source": "Player1",         // the markers' side; default: the side of the
//                                  // ColliderData on the same object, else Enemy
//     "bones": {
//       "head":  { "circle": 0.42, "offset": [0.02, 0.55], "marker": "Head", "limits": [-40, 35] },
//       "torso": { "capsule": [0.64, 0.9], "offset": [0, 0.5], "marker": "Body", "limits": [-45, 20] },
//       "r_foot": { "capsule": [0.58, 0.2], "direction": "horizontal", "offset": [0.1, -0.12], ... }
//     } }
// Per bone: exactly one of "circle" (radius), "capsule" ([w, h], "direction"
// "vertical"|"horizontal") or "box" ([w, h]); "offset" in the bone's frame (whose
// origin is the joint it hangs from); "marker" the ColliderData type (default Body;
// null: no marker, the bone is no hit target and Part::marker stays nullptr);
// "limits" [lower, upper] in degrees, counter-clockwise as the bone turns relative to
// the body above it, counted from the rest pose (omit for a free joint). The hinge
// holds on to the nearest bone above that has a body; above the top bone that is the
// character's own root body. A skeleton built mirrored gets mirrored shapes and limits.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody2D;
class Collider2D;
class HingeJoint2D;
}  // namespace engine
class ColliderData;

class Ragdoll : public engine::Component {
public:
    struct Part {
        engine::GameObject* bone = nullptr;
        engine::Rigidbody2D* body = nullptr;
        engine::Collider2D* collider = nullptr;
        ColliderData* marker = nullptr;
        engine::HingeJoint2D* hinge = nullptr;  // nullptr: a free joint
        engine::Vec2 offset;                   // as authored, facing right
        std::optional<engine::Vec2> limits;    // as authored, facing right
    };

    const std::vector<Part>& Parts() const { return _parts; }
    const Part* Find(const std::string& bone) const;
    bool Mirrored() const { return _mirrored; }
    // Turns shapes and hinge limits round for a fighter facing left (the skeleton itself
    // is mirrored by its owner).
    void SetMirrored(bool mirrored);

private:
    friend class RagdollBuilder;
    std::vector<Part> _parts;
    bool _mirrored = false;
};

// Registers the "Ragdoll" template component.
void RegisterRagdollComponent();
