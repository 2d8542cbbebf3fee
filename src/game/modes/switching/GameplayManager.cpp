#include "game/modes/switching/GameplayManager.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/infinity/InfinityModeGameController.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/pvp/PvPModeGameModel.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/two_players/TwoPlayersGameModeController.h"
#include "game/modes/two_players/TwoPlayersGameModeModel.h"
#include "game/modes/tutorial/TutorialGameModeController.h"
#include "game/modes/tutorial/TutorialGameModeModel.h"
#include "game/services/audio/AudioManager.h"

namespace {
// A fighter that falls without a killing object still tips over.
constexpr engine::Vec2 kFallWithoutObject{1.0f, 1.0f};
}  // namespace

// The hits and the melee enemies sit below the modes; they report a fallen fighter
// through the input service's battle queries.
GameplayManager::GameplayManager(GlobalContext& globalContext) : _globalContext(globalContext) {
    _globalContext.InputManager->Queries.DestroyPlayer = [this](Player& player, ThrowObjectBase* throwObject, bool byMeele) {
        DestroyPlayer(player, throwObject, byMeele);
    };
    ProvidePvPQueries();
    ProvideTwoPlayersQueries();
    ProvideTutorialQueries();
}

GameplayManager::~GameplayManager() {
    BattleQueries& queries = _globalContext.InputManager->Queries;
    queries.DestroyPlayer = nullptr;
    queries.IsPvPBattleStarted = nullptr;
    queries.PvPEnemyMortallyWounded = nullptr;
    queries.IsTwoPlayersBattleStarted = nullptr;
    queries.CurrentTutorialStep = nullptr;
    _globalContext.EnemyManager->Queries.CurrentLeaguePlayers = nullptr;
}

void GameplayManager::ProvidePvPQueries() {
    BattleQueries& queries = _globalContext.InputManager->Queries;
    queries.IsPvPBattleStarted = [this] { return !PvPModel || PvPModel->BattleStarted(); };
    queries.PvPEnemyMortallyWounded = [this] {
        if (CurrentMode() == Mode::PvP && PvPController) PvPController->EnemyIsMortallyWounded();
    };
    // The league manager is made after this one; the table is read when a name is drawn.
    GlobalContext* ctx = &_globalContext;
    _globalContext.EnemyManager->Queries.CurrentLeaguePlayers = [ctx] {
        const ::PvPModel& pvp = ctx->PvPManager->Model;
        return pvp.CurrentLeague ? pvp.CurrentLeague->LeaguePlayers : std::vector<PVPPlayersData>{};
    };
}

void GameplayManager::ProvideTwoPlayersQueries() {
    _globalContext.InputManager->Queries.IsTwoPlayersBattleStarted = [this] {
        return !TwoPlayerModel || TwoPlayerModel->BattleStarted();
    };
}

void GameplayManager::ProvideTutorialQueries() {
    _globalContext.InputManager->Queries.CurrentTutorialStep = [this]() -> std::optional<TutorialStep> {
        if (!TutorialModel) return std::nullopt;
        return TutorialModel->CurrentStep;
    };
}

Mode GameplayManager::CurrentMode() const {
    return _globalContext.ScenesManager->CurrentMode;
}

void GameplayManager::ActivateMode(Mode mode) {
    switch (mode) {
        case Mode::Campaign: {
            const ScenesManager* scenes = _globalContext.ScenesManager;
            Player* player = _globalContext.PlayerManager->PlayerOne.get();
            if (!scenes->CurrentCampaignLevel || !player) {
                engine::Log::Error("GameplayManager: a campaign battle needs its level and the first player; none started");
                return;
            }
            // The old controller goes before the model it works on.
            CampaignController.reset();
            CampaignModel = std::make_shared<CampaignModeGameModel>(*scenes->CurrentCampaignLevel,
                                                                    scenes->CurrentCampaignLevelId);
            CampaignController = std::make_shared<CampaignModeGameController>(_globalContext, *player, *CampaignModel);
            CampaignController->Activate();
            return;
        }
        case Mode::Infinity: {
            Player* player = _globalContext.PlayerManager->PlayerOne.get();
            if (!player) {
                engine::Log::Error("GameplayManager: an infinity run needs the first player; none started");
                return;
            }
            InfinityController.reset();
            InfinityModel = std::make_shared<InfinityModeGameModel>();
            InfinityController = std::make_shared<InfinityModeGameController>(_globalContext, *player, *InfinityModel);
            InfinityController->Activate();
            return;
        }
        case Mode::PvP: return ActivatePvP();
        case Mode::TwoPlayers: return ActivateTwoPlayers();
        case Mode::Tutorial: return ActivateTutorial();
        default:
            return;
    }
}

