#include "game/modes/switching/ScenesManager.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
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
#include "game/modes/IModeControll.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/switching/BackgroundController.h"
#include "game/modes/switching/CameraSizeController.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/modes/switching/ModeStartAnalytics.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"

#include <string>

namespace {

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

ScenesManager::~ScenesManager() { _self.reset(); }

void ScenesManager::Initialize(GlobalContext& globalContext) {
    _globalContext = &globalContext;
    CurrentMode = Mode::None;
}

std::function<Mode()> ScenesManager::CurrentModeQuery() const {
    std::weak_ptr<ScenesManager*> self = _self;
    return [self] {
        auto scenes = self.lock();
        return scenes ? (*scenes)->CurrentMode : Mode::None;
    };
}

void ScenesManager::ProvideQueries(BattleQueries& queries) {
    queries.CurrentMode = CurrentModeQuery();
    std::weak_ptr<ScenesManager*> self = _self;
    queries.CampaignLevel = [self]() -> const GameLevelModel* {
        auto scenes = self.lock();
        return scenes ? (*scenes)->CurrentCampaignLevel : nullptr;
    };
}

bool ScenesManager::IsBattleMode(Mode mode) {
    return mode == Mode::Campaign || mode == Mode::Infinity || mode == Mode::TwoPlayers || mode == Mode::PvP;
}

void ScenesManager::Restart() { ActivateGameMode(CurrentMode, true); }

void ScenesManager::SetCampaignLevel(const GameLevelModel& level, int id) {
    CurrentCampaignLevel = &level;
    CurrentCampaignLevelId = id;
}

void ScenesManager::SetPause(bool isPaused) {
    if (_globalContext && _globalContext->Platform && _globalContext->Platform->Clock)
        _globalContext->Platform->Clock->timeScale = isPaused ? 0.0 : 1.0;
}

void ScenesManager::ActivateGameMode(Mode mode, bool isForceUpdate) {
    if (!_globalContext) {
        engine::Log::Error("ScenesManager: a mode was asked for before Initialize; ignored");
        return;
    }
    GlobalContext& ctx = *_globalContext;
    if (ctx.StateMachine && !ctx.StateMachine->CanIAnimate()) return;
    if (mode == CurrentMode && !isForceUpdate) return;
    if (IsBattleMode(mode) && !TryChargeEntry(mode)) return;
    if (!IsBattleMode(mode) && IsBattleMode(CurrentMode) && ctx.AnalyticsManager)
        ctx.AnalyticsManager->ShowInterstellar();
    if (ctx.UIMonoInstaller && ctx.UIMonoInstaller->BackgroundController)
        ctx.UIMonoInstaller->BackgroundController->SetRandomBack();

    PreviousMode = CurrentMode;
    CurrentMode = mode;
    DisableAll();
    SetCameraSize();
    SetUpMode();
    if (IsBattleMode(mode)) CountBattlePlayed();
    if (ctx.AnalyticsManager) ctx.AnalyticsManager->HideBanner();
    OnModeChanged.Raise();
}

bool ScenesManager::TryChargeEntry(Mode mode) {
    GlobalContext& ctx = *_globalContext;
    // Without the energy manager nothing can be charged, and the battle goes on free.
    if (ctx.EnergyManager && !ctx.EnergyManager->TryRemoveEnergy(EntryEnergyCost(mode), mode)) return false;
    if (ctx.TimeService) StartTime = ctx.TimeService->GetDateTimeNow();
    else if (ctx.Platform && ctx.Platform->ClockSource) StartTime = ctx.Platform->ClockSource->LocalNow();
    return true;
}

void ScenesManager::DisableAll() {
    GlobalContext& ctx = *_globalContext;
    // The thrown weapons back in the pool and the loose helmets off the field before
    // anyone else hears of the change.
    if (ThrowObjectsPoolManager* pool = ctx.ThrowObjectsPoolManager) pool->Controller->OnModeChanging();
    if (WorldSpaceObjectsManager* world = ctx.WorldSpaceObjectsManager) world->Controller.OnModeChanging();
    OnModeChanging.Raise();
    if (IModeControll* players = ctx.PlayerManager) players->Disable();
    if (IModeControll* enemies = ctx.EnemyManager) enemies->Disable();
    // The campaign map (hidden for the main menu, destroyed for every other mode)
    // comes with the map.
    if (ctx.GameplayManager && ctx.GameplayManager->PvPController) ctx.GameplayManager->PvPController->Dispose();
}

void ScenesManager::SetCameraSize() {
    if (PlayersShadow) PlayersShadow->SetActive(CurrentMode == Mode::MainMenu);
    CameraSizeController* camera = _globalContext->CameraSizeController;
    if (!camera) return;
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
        default: return SetUpMainMenu();
    }
}

