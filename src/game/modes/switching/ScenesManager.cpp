/*
 * Switches the game between its modes: it checks and charges the entry, tears down the old mode,
 * sizes the camera and builds the new one. ActivateGameMode is the path every switch takes, and
 * each step after the checks reads CurrentMode, which is changed before the teardown. Every setup
 * prepares the fighters before it sets the UI state, and the battles also load enemies or start a
 * mode controller. Initialize must run first, since the other steps reach their services through
 * the stored context.
 */
#include "game/modes/switching/ScenesManager.h"

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/combat/effects/WorldSpaceObjectsManager.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/map/CampaignMapManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ModeStartAnalytics.h"
#include "game/modes/tutorial/TutorialGameModeController.h"
#include "game/modes/two_players/TwoPlayersGameModeController.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"

#include <string>

namespace {

// Only battle modes are charged, so the zero is a fallback for modes that TryChargeEntry is not
// called with.
int EntryEnergyCost(Mode mode) {
    switch (mode) {
        case Mode::Campaign: return GlobalConstants::ENERGY_CAMPAIGN_MODE_COST;
        case Mode::Infinity: return GlobalConstants::ENERGY_INFINITY_MODE_COST;
        case Mode::TwoPlayers: return GlobalConstants::ENERGY_TWO_PLAYERS_MODE_COST;
        case Mode::PvP: return GlobalConstants::ENERGY_PVP_MODE_COST;
        default: return 0;
    }
}

// The multiplier of the camera size in the battles and the tutorial: they show five
// times the main menu's width.
constexpr float kBattleCameraScale = 5.0f;

}  // namespace

ScenesManager::~ScenesManager() = default;

void ScenesManager::Initialize(GlobalContext& globalContext) {
    _globalContext = &globalContext;
    // None differs from every real mode, so the first switch is not turned away as a repeat of the
    // current mode.
    CurrentMode = Mode::None;
}

std::function<Mode()> ScenesManager::CurrentModeQuery() const {
    // The scene may free this before the input service goes: the handle then says None.
    return [self = engine::Handle<const ScenesManager>(this)] {
        const ScenesManager* scenes = self.Reachable();
        return scenes ? scenes->CurrentMode : Mode::None;
    };
}

// Each query holds a handle instead of a plain pointer, so it can outlive this object and then
// answers None or null.
void ScenesManager::ProvideQueries(BattleQueries& queries) {
    queries.CurrentMode = CurrentModeQuery();
    queries.CampaignLevel = [self = engine::Handle<const ScenesManager>(this)]() -> const GameLevelModel* {
        const ScenesManager* scenes = self.Reachable();
        return scenes ? scenes->CurrentCampaignLevel : nullptr;
    };
    queries.SelectedTwoPlayersScenario = [self = engine::Handle<const ScenesManager>(this)] {
        const ScenesManager* scenes = self.Reachable();
        return scenes ? scenes->SelectedTwoPlayersScenario : TwoPlayerScenarioName::None;
    };
}

// The tutorial is left out: it costs no energy, is not counted as a battle played and skips the
// effect preload.
bool ScenesManager::IsBattleMode(Mode mode) {
    return mode == Mode::Campaign || mode == Mode::Infinity || mode == Mode::TwoPlayers || mode == Mode::PvP;
}

// Counts from the last paid entry, since TryChargeEntry stamps StartTime; after a battle is left
// the figure keeps growing.
double ScenesManager::SecondsSinceStart() const {
    return _globalContext->TimeService->GetDateTimeNow().SecondsSince(StartTime);
}

// The force flag gets past the same-mode test. The other checks still apply, so restarting a
// battle charges its energy again.
void ScenesManager::Restart() { ActivateGameMode(CurrentMode, true); }

void ScenesManager::SetCampaignLevel(const GameLevelModel& level, int id) {
    // Only the address is kept, so the level must outlive its use here and in the CampaignLevel
    // query.
    CurrentCampaignLevel = &level;
    CurrentCampaignLevelId = id;
}

// Resuming sets the scale to 1 whatever it was before the pause, so a slow-motion scale would not
// come back.
void ScenesManager::SetPause(bool isPaused) { _globalContext->Platform->Clock->timeScale = isPaused ? 0.0 : 1.0; }

