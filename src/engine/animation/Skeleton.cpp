/*
 * Turns a JSON bone list into a tree of scene objects and lets callers dress, mirror and reset it.
 * FromJson filters the bones and puts parents first, then adds attachment points; BuildSkeleton
 * walks that order once, creating each object under the one already made for its parent. The
 * handles run parallel to the data's lists, so an index means the same bone in both, and a bone
 * that was not built keeps an empty handle. Lookups find the index by name, then ask the handle.
 */
#include "engine/animation/Skeleton.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

void ForSubtree(GameObject& obj, const std::function<void(GameObject&)>& fn) {
    fn(obj);
    for (const auto& ch : obj.Children()) ForSubtree(*ch, fn);
}

}  // namespace

// Linear search giving the first match, or -1. FromJson also uses it on the half-built list to ask
// whether a bone is already placed.
int SkeletonData::BoneIndex(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return int(i);
    return -1;
}

std::optional<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, std::string name, std::string_view file) {
    if (!json.is_object() || !json.contains("bones") || !json["bones"].is_array()) {
        LogBadField(file, "bones", "must be an array of bones");
        return std::nullopt;
    }
    std::vector<BoneData> pending;
    const auto& list = json["bones"];
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = "bones[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            LogBadField(file, where, "must be an object");
            continue;
        }
        FieldReader f(list[i], file, where);
        BoneData b;
        const bool named = f.Req("name", b.name, NonEmpty());
        f.Opt("parent", b.parent);
        f.Opt("joint", b.joint);
        f.Opt("angle", b.angle);
        f.Opt("sprite", b.category);
        f.Opt("order", b.order);
        f.Opt("size", b.size);
        f.Opt("pivot", b.pivot);
        // Checked only after the optional fields are read, so their errors are logged for a
        // nameless bone too.
        if (!named) continue;
        bool repeated = false;
        for (const auto& p : pending) repeated = repeated || p.name == b.name;
        if (repeated) {
            f.Bad("name", "repeats the bone '" + b.name + "'");
            continue;
        }
        // Unlike a point in AddPoints, a bone with a bad optional field is still kept, since
        // dropping it would take its whole subtree along.
        pending.push_back(std::move(b));
    }

    // Parents first, whatever order the file uses; one root.
    SkeletonData data;
    data.name = std::move(name);
    // The first parentless bone becomes index 0, which RootBone() relies on.
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i].parent.empty()) continue;
        if (data.bones.empty()) data.bones.push_back(pending[i]);
        else LogBadField(file, "bones", "has a second root bone '" + pending[i].name + "'; left out");
    }
    if (data.bones.empty()) {
        LogBadField(file, "bones", "has no root bone (one with an empty parent)");
        return std::nullopt;
    }
    // Each pass places the bones whose parent is already in; a pass that places none ends the
    // loop. With hand (under arm), arm (under body), body in the file, body is the root, pass 1
    // adds arm, pass 2 adds hand, pass 3 adds nothing. Bones in a parent cycle are never placed,
    // so they cannot keep it running.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& b : pending) {
            if (b.parent.empty() || data.BoneIndex(b.name) >= 0 || data.BoneIndex(b.parent) < 0) continue;
            data.bones.push_back(b);
            grew = true;
        }
    }
    // Whatever is still unplaced has an unknown parent, sits in a cycle or hangs below such a bone
    // or an extra root. The extra roots themselves were logged above.
    for (const auto& b : pending)
        if (data.BoneIndex(b.name) < 0 && !b.parent.empty())
            LogBadField(file, "bones", "has '" + b.name + "' under '" + b.parent + "', which is not a bone of the tree");
    // Must follow the bone sorting, because AddPoints checks each point's bone against the
    // finished list.
    if (json.contains("attachment_points")) data.AddPoints(json["attachment_points"], file, "attachment_points");
    return data;
}

