#pragma once
// Builds the game's scene on top of the app: the "Main" object (start-up routine and
// time service), the service object, and the field that is shown. Used by the
// window build and the headless driver alike, so both run the same code.
#include "game/core/GamePlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
class GameObject;
class PhysicsWorld;
namespace text { class TextSystem; }
namespace ui { class UiSystem; }
}  // namespace engine
class Main;
class UIMonoInstaller;
class Media;

class UIMonoInstaller;

class Game {
public:
    Game(engine::App& app, GamePlatform& platform);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Creates the scene objects and runs the start-up sequence.
    void Start();

    // The inline text icons' files in the order of the Icons enum (the text system's table).
    static std::vector<std::string> TextIconNames();

    Main* GetMain() const { return _main; }
    Media* GetMedia() const { return _media; }
    engine::PhysicsWorld& Physics() const { return *_physics; }

private:
    // The stage of the modes (nullptr when its template is missing).
    engine::GameObject* BuildField();
    // The game's screens on one canvas over the field, hidden until their UI state
    // shows them; the start-up installs them.
    void BuildScreens(UIMonoInstaller& screens);

    engine::App& _app;
    std::unique_ptr<engine::PhysicsWorld> _physics;
    std::unique_ptr<engine::text::TextSystem> _texts;
    std::unique_ptr<engine::ui::UiSystem> _ui;
    unsigned long long _updateHandle = 0;
    GamePlatform& _platform;
    Main* _main = nullptr;
    Media* _media = nullptr;
    engine::GameObject* _mainObject = nullptr;
    engine::GameObject* _mediaObject = nullptr;
    unsigned long long _quitHandle = 0;
};
