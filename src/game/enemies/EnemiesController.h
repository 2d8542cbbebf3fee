#pragma once
// The rules of the roster in battle, run on the per-frame tick while the roster is
// active: the spawn timer and the mode's spawn rules (campaign: the level's list in
// order; infinity: random enemies of the current band; tutorial: the trainee dummy),
// every living enemy's attack timer, the melee walk up to the player (held off by the
// magic dome), and the removal of dead bodies when their timer runs out.
//
// Spawn pacing: the timer starts at CurrentSpawnDelay, so the first enemy comes on the
// second active frame; with the field empty the timer jumps to one second short of the
// delay, so the next enemy comes about a second after the last one fell.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/core/GuardedEvent.h"
#include "game/economy/ArmorName.h"
#include "game/enemies/catalogue/EnemyName.h"
#include "game/enemies/catalogue/EnemyPositionName.h"
#include "game/enemies/EnemiesBuilder.h"

#include <memory>
#include <optional>

class Enemy;
class EnemiesModel;
class GlobalContext;

class EnemiesController {
public:
    // Melee enemies stop this far from the player to strike.
    static constexpr float MELEE_REACH = 3.0f;
    // While the magic dome stands, a melee enemy closer than this holds the whole
    // roster's update.
    static constexpr float MAGIC_DOME_RADIUS = 6.0f;
    static constexpr float MELEE_ATTACK_SPEED_DIVISOR = 1.75f;

    EnemiesController(GlobalContext& globalContext, EnemiesModel& model);
    ~EnemiesController();
    EnemiesController(const EnemiesController&) = delete;
    EnemiesController& operator=(const EnemiesController&) = delete;

    GuardedEvent<> OnEnemySpawned{"EnemiesController.OnEnemySpawned"};

    void Dispose();
    void Tick(float deltaTime);
    // Takes every living enemy off the field at once (a restore); the dead stay.
    void DeleteAllEnemies();
    void SpawnCampaignMode();
    void SpawnInfinityMode();
    void SpawnTutorial();

    EnemiesBuilder& Builder() { return _builder; }
    float SpawnDelayTime() const { return _spawnDelayTime; }

private:
    void TickSpawnTimer(float deltaTime);
    // false: the update ends for this frame (the dome holds a melee enemy, or the
    // roster went away under the call).
    bool TickEnemy(Enemy& enemy, float deltaTime);
    void TickRange(Enemy& enemy, float deltaTime);
    bool TickMelee(Enemy& enemy, float deltaTime);
    void TickDeadBodies(float deltaTime);
    // A free ranged place (marked taken), Melee for a walker; nullopt when none is free.
    std::optional<EnemyPositionName> TakePosition(EnemyName name);
    std::optional<EnemyPositionName> TakeFreeRangedPosition();
    // The place's point; nullopt when it is unset ((0, 0, 0) or missing).
    std::optional<engine::Vec2> PointOf(EnemyPositionName position) const;
    // Builds, places, adds; nullptr when the builder gave nothing.
    Enemy* Place(std::unique_ptr<Enemy> enemy, EnemyPositionName position);
    bool IsPlayerOneDomeUp() const;

    GlobalContext& _globalContext;
    EnemiesModel& _model;
    EnemiesBuilder _builder;
    float _spawnDelayTime = 0.0f;
    engine::Subscription _tick;
};
