/*
 * Sells the one continue after a fall and rebuilds the fight around the revived player. Paying and
 * restoring are separate steps: the caller runs RestoreOnField at once only when PayForContinue
 * returns true.
 */
#include "game/modes/switching/BattleContinue.h"

#include "engine/core/Saturating.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

namespace BattleContinue {

// False covers two outcomes, a video started or the shop opened, and in neither has anything been
// paid yet.
bool PayForContinue(GlobalContext& globalContext, bool byAds) {
    GlobalDataManager& progressManager = *globalContext.GlobalDataManager;
    if (byAds) {
        progressManager.Controller.StartVideo(VideoRewards::rw_reset_battle);
        return false;
    }
    const int cost = globalContext.InfinityModeConfig->INFINITY_MODE_SAVE_SCREEN_JEWELS_COST;
    GlobalDataModel& progress = progressManager.Model;
    // A balance equal to the cost is enough: at a cost of 50, 50 jewels pay and leave 0, while 49
    // open the shop.
    if (progress.Jewels() < cost) {
        globalContext.StateMachine->SetState(State::DonateShop);
        return false;
    }
    progress.SetJewels(engine::SaturatingSub(progress.Jewels(), cost));
    return true;
}

void RestoreOnField(GlobalContext& globalContext, Player& player) {
    if (PlayerModel* model = player.Model.get()) model->SetHealth(model->FullHealth());
    if (player.Controller) player.Controller->RestoreHelmet();
    if (player.View) player.View->Ressurection(globalContext.ScenesConfig->SINGLE_MODE_PLAYER_POS.XY());
    // The pool takes the weapons back before the reload; the other way round it would also collect
    // the freshly dealt one.
    globalContext.ThrowObjectsPoolManager->Controller->Dispose();
    if (player.Controller) {
        player.Controller->RemoveCurrentWeapon();
        player.Controller->ReloadWeapon();
    }
    if (EnemiesController* spawner = globalContext.EnemyManager->Controller.get()) spawner->DeleteAllEnemies();
}

}  // namespace BattleContinue
