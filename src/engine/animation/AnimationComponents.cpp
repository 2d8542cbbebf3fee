/*
 * Builds the animation components of a template from its JSON, with one factory per component
 * type, handed to PrefabLibrary under the type's name. Each factory reads its fields through a
 * ComponentReader, gives up before adding anything if a required name or asset is missing, and
 * otherwise adds the component. Its result also reflects the reader's state, so it can be false
 * although the component was added.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentReader.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

const nlohmann::json& ObjectOrEmpty(const nlohmann::json& j) {
    // Static because a reference to it is returned. Callers log a wrong type first and then loop
    // over this, which makes the loop run zero times.
    static const nlohmann::json empty = nlohmann::json::object();
    return j.is_object() ? j : empty;
}

bool MakeSkeleton(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "Skeleton");
    std::string asset = AnimationLibrary::kFighterSkeleton;
    SkeletonOptions options;
    f.Opt("skeleton", asset);
    f.Opt("set", options.set);
    f.Opt("orderOffset", options.orderOffset);
    f.Opt("mirrored", options.mirrored);
    if (const nlohmann::json* labels = f.Find("labels")) {
        if (!labels->is_object()) f.WrongType(f.Path("labels"), "an object of categories and labels");
        for (const auto& [category, label] : ObjectOrEmpty(*labels).items())
            f.Read(label, options.labels[category], f.Path("labels." + category));
    }
    auto skeleton = AnimationLibrary::SkeletonAsset(asset);
    if (!skeleton) {
        f.Bad("skeleton", "names a skeleton that cannot be loaded ('" + asset + "')");
        return false;
    }
    // The build stands first in the condition, so the bones are made even when an optional field
    // was bad.
    return BuildSkeleton(*obj.GetScene(), &obj, skeleton, options) != nullptr && f.Ok();
}

bool MakeAnimator(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "Animator");
    // Everything is read before the controller is looked up, so that a bad controller
    // does not hide the complaints about the rest.
    std::string name;
    const bool named = f.Req("controller", name, NonEmpty());
    // Optionals keep "not given" apart from a value, so an absent field leaves the component's own
    // default in place.
    std::optional<float> speed;
    std::optional<bool> enabled;
    f.Opt("speed", speed);
    f.Opt("enabled", enabled);
    const nlohmann::json* params = f.Find("parameters");
    if (!named) return false;
    auto controller = AnimationLibrary::Controller(name);
    if (!controller) {
        f.Bad("controller", "names a controller that cannot be loaded ('" + name + "')");
        return false;
    }
    // The component must exist with its controller before the start values below, since its
    // setters look parameters up in that controller.
    auto* a = obj.AddComponent<Animator>(controller);
    if (speed) a->speed = *speed;
    if (enabled) a->SetEnabled(*enabled);
    if (params) {
        if (!params->is_object()) f.WrongType(f.Path("parameters"), "an object of parameter names and values");
        for (const auto& [pname, v] : ObjectOrEmpty(*params).items()) {
            int i = controller->ParameterIndex(pname);
            const std::string key = f.Path("parameters." + pname);
            if (i < 0) {
                f.BadAt(key, "names no parameter of the controller");
                continue;
            }
            int whole = 0;
            float number = 0.0f;
            bool flag = false;
            // The type declared in the controller, not the JSON value, decides how the value is
            // read and which setter gets it.
            switch (controller->Parameters()[size_t(i)].type) {
                case ParameterType::Int:
                    if (f.Read(v, whole, key)) a->SetInteger(pname, whole);
                    break;
                case ParameterType::Float:
                    if (f.Read(v, number, key)) a->SetFloat(pname, number);
                    break;
                case ParameterType::Bool:
                    if (f.Read(v, flag, key)) a->SetBool(pname, flag);
                    break;
                case ParameterType::Trigger:
                    // Only true raises a trigger; false is accepted and leaves it as it is.
                    if (f.Read(v, flag, key) && flag) a->SetTrigger(pname);
                    break;
            }
        }
    }
    return f.Ok();
}

bool MakeSpriteResolver(GameObject& obj, const nlohmann::json& data, const std::string& file) {
    ComponentReader f(data, file, "SpriteResolver");
    std::string category, label = "default";
    const bool named = f.Req("category", category, NonEmpty());
    f.Opt("label", label);
    if (!named) return false;
    // A renderer already on the object is kept with its settings; a second one is not added.
    if (!obj.GetComponent<SpriteRenderer>()) obj.AddComponent<SpriteRenderer>();
    obj.AddComponent<SpriteResolver>(category, label);
    return f.Ok();
}

}  // namespace

void RegisterAnimationComponents() {
    // Each name here matches the one its factory gives to ComponentReader, so change both
    // together.
    PrefabLibrary::RegisterComponent("Skeleton", MakeSkeleton);
    PrefabLibrary::RegisterComponent("Animator", MakeAnimator);
    PrefabLibrary::RegisterComponent("SpriteResolver", MakeSpriteResolver);
}

}  // namespace engine
