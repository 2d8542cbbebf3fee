/*
 * Runs the enemies of a battle: spawns them on a timer, moves and strikes with them, and clears
 * away dead bodies. Each tick handles the spawn timer, then the living enemies by type, then the
 * bodies. The roster, the bodies and the free positions sit in the shared EnemiesModel. The spawn
 * methods follow one path: take a position, find its point, let the builder make the enemy, hand
 * it to the model, raise OnEnemySpawned. A spawn or strike may end the battle and this object with
 * it, which is what RosterWatch detects.
 */
#include "game/enemies/EnemiesController.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/RandomSource.h"
#include "game/core/TimeService.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBattleQueries.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/SpawnBands.h"

#include <string>
#include <vector>

namespace {

// Taken before a call that may end the battle: the mode then drops the roster, this
// spawner with it, and the enemy manager (there for the whole run) tells.
class RosterWatch {
public:
    // Remembers the roster's generation at this moment; a different number later means the roster
    // was dropped. It refers to the manager rather than to the spawner, so it can still be asked
    // once the spawner is gone.
    explicit RosterWatch(const GlobalContext& context)
        : _manager(*context.EnemyManager), _generation(_manager.RosterGeneration()) {}
    bool Dropped() const { return _manager.RosterGeneration() != _generation; }

private:
    const EnemyManager& _manager;
    uint64_t _generation;
};

constexpr int kTutorialAngleChangeLastSpawn = 2;
constexpr int kTutorialWeaponsQueueLastSpawn = 6;
constexpr int kTutorialWeaponsQueueMostAlive = 2;

// Does not overshoot: a step at least as long as the way left lands on the target. Otherwise a way
// of 10 with a step of 0.5 is covered by the fraction 0.05; the zero-length test keeps the
// division away from 0.
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    const engine::Vec2 d = to - from;
    const float length = d.Length();
    if (length <= maxStep || length == 0.0f) return to;
    return from + d * (maxStep / length);
}

// A snapshot of the ids, since entries may come and go during a pass and a loop over the map
// itself could be left with a dead iterator; callers look each id up again.
std::vector<int> IdsOf(const std::map<int, std::unique_ptr<Enemy>>& roster) {
    std::vector<int> ids;
    ids.reserve(roster.size());
    for (const auto& [id, enemy] : roster) ids.push_back(id);
    return ids;
}

}  // namespace

EnemiesController::EnemiesController(GlobalContext& globalContext, EnemiesModel& model)
    : _globalContext(globalContext), _model(model), _builder(globalContext, model.CurrentLevel) {
    _model.IsActive = false;
    _tick = _globalContext.TimeService->OnTick.Subscribe([this](float dt) { Tick(dt); });
    // Starting at the full delay makes the first spawn almost immediate: the first active tick
    // lifts the timer above the delay and the next one spawns.
    _spawnDelayTime = _model.CurrentSpawnDelay;
}

EnemiesController::~EnemiesController() { Dispose(); }

void EnemiesController::Dispose() { _tick.Reset(); }

void EnemiesController::Tick(float deltaTime) {
    if (!_model.IsActive) return;
    const RosterWatch roster(_globalContext);
    TickSpawnTimer(deltaTime);
    if (roster.Dropped()) return;
    for (int id : IdsOf(_model.Enemies)) {
        Enemy* enemy = _model.GetEnemy(id);
        if (!enemy || !enemy->Model || !enemy->Controller) continue;
        const bool goOn = TickEnemy(*enemy, deltaTime);
        if (roster.Dropped() || !goOn) return;
    }
    TickDeadBodies(deltaTime);
}

// With enemies alive the timer simply runs. With none it jumps to one second before the delay: at
// 1.2 of a delay of 5 it becomes 4, so an empty field waits about a second instead of the
// remaining 3.8.
void EnemiesController::TickSpawnTimer(float deltaTime) {
    if (_spawnDelayTime > _model.CurrentSpawnDelay) {
        // Restarted first: the spawn may end the battle, and this spawner with it.
        _spawnDelayTime = 0.0f;
        switch (BattleQueriesOf(_globalContext).GetCurrentMode()) {
            case Mode::Campaign: SpawnCampaignMode(); break;
            case Mode::Tutorial: SpawnTutorial(); break;
            case Mode::Infinity: SpawnInfinityMode(); break;
            default: break;
        }
    } else if (!_model.Enemies.empty()) {
        _spawnDelayTime += deltaTime;
    } else if (_spawnDelayTime < _model.CurrentSpawnDelay - 1.0f) {
        _spawnDelayTime = _model.CurrentSpawnDelay - 1.0f;
    } else {
        _spawnDelayTime += deltaTime;
    }
}

