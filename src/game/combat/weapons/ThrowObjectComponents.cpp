/*
 * Makes the thrown weapons available to templates: each type name is tied to an instance of one
 * factory template, which adds the matching class to the object being built.
 */
#include "engine/assets/AssetStore.h"
#include "engine/scene/Prefab.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/combat/weapons/ThrowObjectVariants.h"

namespace {

template <class T>
bool Make(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    // Asking for the shared base lets one check cover the variants too. Two such components would
    // both switch and steer the same body, so the second is logged and refused.
    if (obj.GetComponent<ThrowObjectBase>()) {
        engine::LogBadField(file, "components.type", "adds a second thrown-object component to '" + obj.Name() + "'");
        return false;
    }
    obj.AddComponent<T>();
    return true;
}

}  // namespace

void RegisterThrowObjectComponents() {
    engine::PrefabLibrary::RegisterComponent("ThrowObjectBase", Make<ThrowObjectBase>);
    engine::PrefabLibrary::RegisterComponent("ArrowObject", Make<ArrowObject>);
    engine::PrefabLibrary::RegisterComponent("RotateTowardsObject", Make<RotateTowardsObject>);
    engine::PrefabLibrary::RegisterComponent("RotateTowardsAndAround", Make<RotateTowardsAndAround>);
    engine::PrefabLibrary::RegisterComponent("RotateAroundObject", Make<RotateAroundObject>);
}