// Can be called again to append more: names are compared with the points already present, so the
// earlier one wins.
void SkeletonData::AddPoints(const nlohmann::json& list, std::string_view file, std::string_view field) {
    if (!list.is_array()) return LogBadField(file, field, "must be an array of attachment points");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = std::string(field) + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            LogBadField(file, where, "must be an object");
            continue;
        }
        FieldReader f(list[i], file, where);
        AttachmentPointData p;
        const bool named = f.Req("name", p.name, NonEmpty());
        const bool onBone = f.Req("bone", p.bone, NonEmpty());
        f.Opt("position", p.position);
        f.Opt("rotation", p.rotation);
        if (!named || !onBone) continue;
        if (BoneIndex(p.bone) < 0) {
            f.Bad("bone", "names no bone of the skeleton ('" + p.bone + "')");
            continue;
        }
        bool repeated = false;
        for (const auto& q : points) repeated = repeated || q.name == p.name;
        if (repeated) {
            f.Bad("name", "repeats the point '" + p.name + "'");
            continue;
        }
        if (f.Ok()) points.push_back(std::move(p));
    }
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
Skeleton::~Skeleton() = default;

GameObject* Skeleton::Bone(std::string_view name) const {
    int i = _data->BoneIndex(name);
    return i >= 0 ? _bones[size_t(i)].Reachable() : nullptr;
}

GameObject* Skeleton::AttachmentPoint(std::string_view name) const {
    for (size_t i = 0; i < _data->points.size(); ++i)
        if (_data->points[i].name == name) return _points[i].Reachable();
    return nullptr;
}

// Counts handles that were set but no longer reach their object. Bones that were never built have
// unset handles and do not count; losing two bones and one point gives 3.
int Skeleton::Version() const {
    auto gone = [](const Handle<GameObject>& h) { return h.IsSet() && !h.Reachable(); };
    return int(std::count_if(_bones.begin(), _bones.end(), gone) + std::count_if(_points.begin(), _points.end(), gone));
}

void Skeleton::Dress(const std::string& label) {
    for (const Handle<GameObject>& h : _bones)
        if (GameObject* b = h.Reachable())
            if (auto* r = b->GetComponent<SpriteResolver>()) r->SetLabel(label);
}

void Skeleton::DressPart(const std::string& category, const std::string& label) {
    for (const Handle<GameObject>& h : _bones)
        if (GameObject* b = h.Reachable())
            if (auto* r = b->GetComponent<SpriteResolver>(); r && r->Category() == category) r->SetLabel(label);
}

// Negating twice restores the original, so a call with the current value must return early or it
// would turn the rig back. Objects hung on a bone afterwards are not reflected until the next
// change, which negates their values as they then stand.
void Skeleton::SetMirrored(bool mirrored) {
    if (mirrored == _mirrored) return;
    _mirrored = mirrored;
    GameObject* root = RootBone();
    if (!root) return;
    // Negating x and angle in every local frame adds up to one reflection in the holder's frame: a
    // joint at (0.3, 1.2) turned 30 degrees becomes (-0.3, 1.2) at -30. The holder's own transform
    // stays as it is.
    ForSubtree(*root, [](GameObject& o) {
        Transform& t = o.GetTransform();
        t.localPosition.x = -t.localPosition.x;
        t.localRotation = -t.localRotation;
        for (const auto& c : o.Components())
            if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) s->flipX = !s->flipX;
    });
}

// Mirroring negates angles, which alone does not reflect a direction. A point aiming at 30
// degrees, (0.87, 0.5), has Right() at (0.87, -0.5) once mirrored; negating that gives (-0.87,
// 0.5), the true reflection.
Vec2 Skeleton::PointDirection(const GameObject& point) const {
    Vec2 r = point.GetTransform().Right();
    return _mirrored ? -r : r;
}

