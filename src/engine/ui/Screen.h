#pragma once
// Screens from templates. A screen is a JSON object tree under
// assets/templates/ui/ (RectTransform and widget components, see UiComponents.h),
// instantiated under a canvas; a screen class then binds the named children it
// works with:
//
//   GameObject* root = InstantiateScreen(*canvas, "ui/MainMenu");
//   ScreenBinder bind(*root, "ui/MainMenu");
//   bind.Bind("Buttons/Play", &_playButton);      // Button*
//   bind.Bind("Title", &_title);                  // Text*
//
// A name that is missing, or that has no widget of that type, is logged as
// "<template>: no widget 'Buttons/Play' of type Button" and the field stays null:
// the screen goes on without it (a screen must check what it binds before use).
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine::ui {

class Canvas;

// Builds templates/<templateName>.json under the canvas (or any UI parent);
// nullptr (logged) when the template is missing or malformed.
GameObject* InstantiateScreen(Canvas& canvas, const std::string& templateName);
GameObject* InstantiateScreen(GameObject& parent, const std::string& templateName);

namespace detail {
std::string ReadableTypeName(const std::type_info& type);
}

template <class T>
std::string WidgetTypeName() {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return detail::ReadableTypeName(typeid(T));
}

class ScreenBinder {
public:
    ScreenBinder(GameObject& root, std::string templateName) : _root(root), _template(std::move(templateName)) {}

    // Binds the component of type T on the object at `path` below the root
    // ("" is the root itself). Returns whether it was found.
    template <class T>
    bool Bind(std::string_view path, T** field) {
        GameObject* obj = Resolve(path);
        T* found = obj ? obj->GetComponent<T>() : nullptr;
        *field = found;
        if (!found) Missing(path, WidgetTypeName<T>());
        return found != nullptr;
    }
    // Binds the object itself.
    bool BindObject(std::string_view path, GameObject** field);

    int MissingCount() const { return _missing; }
    GameObject& Root() const { return _root; }

private:
    GameObject* Resolve(std::string_view path) const;
    void Missing(std::string_view path, const std::string& type);

    GameObject& _root;
    std::string _template;
    int _missing = 0;
};

}  // namespace engine::ui
