/*
 * Builds a headless battle that a test steps by hand: it answers the enemy queries from plain
 * counters and lists, loads a roster for one mode, and kills enemies without a real hit. A load
 * sets the mode, has the manager load its roster, hooks the spawn counter onto the controller and
 * only then activates the roster. From there a spawn raises the counter of the current mode, and
 * the queries hand that same counter back. Roster, Spawner, Living and Kill work on the loaded
 * roster, so they need a load first.
 */
#include "EnemyWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/config/ScenesConfig.h"
#include "game/core/UIMonoInstaller.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/InfinityModeConfig.h"

#include <cmath>
#include <stdexcept>

namespace enemies_test {

EnemyWorld::EnemyWorld() {
    GlobalContext& ctx = w.Ctx();
    enemyConfig = ctx.EnemyConfig;
    infinity = ctx.InfinityModeConfig;
    uiPool = ctx.UIMonoInstaller->WorldSpaceUIPool;
    enemies = ctx.EnemyManager;

    EnemyBattleQueries& q = enemies->Queries;
    // The subscriptions are kept in _hooks, which is declared last and so destroyed first: they go
    // while the counters they read still exist.
    _hooks.push_back(q.CampaignSpawnedEnemies.Bind([this] { return campaignSpawned; }));
    _hooks.push_back(q.InfinitySpawnedEnemies.Bind([this] { return infinitySpawned; }));
    _hooks.push_back(q.TutorialSpawnedEnemies.Bind([this] { return tutorialSpawned; }));
    // Lowers the very count that the campaign query returns, and tallies the calls apart so that a
    // test can tell a lowered count from one that never rose.
    _hooks.push_back(q.LowerCampaignSpawnedEnemies.Bind([this] {
        --campaignSpawned;
        ++campaignLowered;
    }));
    q.SeasonalState = [this] { return season; };
    q.PlayerAimPoints = [this] { return aimPoints; };
    // Six points around where the player stands: head, body, then around the feet.
    const engine::Vec2 p = ctx.ScenesConfig->SINGLE_MODE_PLAYER_POS.XY();
    aimPoints = {p + engine::Vec2{0.0f, 2.5f}, p + engine::Vec2{0.0f, 1.6f}, p + engine::Vec2{1.7f, 0.1f},
                 p + engine::Vec2{-1.6f, 0.3f}, p + engine::Vec2{-0.5f, 3.9f}, p + engine::Vec2{0.9f, 3.4f}};
}

EnemyWorld::~EnemyWorld() = default;

void EnemyWorld::Run(float seconds) {
    // Rounds up to whole frames. The 1e-4 first takes off float noise: a quotient of 60.00001
    // drops to about 59.9999 and gives 60 frames, where a bare ceil would give 61.
    const int frames = static_cast<int>(std::ceil(seconds / combat_test::kFrame - 1e-4f));
    Frames(frames);
}

EnemyData& EnemyWorld::Data(EnemyName name) { return enemyConfig->EnemyDatasByName.at(name); }

// Each level has its own heap block owned by _levels, so the returned reference stays valid when
// later calls grow the vector. A test may still change the level, such as its helmet chance,
// before loading it.
GameLevelModel& EnemyWorld::Level(std::vector<EnemyName> names, int countAtScene, float delay) {
    auto level = std::make_unique<GameLevelModel>();
    level->EnemiesList = std::move(names);
    level->MaxEnemyCountAtScene = countAtScene;
    level->StartSpawnDelay = delay;
    _levels.push_back(std::move(level));
    return *_levels.back();
}

// Needs the controller of a finished load. The mode is read at the moment of each spawn, not when
// the handler is added.
void EnemyWorld::CountSpawns() {
    enemies->Controller->OnEnemySpawned.Add([this] {
        switch (w.mode) {
            case Mode::Campaign: ++campaignSpawned; break;
            case Mode::Infinity: ++infinitySpawned; break;
            case Mode::Tutorial: ++tutorialSpawned; break;
            default: break;
        }
    });
}

void EnemyWorld::LoadCampaign(const GameLevelModel& level) {
    w.mode = Mode::Campaign;
    enemies->LoadLevel(level);
    CountSpawns();
    enemies->Model->PlayActive(true);
}

void EnemyWorld::LoadInfinity() {
    w.mode = Mode::Infinity;
    enemies->LoadLevelInfinity();
    CountSpawns();
    enemies->Model->PlayActive(true);
}

void EnemyWorld::LoadTutorial() {
    w.mode = Mode::Tutorial;
    enemies->LoadTutorial();
    CountSpawns();
    enemies->Model->PlayActive(true);
}

EnemiesModel& EnemyWorld::Roster() { return *enemies->Model; }
EnemiesController& EnemyWorld::Spawner() { return *enemies->Controller; }

// The vector is a copy of pointers the roster still owns, so a caller can loop over it and Kill as
// it goes although Kill changes the map.
std::vector<Enemy*> EnemyWorld::Living() {
    std::vector<Enemy*> out;
    for (auto& [id, e] : enemies->Model->Enemies) out.push_back(e.get());
    return out;
}

void EnemyWorld::Kill(Enemy& enemy) {
    EnemyModel& m = *enemy.Model;
    const int id = m.ID();
    // The melee place is not tracked in the availability map, and writing it through operator[]
    // would add an entry for it.
    if (m.PositionName != EnemyPositionName::Melee) Roster().EnemiesPositionsAvailable[m.PositionName] = true;
    m.IsDestroyed = true;
    m.DestroyableTimer = 8.0f;
    if (CharacterBase* view = enemy.Controller->View()) {
        view->ExecuteDestroy();
        view->SetVelocityOnDestroy({1.0f, 1.0f});
    }
    enemy.Controller->Destroy();
    // Moves the enemy from the living map to DestroyedEnemies, so it must come after the steps
    // that treat it as one of the living.
    Roster().RemoveEnemy(id);
}

PlayerModel& EnemyWorld::PlayerOneModel() {
    // Called for its side effect: the first call creates the player that the next line
    // dereferences.
    PlayerOneView();
    return *Ctx().PlayerManager->PlayerOne->Model;
}

PlayerView& EnemyWorld::PlayerOneView() {
    PlayerManager& players = *Ctx().PlayerManager;
    if (!players.PlayerOne) {
        players.PlayerOne = std::make_unique<Player>();
        players.PlayerOne->Model = std::make_unique<PlayerModel>();
        players.PlayerOne->Model->SetFullHealth(100.0f);
        players.PlayerOne->Model->SetHealth(100.0f);
        engine::GameObject* obj = engine::PrefabLibrary::Instantiate(
            w.scene, "characters/Player", Ctx().ScenesConfig->SINGLE_MODE_PLAYER_POS.XY());
        // A failed instantiation and a template without the component both end as a null view and
        // raise the same error.
        auto* view = obj ? obj->GetComponent<PlayerView>() : nullptr;
        if (!view) throw std::runtime_error("the player template makes no PlayerView");
        view->BindThrowObjectsPositions();
        players.PlayerOne->View = view;
    }
    return *players.PlayerOne->View;
}

}  // namespace enemies_test
