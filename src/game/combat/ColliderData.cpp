/*
 * Turns a template's JSON into a ColliderData marker on the object and registers that reader with
 * the prefab library.
 */
#include "game/combat/ColliderData.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <string>

namespace {

// An absent key counts as success and leaves `out` at its default. A value that is not a string,
// or names no member, is logged and returns false, with `out` untouched.
template <class E>
bool ReadMember(const nlohmann::json& data, const char* key, E& out, const std::string& file) {
    if (!data.contains(key)) return true;
    const auto& v = data[key];
    if (v.is_string())
        if (auto e = EnumFromName<E>(v.get<std::string>())) {
            out = *e;
            return true;
        }
    engine::LogBadField(file, std::string("ColliderData.") + key, "must name a member (e.g. \"" +
                                                                    std::string(EnumInfo<E>::Members[0].name) + "\")");
    return false;
}

bool MakeColliderData(engine::GameObject& obj, const nlohmann::json& data, const std::string& file) {
    auto* marker = obj.AddComponent<ColliderData>();
    bool ok = ReadMember(data, "Type", marker->Type, file);
    // Joined with &= rather than &&, so a bad Type does not stop Source and ID from being read and
    // reported too.
    ok &= ReadMember(data, "Source", marker->Source, file);
    if (data.contains("ID")) {
        if (data["ID"].is_number_integer()) {
            marker->ID = data["ID"].get<int>();
        } else {
            engine::LogBadField(file, "ColliderData.ID", "must be a whole number");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

void RegisterColliderDataComponent() { engine::PrefabLibrary::RegisterComponent("ColliderData", MakeColliderData); }