bool EnemiesController::TickEnemy(Enemy& enemy, float deltaTime) {
    switch (enemy.Model->Type) {
        case EnemyType::Range: TickRange(enemy, deltaTime); return true;
        case EnemyType::Melee: return TickMelee(enemy, deltaTime);
        default: return true;
    }
}

void EnemiesController::TickRange(Enemy& enemy, float deltaTime) {
    EnemyModel& m = *enemy.Model;
    // The wind-up starts once PrepareTime seconds of the countdown have run: with AttackSpeed 3
    // and PrepareTime 1, at just under 2 left, and that remainder is passed on. The flag lets it
    // start once per attack and is cleared after the attack.
    if (m.AttackSpeedPrepareTmp < m.AttackSpeed - m.PrepareTime && !m.PrepareActivated) {
        m.PrepareActivated = true;
        enemy.Controller->PrepareToAttack(m.AttackSpeedPrepareTmp);
    }
    if (m.AttackSpeedPrepareTmp > 0.0f) {
        m.AttackSpeedPrepareTmp -= deltaTime;
    } else {
        enemy.Controller->Attack();
        m.AttackSpeedPrepareTmp = m.AttackSpeed;
        m.PrepareActivated = false;
    }
}

// Walks to the player's fixed point, winds up once on arrival, then counts down and strikes. The
// return value tells Tick whether to go on with the remaining enemies; false ends its pass for
// this frame.
bool EnemiesController::TickMelee(Enemy& enemy, float deltaTime) {
    CharacterBase* view = enemy.Controller->View();
    if (!view) return true;
    EnemyModel& m = *enemy.Model;
    const engine::Vec2 at = view->Owner().GetTransform().Position();
    const engine::Vec2 player = _globalContext.ScenesConfig->SINGLE_MODE_PLAYER_POS.XY();
    const float distance = (player - at).Length();
    const bool dome = IsPlayerOneDomeUp();
    if (dome && distance < MAGIC_DOME_RADIUS) return false;
    if (distance > MELEE_REACH) {
        const float speed = m.Shield ? m.MoveSpeedWithShield : m.MoveSpeed;
        enemy.Controller->SetPosition(MoveTowards(at, player, speed * deltaTime));
        return true;
    }
    if (!m.IsEnemyArrived) {
        m.IsEnemyArrived = true;
        m.PrepareActivated = true;
        enemy.Controller->PrepareToAttack(m.AttackSpeedPrepareTmp);
        return true;
    }
    if (m.AttackSpeedPrepareTmp > 0.0f) {
        m.AttackSpeedPrepareTmp -= deltaTime;
    } else if (!dome) {
        const RosterWatch roster(_globalContext);
        // Read before the strike, which may remove this enemy; afterwards it is looked up again by
        // id instead of through the old reference.
        const int id = m.ID();
        enemy.Controller->Attack();
        // The strike ends the battle; the mode may have taken the roster down.
        if (roster.Dropped()) return false;
        if (Enemy* still = _model.GetEnemy(id); still && still->Model) {
            still->Model->AttackSpeedPrepareTmp = still->Model->AttackSpeed;
            still->Model->PrepareActivated = false;
        }
    }
    return true;
}

void EnemiesController::TickDeadBodies(float deltaTime) {
    for (int id : IdsOf(_model.DestroyedEnemies)) {
        auto it = _model.DestroyedEnemies.find(id);
        if (it == _model.DestroyedEnemies.end()) continue;
        Enemy* enemy = it->second.get();
        if (enemy && enemy->Model) {
            enemy->Model->DestroyableTimer -= deltaTime;
            if (enemy->Model->DestroyableTimer > 0.0f) continue;
        }
        // Taken out of the map before Dispose, so whatever Dispose sets off finds the model
        // without this body.
        std::unique_ptr<Enemy> body = std::move(it->second);
        _model.DestroyedEnemies.erase(it);
        if (body) body->Dispose();
    }
}