void ScenesManager::ActivateGameMode(Mode mode, bool isForceUpdate) {
    if (!_globalContext) {
        engine::Log::Error("ScenesManager: a mode was asked for before Initialize; ignored");
        return;
    }
    GlobalContext& ctx = *_globalContext;
    // This also stops a forced restart, and it comes before anything is charged or changed.
    if (!ctx.StateMachine->CanIAnimate()) return;
    if (mode == CurrentMode && !isForceUpdate) return;
    if (mode == Mode::TwoPlayers && !IsScenarioPicked()) return;
    // The charge is the last check that can refuse, so a switch turned down for another reason
    // costs nothing. From here on the switch runs to its end.
    if (IsBattleMode(mode) && !TryChargeEntry(mode)) return;
    // Must run while CurrentMode still names the mode being left; after the assignment below,
    // leaving a battle could no longer be recognised.
    if (!IsBattleMode(mode) && IsBattleMode(CurrentMode)) ctx.AnalyticsManager->ShowInterstellar();
    // A sample scene has no backdrop.
    if (BackgroundController* backdrop = ctx.UIMonoInstaller->BackgroundController) backdrop->SetRandomBack();

    // SetUpMainMenu uses PreviousMode to pick its menu. After a forced restart both fields hold
    // the same mode.
    PreviousMode = CurrentMode;
    CurrentMode = mode;
    DisableAll();
    SetCameraSize();
    SetUpMode();
    if (IsBattleMode(mode)) {
        CountBattlePlayed();
        ctx.AudioManager->PreloadEffects();
    }
    ctx.AnalyticsManager->HideBanner();
    // Raised last, so listeners find the new mode fully set up, unlike OnModeChanging, which comes
    // during the teardown.
    OnModeChanged.Raise();
}

bool ScenesManager::IsScenarioPicked() const {
    // The pick must exist in the config, not merely differ from None, because the battle would
    // otherwise be paid for without a scenario.
    if (_globalContext->TwoPlayersScenariosConfig->FindScenario(SelectedTwoPlayersScenario)) return true;
    engine::Log::Warning("ScenesManager: no two-players scenario is picked (" +
                         std::string(EnumName(SelectedTwoPlayersScenario)) + "); the battle is not entered");
    return false;
}

bool ScenesManager::TryChargeEntry(Mode mode) {
    GlobalContext& ctx = *_globalContext;
    // When the energy is refused StartTime stays as it was, so a failed entry does not disturb the
    // running time count.
    if (!ctx.EnergyManager->TryRemoveEnergy(EntryEnergyCost(mode), mode)) return false;
    StartTime = ctx.TimeService->GetDateTimeNow();
    return true;
}

void ScenesManager::DisableAll() {
    GlobalContext& ctx = *_globalContext;
    // The thrown weapons back in the pool and the loose helmets off the field before
    // anyone else hears of the change.
    ctx.ThrowObjectsPoolManager->Controller->OnModeChanging();
    ctx.WorldSpaceObjectsManager->Controller.OnModeChanging();
    // Listeners already see the new CurrentMode here, while the old fighters and enemies are not
    // yet disabled.
    OnModeChanging.Raise();
    ctx.PlayerManager->Disable();
    ctx.EnemyManager->Disable();
    // The main menu only hides the map; any other mode, the map itself included, makes it anew.
    if (CurrentMode == Mode::MainMenu) ctx.CampaignMapManager->SetActive(false);
    else ctx.CampaignMapManager->Disable();
    // These controllers are disposed but not freed; GameplayManager keeps each until its mode is
    // activated again. A later switch can therefore call Dispose on the same one again, so Dispose
    // must bear repeated calls.
    if (PvPModeGameController* duel = ctx.GameplayManager->PvPController.get()) duel->Dispose();
    if (TwoPlayersGameModeController* battle = ctx.GameplayManager->TwoPlayerController.get()) battle->Dispose();
    if (TutorialGameModeController* tutorial = ctx.GameplayManager->TutorialController.get()) tutorial->Dispose();
}

