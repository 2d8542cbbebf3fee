/*
 * Builds a screen's object tree from a named template and resolves the widgets a screen class asks
 * for by path. InstantiateScreen comes first, since the binder searches below the root it returns.
 * Failed lookups are logged and counted rather than stopping the screen.
 */
#include "engine/ui/Screen.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::ui {

GameObject* InstantiateScreen(Canvas& canvas, const std::string& templateName) {
    return InstantiateScreen(canvas.Owner(), templateName);
}

GameObject* InstantiateScreen(GameObject& parent, const std::string& templateName) {
    const nlohmann::json* desc = PrefabLibrary::Get(templateName);
    if (!desc) return nullptr;
    GameObject* root = PrefabLibrary::Build(*parent.GetScene(), *desc, AssetStore::PathOf("templates/" + templateName, ".json"),
                                            &parent);
    if (root && !root->GetComponent<RectTransform>()) {
        // A screen without a rect of its own covers its parent.
        root->AddComponent<RectTransform>()->Stretch();
    }
    return root;
}

namespace detail {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, so it must be released with free, not delete. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && name ? name.get() : type.name();
    // "engine::SpriteRenderer" reads better as "SpriteRenderer".
    size_t colon = s.rfind("::");
    // Cuts at the last separator, so "engine::ui::Button" becomes "Button".
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

}  // namespace detail

GameObject* ScreenBinder::Resolve(std::string_view path) const {
    if (path.empty() || path == ".") return &_root;
    return _root.Find(path);
}

// The field is written even on failure, so an old pointer does not survive a failed bind.
bool ScreenBinder::BindObject(std::string_view path, GameObject** field) {
    *field = Resolve(path);
    if (!*field) Missing(path, "GameObject");
    return *field != nullptr;
}

void ScreenBinder::Missing(std::string_view path, const std::string& type) {
    ++_missing;
    Log::Error(_template + ": no widget '" + std::string(path) + "' of type " + type);
}

}  // namespace engine::ui
