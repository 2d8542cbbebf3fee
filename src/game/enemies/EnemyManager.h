#pragma once
// The enemies of the current battle: a roster and a spawner made for the mode's
// rules, dropped when the mode is torn down.
#include "game/core/GuardedEvent.h"
#include "game/enemies/EnemyBattleQueries.h"
#include "game/modes/IModeControll.h"

#include <cstdint>
#include <memory>

class EnemiesController;
class EnemiesModel;
class GlobalContext;
struct GameLevelModel;

class EnemyManager : public IModeControll {
public:
    explicit EnemyManager(GlobalContext& globalContext);
    ~EnemyManager() override;
    EnemyManager(const EnemyManager&) = delete;
    EnemyManager& operator=(const EnemyManager&) = delete;

    std::unique_ptr<EnemiesModel> Model;
    std::unique_ptr<EnemiesController> Controller;
    GuardedEvent<> OnActivate{"EnemyManager.OnActivate"};
    bool Enabled = false;
    // What the spawner and the enemies ask of the mode controllers around them.
    EnemyBattleQueries Queries;

    GuardedEvent<>& OnActivateEvent() override { return OnActivate; }
    bool IsEnabled() const override { return Enabled; }

    // Each load first tears down a roster still left from an earlier battle.
    void LoadLevel(const GameLevelModel& level);
    void LoadLevelInfinity();  // 3 at once, a spawn every 2 s
    void LoadPvP();            // 1, at once
    void LoadTutorial();       // 2, every 0.2 s
    void Prepare() override {}
    void Activate() override { Enabled = true; }
    // Disposes every living and dead enemy and the spawner; drops the roster.
    void Disable() override;
    // Moves on whenever a roster is made or dropped. The spawner's tick reads it before
    // a call that may end the battle (the mode then drops the roster, the spawner with
    // it) and after, to know whether it is still there.
    uint64_t RosterGeneration() const { return _rosterGeneration; }

private:
    void StartRoster(std::unique_ptr<EnemiesModel> model);

    GlobalContext& _globalContext;
    uint64_t _rosterGeneration = 0;
};
