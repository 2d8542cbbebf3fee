#include "game/combat/characters/Ragdoll.h"

#include "engine/animation/Skeleton.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/ColliderData.h"

#include <nlohmann/json.hpp>

using engine::FieldReader;

namespace {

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
        FieldReader f(_data, _file, "Ragdoll");
        f.CheckKnown({"type", "group", "friction", "density", "source", "bones"});
        int group = -1;
        float friction = 0.6f, density = 1.0f;
        f.Read("group", group);
        f.Read("friction", friction);
        f.Read("density", density);
        // The bones' markers are on the side of the character's own marker unless told.
        if (auto* own = _obj.GetComponent<ColliderData>()) _source = own->Source;
        if (f.Has("source")) {
            auto side = _data["source"].is_string() ? EnumFromName<ObjectSource>(_data["source"].get<std::string>()) : std::nullopt;
            if (side) _source = *side;
            else f.Bad("source", "must name an ObjectSource member (\"Player1\", \"Player2\", \"Enemy\")");
        }
        auto* skeleton = _obj.GetComponent<engine::Skeleton>();
        if (!skeleton) {
            f.Bad("type", "needs a \"Skeleton\" before it on the same object");
            return false;
        }
        if (!f.Has("bones") || !_data["bones"].is_object()) {
            f.Bad("bones", "must map bone names to their shapes");
            return false;
        }
        auto* ragdoll = _obj.AddComponent<Ragdoll>();
        ragdoll->_mirrored = skeleton->Mirrored();
        _settings.isTrigger = true;  // alive: hit boxes only
        _settings.group = static_cast<int16_t>(group);
        _settings.friction = friction;
        _settings.density = density;
        bool ok = f.Ok();
        // In skeleton order, so every hinge finds the body of the bone above it built.
        for (size_t i = 0; i < skeleton->BoneCount(); ++i) {
            engine::GameObject* bone = skeleton->Bone(i);
            if (!bone || !_data["bones"].contains(bone->Name())) continue;
            ok &= BuildPart(*ragdoll, *bone, _data["bones"][bone->Name()]);
        }
        for (const auto& [name, v] : _data["bones"].items())
            if (skeleton->BoneIndex(name) < 0) {
                f.Bad("bones." + name, "names no bone of the skeleton");
                ok = false;
            }
        return ok;
    }

private:
    bool BuildPart(Ragdoll& ragdoll, engine::GameObject& bone, const nlohmann::json& desc) {
        FieldReader f(desc, _file, "Ragdoll.bones." + bone.Name());
        f.CheckKnown({"circle", "capsule", "box", "direction", "offset", "marker", "limits"});
        Ragdoll::Part part;
        part.bone = &bone;
        f.ReadVec2("offset", part.offset);
        engine::ColliderSettings s = _settings;
        s.offset = MirrorOffset(part.offset, ragdoll._mirrored);

        int shapes = int(f.Has("circle")) + int(f.Has("capsule")) + int(f.Has("box"));
        if (shapes != 1) {
            f.Bad("circle", "exactly one of \"circle\", \"capsule\" and \"box\" gives the bone's shape");
            return false;
        }
        float radius = 0;
        engine::Vec2 size;
        if (f.Has("circle") && !(f.Read("circle", radius) && radius > 0)) return f.Bad("circle", "must be a radius above 0"), false;
        if (f.Has("capsule") && !(f.ReadVec2("capsule", size) && size.x > 0 && size.y > 0))
            return f.Bad("capsule", "must be [width, height] above 0"), false;
        if (f.Has("box") && !(f.ReadVec2("box", size) && size.x > 0 && size.y > 0))
            return f.Bad("box", "must be [width, height] above 0"), false;
        std::string direction = "vertical";
        f.Read("direction", direction);
        if (direction != "vertical" && direction != "horizontal") f.Bad("direction", "must be \"vertical\" or \"horizontal\"");

        // "marker": null leaves the bone unmarked: thrown weapons pass through it, so a
        // weapon crossing a limb does not count as one more hit on the fighter.
        const bool marked = !(f.Has("marker") && desc["marker"].is_null());
        ColliderType type = ColliderType::Body;
        if (marked && f.Has("marker")) {
            auto name = desc["marker"].is_string() ? EnumFromName<ColliderType>(desc["marker"].get<std::string>()) : std::nullopt;
            if (name) type = *name;
            else f.Bad("marker", "must name a ColliderType member (\"Head\", \"Body\", ...)");
        }
        engine::Vec2 limits;
        if (f.Has("limits")) {
            if (f.ReadVec2("limits", limits) && limits.x <= limits.y) part.limits = limits;
            else f.Bad("limits", "must be [lower, upper] degrees, lower first");
        }

        part.body = bone.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
        if (f.Has("circle")) {
            part.collider = bone.AddComponent<engine::CircleCollider2D>(radius, s);
        } else if (f.Has("capsule")) {
            auto dir = direction == "horizontal" ? engine::CapsuleDirection::Horizontal : engine::CapsuleDirection::Vertical;
            part.collider = bone.AddComponent<engine::CapsuleCollider2D>(size, dir, s);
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

    engine::GameObject& _obj;
    const nlohmann::json& _data;
    const std::string& _file;
    engine::ColliderSettings _settings;
    ObjectSource _source = ObjectSource::Enemy;
};

const Ragdoll::Part* Ragdoll::Find(const std::string& bone) const {
    for (const auto& p : _parts)
        if (p.bone && p.bone->Name() == bone) return &p;
    return nullptr;
}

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
