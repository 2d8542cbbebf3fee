/*
 * Builds a whole game with a text system and a UI for a test, and drives it in steps. Everything
 * that passes time goes through Frame, which runs the game and then hands the frame's touches to
 * the UI; Wait repeats it, and Tap and EnterMenus are made from Wait and Frame. The constructor
 * must connect the text system and UI to the platform, and fill the preferences, before it starts
 * the game.
 */
#include "shell/ShellWorld.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/UiLocate.h"
#include "game/Game.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TypeName.h"
#include "game/core/UIMonoInstaller.h"
#include "game/core/UIView.h"

#include <typeinfo>

namespace shell_test {

ShellWorld::ShellWorld(int w, int h, const std::function<void(engine::PreferenceStore&)>& seed, GameParts parts)
    : game(test_support::OnScreen(w, h)), renderer(engine::Renderer::CreateOffscreen(w, h)), width(w), height(h) {
    engine::PrefabLibrary::ClearCache();
    engine::text::TextOptions options;
    options.iconNames = Game::TextIconNames();
    texts = std::make_unique<engine::text::TextSystem>(*renderer, options);
    ui = std::make_unique<engine::ui::UiSystem>(game.scene);
    ui->SetScreenSize(w, h);
    game.platform.Texts = texts.get();
    game.platform.Ui = ui.get();
    // A player past the tutorial: the first mode is the main menu (a seed may undo it).
    game.Prefs().SetInt(GlobalConstants::TUTORIAL_THROWN_KEY, 1, engine::PrefVariant::Protected);
    if (seed) seed(game.Prefs());
    game.Start(std::move(parts));
    Frame();
}

ShellWorld::~ShellWorld() {
    // The text system was made from the renderer, so it is released before it.
    ui.reset();
    game.Stop();
    texts.reset();
    renderer.reset();
}

UIMonoInstaller& ShellWorld::Screens() { return *Ctx().UIMonoInstaller; }

void ShellWorld::Frame() {
    game.Frame();
    ui->Update(game.input.Touches(), static_cast<float>(test_support::kFrame));
}

void ShellWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void ShellWorld::Wait(double seconds) {
    // The small tolerance in the loop below keeps a rounding error in the summed frame times from
    // costing an extra frame.
    const double until = game.clock.unscaledTime + seconds;
    while (game.clock.unscaledTime + 1e-9 < until) Frame();
}

bool ShellWorld::Tap(const std::string& path) {
    // A window that just opened takes no press while it pops up, as on a phone.
    Wait(0.3);
    const std::optional<engine::Vec2> at = engine::ui::UiLocate(game.scene, path);
    if (!at) return false;
    // Press and release each get a frame of their own, so the UI sees both. The point is not
    // looked up again in between.
    game.input.PointerDown(0, *at);
    Frame();
    game.input.PointerUp(0, *at);
    Frame();
    return true;
}

void ShellWorld::EnterMenus() {
    Tap("Canvas/StartPanelWindow/Enter");
    // The main menu is a guarded state: no switch within 0.6 s of entering it.
    Wait(0.7);
}

std::vector<std::string> ShellWorld::ShownViews() {
    std::vector<std::string> names;
    game.scene.ForEach([&](engine::GameObject& obj) {
        if (!obj.ActiveInHierarchy()) return;
        for (const auto& c : obj.Components())
            if (auto* view = dynamic_cast<UIView*>(c.get())) names.push_back(DemangledTypeName(typeid(*view)));
    });
    return names;
}

// A null view counts as not shown.
bool ShellWorld::IsShown(const UIView* view) const { return view && view->Owner().ActiveInHierarchy(); }

}  // namespace shell_test