bool EnemiesController::IsPlayerOneDomeUp() const {
    const Player* one = _globalContext.PlayerManager->PlayerOne.get();
    return one && one->Model && one->Model->IsMagicShieldActive;
}

std::optional<EnemyPositionName> EnemiesController::TakeFreeRangedPosition() {
    std::vector<EnemyPositionName> free;
    for (const auto& [name, available] : _model.EnemiesPositionsAvailable)
        if (available) free.push_back(name);
    const EnemyPositionName* pick = GameRandom(RandomConcern::Enemies).Pick(free);
    if (!pick) return std::nullopt;
    _model.EnemiesPositionsAvailable[*pick] = false;
    return *pick;
}

// Melee enemies share one position that is not reserved, so several can use it at once. A name the
// catalogue lacks is treated as ranged; the builder then returns null and Place frees the position
// again.
std::optional<EnemyPositionName> EnemiesController::TakePosition(EnemyName name) {
    const EnemyData* data = _globalContext.EnemyConfig->FindEnemy(name);
    if (data && data->Type == EnemyType::Melee) return EnemyPositionName::Melee;
    return TakeFreeRangedPosition();
}

std::optional<engine::Vec2> EnemiesController::PointOf(EnemyPositionName position) const {
    const auto& points = _globalContext.ScenesConfig->EnemyPositionsByName;
    auto it = points.find(position);
    // A point at the exact origin counts as not filled in, the same as a missing entry.
    if (it == points.end() || it->second.Position == Vector3{}) return std::nullopt;
    return it->second.Position.XY();
}

// Settles the position and passes ownership to the model, returning a plain pointer. The position
// name is kept in the enemy's model so that DeleteAllEnemies can free the right place later.
Enemy* EnemiesController::Place(std::unique_ptr<Enemy> enemy, EnemyPositionName position) {
    if (!enemy) {
        // Nothing was built (logged by the builder): the place is free again.
        if (position != EnemyPositionName::Melee) _model.EnemiesPositionsAvailable[position] = true;
        return nullptr;
    }
    if (position != EnemyPositionName::Melee) _model.EnemiesPositionsAvailable[position] = false;
    enemy->Model->PositionName = position;
    return _model.AddEnemy(std::move(enemy));
}

void EnemiesController::SpawnCampaignMode() {
    const GameLevelModel* level = _model.CurrentLevel;
    if (!level) return;
    const int spawned = EnemyQueriesOf(_globalContext).CampaignSpawned();
    if (static_cast<int>(_model.Enemies.size()) >= _model.EnemiesAvailableCountAtScene) return;
    // The number already spawned is the index of the next entry in the level's list: after 3
    // spawns the fourth is made, and a count at the list's end makes none.
    if (spawned < 0 || spawned >= static_cast<int>(level->EnemiesList.size())) return;
    const EnemyName name = level->EnemiesList[static_cast<size_t>(spawned)];
    const std::optional<EnemyPositionName> position = TakePosition(name);
    if (!position) return;
    const std::optional<engine::Vec2> point = PointOf(*position);
    if (!point) return;
    std::optional<ArmorName> helmet;
    if (DrawArmorChance(ArmorChanceStateOf(level->HelmetChance)))
        if (const ArmorName* pick = GameRandom(RandomConcern::Enemies).Pick(level->AvailableHelmets)) helmet = *pick;
    Enemy* enemy = Place(_builder.GetEnemyByName(name, *point, Mode::Campaign, helmet), *position);
    if (!enemy) return;
    if (enemy->Model->Type == EnemyType::Melee) enemy->Controller->PlayMoveAnimation();
    // Kept last: a listener may end the battle and take this spawner with it, so nothing of it may
    // be used afterwards.
    OnEnemySpawned.Raise();
}

