#include "game/core/startup/Main.h"

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/combat/effects/WorldSpaceObjectsManager.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/input/InputManagerAdapter.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/WeaponsManager.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/core/startup/AdsStartUp.h"
#include "game/ui/ads/AdBanner.h"
#include "game/ui/ads/AdvertScreen.h"
#include "game/ui/shops/DonateShopView.h"
#include "game/ui/shops/StoreDialogWindow.h"
#include "game/ui/battle/SpellUsePanel.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/shops/DonateShopManager.h"
#include "game/economy/shops/GoldShopManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/IModeControll.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/PvPConfig.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/progress/SaveReader.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/services/notifications/GameAndroidNotification.h"
#include "game/ui/battle/BattlePausePanel.h"
#include "game/ui/battle/BattleSafeScreen.h"
#include "game/ui/battle/CampaignBattleSceneMainUI.h"
#include "game/ui/battle/InfinityBattleSceneMainUI.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "game/ui/tutorial/TutorialUI.h"
#include "game/ui/chests/ChestOpenerHolder.h"
#include "game/ui/chests/ChestsMenuView.h"
#include "game/ui/dialogs/EnterNamePanel.h"
#include "game/ui/dialogs/GiftWindowView.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/campaign/CampaignMenu.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/dialogs/NewItemPanel.h"
#include "game/ui/dialogs/StartPanelWindow.h"
#include "game/ui/energy/EnergyCostWindow.h"
#include "game/ui/energy/EnergyShopView.h"
#include "game/ui/inventory/InventoryWindow.h"
#include "game/ui/menus/MainMenuUI.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/pvp/PvPMenu.h"
#include "game/ui/pvp/PVPBattleSceneUI.h"
#include "game/ui/shops/GoldShopView.h"
#include "game/ui/two_players/TwoPlayersBattleUI.h"
#include "game/ui/two_players/TwoPlayersMenuView.h"
#include "game/ui/StateMachine.h"
#include "game/ui/states/CreateStates.h"

namespace {
constexpr const char* kSessionsKey = "Sessions";

// Loads one configuration asset by its class name into its context field (or takes
// the one handed in for its class, as it is) and, for the configs that have one,
// builds its lookups. Returns whether it is there.
template <class T>
bool LoadConfig(GlobalContext& ctx, ConfigOverrides& overrides, T*& field, const char* name, bool callLoad) {
    std::unique_ptr<T> config = overrides.Take<T>();
    if (!config) {
        config = LoadConfigAsset<T>(name);
        if (!config) return false;
        if constexpr (requires(T& t) { t.Load(); }) {
            if (callLoad) config->Load();
        }
    }
    field = ctx.Adopt(std::move(config));
    return true;
}

// A component the builder puts on the Main object; its absence stops the start-up.
template <class T>
T* Required(T* component, const char* name) {
    if (!component) engine::Log::Error(std::string("Main: start-up stopped: the Main object has no ") + name);
    return component;
}
}  // namespace

bool Main::Start() {
    if (!BuildContext()) return false;
    _built = true;
    if (!_options.HoldSavedData) HandOutSavedData();
    return true;
}

// Steps 1 to 19: every field of the context is set when this returns true.
bool Main::BuildContext() {
    // 1. The context.
    _context.reset(new GlobalContext());  // its constructor is for the start-up alone
    GlobalContext& ctx = *_context;
    ctx.Platform = &_platform;

    // 2. The main camera and the component that sizes it.
    ctx.MainCamera = _platform.MainCamera;
    ctx.CameraSizeController = CameraSizeController::OnMainCamera(*_platform.Scene, *ctx.MainCamera);

    // 3. The scenes config comes first: texts and positions depend on it.
    if (!LoadConfig(ctx, _options.Configs, ctx.ScenesConfig, "ScenesConfig", true)) return StopForConfigs();

    // 4. Texts, before anything that shows one.
    ctx.LM = ctx.Adopt(std::make_unique<LM>(ctx));
    ctx.LM->Initialize(*ctx.ScenesConfig);

    if (!FindSceneComponents()) return false;
    // 5. The title card, first of the screens (a sample scene has none).
    if (_uIMonoInstaller->StartWindow) _uIMonoInstaller->StartWindow->Install(ctx);

    // 6. The local notifications: what an earlier run left is cleared before anything else.
    InitNotifications();

    // 7. The frame and one-second ticks.
    ctx.TimeService->Initialize();
    // 8. The mode switcher.
    ctx.ScenesManager->Initialize(ctx);

    // 9. Touch input, and the adapter that names the player by side.
    ctx.InputManager = ctx.Adopt(std::make_unique<InputManager>(ctx));
    ctx.InputManagerAdapter = ctx.Adopt(std::make_unique<InputManagerAdapter>(ctx));
    ctx.ScenesManager->ProvideQueries(ctx.InputManager->Queries);

    // 10. The configuration assets, in this order.
    if (!LoadConfigs()) return StopForConfigs();

    // 11. The save store reads every saved entry before any manager exists.
    ctx.SaveLoadManager = ctx.Adopt(std::make_unique<SaveLoadManager>(ctx));
    ctx.SaveLoadManager->LoadData();

    // 12. Progress and settings.
    ctx.GlobalDataManager = ctx.Adopt(std::make_unique<GlobalDataManager>(ctx));

    // 13. The analytics builders and the advert policy.
    ctx.AnalyticsManager = ctx.Adopt(std::make_unique<AnalyticsManager>(ctx));
    AdsStartUp::ConnectAdPolicy(ctx);

    // 14. Sound and music.
    ctx.AudioManager = _audioManager;
    ctx.AudioManager->Install(ctx);

    // 15. The managers, in this order.
    CreateManagers();

    // 16. The screen installer.
    ctx.UIMonoInstaller = _uIMonoInstaller;

    // 17. The UI state machine.
    ctx.StateMachine = ctx.Adopt(std::make_unique<StateMachine>(ctx, CreateStates));

    // 18. Touches count from now on.
    ctx.InputManager->Initialize();

    // 19. The screens, in this order.
    InstallScreens();
    return true;
}

