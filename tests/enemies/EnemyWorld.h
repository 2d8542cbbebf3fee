#pragma once
// A small headless battle for the enemy tests (on CombatWorld, the started game with
// no mode entered): the enemy manager's queries answered by this fixture's counters,
// and player one standing at the scenes config's player position (a real fighter
// body, so a melee strike is seen as its fall). The audio manager plays into the
// game's recorder.
#include "../combat/CombatWorld.h"
#include "engine/events/Event.h"
#include "game/config/RemoteState.h"
#include "game/enemies/catalogue/EnemyName.h"
#include "game/modes/CampaignConfig.h"

#include <memory>
#include <string>
#include <vector>

class CharacterBase;
class Enemy;
class EnemiesController;
class EnemiesModel;
class EnemyConfig;
class EnemyManager;
class InfinityModeConfig;
class PlayerModel;
class PlayerView;
class WorldSpaceUIPool;
struct EnemyData;

namespace enemies_test {

class EnemyWorld {
public:
    EnemyWorld();
    ~EnemyWorld();
    EnemyWorld(const EnemyWorld&) = delete;
    EnemyWorld& operator=(const EnemyWorld&) = delete;

    void Frame(float seconds = combat_test::kFrame) { w.Frame(seconds); }
    void Frames(int count) { w.Frames(count); }
    // Whole frames covering `seconds`.
    void Run(float seconds);

    GlobalContext& Ctx() { return w.Ctx(); }
    EnemyData& Data(EnemyName name);
    // A level of `names` with `countAtScene` at once and a spawn delay; multipliers 0.
    GameLevelModel& Level(std::vector<EnemyName> names, int countAtScene = 3, float delay = 1.0f);

    // The roster for a mode (the mode is also what the queries answer), active.
    void LoadCampaign(const GameLevelModel& level);
    void LoadInfinity();
    void LoadTutorial();
    EnemiesModel& Roster();
    EnemiesController& Spawner();
    // Living enemies in roster order.
    std::vector<Enemy*> Living();

    // Kills an enemy as the hit resolution does: off the living roster, its place
    // free, its body falling, its dead-body timer at 8 s.
    void Kill(Enemy& enemy);

    // Player one (model and body) in the player manager.
    PlayerModel& PlayerOneModel();
    PlayerView& PlayerOneView();

    combat_test::CombatWorld w;
    test_support::RecordingOutput& audio = w.game.audio;
    EnemyManager* enemies = nullptr;
    EnemyConfig* enemyConfig = nullptr;
    InfinityModeConfig* infinity = nullptr;
    WorldSpaceUIPool* uiPool = nullptr;
    // What the mode controllers would say.
    int campaignSpawned = 0;
    int infinitySpawned = 0;
    int tutorialSpawned = 0;
    int campaignLowered = 0;
    RemoteState season = RemoteState::Default;
    // The player's aim points as the queries give them (clear the hook to use the
    // fighter's own).
    std::vector<engine::Vec2> aimPoints;

private:
    void CountSpawns();
    std::vector<std::unique_ptr<GameLevelModel>> _levels;
    std::vector<engine::Subscription> _hooks;  // this fixture answering for the campaign
};

}  // namespace enemies_test