void EnemiesController::SpawnInfinityMode() {
    if (static_cast<int>(_model.Enemies.size()) >= _model.EnemiesAvailableCountAtScene) return;
    const InfinityModeConfig* config = _globalContext.InfinityModeConfig;
    const int spawned = EnemyQueriesOf(_globalContext).InfinitySpawned();
    const InfinityModeEnemyList* range = FindSpawnBand(config->InfinityModeEnemyList, spawned);
    if (!range) return;
    const EnemyName* name = GameRandom(RandomConcern::Enemies).Pick(range->AvailableEnemies);
    if (!name) return;
    const std::optional<EnemyPositionName> position = TakePosition(*name);
    if (!position) return;
    const std::optional<engine::Vec2> point = PointOf(*position);
    if (!point) return;
    std::optional<ArmorName> helmet;
    if (const InfinityModeEnemyHelmets* helmets = FindSpawnBand(config->EnemyHelmetsData, spawned))
        if (helmets->Chance >= GameRandom(RandomConcern::Enemies).Int(0, 100))
            if (const ArmorName* pick = GameRandom(RandomConcern::Enemies).Pick(helmets->AvailableHelmets)) helmet = *pick;
    Enemy* enemy = Place(_builder.GetEnemyByNameInfinity(*name, *point, helmet), *position);
    if (!enemy) return;

    // The band's cap is applied after the enemy is placed, so it governs the next spawn. A cap of
    // 0 becomes 1, because with 0 the size test at the top would stop spawning for good.
    if (range->MaxEnemyCountAtScene != _model.EnemiesAvailableCountAtScene) {
        if (range->MaxEnemyCountAtScene == 0) {
            _model.EnemiesAvailableCountAtScene = 1;
            engine::Log::Error("Need to set EnemiesAvailableCountAtScene at the range from: " +
                               std::to_string(range->SpawnedEnemiesFrom) + " to " + std::to_string(range->SpawnedEnemiesTo));
        } else {
            _model.EnemiesAvailableCountAtScene = range->MaxEnemyCountAtScene;
        }
    }
    if (enemy->Model->Type == EnemyType::Melee) {
        enemy->Controller->PlayMoveAnimation();
        CharacterBase* view = enemy->Controller->View();
        // Shorter attack intervals play faster: AttackSpeed 2 gives 0.5 divided by the divisor.
        // The test above 0 keeps the division defined.
        if (view && view->CurrentAnimator && enemy->Model->AttackSpeed > 0.0f)
            view->CurrentAnimator->SetFloat("ATKSPD", 1.0f / enemy->Model->AttackSpeed / MELEE_ATTACK_SPEED_DIVISOR);
    }
    OnEnemySpawned.Raise();
}

void EnemiesController::SpawnTutorial() {
    const std::optional<TutorialStep> step = BattleQueriesOf(_globalContext).TutorialStepNow();
    if (!step) return;
    const int spawned = EnemyQueriesOf(_globalContext).TutorialSpawned();
    const int living = static_cast<int>(_model.Enemies.size());
    std::optional<EnemyPositionName> position;
    switch (*step) {
        case TutorialStep::SwingOnly:
            if (living > 0) return;
            position = EnemyPositionName::Range1;
            _model.EnemiesPositionsAvailable[*position] = false;
            break;
        case TutorialStep::AngleChange:
            // The test is strict, so counts 0, 1 and 2 still spawn and a count of 3 stops.
            if (spawned > kTutorialAngleChangeLastSpawn) return;
            position = TakeFreeRangedPosition();
            break;
        case TutorialStep::WeaponsQueue:
            // Counts 0 to 6 pass, and with two enemies alive a third may still join.
            if (spawned > kTutorialWeaponsQueueLastSpawn || living > kTutorialWeaponsQueueMostAlive) return;
            position = TakeFreeRangedPosition();
            break;
        default: return;
    }
    if (!position) return;
    const std::optional<engine::Vec2> point = PointOf(*position);
    if (!point) return;
    if (!Place(_builder.GetEnemyByName(EnemyName::Buddy, *point, BattleQueriesOf(_globalContext).GetCurrentMode(),
                                       std::nullopt),
               *position))
        return;
    OnEnemySpawned.Raise();
}

void EnemiesController::DeleteAllEnemies() {
    std::map<int, std::unique_ptr<Enemy>> living;
    // The model's roster is emptied first, so code reached from Dispose finds no living enemies
    // there; the enemies themselves are destroyed when the local map goes.
    living.swap(_model.Enemies);
    const bool campaign = BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::Campaign;
    for (auto& [id, enemy] : living) {
        if (!enemy) continue;
        if (enemy->Model && enemy->Model->PositionName != EnemyPositionName::Melee)
            _model.EnemiesPositionsAvailable[enemy->Model->PositionName] = true;
        enemy->Dispose();
        // SpawnCampaignMode uses the spawned count as its list index, so lowering it for an enemy
        // removed here gives that turn back to the level.
        if (campaign) EnemyQueriesOf(_globalContext).LowerCampaignSpawned();
    }
}