void GameplayManager::ActivatePvP() {
    // The old controller goes before the model it works on; the new one is started
    // by the mode switch once the duel is on screen.
    PvPController.reset();
    PvPModel = std::make_shared<PvPModeGameModel>();
    PvPController = std::make_shared<PvPModeGameController>(_globalContext, *PvPModel);
}

void GameplayManager::ActivateTutorial() {
    Player* player = _globalContext.PlayerManager->PlayerOne.get();
    if (!player) {
        engine::Log::Error("GameplayManager: the tutorial needs the first player; none started");
        return;
    }
    // The old controller goes before the model it works on; the new one is started by
    // the mode switch once the UI state is set.
    TutorialController.reset();
    TutorialModel = std::make_shared<TutorialGameModeModel>();
    TutorialController = std::make_shared<TutorialGameModeController>(_globalContext, *player, *TutorialModel);
}

void GameplayManager::ActivateTwoPlayers() {
    TwoPlayerController.reset();
    TwoPlayerModel = std::make_shared<TwoPlayersGameModeModel>();
    TwoPlayerController = std::make_shared<TwoPlayersGameModeController>(_globalContext, *TwoPlayerModel);
}

void GameplayManager::TryRestorePlayer(bool byAds) {
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->TryRestorePlayer(byAds);
    if (CurrentMode() == Mode::Infinity && InfinityController) InfinityController->TryRestorePlayer(byAds);
}

void GameplayManager::RestoreByAds() {
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->ExecuteRestore();
    if (CurrentMode() == Mode::Infinity && InfinityController) InfinityController->ExecuteRestore();
}

// The two-players battle ends on a fall; the tutorial has no such end.
void GameplayManager::TryEndBattle(bool byLeave, bool byMelee) {
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->TryEndBattle(byMelee, byLeave);
    if (CurrentMode() == Mode::Infinity && InfinityController) InfinityController->TryEndBattle();
    if (CurrentMode() == Mode::PvP && PvPController) PvPController->Defeat(byLeave);
}

bool GameplayManager::IsGameEnded() const {
    if (CurrentMode() == Mode::Campaign && CampaignModel) return CampaignModel->IsGameEnded;
    if (CurrentMode() == Mode::Infinity && InfinityModel) return InfinityModel->IsGameEnded;
    return false;
}

void GameplayManager::DestroyPlayer(Player& player, ThrowObjectBase* throwObject, bool byMeele) {
    if (player.View) {
        player.View->ExecuteDestroy();
        const engine::Rigidbody2D* body = throwObject ? throwObject->ThrowRigidbody : nullptr;
        player.View->SetVelocityOnDestroy(body ? body->Velocity() : kFallWithoutObject);
    }
    // A PvP duel takes the fall as a lost life and ends there; the two-players battle
    // takes it as a lost life and goes on to the death sound.
    if (CurrentMode() == Mode::PvP) {
        if (PvPController) PvPController->PlayerIsMortallyWounded();
        return;
    }
    if (CurrentMode() == Mode::TwoPlayers && TwoPlayerController) TwoPlayerController->PlayerDestroyed(player);
    _globalContext.AudioManager->PlayRandomDeadSound();
    TryEndBattle(false, byMeele);
}

void GameplayManager::DestroyPlayer(bool byMeele) {
    if (Player* one = _globalContext.PlayerManager->PlayerOne.get()) DestroyPlayer(*one, nullptr, byMeele);
}
