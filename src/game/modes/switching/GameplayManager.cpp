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
#include "game/modes/infinity/InfinityModeGameController.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/pvp/PvPModeGameController.h"
#include "game/modes/pvp/PvPModeGameModel.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/services/audio/AudioManager.h"

#if __has_include("game/modes/campaign/CampaignModeGameController.h") && __has_include("game/modes/campaign/CampaignModeGameModel.h")
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#define GAMEPLAY_HAS_CAMPAIGN_BATTLE 1
#else
#define GAMEPLAY_HAS_CAMPAIGN_BATTLE 0
#endif

namespace {
// A fighter that falls without a killing object still tips over.
constexpr engine::Vec2 kFallWithoutObject{1.0f, 1.0f};
}  // namespace

// The hits and the melee enemies sit below the modes; they report a fallen fighter
// through the input service's battle queries.
GameplayManager::GameplayManager(GlobalContext& globalContext) : _globalContext(globalContext) {
    if (InputManager* input = _globalContext.InputManager)
        input->Queries.DestroyPlayer = [this](Player& player, ThrowObjectBase* throwObject, bool byMeele) {
            DestroyPlayer(player, throwObject, byMeele);
        };
    ProvidePvPQueries();
}

GameplayManager::~GameplayManager() {
    if (InputManager* input = _globalContext.InputManager) {
        input->Queries.DestroyPlayer = nullptr;
        input->Queries.IsPvPBattleStarted = nullptr;
        input->Queries.PvPEnemyMortallyWounded = nullptr;
    }
    if (EnemyManager* enemies = _globalContext.EnemyManager) enemies->Queries.CurrentLeaguePlayers = nullptr;
}

void GameplayManager::ProvidePvPQueries() {
    if (InputManager* input = _globalContext.InputManager) {
        input->Queries.IsPvPBattleStarted = [this] { return !PvPModel || PvPModel->BattleStarted(); };
        input->Queries.PvPEnemyMortallyWounded = [this] {
            if (CurrentMode() == Mode::PvP && PvPController) PvPController->EnemyIsMortallyWounded();
        };
    }
    if (EnemyManager* enemies = _globalContext.EnemyManager) {
        GlobalContext* ctx = &_globalContext;
        enemies->Queries.CurrentLeaguePlayers = [ctx] {
            const PvPManager* pvp = ctx->PvPManager;
            return pvp && pvp->Model.CurrentLeague ? pvp->Model.CurrentLeague->LeaguePlayers
                                                   : std::vector<PVPPlayersData>{};
        };
    }
}

Mode GameplayManager::CurrentMode() const {
    return _globalContext.ScenesManager ? _globalContext.ScenesManager->CurrentMode : Mode::None;
}

bool GameplayManager::HasController(Mode mode) {
    switch (mode) {
        case Mode::Campaign: return GAMEPLAY_HAS_CAMPAIGN_BATTLE != 0;
        case Mode::Infinity: return true;
        case Mode::PvP: return true;
        default: return false;
    }
}

void GameplayManager::ActivateMode(Mode mode) {
    switch (mode) {
        case Mode::Campaign: {
#if GAMEPLAY_HAS_CAMPAIGN_BATTLE
            const ScenesManager* scenes = _globalContext.ScenesManager;
            Player* player = _globalContext.PlayerManager ? _globalContext.PlayerManager->PlayerOne.get() : nullptr;
            if (!scenes || !scenes->CurrentCampaignLevel || !player) {
                engine::Log::Error("GameplayManager: a campaign battle needs its level and the first player; none started");
                return;
            }
            // The old controller goes before the model it works on.
            CampaignController.reset();
            CampaignModel = std::make_shared<CampaignModeGameModel>(*scenes->CurrentCampaignLevel,
                                                                    scenes->CurrentCampaignLevelId);
            CampaignController = std::make_shared<CampaignModeGameController>(_globalContext, *player, *CampaignModel);
            CampaignController->Activate();
#endif
            return;
        }
        case Mode::Infinity: {
            Player* player = _globalContext.PlayerManager ? _globalContext.PlayerManager->PlayerOne.get() : nullptr;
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
        // The two-players and tutorial pairs are made here once those modes are in the
        // game.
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

void GameplayManager::TryRestorePlayer(bool byAds) {
#if GAMEPLAY_HAS_CAMPAIGN_BATTLE
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->TryRestorePlayer(byAds);
#else
    (void)byAds;
#endif
    if (CurrentMode() == Mode::Infinity && InfinityController) InfinityController->TryRestorePlayer(byAds);
}

void GameplayManager::RestoreByAds() {
#if GAMEPLAY_HAS_CAMPAIGN_BATTLE
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->ExecuteRestore();
#endif
    if (CurrentMode() == Mode::Infinity && InfinityController) InfinityController->ExecuteRestore();
}

void GameplayManager::TryEndBattle(bool byLeave, bool byMelee) {
#if GAMEPLAY_HAS_CAMPAIGN_BATTLE
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->TryEndBattle(byMelee, byLeave);
#else
    (void)byLeave;
    (void)byMelee;
#endif
    if (CurrentMode() == Mode::Infinity && InfinityController) InfinityController->TryEndBattle();
    if (CurrentMode() == Mode::PvP && PvPController) PvPController->Defeat(byLeave);
    // The two-players battle and the tutorial have no such end.
}

bool GameplayManager::IsGameEnded() const {
#if GAMEPLAY_HAS_CAMPAIGN_BATTLE
    if (CurrentMode() == Mode::Campaign && CampaignModel) return CampaignModel->IsGameEnded;
#endif
    if (CurrentMode() == Mode::Infinity && InfinityModel) return InfinityModel->IsGameEnded;
    return false;
}

void GameplayManager::DestroyPlayer(Player& player, ThrowObjectBase* throwObject, bool byMeele) {
    if (player.View) {
        player.View->ExecuteDestroy();
        const engine::Rigidbody2D* body = throwObject ? throwObject->ThrowRigidbody : nullptr;
        player.View->SetVelocityOnDestroy(body ? body->Velocity() : kFallWithoutObject);
    }
    const Mode mode = CurrentMode();
    // A PvP duel takes the fall as a lost life and ends there. The two-players battle
    // counts the fallen fighter (its PlayerDestroyed) and goes on below once it is in.
    if (mode == Mode::PvP) {
        if (PvPController) PvPController->PlayerIsMortallyWounded();
        return;
    }
    if (_globalContext.AudioManager) _globalContext.AudioManager->PlayRandomDeadSound();
    TryEndBattle(false, byMeele);
}

void GameplayManager::DestroyPlayer(bool byMeele) {
    PlayerManager* players = _globalContext.PlayerManager;
    if (!players || !players->PlayerOne) return;
    DestroyPlayer(*players->PlayerOne, nullptr, byMeele);
}
