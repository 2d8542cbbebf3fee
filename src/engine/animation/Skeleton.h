#pragma once
// A cutout skeleton: one scene object per bone, parented as the data says, each part
// bone carrying a SpriteRenderer (pivot on its joint) and a SpriteResolver that picks
// the part's sprite from an outfit set; plus named attachment points (empty objects
// on bones) where the character code hangs weapons, shields and bars.
//
// The data is assets/sprites/characters/skeleton.json (see docs/art.md) and, for the
// attachment points, assets/animations/attachment_points.json:
//   { "<skeleton asset>": [ { "name": "OneHandPoint", "bone": "r_forearm",
//                            "position": [0.01, -0.52], "rotation": 0 }, ... ] }
// A skeleton file may also list its points itself under "attachment_points".
//
// Facing: the art faces right. SetMirrored(true) turns the whole rig to face left the
// way the art asks (x and angles negated, sprites flipped), and the Animator keeps
// applying its poses that way. Do not mirror a fighter with a negative scale: the
// renderer flips sprites for it but does not turn their rotations round.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

struct BoneData {
    std::string name;
    std::string parent;         // empty for the root bone
    Vec2 joint{};               // in the parent's frame (for the root: in the skeleton's object)
    float angle = 0.0f;         // rest angle, degrees
    std::string category;       // sprite category ("body", "r_arm_1"); empty: no sprite
    int order = 0;
    Vec2 size{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
};

struct AttachmentPointData {
    std::string name;
    std::string bone;
    Vec2 position{};            // in the bone's frame
    float rotation = 0.0f;      // the point's Right() is the direction a held thing points
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;  // parents before children
    std::vector<AttachmentPointData> points;

    int BoneIndex(std::string_view bone) const;
    // Bones come from "bones"; fields of skeleton.json that are not bones are ignored.
    // Bad bones are logged with `file` and left out (with the bones below them).
    static std::optional<SkeletonData> FromJson(const nlohmann::json& json, std::string name, std::string_view file);
    // Appends attachment points from a JSON array; bad ones are logged under `field`.
    void AddPoints(const nlohmann::json& list, std::string_view file, std::string_view field);
};

struct SkeletonOptions {
    std::string set = "default";                // outfit set of every part
    std::map<std::string, std::string> labels;  // per-category label overrides, e.g. {"head": "grunt"}
    int orderOffset = 0;                        // added to every part's draw order
    bool mirrored = false;
};

class Skeleton : public Component {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton() override;

    const SkeletonData& Data() const { return *_data; }
    size_t BoneCount() const { return _bones.size(); }
    // nullptr once that bone's object was destroyed.
    GameObject* Bone(size_t index) const { return index < _bones.size() ? _bones[index].Reachable() : nullptr; }
    GameObject* Bone(std::string_view name) const;
    int BoneIndex(std::string_view name) const { return _data->BoneIndex(name); }
    GameObject* RootBone() const { return Bone(0); }
    GameObject* AttachmentPoint(std::string_view name) const;

    // Puts every part in the outfit set `label` (parts a set lacks fall back to "default").
    void Dress(const std::string& label);
    // One category only, e.g. DressPart("head", "grunt").
    void DressPart(const std::string& category, const std::string& label);

    bool Mirrored() const { return _mirrored; }
    // Reflects every bone, point and whatever hangs on them about the skeleton's
    // vertical axis, and flips their sprites.
    void SetMirrored(bool mirrored);
    // The direction a point aims in the world (its Right(), reflected when mirrored).
    Vec2 PointDirection(const GameObject& point) const;

    // Every bone back to its rest placement.
    void ResetPose();

    // Changes whenever bones or points go (are freed), so users rebind.
    int Version() const;

private:
    friend Skeleton* BuildSkeleton(Scene&, GameObject*, std::shared_ptr<const SkeletonData>, const SkeletonOptions&);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Handle<GameObject>> _bones;   // by bone index
    std::vector<Handle<GameObject>> _points;  // by point index
    bool _mirrored = false;
};

// Builds the bone tree under `parent` (which gets the Skeleton component); with no
// parent, under a new root object named after the skeleton. Returns the Skeleton.
Skeleton* BuildSkeleton(Scene& scene, GameObject* parent, std::shared_ptr<const SkeletonData> data,
                        const SkeletonOptions& options = {});
Skeleton* BuildSkeleton(Scene& scene, GameObject* parent, const SkeletonData& data, const SkeletonOptions& options = {});

}  // namespace engine
