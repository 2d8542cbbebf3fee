#pragma once
// The current battle's roster: living enemies, dead ones whose bodies still lie on
// the field, the free ranged spawn places and the spawn pacing.
#include "game/core/Interfaces.h"
#include "game/enemies/catalogue/EnemyPositionName.h"

#include <map>
#include <memory>

class Enemy;
class GlobalContext;
struct GameLevelModel;

class EnemiesModel : public IModel {
public:
    EnemiesModel(GlobalContext& globalContext, int count, float delay);
    EnemiesModel(GlobalContext& globalContext, const GameLevelModel& level);
    ~EnemiesModel() override;
    EnemiesModel(const EnemiesModel&) = delete;
    EnemiesModel& operator=(const EnemiesModel&) = delete;

    bool IsActive = false;
    int EnemyCounter = 0;  // the last id given; ids start at 1
    std::map<int, std::unique_ptr<Enemy>> Enemies;
    std::map<int, std::unique_ptr<Enemy>> DestroyedEnemies;
    const GameLevelModel* CurrentLevel = nullptr;
    // Free ranged places; Melee is never a key.
    std::map<EnemyPositionName, bool> EnemiesPositionsAvailable;
    int EnemiesAvailableCountAtScene = 0;
    float CurrentSpawnDelay = 0.0f;

    void PlayActive(bool active) { IsActive = active; }
    // Gives the enemy the next id (written into its model, its view's hit markers with
    // the side Enemy, its shield and its helmet) and adds it to the living; returns it.
    Enemy* AddEnemy(std::unique_ptr<Enemy> enemy);
    // The living enemy with this id, or nullptr.
    Enemy* GetEnemy(int id) const;
    // Moves a living enemy to the dead roster; false when no living enemy has the id.
    bool RemoveEnemy(int id);

private:
    GlobalContext& _globalContext;
};