// Applies the mirror sign itself, since the data holds the unmirrored rest pose. Points, hung
// objects and sprite flips are left alone.
void Skeleton::ResetPose() {
    float sign = _mirrored ? -1.0f : 1.0f;
    for (size_t i = 0; i < _bones.size(); ++i) {
        GameObject* bone = _bones[i].Reachable();
        if (!bone) continue;
        const BoneData& b = _data->bones[i];
        Transform& t = bone->GetTransform();
        t.localPosition = {b.joint.x * sign, b.joint.y};
        t.localRotation = b.angle * sign;
        t.localScale = {1.0f, 1.0f};
    }
}

Skeleton* BuildSkeleton(Scene& scene, GameObject* parent, std::shared_ptr<const SkeletonData> data,
                        const SkeletonOptions& options) {
    if (!data || data->bones.empty()) {
        Log::Error("skeleton: cannot build a skeleton without bones");
        return nullptr;
    }
    if (parent && parent->GetComponent<Skeleton>()) {
        Log::Error("skeleton: '" + parent->Name() + "' already has a skeleton");
        return nullptr;
    }
    GameObject* holder = parent ? parent : scene.CreateObject(data->name.empty() ? "Skeleton" : data->name);
    auto* sk = holder->AddComponent<Skeleton>(data);
    // Sized up front so that skipped bones leave empty handles and later indices still match the
    // data.
    sk->_bones.assign(data->bones.size(), {});
    for (size_t i = 0; i < data->bones.size(); ++i) {
        const BoneData& b = data->bones[i];
        int p = b.parent.empty() ? -1 : data->BoneIndex(b.parent);
        // FromJson guarantees this order, but data assembled by hand may not. A bone naming itself
        // as parent is caught too, as p equals i.
        if (!b.parent.empty() && (p < 0 || size_t(p) >= i)) {
            Log::Error("skeleton '" + data->name + "': bone '" + b.name + "' comes before its parent '" + b.parent + "'");
            continue;
        }
        GameObject* under = p >= 0 ? sk->_bones[size_t(p)].Reachable() : holder;
        if (!under) continue;  // below a bone that could not be built
        GameObject* obj = under->CreateChild(b.name);
        obj->GetTransform().localPosition = b.joint;
        obj->GetTransform().localRotation = b.angle;
        if (!b.category.empty()) {
            // The renderer has to be added before the resolver, which writes its sprite into it on
            // attaching.
            auto* r = obj->AddComponent<SpriteRenderer>();
            r->size = b.size;
            r->pivot = b.pivot;
            r->order = b.order + options.orderOffset;
            auto label = options.labels.find(b.category);
            obj->AddComponent<SpriteResolver>(b.category, label != options.labels.end() ? label->second : options.set);
        }
        sk->_bones[i] = obj;
    }
    sk->_points.assign(data->points.size(), {});
    for (size_t i = 0; i < data->points.size(); ++i) {
        const AttachmentPointData& pt = data->points[i];
        int bone = data->BoneIndex(pt.bone);
        GameObject* on = bone >= 0 ? sk->_bones[size_t(bone)].Reachable() : nullptr;
        if (!on) {
            Log::Error("skeleton '" + data->name + "': point '" + pt.name + "' is on a missing bone '" + pt.bone + "'");
            continue;
        }
        GameObject* obj = on->CreateChild(pt.name);
        obj->GetTransform().localPosition = pt.position;
        obj->GetTransform().localRotation = pt.rotation;
        sk->_points[i] = obj;
    }
    // Comes last so that the reflection reaches every bone and point; objects created after it
    // would keep their unmirrored placement.
    if (options.mirrored) sk->SetMirrored(true);
    return sk;
}

// Copies the data, so the skeleton does not depend on the caller's object staying alive.
Skeleton* BuildSkeleton(Scene& scene, GameObject* parent, const SkeletonData& data, const SkeletonOptions& options) {
    return BuildSkeleton(scene, parent, std::make_shared<const SkeletonData>(data), options);
}

}  // namespace engine
