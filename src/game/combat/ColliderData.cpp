/*
 * Turns a "ColliderData" template entry into a marker on the object being built; the marker is
 * attached before its fields are read, and a field left out keeps the class default (Body, Enemy,
 * 0).
 */
#include "game/combat/ColliderData.h"

#include "engine/scene/ComponentReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/config/ConfigValues.h"

#include <string>

namespace {

bool MakeColliderData(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    engine::ComponentReader f(data, file, "ColliderData");
    auto* marker = obj.AddComponent<ColliderData>();
    f.Opt("Type", marker->Type);
    f.Opt("Source", marker->Source);
    f.Opt("ID", marker->ID);
    return f.Ok();
}

}  // namespace

void RegisterColliderDataComponent() { engine::PrefabLibrary::RegisterComponent("ColliderData", MakeColliderData); }
