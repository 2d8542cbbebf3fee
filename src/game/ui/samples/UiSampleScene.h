#pragma once
// The "ui-sample" showcase (the driver's --scene ui-sample): the localized sample
// screen with the language panel open beside it, on a canvas of its own, built once
// the start-up has made the context; over it the settings menu, closed, which the
// sample's settings button opens (it is the screen installer's settings menu, so
// the UI state Settings shows it).
namespace engine {
class Scene;
namespace ui {
class Canvas;
}
}  // namespace engine
class GlobalContext;
class LanguageSelectPanel;
class LocalizedSampleScreen;
class SettingsMenu;

struct UiSampleScene {
    static constexpr const char* SceneName = "ui-sample";

    engine::ui::Canvas* Canvas = nullptr;
    LocalizedSampleScreen* Screen = nullptr;
    LanguageSelectPanel* Panel = nullptr;
    ::SettingsMenu* Settings = nullptr;

    // A root canvas named "Canvas" for a screen of this size, the sample screen on it
    // and the panel in its slot, both installed; the panel is open. Members stay null
    // when their template is missing (logged).
    static UiSampleScene Build(engine::Scene& scene, GlobalContext& context, int screenWidthPx, int screenHeightPx);
    // The same on a canvas that exists.
    static UiSampleScene Build(engine::ui::Canvas& canvas, GlobalContext& context);
};
