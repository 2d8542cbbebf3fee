#include "game/combat/characters/Ragdoll.h"

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/ColliderData.h"
#include "game/config/ConfigValues.h"

#include <nlohmann/json.hpp>

namespace {

// Only x changes sign: (0.02, 0.55) becomes (-0.02, 0.55) for a mirrored fighter.
engine::Vec2 MirrorOffset(engine::Vec2 v, bool mirrored) { return mirrored ? engine::Vec2{-v.x, v.y} : v; }

// A hinge's limits as the bone turns relative to its parent: a fighter facing left
// bends the other way round.
engine::Vec2 MirrorLimits(engine::Vec2 l, bool mirrored) { return mirrored ? engine::Vec2{-l.y, -l.x} : l; }

}  // namespace

// Reads one template description and builds the parts on the skeleton's bones.
class RagdollBuilder {
public:
    RagdollBuilder(engine::GameObject& obj, const nlohmann::json& data, const std::string& file)
        : _obj(obj), _data(data), _file(file) {}

    bool Build() {
        engine::ComponentReader f(_data, _file, "Ragdoll");
        int16_t group = -1;
        float friction = 0.6f, density = 1.0f;
        f.Opt("group", group);
        f.Opt("friction", friction, engine::AtLeast(0));
        f.Opt("density", density, engine::AtLeast(0));
        // The bones' markers are on the side of the character's own marker unless told.
        if (auto* own = _obj.GetComponent<ColliderData>()) _source = own->Source;
        f.Opt("source", _source);
        const nlohmann::json* bones = f.Find("bones");
        auto* skeleton = _obj.GetComponent<engine::Skeleton>();
        if (!skeleton) {
            f.Bad("type", "needs a \"Skeleton\" before it on the same object");
            return false;
        }
        if (!bones || !bones->is_object()) {
            f.Bad("bones", "must map bone names to their shapes");
            return false;
        }
        auto* ragdoll = _obj.AddComponent<Ragdoll>();
        ragdoll->_mirrored = skeleton->Mirrored();
        _settings.isTrigger = true;  // alive: hit boxes only
        _settings.group = group;
        _settings.friction = friction;
        _settings.density = density;
        bool ok = f.Ok();
        // In skeleton order, so every hinge finds the body of the bone above it built.
        for (size_t i = 0; i < skeleton->BoneCount(); ++i) {
            engine::GameObject* bone = skeleton->Bone(i);
            auto desc = bone ? bones->find(bone->Name()) : bones->end();
            if (desc == bones->end()) continue;
            ok &= BuildPart(*ragdoll, *bone, *desc);
        }
        for (const auto& [name, v] : bones->items())
            if (skeleton->BoneIndex(name) < 0) {
                f.Bad("bones." + name, "names no bone of the skeleton");
                ok = false;
            }
        return ok;
    }

private:
    bool BuildPart(Ragdoll& ragdoll, engine::GameObject& bone, const nlohmann::json& desc) {
        engine::FieldReader f(desc, _file, "Ragdoll.bones." + bone.Name());
        Ragdoll::Part part;
        part.bone = &bone;
        f.Opt("offset", part.offset);
        engine::ColliderSettings s = _settings;
        s.offset = MirrorOffset(part.offset, ragdoll._mirrored);
        float radius = 0;
        engine::Vec2 size;
        const bool circle = f.Opt("circle", radius, engine::Above(0));
        const bool capsule = f.Opt("capsule", size, engine::Above(0));
        const bool box = f.Opt("box", size, engine::Above(0));
        auto direction = engine::CapsuleDirection::Vertical;
        f.OptChoice("direction", direction,
                    {{"vertical", engine::CapsuleDirection::Vertical}, {"horizontal", engine::CapsuleDirection::Horizontal}});
        // "marker": null leaves the bone unmarked: thrown weapons pass through it, so a
        // weapon crossing a limb does not count as one more hit on the fighter.
        const nlohmann::json* marker = f.Find("marker");
        const bool marked = !(marker && marker->is_null());
        ColliderType type = ColliderType::Body;
        if (marker && marked) f.Read(*marker, type, f.Path("marker"));
        engine::Vec2 limits;
        if (f.Opt("limits", limits, engine::Span())) part.limits = limits;

        const int shapes = int(f.Has("circle")) + int(f.Has("capsule")) + int(f.Has("box"));
        if (shapes != 1) {
            f.Bad("circle", "exactly one of \"circle\", \"capsule\" and \"box\" gives the bone's shape");
            return false;
        }
        if (!circle && !capsule && !box) return false;  // the reader said why

        part.body = bone.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
        if (circle) {
            part.collider = bone.AddComponent<engine::CircleCollider2D>(radius, s);
        } else if (capsule) {
            part.collider = bone.AddComponent<engine::CapsuleCollider2D>(size, direction, s);
        } else {
            part.collider = bone.AddComponent<engine::BoxCollider2D>(size, s);
        }
        if (marked) part.marker = bone.AddComponent<ColliderData>(type, _source);
        // The parent's body, or the nearest one above it (the character's root body
        // for the bones on the hip).
        part.hinge = bone.AddComponent<engine::HingeJoint2D>("..", engine::Vec2{});
        if (part.limits) {
            engine::Vec2 l = MirrorLimits(*part.limits, ragdoll._mirrored);
            part.hinge->SetLimits(l.x, l.y);
        }
        ragdoll._parts.push_back(part);
        return f.Ok();
    }

    // These three are references to the caller's objects, so the builder must not outlive the
    // factory call that creates it.
    engine::GameObject& _obj;
    const nlohmann::json& _data;
    const std::string& _file;
    engine::ColliderSettings _settings;
    ObjectSource _source = ObjectSource::Enemy;
};

// Linear search by bone name, giving nullptr for a bone that has no part. The pointer leads into
// _parts, so it holds only while that vector is not changed.
const Ragdoll::Part* Ragdoll::Find(const std::string& bone) const {
    for (const auto& p : _parts)
        if (p.bone && p.bone->Name() == bone) return &p;
    return nullptr;
}

// Starts from the authored offset and limits rather than flipping the current ones, so turning
// back and forth ends at exactly the same values. The early return relies on _mirrored matching
// how the parts stand now, which Build() sets up.
void Ragdoll::SetMirrored(bool mirrored) {
    if (mirrored == _mirrored) return;
    _mirrored = mirrored;
    for (auto& p : _parts) {
        if (p.collider) p.collider->SetOffset(MirrorOffset(p.offset, mirrored));
        if (p.hinge && p.limits) {
            engine::Vec2 l = MirrorLimits(*p.limits, mirrored);
            p.hinge->SetLimits(l.x, l.y);
        }
    }
}

void RegisterRagdollComponent() {
    engine::PrefabLibrary::RegisterComponent("Ragdoll", [](engine::GameObject& obj, const nlohmann::json& data,
                                                           const std::string& file) {
        return RagdollBuilder(obj, data, file).Build();
    });
}
