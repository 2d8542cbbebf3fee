#include "game/Game.h"

#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/scene/Prefab.h"
#include "game/core/Main.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/services/Media.h"

Game::Game(engine::App& app, GamePlatform& platform) : _app(app), _platform(platform) {}

Game::~Game() {
    if (_quitHandle) _app.OnQuit.Remove(_quitHandle);
    if (_updateHandle) _app.OnUpdate.Remove(_updateHandle);
    // The UI draws with the app's renderer; it lets go of the app before the app goes.
    if (_ui) _ui->Detach();
    _platform.Ui = nullptr;
}

void Game::Start() {
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimationComponents();
    engine::ui::RegisterUiComponents();
    engine::Scene& scene = _app.GetScene();

    // One physics world for the scene; it steps on the scaled frame time, so a
    // paused game stands still, and the animators pose the skeletons after it.
    _physics = std::make_unique<engine::PhysicsWorld>(scene);
    _updateHandle = _app.OnUpdate.Add([this](float dt) {
        _physics->Step(dt);
        engine::AnimationSystem::Update(_app.GetScene(), dt);
    });

    // One text system for the app's renderer, shared by every Text widget and
    // world-space label; then the UI layer over the scene.
    _texts = std::make_unique<engine::text::TextSystem>(_app.GetRenderer());
    _ui = std::make_unique<engine::ui::UiSystem>(scene);
    _ui->Attach(_app);
    _platform.Ui = _ui.get();

    // The service object exists before the start-up routine looks for it.
    _mediaObject = scene.CreateObject("Media");
    _media = _mediaObject->AddComponent<Media>(_platform.Analytics);
    _media->Start();

    BuildField();

    _mainObject = scene.CreateObject("Main");
    _mainObject->AddComponent<TimeService>(*_platform.Routines, *_platform.Clock, *_platform.ClockSource);
    _main = _mainObject->AddComponent<Main>(_platform);
    _main->_uIMonoInstaller = _mainObject->AddComponent<UIMonoInstaller>();
    _quitHandle = _app.OnQuit.Add([this] { _main->OnApplicationQuit(); });
    _main->Start();
}

void Game::BuildField() {
    // The battlefield backdrop that every mode plays in front of.
    _app.MainCamera().orthographicSize = 15.0f;
    _app.MainCamera().position = {0.0f, 5.0f};
    if (!engine::PrefabLibrary::Instantiate(_app.GetScene(), "TitleField", {0.0f, 0.0f}))
        engine::Log::Warning("game: the field template could not be built; the screen stays plain");
}