void ScenesManager::PrepareFighters() {
    if (IModeControll* players = _globalContext->PlayerManager) {
        players->Prepare();
        players->Activate();
    }
}

void ScenesManager::SetState(State state) {
    if (_globalContext->StateMachine) _globalContext->StateMachine->SetState(state);
}

void ScenesManager::SetUpCampaign() {
    GlobalContext& ctx = *_globalContext;
    SettingsDataModel* settings = ctx.GlobalDataManager ? &ctx.GlobalDataManager->SettingsModel : nullptr;
    // The counter setters save the settings themselves.
    if (settings) settings->SetCampaignStartCount(settings->CampaignStartCount() + 1);
    PrepareFighters();
    if (ctx.EnemyManager) {
        if (CurrentCampaignLevel) ctx.EnemyManager->LoadLevel(*CurrentCampaignLevel);
        else engine::Log::Error("ScenesManager: a campaign battle without a level; no enemies come");
    }
    if (ctx.GameplayManager) ctx.GameplayManager->ActivateMode(Mode::Campaign);
    SetState(State::CampaignBattle);
    if (ctx.EnemyManager && ctx.EnemyManager->Model) ctx.EnemyManager->Model->PlayActive(true);
    if (ctx.GlobalDataManager) {
        std::vector<CampaignLevel>& levels = ctx.GlobalDataManager->Model.CurrentLevels();
        if (CurrentCampaignLevelId >= 0 && CurrentCampaignLevelId < static_cast<int>(levels.size()))
            levels[CurrentCampaignLevelId].LevelPlayedCount += 1;
        else
            engine::Log::Error("ScenesManager: campaign level " + std::to_string(CurrentCampaignLevelId) +
                               " has no saved record; its play is not counted");
    }
    SendStartAnalytics(settings ? settings->CampaignStartCount() : 0);
}

void ScenesManager::SetUpCampaignMap() {
    GlobalContext& ctx = *_globalContext;
    if (ctx.GlobalDataManager) ctx.GlobalDataManager->Controller.RecalculateActiveLevel();
    // The map itself (its Prepare and Activate) comes with the campaign map.
    PrepareFighters();
    if (ctx.PlayerManager && ctx.PlayerManager->PlayerOne) ctx.PlayerManager->PlayerOne->SetActive(false);
    SetState(State::CampaignMap);
}

void ScenesManager::SetUpInfinity() {
    GlobalContext& ctx = *_globalContext;
    SettingsDataModel* settings = ctx.GlobalDataManager ? &ctx.GlobalDataManager->SettingsModel : nullptr;
    if (settings) settings->SetInfinityStartCount(settings->InfinityStartCount() + 1);
    PrepareFighters();
    if (ctx.EnemyManager) ctx.EnemyManager->LoadLevelInfinity();
    if (ctx.GameplayManager) ctx.GameplayManager->ActivateMode(Mode::Infinity);
    SetState(State::InfinityBattle);
    if (ctx.EnemyManager && ctx.EnemyManager->Model) ctx.EnemyManager->Model->PlayActive(true);
    SendStartAnalytics(settings ? settings->InfinityStartCount() : 0);
}