void Main::InitNotifications() {
    if (!_platform.Notifications) return;
    GlobalContext& ctx = *_context;
    ctx.GameGameNotificationBase = ctx.Adopt(std::make_unique<GameAndroidNotification>(*_platform.Notifications));
    ctx.GameGameNotificationBase->Install(ctx);
    ctx.GameGameNotificationBase->AskToSendNotifications();
}

void Main::OnApplicationFocus(bool focused) {
    if (_built && _context->GameGameNotificationBase) _context->GameGameNotificationBase->OnApplicationFocus(focused);
}

// The components of the Main object that steps 7, 8, 14 and 16 take.
bool Main::FindSceneComponents() {
    GlobalContext& ctx = *_context;
    ctx.TimeService = Required(Owner().GetComponent<TimeService>(), "TimeService");
    ctx.ScenesManager = Required(Owner().GetComponent<ScenesManager>(), "ScenesManager");
    return ctx.TimeService && ctx.ScenesManager && Required(_audioManager, "AudioManager") &&
           Required(_uIMonoInstaller, "UIMonoInstaller");
}

bool Main::LoadConfigs() {
    GlobalContext& ctx = *_context;
    ConfigOverrides& given = _options.Configs;
    bool ok = LoadConfig(ctx, given, ctx.PlayerConfig, "PlayerConfig", false);
    ok &= LoadConfig(ctx, given, ctx.ThrowObjectsConfig, "ThrowObjectsConfig", true);
    ok &= LoadConfig(ctx, given, ctx.EnemyConfig, "EnemyConfig", true);
    ok &= LoadConfig(ctx, given, ctx.ArmorConfig, "ArmorConfig", true);
    ok &= LoadConfig(ctx, given, ctx.SpellsConfig, "SpellsConfig", true);
    ok &= LoadConfig(ctx, given, ctx.InfinityModeConfig, "InfinityModeConfig", false);
    ok &= LoadConfig(ctx, given, ctx.CampaignConfig, "CampaignConfig", true);
    ok &= LoadConfig(ctx, given, ctx.ChestsConfig, "ChestsConfig", true);
    ok &= LoadConfig(ctx, given, ctx.PvPConfig, "PvPConfig", true);
    ok &= LoadConfig(ctx, given, ctx.AudioConfig, "AudioConfig", true);
    ok &= LoadConfig(ctx, given, ctx.ShopConfig, "ShopConfig", true);
    ok &= LoadConfig(ctx, given, ctx.TwoPlayersScenariosConfig, "TwoPlayersScenariosConfig", true);
    return ok;
}

bool Main::StopForConfigs() {
    // Every manager reads these; without them the start-up stops here, and since the
    // save store is never created, quitting cannot overwrite the saves.
    engine::Log::Error("Main: start-up stopped: a configuration asset is missing or of another class (see above)");
    return false;
}

void Main::CreateManagers() {
    GlobalContext& ctx = *_context;
    ctx.InventoryManager = ctx.Adopt(std::make_unique<InventoryManager>(ctx));
    ctx.PlayerManager = ctx.Adopt(std::make_unique<PlayerManager>(ctx));
    ctx.WeaponsManager = ctx.Adopt(std::make_unique<WeaponsManager>(ctx));
    ctx.ThrowObjectsPoolManager = ctx.Adopt(std::make_unique<ThrowObjectsPoolManager>(ctx));
    ctx.EnemyManager = ctx.Adopt(std::make_unique<EnemyManager>(ctx));
    ctx.GameplayManager = ctx.Adopt(std::make_unique<GameplayManager>(ctx));
    ctx.WorldSpaceObjectsManager = ctx.Adopt(std::make_unique<WorldSpaceObjectsManager>(ctx));
    ctx.CampaignMapManager = ctx.Adopt(std::make_unique<CampaignMapManager>(ctx));
    ctx.ChestsManager = ctx.Adopt(std::make_unique<ChestsManager>(ctx));
    ctx.PvPManager = ctx.Adopt(std::make_unique<PvPManager>(ctx));
    ctx.EnergyManager = ctx.Adopt(std::make_unique<EnergyManager>(ctx));
    ctx.GoldShopManager = ctx.Adopt(std::make_unique<GoldShopManager>(ctx));
    ctx.DonateShopManager = ctx.Adopt(std::make_unique<DonateShopManager>(ctx));
}