// At aspect 2 with the default coefficient of 11, the main menu gets a size of 5.5 and a battle
// 27.5. The map has its own rule for narrow screens.
void ScenesManager::SetCameraSize() {
    if (PlayersShadow) PlayersShadow->SetActive(CurrentMode == Mode::MainMenu);
    CameraSizeController* camera = _globalContext->CameraSizeController;
    if (CurrentMode == Mode::MainMenu) camera->SizeNormalizer(1.0f);
    else if (CurrentMode == Mode::CampaignMap) camera->SizeNormalizerMap();
    else camera->SizeNormalizer(kBattleCameraScale);
}

void ScenesManager::SetUpMode() {
    switch (CurrentMode) {
        case Mode::Campaign: return SetUpCampaign();
        case Mode::CampaignMap: return SetUpCampaignMap();
        case Mode::Infinity: return SetUpInfinity();
        case Mode::TwoPlayers: return SetUpTwoPlayers();
        case Mode::PvP: return SetUpPvP();
        case Mode::Tutorial: return SetUpTutorial();
        // Any mode without a case of its own, None included, ends up in the main menu.
        default: return SetUpMainMenu();
    }
}

void ScenesManager::PrepareFighters() {
    _globalContext->PlayerManager->Prepare();
    _globalContext->PlayerManager->Activate();
}

void ScenesManager::SetState(State state) { _globalContext->StateMachine->SetState(state); }

void ScenesManager::SetUpCampaign() {
    GlobalContext& ctx = *_globalContext;
    // The count goes up before the battle is built, so the start event at the end reports a number
    // that includes this start.
    SettingsDataModel& settings = ctx.GlobalDataManager->SettingsModel;
    // The counter setters save the settings themselves.
    settings.SetCampaignStartCount(engine::SaturatingAdd(settings.CampaignStartCount(), 1));
    PrepareFighters();
    if (CurrentCampaignLevel) ctx.EnemyManager->LoadLevel(*CurrentCampaignLevel);
    else engine::Log::Error("ScenesManager: a campaign battle without a level; no enemies come");
    // The controller is made after PrepareFighters because it needs the first player; without one,
    // or without a level, ActivateMode logs an error and starts none.
    ctx.GameplayManager->ActivateMode(Mode::Campaign);
    SetState(State::CampaignBattle);
    ActivateEnemies();
    std::vector<CampaignLevel>& levels = ctx.GlobalDataManager->Model.CurrentLevels();
    // The id is a zero-based index into the saved records: with 10 records, 0 to 9 are valid.
    // Indexing outside that range would be undefined, so a bad id is logged instead.
    if (CurrentCampaignLevelId >= 0 && CurrentCampaignLevelId < static_cast<int>(levels.size())) {
        // Taken by reference so that the saved record itself is raised, not a copy.
        int& played = levels[CurrentCampaignLevelId].LevelPlayedCount;
        played = engine::SaturatingAdd(played, 1);
    } else {
        engine::Log::Error("ScenesManager: campaign level " + std::to_string(CurrentCampaignLevelId) +
                           " has no saved record; its play is not counted");
    }
    SendStartAnalytics(settings.CampaignStartCount());
}

void ScenesManager::SetUpCampaignMap() {
    GlobalContext& ctx = *_globalContext;
    ctx.GlobalDataManager->Controller.RecalculateActiveLevel();
    ctx.CampaignMapManager->Prepare();
    ctx.CampaignMapManager->Activate();
    PrepareFighters();
    // PrepareFighters has just activated the fighters, so the first one can only be hidden after
    // it.
    if (Player* one = ctx.PlayerManager->PlayerOne.get()) one->SetActive(false);
    SetState(State::CampaignMap);
}

void ScenesManager::SetUpInfinity() {
    GlobalContext& ctx = *_globalContext;
    SettingsDataModel& settings = ctx.GlobalDataManager->SettingsModel;
    settings.SetInfinityStartCount(engine::SaturatingAdd(settings.InfinityStartCount(), 1));
    PrepareFighters();
    ctx.EnemyManager->LoadLevelInfinity();
    ctx.GameplayManager->ActivateMode(Mode::Infinity);
    SetState(State::InfinityBattle);
    ActivateEnemies();
    SendStartAnalytics(settings.InfinityStartCount());
}

