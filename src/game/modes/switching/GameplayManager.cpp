#include "game/modes/switching/GameplayManager.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalContext.h"
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/switching/ScenesManager.h"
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
}

GameplayManager::~GameplayManager() { _globalContext.InputManager->Queries.DestroyPlayer = nullptr; }

Mode GameplayManager::CurrentMode() const {
    return _globalContext.ScenesManager->CurrentMode;
}

bool GameplayManager::HasController(Mode mode) {
    switch (mode) {
        case Mode::Campaign: return true;
        default: return false;
    }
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
        default:
            return;
    }
}

void GameplayManager::TryRestorePlayer(bool byAds) {
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->TryRestorePlayer(byAds);
}

void GameplayManager::RestoreByAds() {
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->ExecuteRestore();
}

// The two-players battle and the tutorial have no such end.
void GameplayManager::TryEndBattle(bool byLeave, bool byMelee) {
    if (CurrentMode() == Mode::Campaign && CampaignController) CampaignController->TryEndBattle(byMelee, byLeave);
}

bool GameplayManager::IsGameEnded() const {
    if (CurrentMode() == Mode::Campaign && CampaignModel) return CampaignModel->IsGameEnded;
    return false;
}

void GameplayManager::DestroyPlayer(Player& player, ThrowObjectBase* throwObject, bool byMeele) {
    if (player.View) {
        player.View->ExecuteDestroy();
        const engine::Rigidbody2D* body = throwObject ? throwObject->ThrowRigidbody : nullptr;
        player.View->SetVelocityOnDestroy(body ? body->Velocity() : kFallWithoutObject);
    }
    // A PvP duel takes the fall as a lost life and ends there.
    if (CurrentMode() == Mode::PvP) return;
    _globalContext.AudioManager->PlayRandomDeadSound();
    TryEndBattle(false, byMeele);
}

void GameplayManager::DestroyPlayer(bool byMeele) {
    if (Player* one = _globalContext.PlayerManager->PlayerOne.get()) DestroyPlayer(*one, nullptr, byMeele);
}
