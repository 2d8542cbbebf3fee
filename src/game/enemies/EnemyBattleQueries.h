#pragma once
// What the spawner, the builder and the enemy controllers ask of the pieces around a
// battle: the mode controllers' spawn counts, the PvP league table, the player's aim
// points and the seasonal theme. Those pieces set their hook when they are created;
// a hook may stay unset, and then the answer is the one written next to it. The modes'
// count hooks are bound by their controllers, which the enemy manager may outlive and
// which may outlive it: the answers end with the controllers' subscriptions.
//
// One instance lives in EnemyManager::Queries; EnemyQueriesOf(context) finds it.
#include "engine/core/Math.h"
#include "engine/events/Hook.h"
#include "game/modes/PVPPlayersData.h"
#include "game/services/Media.h"

#include <functional>
#include <vector>

class GlobalContext;

struct EnemyBattleQueries {
    // Enemies spawned so far in the running campaign / infinity / tutorial battle.
    // Unset: 0.
    engine::Hook<int> CampaignSpawnedEnemies;
    engine::Hook<int> InfinitySpawnedEnemies;
    engine::Hook<int> TutorialSpawnedEnemies;
    // A living campaign enemy was taken off the field by a restore: the campaign's
    // spawned count goes down by one, so the level's list resumes with it. Unset:
    // nothing.
    engine::Hook<void> LowerCampaignSpawnedEnemies;
    // The rows of the PvP league the player is in. Unset: none.
    std::function<std::vector<PVPPlayersData>()> CurrentLeaguePlayers;
    // Player one's aim points (at least six, numbered 0 to 5) in world space. Unset:
    // player one's view's points.
    std::function<std::vector<engine::Vec2>()> PlayerAimPoints;
    // The remote seasonal theme. Unset: CurrentRemoteState().
    std::function<RemoteState()> SeasonalState;

    int CampaignSpawned() const { return CampaignSpawnedEnemies.Ask(); }
    int InfinitySpawned() const { return InfinitySpawnedEnemies.Ask(); }
    int TutorialSpawned() const { return TutorialSpawnedEnemies.Ask(); }
    void LowerCampaignSpawned() const { LowerCampaignSpawnedEnemies.Ask(); }
    std::vector<PVPPlayersData> LeaguePlayers() const {
        return CurrentLeaguePlayers ? CurrentLeaguePlayers() : std::vector<PVPPlayersData>{};
    }
    RemoteState Seasonal() const { return SeasonalState ? SeasonalState() : CurrentRemoteState(); }
};

// The context's queries; an empty set (every default answer) without an enemy manager.
const EnemyBattleQueries& EnemyQueriesOf(const GlobalContext& context);
