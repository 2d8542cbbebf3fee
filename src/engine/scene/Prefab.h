#pragma once
// Templates (prefabs): scene objects described as JSON assets under templates/,
// loaded by name and instantiated at a position and rotation. Layout:
//   { "name": "Anvil", "position": [0, 0], "rotation": 0, "scale": [1, 1], "active": true,
//     "components": [ { "type": "Sprite", ... } ], "children": [ { ...same... } ] }
// Component types are registered by the modules that own them (render, physics,
// game), so this module knows none of them.
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class PrefabLibrary {
public:
    // Builds one component on obj from its JSON description. `file` names the
    // template for log lines. Returns false (after logging) when the data is bad.
    using ComponentFactory = std::function<bool(GameObject& obj, const nlohmann::json& data, const std::string& file)>;

    static void RegisterComponent(const std::string& type, ComponentFactory factory);
    static bool HasComponentType(const std::string& type);

    // Loads templates/<name>.json once and keeps it. Empty when missing or malformed.
    static const nlohmann::json* Get(const std::string& name);
    static void ClearCache();

    // Instantiates a template; returns nullptr (logged) when it cannot be loaded.
    static GameObject* Instantiate(Scene& scene, const std::string& name, Vec2 position, float rotation = 0.0f,
                                   GameObject* parent = nullptr);
    // Builds an object tree from a JSON description directly (used by tests and tools).
    static GameObject* Build(Scene& scene, const nlohmann::json& desc, const std::string& file,
                             GameObject* parent = nullptr);
};

}  // namespace engine
