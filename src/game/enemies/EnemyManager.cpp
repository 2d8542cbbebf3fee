/*
 * Owns the model and controller of one battle's enemies and replaces them as a pair. The loads
 * differ only in the model they build; StartRoster clears what is left of an earlier battle, takes
 * the new model and builds a controller on it. Disable disposes the enemies, then the controller,
 * and frees the controller before the model it refers to.
 */
#include "game/enemies/EnemyManager.h"

#include "game/core/GlobalContext.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"

namespace {

constexpr int kInfinityCountAtScene = 3;
constexpr float kInfinitySpawnDelay = 2.0f;
constexpr int kPvPCountAtScene = 1;
constexpr float kPvPSpawnDelay = 0.0f;
constexpr int kTutorialCountAtScene = 2;
constexpr float kTutorialSpawnDelay = 0.2f;

void DisposeAll(std::map<int, std::unique_ptr<Enemy>>& roster) {
    // Disposing may reach back into the roster (a stuck weapon going back to the pool
    // raises nothing here, but stay safe): take the entries out first.
    std::map<int, std::unique_ptr<Enemy>> taken;
    taken.swap(roster);
    for (auto& [id, enemy] : taken)
        if (enemy) enemy->Dispose();
}

}  // namespace

const EnemyBattleQueries& EnemyQueriesOf(const GlobalContext& context) { return context.EnemyManager->Queries; }

EnemyManager::EnemyManager(GlobalContext& globalContext) : _globalContext(globalContext) {}

EnemyManager::~EnemyManager() {
    // The controller holds the model by reference.
    Controller.reset();
    Model.reset();
}

// The new model is built by the caller, so its constructor runs while the old roster is still in
// place.
void EnemyManager::StartRoster(std::unique_ptr<EnemiesModel> model) {
    if (Model || Controller) Disable();
    // Replacing a live roster moves the count by two, once in Disable and once here, so compare it
    // for change, not for a step of one.
    ++_rosterGeneration;
    Model = std::move(model);
    Controller = std::make_unique<EnemiesController>(_globalContext, *Model);
}

void EnemyManager::LoadLevel(const GameLevelModel& level) {
    StartRoster(std::make_unique<EnemiesModel>(_globalContext, level));
}

void EnemyManager::LoadLevelInfinity() {
    StartRoster(std::make_unique<EnemiesModel>(_globalContext, kInfinityCountAtScene, kInfinitySpawnDelay));
}

void EnemyManager::LoadPvP() {
    StartRoster(std::make_unique<EnemiesModel>(_globalContext, kPvPCountAtScene, kPvPSpawnDelay));
}

void EnemyManager::LoadTutorial() {
    StartRoster(std::make_unique<EnemiesModel>(_globalContext, kTutorialCountAtScene, kTutorialSpawnDelay));
}

void EnemyManager::Disable() {
    if (Model) {
        DisposeAll(Model->Enemies);
        DisposeAll(Model->DestroyedEnemies);
    }
    if (Controller) Controller->Dispose();
    Enabled = false;
    // Moves even when nothing was loaded.
    ++_rosterGeneration;
    Controller.reset();
    Model.reset();
}
