/*
 * Puts a fresh InfinityModeConfig into the progress world's catalogue and assembles a minimal
 * Player by hand, giving it only a model and a throw-object manager with an active controller.
 */
#include "BattleModeWorld.h"

#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/modes/InfinityModeConfig.h"

namespace progress_test {
namespace {

// The assignment destroys a config the catalogue held before, so build this world before anything
// keeps a reference to that one.
InfinityModeConfig& OwnInfinityConfig(Catalogue& catalogue) {
    catalogue.InfinityModeConfig = std::make_unique<InfinityModeConfig>();
    return *catalogue.InfinityModeConfig;
}

}  // namespace

BattleModeWorld::BattleModeWorld(ProgressWorld& progress)
    : world(progress), infinity(OwnInfinityConfig(progress.catalogue)) {}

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
