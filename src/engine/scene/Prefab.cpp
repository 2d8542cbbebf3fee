/*
 * Turns JSON descriptions into trees of scene objects. Instantiate fetches the cached description
 * through Get, Build creates the root object in the scene, and Fill sets its transform, runs the
 * registered factory for each component and recurses into the children. The factory table and the
 * JSON cache are process-wide statics used without a lock. A component type has to be registered
 * before a description naming it is built, otherwise that component is logged and left out.
 */
#include "engine/scene/Prefab.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Constructed on first use, so a module may register its types even while static objects are still
// being initialized.
std::map<std::string, PrefabLibrary::ComponentFactory>& Factories() {
    static std::map<std::string, PrefabLibrary::ComponentFactory> f;
    return f;
}

// An entry with an empty optional records a load that gave nothing, so that name is not loaded
// again until ClearCache.
std::map<std::string, std::optional<nlohmann::json>>& Cache() {
    static std::map<std::string, std::optional<nlohmann::json>> c;
    return c;
}

Vec2 ReadVec2(const nlohmann::json& j, const char* key, Vec2 fallback, const std::string& file) {
    if (!j.contains(key)) return fallback;
    const auto& v = j[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        LogBadField(file, key, "must be an array of two numbers");
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

// The transform comes first, so factories already see the local values; an object's own components
// are built before its children.
void Fill(GameObject& obj, const nlohmann::json& desc, const std::string& file) {
    auto& t = obj.GetTransform();
    t.localPosition = ReadVec2(desc, "position", {}, file);
    t.localScale = ReadVec2(desc, "scale", {1, 1}, file);
    if (desc.contains("rotation")) t.localRotation = JsonField<float>(desc, "rotation", 0.0f, file);
    if (desc.contains("components")) {
        const auto& comps = desc["components"];
        if (!comps.is_array()) {
            LogBadField(file, "components", "must be an array");
        } else {
            for (const auto& c : comps) {
                std::string type = c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>() : "";
                auto it = Factories().find(type);
                if (it == Factories().end()) {
                    LogBadField(file, "components.type", "names an unknown component '" + type + "' on '" + obj.Name() + "'");
                    continue;
                }
                it->second(obj, c, file);
            }
        }
    }
    if (desc.contains("children")) {
        const auto& kids = desc["children"];
        if (!kids.is_array()) {
            LogBadField(file, "children", "must be an array");
        } else {
            for (const auto& k : kids) {
                if (!k.is_object()) {
                    LogBadField(file, "children", "holds a non-object entry");
                    continue;
                }
                GameObject* child = obj.CreateChild(k.value("name", std::string("child")));
                Fill(*child, k, file);
            }
        }
    }
    // Inactive last, so components see their object complete before it hides.
    if (desc.contains("active") && desc["active"].is_boolean() && !desc["active"].get<bool>()) obj.SetActive(false);
}

}  // namespace

void PrefabLibrary::RegisterComponent(const std::string& type, ComponentFactory factory) {
    Factories()[type] = std::move(factory);
}

bool PrefabLibrary::HasComponentType(const std::string& type) { return Factories().count(type) > 0; }

// The pointer leads into a map node, so later loads leave it valid, but ClearCache does not.
const nlohmann::json* PrefabLibrary::Get(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, AssetStore::LoadJson("templates/" + name)).first;
    return it->second ? &*it->second : nullptr;
}

void PrefabLibrary::ClearCache() { Cache().clear(); }

GameObject* PrefabLibrary::Build(Scene& scene, const nlohmann::json& desc, const std::string& file, GameObject* parent) {
    if (!desc.is_object()) {
        Log::Error(file + ": a template must be a JSON object");
        return nullptr;
    }
    GameObject* obj = scene.CreateObject(desc.value("name", std::string("object")), parent);
    Fill(*obj, desc, file);
    return obj;
}

GameObject* PrefabLibrary::Instantiate(Scene& scene, const std::string& name, Vec2 position, float rotation,
                                       GameObject* parent) {
    const nlohmann::json* desc = Get(name);
    if (!desc) return nullptr;
    GameObject* obj = Build(scene, *desc, AssetStore::PathOf("templates/" + name, ".json"), parent);
    if (!obj) return nullptr;
    // World values replace the template's root position and rotation, while its scale stays. The
    // factories ran inside Build, so they saw the template's own values.
    obj->GetTransform().SetPosition(position);
    obj->GetTransform().SetRotation(rotation);
    return obj;
}

}  // namespace engine
