#include "engine/animation/AnimationComponents.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {


const nlohmann::json& ObjectOrEmpty(const nlohmann::json& j) {
    static const nlohmann::json empty = nlohmann::json::object();
    return j.is_object() ? j : empty;
}

bool MakeSkeleton(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    FieldReader f(data, file, "Skeleton");
    f.CheckKnown({"type", "skeleton", "set", "labels", "orderOffset", "mirrored"});
    std::string asset = AnimationLibrary::kFighterSkeleton;
    SkeletonOptions options;
    f.Read("skeleton", asset);
    f.Read("set", options.set);
    f.Read("orderOffset", options.orderOffset);
    f.Read("mirrored", options.mirrored);
    if (f.Has("labels")) {
        const auto& labels = data["labels"];
        if (!labels.is_object()) f.Bad("labels", "must map categories to labels");
        for (const auto& [category, label] : ObjectOrEmpty(labels).items()) {
            if (label.is_string()) options.labels[category] = label.get<std::string>();
            else f.Bad("labels." + category, "must be a label");
        }
    }
    auto skeleton = AnimationLibrary::SkeletonAsset(asset);
    if (!skeleton) {
        f.Bad("skeleton", "names a skeleton that cannot be loaded ('" + asset + "')");
        return false;
    }
    return BuildSkeleton(*obj.GetScene(), &obj, skeleton, options) != nullptr && f.Ok();
}

bool MakeAnimator(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    FieldReader f(data, file, "Animator");
    f.CheckKnown({"type", "controller", "speed", "enabled", "parameters"});
    std::string name;
    if (!f.Require("controller", name)) return false;
    auto controller = AnimationLibrary::Controller(name);
    if (!controller) {
        f.Bad("controller", "names a controller that cannot be loaded ('" + name + "')");
        return false;
    }
    auto* a = obj.AddComponent<Animator>(controller);
    f.Read("speed", a->speed);
    bool enabled = true;
    if (f.Read("enabled", enabled)) a->SetEnabled(enabled);
    if (f.Has("parameters")) {
        const auto& params = data["parameters"];
        if (!params.is_object()) f.Bad("parameters", "must map parameter names to values");
        for (const auto& [pname, v] : ObjectOrEmpty(params).items()) {
            int i = controller->ParameterIndex(pname);
            std::string key = "parameters." + pname;
            if (i < 0) {
                f.Bad(key, "names no parameter of the controller");
                continue;
            }
            switch (controller->Parameters()[size_t(i)].type) {
                case ParameterType::Int:
                    if (v.is_number_integer()) a->SetInteger(pname, v.get<int>());
                    else f.Bad(key, "must be a whole number");
                    break;
                case ParameterType::Float:
                    if (v.is_number()) a->SetFloat(pname, v.get<float>());
                    else f.Bad(key, "must be a number");
                    break;
                case ParameterType::Bool:
                    if (v.is_boolean()) a->SetBool(pname, v.get<bool>());
                    else f.Bad(key, "must be true or false");
                    break;
                case ParameterType::Trigger:
                    if (v.is_boolean()) {
                        if (v.get<bool>()) a->SetTrigger(pname);
                    } else {
                        f.Bad(key, "must be true or false");
                    }
                    break;
            }
        }
    }
    return f.Ok();
}

bool MakeSpriteResolver(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    FieldReader f(data, file, "SpriteResolver");
    f.CheckKnown({"type", "category", "label"});
    std::string category, label = "default";
    if (!f.Require("category", category)) return false;
    f.Read("label", label);
    if (!obj.GetComponent<SpriteRenderer>()) obj.AddComponent<SpriteRenderer>();
    obj.AddComponent<SpriteResolver>(category, label);
    return f.Ok();
}

}  // namespace

void RegisterAnimationComponents() {
    PrefabLibrary::RegisterComponent("Skeleton", MakeSkeleton);
    PrefabLibrary::RegisterComponent("Animator", MakeAnimator);
    PrefabLibrary::RegisterComponent("SpriteResolver", MakeSpriteResolver);
}

}  // namespace engine
