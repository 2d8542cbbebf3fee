/*
 * Builds a JSON snapshot of the campaign battle from the models reached through the global
 * context. The battle model decides whether there is a dump at all; the fighter and the controller
 * are tested separately, since either can be absent. The level records come from the saved
 * progress, not from the battle.
 */
#include "driver/CampaignDump.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/GlobalContext.h"
#include "game/modes/campaign/CampaignModeGameController.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/switching/GameplayManager.h"
#include "game/progress/GlobalDataManager.h"

namespace driver {

nlohmann::ordered_json CampaignBattleDump(GlobalContext& ctx) {
    const GameplayManager* gameplay = ctx.GameplayManager;
    // The null pointer converts to a JSON null, so a reader must test for that before looking up
    // keys.
    if (!gameplay->CampaignModel) return nullptr;
    const CampaignModeGameModel& m = *gameplay->CampaignModel;
    nlohmann::ordered_json d;
    d["LevelID"] = m.LevelID;
    d["EnemiesCount"] = m.EnemiesCount();
    d["KilledEnemies"] = m.KilledEnemies();
    d["SpawnedEnemies"] = m.SpawnedEnemies;
    d["IsGameEnded"] = m.IsGameEnded;
    d["IsSaveUsed"] = m.IsSaveUsed;
    const Player* player = ctx.PlayerManager->PlayerOne.get();
    if (player && player->Model) {
        const PlayerModel& p = *player->Model;
        d["Player"] = {{"ThrowsCount", p.ThrowsCount},
                       {"HitsCount", p.HitsCount},
                       {"Health", p.Health()},
                       {"FullHealth", p.FullHealth()},
                       {"IsDestroyed", p.IsDestroyed}};
    } else {
        // The key stays present with a null value, so a missing fighter is explicit.
        d["Player"] = nullptr;
    }
    // Without a controller, RunStars and Payout are left out altogether, unlike Player.
    if (const CampaignModeGameController* c = gameplay->CampaignController.get()) {
        d["RunStars"] = c->LastRunStars();
        const CurrecyAddData& cur = c->LastCurrencyData();
        d["Payout"] = {{"Gold", cur.Gold},
                       {"Jewels", cur.Jewels},
                       {"Honor", cur.Honor},
                       {"GoldChest", cur.GoldChest},
                       {"DiamondChest", cur.DiamondChest},
                       {"Exp", c->LastExpData().AddedExp}};
    }
    // Created as an array so that a world without levels gives [] and not null.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const CampaignLevel& l : ctx.GlobalDataManager->Model.CurrentLevels())
        levels.push_back({{"StarsReceived", l.StarsReceived},
                          {"IsCompleted", l.IsCompleted},
                          {"IsRewardRecieved", l.IsRewardRecieved},
                          {"LevelPlayedCount", l.LevelPlayedCount}});
    d["Levels"] = levels;
    return d;
}

}  // namespace driver
