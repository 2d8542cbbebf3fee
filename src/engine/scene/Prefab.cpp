/*
 * Turns JSON templates into object trees. Instantiate fetches the parsed template through the
 * cache, Build creates the top object, and Fill sets its fields, runs the registered factory for
 * each component and recurses into the children. The factory table and the cache are shared by the
 * whole program, so a component type must be registered before a template that uses it is built.
 * Bad parts are logged and skipped, and the rest of the tree is still built.
 */
#include "engine/scene/Prefab.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A function-local static is constructed on first use, so registration works even during static
// initialisation of another source file.
std::map<std::string, PrefabLibrary::ComponentFactory>& Factories() {
    static std::map<std::string, PrefabLibrary::ComponentFactory> f;
    return f;
}

std::map<std::string, std::optional<nlohmann::json>>& Cache() {
    static std::map<std::string, std::optional<nlohmann::json>> c;
    return c;
}

void AddComponents(GameObject& obj, const nlohmann::json& comps, FieldReader& r) {
    if (!comps.is_array()) return r.WrongType(r.Path("components"), "a list of components");
    for (const auto& c : comps) {
        auto type = c.is_object() ? c.find("type") : c.end();
        // A missing or non-string type becomes an empty name and goes through the same lookup.
        const std::string name = type != c.end() && type->is_string() ? type->get<std::string>() : "";
        auto it = Factories().find(name);
        if (it == Factories().end()) {
            r.Bad("components.type", "names an unknown component '" + name + "' on '" + obj.Name() + "'");
            continue;
        }
        it->second(obj, c, r.File());
    }
}

// `path` is where the object's description sits in the template ("children[2]").
void Fill(GameObject& obj, const nlohmann::json& desc, const std::string& file, const std::string& path) {
    FieldReader r(desc, file, path);
    std::string name = obj.Name();
    if (r.Opt("name", name)) obj.SetName(name);
    auto& t = obj.GetTransform();
    t.localPosition = {};
    t.localScale = {1, 1};
    r.Opt("position", t.localPosition);
    r.Opt("scale", t.localScale);
    r.Opt("rotation", t.localRotation);
    // Components come before children, so a component's OnAttach cannot find the template's child
    // objects yet.
    if (const nlohmann::json* comps = r.Find("components")) AddComponents(obj, *comps, r);
    if (const nlohmann::json* kids = r.Find("children")) {
        if (!kids->is_array()) {
            r.WrongType(r.Path("children"), "a list of objects");
        } else {
            for (size_t i = 0; i < kids->size(); ++i) {
                const std::string at = r.Path("children[" + std::to_string(i) + "]");
                if (!(*kids)[i].is_object()) {
                    r.WrongType(at, "an object");
                    continue;
                }
                Fill(*obj.CreateChild("child"), (*kids)[i], file, at);
            }
        }
    }
    // Inactive last, so components see their object complete before it hides.
    bool active = true;
    if (r.Opt("active", active) && !active) obj.SetActive(false);
}

}  // namespace

void PrefabLibrary::RegisterComponent(const std::string& type, ComponentFactory factory) {
    // Registering a type again replaces its earlier factory.
    Factories()[type] = std::move(factory);
}

bool PrefabLibrary::HasComponentType(const std::string& type) { return Factories().count(type) > 0; }

const nlohmann::json* PrefabLibrary::Get(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    // A failed load is cached too, as an empty optional, so a missing template is not read again
    // on each request. Map entries do not move, so the returned pointer holds until ClearCache.
    if (it == cache.end()) it = cache.emplace(name, AssetStore::LoadJson("templates/" + name)).first;
    return it->second ? &*it->second : nullptr;
}

void PrefabLibrary::ClearCache() { Cache().clear(); }

GameObject* PrefabLibrary::Build(Scene& scene, const nlohmann::json& desc, const std::string& file, GameObject* parent) {
    if (!desc.is_object()) {
        Log::Error(file + ": a template must be a JSON object");
        return nullptr;
    }
    GameObject* obj = scene.CreateObject("object", parent);
    Fill(*obj, desc, file, {});
    return obj;
}

GameObject* PrefabLibrary::Instantiate(Scene& scene, const std::string& name, Vec2 position, float rotation,
                                       GameObject* parent) {
    const nlohmann::json* desc = Get(name);
    if (!desc) return nullptr;
    GameObject* obj = Build(scene, *desc, AssetStore::PathOf("templates/" + name, ".json"), parent);
    if (!obj) return nullptr;
    // Set after Build, so the caller's world pose replaces the template's own root position and
    // rotation, while its scale stays. Components attached during Build saw the template's pose.
    obj->GetTransform().SetPosition(position);
    obj->GetTransform().SetRotation(rotation);
    return obj;
}

}  // namespace engine
