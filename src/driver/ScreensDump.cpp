/*
 * Describes what the UI shows as JSON for tapping tests, reading the scene as it stands at the
 * call. Pressable buttons are first gathered under their nearest view, then a walk over the scene
 * emits each shown view with its group. Focus and unfit texts come from the UI system, which may
 * be absent; the fields are then still present, as null, false or an empty list. Object paths tie
 * the parts together, since tap-ui takes the same paths.
 */
#include "driver/ScreensDump.h"

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pressable.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFitCheck.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/TypeName.h"
#include "game/core/UIView.h"

#include <map>
#include <typeinfo>

namespace driver {
namespace {

constexpr size_t kTextShown = 60;  // code points of an unfit text in the dump

// Climbs from the object to its root, putting each parent's name in front.
std::string PathOf(const engine::GameObject& obj) {
    std::string path = obj.Name();
    for (const engine::GameObject* p = obj.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// The path, after checking that tap-ui would find this object by it.
std::string TapPath(const engine::Scene& scene, const engine::GameObject& obj) {
    std::string path = PathOf(obj);
    // Compares addresses: if the lookup gives another object, an earlier one has the same path.
    // The path is still dumped, with a warning.
    if (scene.Find(path) != &obj)
        engine::Log::Warning("dump: '" + path + "' names more than one object; tap-ui reaches only the first");
    return path;
}

UIView* ViewOn(const engine::GameObject& obj) {
    for (const auto& c : obj.Components())
        if (auto* view = dynamic_cast<UIView*>(c.get())) return view;
    return nullptr;
}

// The search starts at the object itself, so a button on a view's own object belongs to that view,
// and a nested view takes its buttons away from the outer one.
UIView* NearestView(const engine::GameObject& obj) {
    for (const engine::GameObject* o = &obj; o; o = o->Parent())
        if (UIView* view = ViewOn(*o)) return view;
    return nullptr;
}

bool Shown(const engine::GameObject& obj) {
    return obj.ActiveInHierarchy() && !obj.IsDestroyed() && engine::ui::CanvasOf(obj) != nullptr;
}

// Keyed by view pointer, so two views of the same class keep separate button lists.
nlohmann::ordered_json ViewsJson(const engine::Scene& scene) {
    std::map<const UIView*, nlohmann::ordered_json> buttons;
    // Buttons with no view above them are left out.
    for (const engine::ui::PressableWidget& p : engine::ui::CollectPressable(scene))
        if (const UIView* view = NearestView(p.widget->Owner()))
            buttons[view].push_back(TapPath(scene, p.widget->Owner()));
    nlohmann::ordered_json views = nlohmann::ordered_json::array();
    scene.ForEach([&](engine::GameObject& obj) {
        UIView* view = ViewOn(obj);
        // Buttons grouped under a view that is not shown are dropped here with it.
        if (!view || !Shown(obj)) return;
        nlohmann::ordered_json v;
        v["View"] = DemangledTypeName(typeid(*view));
        v["Path"] = PathOf(obj);
        auto it = buttons.find(view);
        // A view without buttons gets an empty list, so a reader can iterate without testing for
        // null.
        v["Buttons"] = it == buttons.end() ? nlohmann::ordered_json::array() : it->second;
        nlohmann::ordered_json facts = nlohmann::ordered_json::object();
        view->DescribeState(facts);
        // Facts is left out when the view adds none.
        if (!facts.empty()) v["Facts"] = std::move(facts);
        views.push_back(std::move(v));
    });
    return views;
}

// Logs a warning for each unfit text as well as listing it. The log cuts sizes to whole pixels, so
// 120.7 prints as 120, while the JSON keeps the fraction.
nlohmann::ordered_json UnfitJson(const engine::Scene& scene, engine::ui::TextRenderer& texts) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const engine::ui::UnfitText& u : engine::ui::FindUnfitTexts(scene, texts)) {
        const std::string path = PathOf(u.text->Owner());
        const std::string clean = engine::text::utf8::Clean(u.text->text, true);
        const std::string shown(engine::text::utf8::Prefix(clean, kTextShown));
        engine::Log::Warning("text does not fit: " + path + " needs " + std::to_string(int(u.fit.size.x)) + "x" +
                             std::to_string(int(u.fit.size.y)) + " px at " + std::to_string(int(u.fit.sizePx)) +
                             " px in " + std::to_string(int(u.box.x)) + "x" + std::to_string(int(u.box.y)));
        // The JSON library turns a list of pairs that each start with a string into an object; Box
        // and Needed start with numbers and stay arrays.
        out.push_back({{"Path", path},
                       {"Text", shown},
                       {"SizePx", u.fit.sizePx},
                       {"Box", {u.box.x, u.box.y}},
                       {"Needed", {u.fit.size.x, u.fit.size.y}}});
    }
    return out;
}

}  // namespace

nlohmann::ordered_json ScreensDump(engine::App& app, GlobalContext& context) {
    const engine::Scene& scene = app.GetScene();
    engine::ui::UiSystem* ui = context.Platform->Ui;
    nlohmann::ordered_json d;
    d["Views"] = ViewsJson(scene);
    const engine::ui::Selectable* focus = ui ? ui->Navigation().Focused() : nullptr;
    // Both branches are spelled as JSON values because the conditional needs one common type.
    d["Focused"] = focus ? nlohmann::ordered_json(PathOf(focus->Owner())) : nlohmann::ordered_json(nullptr);
    d["FocusShown"] = ui && ui->Navigation().Shown();
    d["UnfitTexts"] = ui ? UnfitJson(scene, ui->Text(app.GetRenderer())) : nlohmann::ordered_json::array();
    return d;
}

}  // namespace driver
