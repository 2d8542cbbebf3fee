#include "BattleModeWorld.h"

#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/ui/StateMachine.h"
#include "game/ui/states/CreateStates.h"

namespace progress_test {

void BattleModeWorld::Install() {
    GlobalContext& ctx = world.Ctx();
    ctx.InfinityModeConfig = &infinity;
    ctx.StateMachine = ctx.Adopt(std::make_unique<StateMachine>(ctx, CreateStates));
    ctx.EnemyManager = ctx.Adopt(std::make_unique<EnemyManager>(ctx));
    scenes = sceneHolder.CreateObject("Main")->AddComponent<ScenesManager>();
    scenes->Initialize(ctx);
    ctx.ScenesManager = scenes;
}

std::unique_ptr<Player> BattleModeWorld::MakePlayer() {
    GlobalContext& ctx = world.Ctx();
    auto player = std::make_unique<Player>();
    player->Model = std::make_unique<PlayerModel>();
    player->Model->SetFullHealth(100.0f);
    player->Model->SetHealth(100.0f);
    player->ThrowObjectsManager = std::make_unique<ThrowObjectsManager>(ctx);
    player->ThrowObjectsManager->ActiveController = std::make_unique<ActiveThrowObjectsController>(ctx);
    return player;
}

}  // namespace progress_test