void ScenesManager::SetUpTwoPlayers() {
    GlobalContext& ctx = *_globalContext;
    SettingsDataModel* settings = ctx.GlobalDataManager ? &ctx.GlobalDataManager->SettingsModel : nullptr;
    if (settings) settings->SetTwoPlayersStartCount(settings->TwoPlayersStartCount() + 1);
    PrepareFighters();
    if (ctx.GameplayManager) ctx.GameplayManager->ActivateMode(Mode::TwoPlayers);
    SetState(State::TwoPlayersBattle);
    // The battle's countdown (the two-players controller's StartBattle) comes with that mode.
    SendStartAnalytics(settings ? settings->TwoPlayersStartCount() : 0);
}

void ScenesManager::SetUpPvP() {
    GlobalContext& ctx = *_globalContext;
    SettingsDataModel* settings = ctx.GlobalDataManager ? &ctx.GlobalDataManager->SettingsModel : nullptr;
    if (settings) settings->SetPVPStartCount(settings->PVPStartCount() + 1);
    PrepareFighters();
    if (ctx.EnemyManager) ctx.EnemyManager->LoadPvP();
    if (ctx.GameplayManager) ctx.GameplayManager->ActivateMode(Mode::PvP);
    SetState(State::PvPBattle);
    if (ctx.GameplayManager && ctx.GameplayManager->PvPController) ctx.GameplayManager->PvPController->StartPvP();
    SendStartAnalytics(settings ? settings->PVPStartCount() : 0);
}

void ScenesManager::SetUpTutorial() {
    GlobalContext& ctx = *_globalContext;
    PrepareFighters();
    if (ctx.EnemyManager) ctx.EnemyManager->LoadTutorial();
    if (ctx.GameplayManager) ctx.GameplayManager->ActivateMode(Mode::Tutorial);
    const bool defaultName = ctx.GlobalDataManager && ctx.PlayerConfig &&
                             ctx.GlobalDataManager->Model.Nickname() == ctx.PlayerConfig->DefaultPlayerNickname;
    SetState(defaultName ? State::EnterNamePanel : State::Tutorial);
    // The tutorial controller's Activate comes with the tutorial.
    if (ctx.EnemyManager && ctx.EnemyManager->Model) ctx.EnemyManager->Model->PlayActive(true);
}

void ScenesManager::SetUpMainMenu() {
    PrepareFighters();
    if (PreviousMode == Mode::PvP) SetState(State::PvPMenu);
    else if (PreviousMode == Mode::TwoPlayers) SetState(State::TwoPlayersMenu);
    else SetState(State::MainMenu);
}

void ScenesManager::CountBattlePlayed() {
    if (GlobalDataManager* progress = _globalContext->GlobalDataManager)
        progress->SettingsModel.SetGamesCountPlayed(progress->SettingsModel.GamesCountPlayed() + 1);
}

void ScenesManager::SendStartAnalytics(int startCount) {
    if (!Media::Instance) return;
    AMAnalatics* sink = Media::Instance->AMAnalytics();
    if (!sink) return;
    GlobalContext& ctx = *_globalContext;
    ModeStartFacts facts;
    facts.GameMode = CurrentMode;
    facts.StartCount = startCount;
    facts.LevelId = CurrentCampaignLevelId;
    if (ctx.GlobalDataManager) facts.WorldId = ctx.GlobalDataManager->Model.CurrentWorldId;
    if (ctx.CampaignConfig)
        facts.IsBossLevel = ctx.CampaignConfig->GetLevelType(facts.WorldId, facts.LevelId) == CampaignType::Boss;
    if (ctx.PvPManager) facts.Rating = ctx.PvPManager->Model.Rating;
    if (ctx.AnalyticsManager) {
        facts.OpenedWeapons = ctx.AnalyticsManager->GetOpenedWeapons();
        facts.Armors = ctx.AnalyticsManager->GetWearedArmors();
    } else {
        facts.Armors = std::string("none");
    }
    sink->LogAppEvent("match_started", MatchStartedParameters(facts));
    sink->LogAppEvent("levelstart", LevelStartParameters(facts));
    sink->BufferSave();
}
