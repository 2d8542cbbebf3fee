#include "game/GameBuilder.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/EffectsComponents.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/queue/WeaponsScrollView.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GamePlatform.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/map/CampaignMapView.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/Media.h"
#include "game/services/SafeAreaManager.h"
#include "game/ui/battle/BattlePausePanel.h"
#include "game/ui/battle/BattleSafeScreen.h"
#include "game/ui/battle/CampaignBattleSceneMainUI.h"
#include "game/ui/battle/InfinityBattleSceneMainUI.h"
#include "game/ui/battle/SliderTop.h"
#include "game/ui/battle/SpellUsePanel.h"
#include "game/ui/ads/AdBanner.h"
#include "game/ui/ads/AdvertScreen.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "game/ui/chests/ChestOpenerHolder.h"
#include "game/ui/chests/ChestsMenuView.h"
#include "game/ui/dialogs/EnterNamePanel.h"
#include "game/ui/dialogs/GiftWindowView.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/dialogs/NewItemPanel.h"
#include "game/ui/dialogs/StartPanelWindow.h"
#include "game/ui/energy/EnergyCostWindow.h"
#include "game/ui/energy/EnergyShopView.h"
#include "game/ui/inventory/InventoryWindow.h"
#include "game/ui/menus/MainMenuUI.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"
#include "game/ui/pvp/LeaderBoardItemView.h"
#include "game/ui/pvp/LivesBarPvp.h"
#include "game/ui/pvp/PVPBattleSceneUI.h"
#include "game/ui/campaign/CampaignMenu.h"
#include "game/ui/pvp/PvPMenu.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/shops/DonateShopView.h"
#include "game/ui/shops/GoldShopView.h"
#include "game/ui/shops/StoreDialogWindow.h"
#include "game/ui/tutorial/TutorialUI.h"
#include "game/ui/two_players/ScenariousItemView.h"
#include "game/ui/two_players/TwoPlayersBattleUI.h"
#include "game/ui/two_players/TwoPlayersMenuView.h"

namespace {

// The platform services the start-up and every manager reach without asking.
bool HasPlatformServices(const GamePlatform& p) {
    const bool ok = p.Scene && p.MainCamera && p.Routines && p.Clock && p.ClockSource && p.Prefs && p.Input;
    if (!ok) engine::Log::Error("game: the platform lacks a service (scene, camera, routines, clock, clock source, preference store or input); the game does not start");
    return ok;
}

// The stage every mode plays on, at the origin where the camera rests (the menus glide
// it from there and back; each mode sets its size). Its backdrop picks the picture and
// the scale; the main menu's shine and shadows and the floor belong to it.
engine::GameObject* BuildStage(GamePlatform& platform) {
    platform.MainCamera->position = {0.0f, 0.0f};
    CameraSizeController::OnMainCamera(*platform.Scene, *platform.MainCamera);
    engine::GameObject* stage = engine::PrefabLibrary::Instantiate(*platform.Scene, "BattleStage", {0.0f, 0.0f});
    if (!stage) engine::Log::Warning("game: the stage template could not be built; the screen stays plain");
    return stage;
}

// The game's screens on one canvas of the screen's size over the field, hidden until
// their UI state shows them; the start-up installs them.
void AddScreens(GamePlatform& platform, UIMonoInstaller& screens, bool titleCard) {
    const engine::Camera& camera = *platform.MainCamera;
    engine::ui::Canvas* canvas =
        engine::ui::CreateCanvas(*platform.Scene, "Canvas", camera.ViewportWidth(), camera.ViewportHeight());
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
    screens.CampaignMenu = hidden(CampaignMenu::Create(root));
    screens.InfinityBattleSceneMainUI = hidden(InfinityBattleSceneMainUI::Create(root));
    screens.CampaignBattleSceneMainUI = hidden(CampaignBattleSceneMainUI::Create(root));
    screens.TutorialUI = hidden(TutorialUI::Create(root));
    screens.PvPMenu = hidden(PvPMenu::Create(root));
    screens.PVPBattleSceneUI = hidden(PVPBattleSceneUI::Create(root));
    // The panels over a battle: its pause, the continue offer, its end.
    screens.BattlePausePanel = hidden(BattlePausePanel::Create(root));
    screens.BattleSafeScreen = hidden(BattleSafeScreen::Create(root));
    screens.BattleEndPanelWin = hidden(BattleEndPanel::Create(root, BattleEndPanel::WinName));
    screens.BattleEndPanelDefeat = hidden(BattleEndPanel::Create(root, BattleEndPanel::DefeatName));
    screens.InventoryWindow = hidden(InventoryWindow::Create(root));
    screens.ChestsMenuView = hidden(ChestsMenuView::Create(root));
    screens.ChestOpenerHolder = hidden(ChestOpenerHolder::Create(root));
    screens.GoldShopView = hidden(GoldShopView::Create(root));
    screens.DonateShopView = hidden(DonateShopView::Create(root));
    screens.TwoPlayersMenuView = hidden(TwoPlayersMenuView::Create(root));
    screens.TwoPlayersBattleUI = hidden(TwoPlayersBattleUI::Create(root));
    screens.SettingsMenu = hidden(SettingsMenu::Create(root));
    // The windows that open over the screens above.
    screens.EnterNamePanel = hidden(EnterNamePanel::Create(root));
    screens.EnergyCostWindow = hidden(EnergyCostWindow::Create(root));
    screens.EnergyShopView = hidden(EnergyShopView::Create(root));
    screens.NewItemPanel = hidden(NewItemPanel::Create(root));
    screens.GiftWindowView = hidden(GiftWindowView::Create(root));
    // An advert covers every screen; a message comes in front of it.
    screens.AdBanner = hidden(AdBanner::Create(root));
    screens.AdvertScreen = hidden(AdvertScreen::Create(root));
    screens.StoreDialogWindow = hidden(StoreDialogWindow::Create(root));
    // The messages stand in front of every screen and window.
    screens.InfoWindow = hidden(InfoWindow::Create(root));
    screens.InfoDialogueWindow = hidden(InfoDialogueWindow::Create(root));
    // The title card covers everything until the player goes in; a showcase that
    // enters no mode has nothing behind it to go into.
    screens.StartWindow = StartPanelWindow::Create(root);
    if (!titleCard) hidden(screens.StartWindow);
}

AudioManager* AddAudioManager(engine::GameObject& mainObject, const GameParts& parts) {
    if (parts.AudioOutput && parts.Vibration) return mainObject.AddComponent<AudioManager>(*parts.AudioOutput, *parts.Vibration);
    return mainObject.AddComponent<AudioManager>();
}

}  // namespace

void RegisterGameComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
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
    RegisterCampaignMapComponents();
    RegisterLivesBarPvpComponent();
    RegisterLeaderBoardItemViewComponent();
    RegisterSliderTopComponent();
    RegisterScenariousItemViewComponent();
}

Main* BuildGame(GamePlatform& platform, GameParts parts) {
    RegisterGameComponents();
    if (!HasPlatformServices(platform)) return nullptr;
    engine::Scene& scene = *platform.Scene;

    // The service object exists before the start-up routine looks for it.
    if (parts.ServiceObject) scene.CreateObject("Media")->AddComponent<Media>(platform)->Start();
    engine::GameObject* stage = parts.Stage ? BuildStage(platform) : nullptr;

    engine::GameObject* mainObject = scene.CreateObject("Main");
    mainObject->AddComponent<TimeService>(*platform.Routines, *platform.Clock, *platform.ClockSource);
    const bool titleCard = parts.StartUp.EnterFirstMode;
    Main* main = mainObject->AddComponent<Main>(platform, std::move(parts.StartUp));
    ScenesManager* scenes = mainObject->AddComponent<ScenesManager>();
    UIMonoInstaller* screens = mainObject->AddComponent<UIMonoInstaller>();
    main->_uIMonoInstaller = screens;
    main->_audioManager = AddAudioManager(*mainObject, parts);
    if (stage) {
        if (engine::GameObject* backdrop = stage->Find("Backdrop"))
            screens->BackgroundController = backdrop->GetComponent<BackgroundController>();
        scenes->PlayersShadow = stage->Find("PlayersShadow");
    }
    // The pooled world-space effects and world UI, installed by the start-up.
    screens->WorldSpaceObjectsPool = scene.CreateObject("WorldSpaceObjectsPool")->AddComponent<WorldSpaceObjectsPool>();
    screens->WorldSpaceUIPool = scene.CreateObject("WorldSpaceUIPool")->AddComponent<WorldSpaceUIPool>();
    if (stage) AddScreens(platform, *screens, titleCard);
    return main->Start() ? main : nullptr;
}
