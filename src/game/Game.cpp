#include "game/Game.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/app/App.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/ScenePreload.h"
#include "engine/scene/Prefab.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/Gallery.h"
#include "game/combat/effects/EffectsComponents.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/Icons.h"
#include "game/core/startup/Main.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/ui/battle/SpellUsePanel.h"
#include "game/modes/sandbox/Sandbox.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/Media.h"
#include "game/services/SafeAreaManager.h"
#include "game/services/SafeAreaSource.h"
#include "game/ui/dialogs/EnterNamePanel.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/dialogs/StartPanelWindow.h"
#include "game/ui/energy/EnergyCostWindow.h"
#include "game/ui/energy/EnergyShopView.h"
#include "game/ui/menus/MainMenuUI.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"
#include "game/ui/pvp/LeaderBoardItemView.h"
#include "game/ui/pvp/LivesBarPvp.h"
#include "game/ui/pvp/PvPMenu.h"
#include "game/ui/pvp/PVPBattleSceneUI.h"
#include "game/ui/samples/UiSampleScene.h"
#include "game/ui/settings/SettingsMenu.h"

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
            case Icons::Regeneration: return "regeneration";
            case Icons::Damage: return "damage_blunt";
            case Icons::FireDamage: return "damage_fire";
            case Icons::FrostDamage: return "damage_frost";
            case Icons::Skull: return "skull";
            case Icons::MagicCooldown: return "magic_cooldown";
            case Icons::Penetration: return "penetration";
            case Icons::Arrow: return "arrow";
            case Icons::GoldChest: return "gold_chest";
            case Icons::DiamondChest: return "diamond_chest";
            case Icons::Star: return "star";
            case Icons::Clock: return "clock";
            case Icons::Experience: return "experience";
            case Icons::ColorBox: return "color_box";
        }
        return "gold";
    };
    std::vector<std::string> names;
    for (int i = 0; i <= static_cast<int>(Icons::ColorBox); ++i) names.emplace_back(file(static_cast<Icons>(i)));
    return names;
}

Game::~Game() {
    if (_quitHandle) _app.OnQuit.Remove(_quitHandle);
    if (_updateHandle) _app.OnUpdate.Remove(_updateHandle);
    // The UI draws with the app's renderer; it lets go of the app before the app goes.
    if (_ui) _ui->Detach();
    _platform.Ui = nullptr;
    _platform.Texts = nullptr;
}

void Game::Start() {
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimationComponents();
    engine::ui::RegisterUiComponents();
    RegisterSafeAreaComponents();
    RegisterCharacterComponents();
    RegisterEffectsComponents();
    RegisterThrowObjectComponents();
    RegisterTrajectoryViewComponent();
    RegisterWeaponsScrollViewComponents();
    RegisterBackgroundControllerComponent();
    RegisterLivesBarPvpComponent();
    RegisterLeaderBoardItemViewComponent();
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

    // The service object exists before the start-up routine looks for it.
    _mediaObject = scene.CreateObject("Media");
    _media = _mediaObject->AddComponent<Media>(_platform);
    _media->Start();

    const bool uiSample = _platform.SceneName == UiSampleScene::SceneName;
    const bool gallery = _platform.SceneName == "gallery";
    engine::GameObject* stage = !uiSample && !gallery ? BuildField() : nullptr;

    _mainObject = scene.CreateObject("Main");
    _mainObject->AddComponent<TimeService>(*_platform.Routines, *_platform.Clock, *_platform.ClockSource);
    _main = _mainObject->AddComponent<Main>(_platform);
    ScenesManager* scenes = _mainObject->AddComponent<ScenesManager>();
    _main->_uIMonoInstaller = _mainObject->AddComponent<UIMonoInstaller>();
    if (stage) {
        if (engine::GameObject* backdrop = stage->Find("Backdrop"))
            _main->_uIMonoInstaller->BackgroundController = backdrop->GetComponent<BackgroundController>();
        scenes->PlayersShadow = stage->Find("PlayersShadow");
    }
    // The pooled world-space effects and world UI, installed by the start-up.
    _main->_uIMonoInstaller->WorldSpaceObjectsPool =
        scene.CreateObject("WorldSpaceObjectsPool")->AddComponent<WorldSpaceObjectsPool>();
    _main->_uIMonoInstaller->WorldSpaceUIPool = scene.CreateObject("WorldSpaceUIPool")->AddComponent<WorldSpaceUIPool>();
    if (stage) BuildScreens(*_main->_uIMonoInstaller);
    _quitHandle = _app.OnQuit.Add([this] { _main->OnApplicationQuit(); });
    _main->Start();
    // The showcase needs the texts and configs that the start-up loads.
    if (uiSample && _main->_context) UiSampleScene::Build(scene, *_main->_context, _app.WidthPx(), _app.HeightPx());
    if (gallery) Gallery::Build(_app, _platform, _main->_context.get());
    if (Sandbox::IsSandboxScene(_platform.SceneName) && _main->_context)
        Sandbox::Build(_app, *_main->_context, _platform.SceneName);
    // The first screen's sprites rasterize in parallel now instead of one by one in the
    // first frame. A run that draws only for its screenshots makes them when one is taken.
    if (!_app.DrawsOnDemand()) engine::PreloadSceneSprites(_app.GetRenderer(), scene, _app.MainCamera());
}

void Game::BuildScreens(UIMonoInstaller& screens) {
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(_app.GetScene(), "Canvas", _app.WidthPx(), _app.HeightPx());
    if (!canvas) return;
    engine::GameObject& root = canvas->Owner();
    auto hidden = [](auto* screen) {
        if (screen) screen->Owner().SetActive(false);
        return screen;
    };
    // The battle's spell buttons, over the field.
    screens.SpellUsePanel = hidden(SpellUsePanel::Create(root));
    screens.TopLeftPanel = hidden(TopLeftPanel::Create(root));
    screens.TopRightPanel = hidden(TopRightPanel::Create(root));
    screens.MainMenuUI = hidden(MainMenuUI::Create(root));
    screens.PvPMenu = hidden(PvPMenu::Create(root));
    screens.PVPBattleSceneUI = hidden(PVPBattleSceneUI::Create(root));
    screens.SettingsMenu = hidden(SettingsMenu::Create(root));
    // The windows that open over the screens above.
    screens.EnterNamePanel = hidden(EnterNamePanel::Create(root));
    screens.EnergyCostWindow = hidden(EnergyCostWindow::Create(root));
    screens.EnergyShopView = hidden(EnergyShopView::Create(root));
    // The messages stand in front of every screen and window.
    screens.InfoWindow = hidden(InfoWindow::Create(root));
    screens.InfoDialogueWindow = hidden(InfoDialogueWindow::Create(root));
    // The title card covers everything until the player goes in.
    screens.StartWindow = StartPanelWindow::Create(root);
}

engine::GameObject* Game::BuildField() {
    // The camera rests at the origin (the menus glide it from there and back); each
    // mode sets its size.
    _app.MainCamera().position = {0.0f, 0.0f};
    CameraSizeController::OnMainCamera(_app.GetScene(), _app.MainCamera());
    // The stage every mode plays on: the backdrop (its controller picks the picture
    // and the scale), the main menu's shine and shadows, and the floor.
    engine::GameObject* stage = engine::PrefabLibrary::Instantiate(_app.GetScene(), "BattleStage", {0.0f, 0.0f});
    if (!stage) engine::Log::Warning("game: the stage template could not be built; the screen stays plain");
    return stage;
}
