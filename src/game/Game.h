#pragma once
// The game on top of the app: the physics, text and UI systems on the app's scene and
// renderer, then the game itself through its builder (GameBuilder.h), and the
// showcase scenes of the driver's --scene. Used by the window build and the headless
// driver alike, so both run the same code.
#include "engine/events/Event.h"
#include "game/core/GamePlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
class PhysicsWorld;
namespace text { class TextSystem; }
namespace ui { class UiSystem; }
}  // namespace engine
class Main;

class Game {
public:
    Game(engine::App& app, GamePlatform& platform);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Creates the scene objects and runs the start-up sequence; false (logged) when it
    // stopped early and the game cannot run.
    bool Start();

    // A scene the driver's --scene may ask for: "ui-sample", "gallery", "sandbox" or
    // "sandbox:WEAPON" with a weapon's member name (e.g. "sandbox:Anvil").
    static bool IsKnownScene(const std::string& name);

    // The inline text icons' files in the order of the Icons enum (the text system's table).
    static std::vector<std::string> TextIconNames();

    Main* GetMain() const { return _main; }
    engine::PhysicsWorld& Physics() const { return *_physics; }

private:
    engine::App& _app;
    std::unique_ptr<engine::PhysicsWorld> _physics;
    std::unique_ptr<engine::text::TextSystem> _texts;
    std::unique_ptr<engine::ui::UiSystem> _ui;
    unsigned long long _updateHandle = 0;
    GamePlatform& _platform;
    Main* _main = nullptr;
    unsigned long long _quitHandle = 0;
    // Focus lost and gained, minimized and restored: the game leaving and returning.
    std::vector<std::pair<engine::Event<>*, unsigned long long>> _foregroundHandles;
};