void ScenesManager::SetUpTwoPlayers() {
    GlobalContext& ctx = *_globalContext;
    SettingsDataModel& settings = ctx.GlobalDataManager->SettingsModel;
    settings.SetTwoPlayersStartCount(engine::SaturatingAdd(settings.TwoPlayersStartCount(), 1));
    PrepareFighters();
    ctx.GameplayManager->ActivateMode(Mode::TwoPlayers);
    SetState(State::TwoPlayersBattle);
    // ActivateMode makes this controller unconditionally, so it is used without a null test.
    ctx.GameplayManager->TwoPlayerController->StartBattle();
    SendStartAnalytics(settings.TwoPlayersStartCount());
}

void ScenesManager::SetUpPvP() {
    GlobalContext& ctx = *_globalContext;
    SettingsDataModel& settings = ctx.GlobalDataManager->SettingsModel;
    settings.SetPVPStartCount(engine::SaturatingAdd(settings.PVPStartCount(), 1));
    PrepareFighters();
    ctx.EnemyManager->LoadPvP();
    ctx.GameplayManager->ActivateMode(Mode::PvP);
    SetState(State::PvPBattle);
    // The duel starts only after its UI state is set; ActivateMode just builds the controller and
    // leaves the start to this call.
    if (PvPModeGameController* duel = ctx.GameplayManager->PvPController.get()) duel->StartPvP();
    SendStartAnalytics(settings.PVPStartCount());
}

void ScenesManager::SetUpTutorial() {
    GlobalContext& ctx = *_globalContext;
    PrepareFighters();
    ctx.EnemyManager->LoadTutorial();
    ctx.GameplayManager->ActivateMode(Mode::Tutorial);
    // A player still carrying the default nickname is asked for a name first; the tutorial's
    // controller is activated in either case.
    const bool defaultName = ctx.GlobalDataManager->Model.Nickname() == ctx.PlayerConfig->DefaultPlayerNickname;
    SetState(defaultName ? State::EnterNamePanel : State::Tutorial);
    // ActivateTutorial makes no new controller when the first player is missing, hence the null
    // test.
    if (TutorialGameModeController* tutorial = ctx.GameplayManager->TutorialController.get()) tutorial->Activate();
    ActivateEnemies();
}

void ScenesManager::SetUpMainMenu() {
    PrepareFighters();
    // Leaving a duel or a two-players battle returns to that mode's own menu; every other previous
    // mode leads to the main one.
    if (PreviousMode == Mode::PvP) SetState(State::PvPMenu);
    else if (PreviousMode == Mode::TwoPlayers) SetState(State::TwoPlayersMenu);
    else SetState(State::MainMenu);
}

void ScenesManager::ActivateEnemies() {
    if (EnemiesModel* roster = _globalContext->EnemyManager->Model.get()) roster->PlayActive(true);
}

void ScenesManager::CountBattlePlayed() {
    // Runs after every battle's setup, forced restarts included, and adds all four battle modes
    // into one total.
    SettingsDataModel& settings = _globalContext->GlobalDataManager->SettingsModel;
    settings.SetGamesCountPlayed(engine::SaturatingAdd(settings.GamesCountPlayed(), 1));
}

void ScenesManager::SendStartAnalytics(int startCount) {
    // Without a service object or a sink the method returns before it gathers any facts.
    if (!Media::Instance) return;
    AMAnalatics* sink = Media::Instance->AMAnalytics();
    if (!sink) return;
    GlobalContext& ctx = *_globalContext;
    ModeStartFacts facts;
    facts.GameMode = CurrentMode;
    facts.StartCount = startCount;
    // The campaign facts and the rating are filled in whatever the mode; the two parameter
    // builders drop those that do not belong to it.
    facts.LevelId = CurrentCampaignLevelId;
    facts.WorldId = ctx.GlobalDataManager->Model.CurrentWorldId;
    facts.IsBossLevel = ctx.CampaignConfig->GetLevelType(facts.WorldId, facts.LevelId) == CampaignType::Boss;
    facts.Rating = ctx.PvPManager->Model.Rating;
    facts.OpenedWeapons = ctx.AnalyticsManager->GetOpenedWeapons();
    facts.Armors = ctx.AnalyticsManager->GetWearedArmors();
    sink->LogAppEvent("match_started", MatchStartedParameters(facts));
    sink->LogAppEvent("levelstart", LevelStartParameters(facts));
    // Saves the buffer right after both events instead of leaving them there until the battle
    // ends.
    sink->BufferSave();
}
