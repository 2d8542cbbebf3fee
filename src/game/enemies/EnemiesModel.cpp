/*
 * Keeps the battle's enemies in two maps keyed by id. AddEnemy numbers an enemy and puts it among
 * the living, RemoveEnemy hands the same object over to the dead, and GetEnemy searches the living
 * alone. The maps own the enemies, so callers work with plain pointers.
 */
#include "game/enemies/EnemiesModel.h"

#include "game/combat/characters/CharacterBase.h"
#include "game/combat/hits/Shield.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/EnemyController.h"
#include "game/modes/CampaignConfig.h"

namespace {

std::map<EnemyPositionName, bool> FreeRangedPositions(const GlobalContext& globalContext) {
    std::map<EnemyPositionName, bool> out;
    for (const EnemyPosition& p : globalContext.ScenesConfig->EnemyPositionsData)
        if (p.Name != EnemyPositionName::Melee) out[p.Name] = true;
    return out;
}

}  // namespace

EnemiesModel::EnemiesModel(GlobalContext& globalContext, int count, float delay)
    : EnemiesPositionsAvailable(FreeRangedPositions(globalContext)),
      EnemiesAvailableCountAtScene(count),
      CurrentSpawnDelay(delay),
      _globalContext(globalContext) {}

EnemiesModel::EnemiesModel(GlobalContext& globalContext, const GameLevelModel& level)
    : EnemiesModel(globalContext, level.MaxEnemyCountAtScene, level.StartSpawnDelay) {
    // Only the address is kept, so the level must outlive its use through this model.
    CurrentLevel = &level;
}

EnemiesModel::~EnemiesModel() = default;

Enemy* EnemiesModel::GetEnemy(int id) const {
    auto it = Enemies.find(id);
    return it == Enemies.end() ? nullptr : it->second.get();
}

bool EnemiesModel::RemoveEnemy(int id) {
    auto it = Enemies.find(id);
    if (it == Enemies.end()) return false;
    // Only the owner changes, so a raw pointer from AddEnemy or GetEnemy stays valid. The move
    // must come before the erase, which would otherwise destroy the enemy.
    DestroyedEnemies[id] = std::move(it->second);
    Enemies.erase(it);
    return true;
}

Enemy* EnemiesModel::AddEnemy(std::unique_ptr<Enemy> enemy) {
    if (!enemy) return nullptr;
    // A null enemy has already returned, so it uses up no id.
    const int id = ++EnemyCounter;
    if (CharacterBase* view = enemy->Controller ? enemy->Controller->View() : enemy->View)
        view->SetIDAndSource(id, ObjectSource::Enemy);
    if (EnemyModel* model = enemy->Model.get()) {
        model->SetID(id);
        if (model->Shield) model->Shield->SetID(id);
        if (model->Helmet) model->Helmet->SetID(id);
    }
    // Taken before the move below, which leaves `enemy` null.
    Enemy* raw = enemy.get();
    Enemies[id] = std::move(enemy);
    return raw;
}
