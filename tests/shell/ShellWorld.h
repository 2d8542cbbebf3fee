#pragma once
// The whole game as a player meets it, for the tests of its menus and panels: the
// game's builder with the stage and every screen (TestGame, first mode entered), a
// text system on an offscreen renderer and a UI system that routes the test's
// touches and keys, as the window does. Taps go where a finger would go (the centre
// of a named object), so a covered or hidden button is not pressed.
#include "engine/render/Renderer.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/UiSystem.h"
#include "support/TestGame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GlobalContext;
class UIMonoInstaller;
class UIView;

namespace shell_test {

class ShellWorld {
public:
    // The player has been through the tutorial, so the start-up enters the main menu;
    // `seed` runs after that, before the start-up, on the store it will read (saved
    // values).
    explicit ShellWorld(int width = 1560, int height = 720,
                        const std::function<void(engine::PreferenceStore&)>& seed = {}, GameParts parts = {});
    ~ShellWorld();

    GlobalContext& Ctx() { return game.Ctx(); }
    UIMonoInstaller& Screens();

    // One frame of the game, then the UI takes the frame's touches and keys.
    void Frame();
    void Frames(int count);
    // Frames until that much unscaled time has passed.
    void Wait(double seconds);
    // After the windows' opening animations (0.3 s), presses and releases at the centre
    // of the object at `path`; false when there is no such object shown.
    bool Tap(const std::string& path);
    // The title card out of the way, and the main menu's entry guard passed.
    void EnterMenus();
    // The class names of the screens shown, in scene order (what the state dump lists).
    std::vector<std::string> ShownViews();
    bool IsShown(const UIView* view) const;

    test_support::TestGame game;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::text::TextSystem> texts;
    std::unique_ptr<engine::ui::UiSystem> ui;
    int width;
    int height;
};

}  // namespace shell_test
