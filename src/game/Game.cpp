#include "game/Game.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/app/App.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ScenePreload.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/GameBuilder.h"
#include "game/combat/characters/Gallery.h"
#include "game/core/Icons.h"
#include "game/core/startup/Main.h"
#include "game/modes/sandbox/Sandbox.h"
#include "game/services/SafeAreaSource.h"
#include "game/ui/samples/UiSampleScene.h"

#include <memory>

Game::Game(engine::App& app, GamePlatform& platform) : _app(app), _platform(platform) {}

std::vector<std::string> Game::TextIconNames() {
    // The file behind each Icons value, so "<sprite index=N>" shows icon N of the enum.
    auto file = [](Icons icon) -> const char* {
        switch (icon) {
            case Icons::Gold: return "gold";
            case Icons::Jewels: return "jewels";
            case Icons::Energy: return "energy";
            case Icons::Honor: return "honor";
            case Icons::Video: return "video";
            case Icons::Hp: return "hp";
            case Icons::Armor: return "armor";
            case Icons::Shield: return "shield";
            case Icons::Helmet: return "helmet";
            case Icons::Headshot: return "headshot";
            case Icons::Hpregen: return "regeneration";
            case Icons::Damage: return "damage_blunt";
            case Icons::FireDamage: return "damage_fire";
            case Icons::FrostDamage: return "damage_frost";
            case Icons::Skull: return "skull";
            case Icons::Magictime: return "magic_cooldown";
            case Icons::PenetrationPower: return "penetration";
            case Icons::Arrow: return "arrow";
            case Icons::GoldChest: return "gold_chest";
            case Icons::DiamondChest: return "diamond_chest";
            case Icons::Star: return "star";
            case Icons::Clock: return "clock";
            case Icons::Experience: return "experience";
            case Icons::ColorBox: return "color_box";
            case Icons::Damageheavy: return "damage_heavy";
            case Icons::Damagelight: return "damage_light";
            case Icons::Magicdamage: return "damage_magic";
        }
        return "gold";
    };
    std::vector<std::string> names;
    for (int i = 0; i <= static_cast<int>(Icons::LastIcon); ++i) names.emplace_back(file(static_cast<Icons>(i)));
    return names;
}

bool Game::IsKnownScene(const std::string& name) {
    return name == UiSampleScene::SceneName || name == "gallery" || Sandbox::IsKnownSandboxScene(name);
}

Game::~Game() {
    if (_quitHandle) _app.OnQuit.Remove(_quitHandle);
    for (auto& [event, handle] : _foregroundHandles) event->Remove(handle);
    if (_updateHandle) _app.OnUpdate.Remove(_updateHandle);
    // The UI draws with the app's renderer; it lets go of the app before the app goes.
    if (_ui) _ui->Detach();
    _platform.Ui = nullptr;
    _platform.Texts = nullptr;
}

bool Game::Start() {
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
    engine::text::TextOptions textOptions;
    textOptions.layoutWorker = true;  // a language switch's new glyphs load off the frame
    textOptions.iconNames = TextIconNames();
    _texts = std::make_unique<engine::text::TextSystem>(_app.GetRenderer(), textOptions);
    _platform.Texts = _texts.get();
    _ui = std::make_unique<engine::ui::UiSystem>(scene);
    _ui->Attach(_app);
    _platform.Ui = _ui.get();
    // The desktop has no cut-outs: the safe area is the run's setting.
    SetDeviceSafeAreaSource(std::make_shared<SettingSafeAreaSource>(_platform.SafeAreaLeft, _platform.SafeAreaRight));

    // A showcase scene (the driver's --scene) builds its own stage and enters no mode.
    const bool uiSample = _platform.SceneName == UiSampleScene::SceneName;
    const bool gallery = _platform.SceneName == "gallery";
    GameParts parts;
    parts.StartUp.EnterFirstMode = _platform.SceneName.empty();
    parts.Stage = !uiSample && !gallery;
    _main = BuildGame(_platform, std::move(parts));
    if (!_main) return false;
    _quitHandle = _app.OnQuit.Add([this] { _main->OnApplicationQuit(); });
    for (auto [event, focused] : {std::pair{&_app.OnFocusLost, false}, std::pair{&_app.OnMinimized, false},
                                  std::pair{&_app.OnFocusGained, true}, std::pair{&_app.OnRestored, true}})
        _foregroundHandles.emplace_back(event, event->Add([this, focused] { _main->OnApplicationFocus(focused); }));

    GlobalContext& context = _main->Context();
    if (uiSample) UiSampleScene::Build(scene, context, _app.WidthPx(), _app.HeightPx());
    if (gallery) Gallery::Build(_app, _platform, context);
    if (Sandbox::IsSandboxScene(_platform.SceneName)) Sandbox::Build(_app, context, _platform.SceneName);
    // The first screen's sprites rasterize in parallel now instead of one by one in the
    // first frame. A run that draws only for its screenshots makes them when one is taken.
    if (!_app.DrawsOnDemand()) engine::PreloadSceneSprites(_app.GetRenderer(), scene, _app.MainCamera());
    return true;
}