void Main::InstallScreens() {
    GlobalContext& ctx = *_context;
    UIMonoInstaller& screens = *ctx.UIMonoInstaller;
    screens.WorldSpaceObjectsPool->CurrentMode = ctx.ScenesManager->CurrentModeQuery();
    screens.WorldSpaceObjectsPool->Install(ctx);
    screens.WorldSpaceUIPool->Install(ctx);
    // The backdrop and the screens come with the stage; the sample scenes have none.
    if (screens.SpellUsePanel) screens.SpellUsePanel->Install(ctx);
    if (screens.BackgroundController) screens.BackgroundController->Install(ctx);
    for (UIView* screen : std::initializer_list<UIView*>{
             screens.TopLeftPanel, screens.TopRightPanel, screens.MainMenuUI, screens.SettingsMenu, screens.CampaignMenu,
             screens.InventoryWindow, screens.ChestsMenuView, screens.ChestOpenerHolder, screens.InfinityBattleSceneMainUI,
             screens.CampaignBattleSceneMainUI, screens.PvPMenu, screens.PVPBattleSceneUI, screens.BattlePausePanel,
             screens.BattleSafeScreen, screens.BattleEndPanelWin, screens.BattleEndPanelDefeat, screens.GoldShopView, screens.DonateShopView,
             screens.EnergyShopView, screens.TutorialUI, screens.EnterNamePanel, screens.NewItemPanel, screens.InfoDialogueWindow,
             screens.EnergyCostWindow, screens.TwoPlayersMenuView, screens.TwoPlayersBattleUI, screens.GiftWindowView,
             screens.InfoWindow, screens.AdBanner, screens.AdvertScreen,
             screens.StoreDialogWindow})
        if (screen) screen->Install(ctx);
}

// Steps 20 to 27.
void Main::HandOutSavedData() {
    GlobalContext& ctx = *_context;
    // 20. Every model takes its saved values; later subscribers get nothing.
    ctx.SaveLoadManager->ExecuteLoad();
    // 21. The vibration service, switched on.
    ctx.AudioManager->InitVibration();
    // 22. For those that work on the loaded data of others.
    ctx.SaveLoadManager->ExecuteAfterLoad();
    // 23. The first mode.
    if (_options.EnterFirstMode) EnterFirstMode();
    // 24. First-start event, before the counter below creates "Sessions".
    SendFirstStartEvent();
    // 25. The start counter.
    CalcUserSessions();
    // 26. The daily visit count.
    ctx.EnergyManager->RecalculateEntriesToday();
    // 27. The rewarded videos' rewards, once the service object is found.
    _initializeAds = _platform.Routines->Start(AdsStartUp::InitializeAds(ctx));
}

// The tutorial on a fresh install (until it is finished or skipped), else the main menu.
void Main::EnterFirstMode() {
    GlobalContext& ctx = *_context;
    const bool tutorialDone = ctx.GlobalDataManager->SettingsModel.IsTutorialThrown;
    ctx.ScenesManager->ActivateGameMode(tutorialDone ? Mode::MainMenu : Mode::Tutorial, false);
}

void Main::OnDestroy() {
    // A start-up that stopped early may not have made them.
    if (!_built) return;
    _context->PlayerManager->Disable();
    _context->EnemyManager->Disable();
}

void Main::SendFirstStartEvent() {
    engine::PreferenceStore& prefs = *_platform.Prefs;
    if (prefs.HasKey(kSessionsKey, engine::PrefVariant::Protected)) return;
    if (!Media::Instance) return;
    if (AMAnalatics* analytics = Media::Instance->AMAnalytics()) analytics->LogAppEvent("first_game_start");
}

void Main::CalcUserSessions() {
    engine::PreferenceStore& prefs = *_platform.Prefs;
    if (prefs.HasKey(kSessionsKey, engine::PrefVariant::Protected)) {
        const int sessions = SaveReader(&prefs).Count(kSessionsKey, 0);
        prefs.SetInt(kSessionsKey, engine::SaturatingAdd(sessions, 1), engine::PrefVariant::Protected);
    } else {
        prefs.SetInt(kSessionsKey, 0, engine::PrefVariant::Protected);
    }
}

void Main::OnApplicationQuit() {
    // A start-up that stopped early leaves the saves as they are.
    if (!_built) return;
    GlobalContext& ctx = *_context;
    // 1. A duel still being fought is lost. One that has ended (its end panel is up)
    // was recorded already and is not lost a second time.
    if (ctx.ScenesManager->CurrentMode == Mode::PvP && ctx.GameplayManager->PvPController)
        ctx.GameplayManager->PvPController->Defeat(false);
    // 2. Everything is saved.
    ctx.SaveLoadManager->SaveAll();
    // 3. The reminders for the time away.
    if (ctx.GameGameNotificationBase) ctx.GameGameNotificationBase->OnApplicationQuit();
}
