// The multipliers of a hit: the player's armour bonuses by weapon class and the
// Strongman spell on the player's weapons; the mode's strength of enemy weapons.
#include "HitWorld.h"

#include <gtest/gtest.h>

#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/combat/input/InputManager.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/TwoPlayersScenariosConfig.h"

namespace {

using engine::Vec2;
using Name = ThrowObjectName;

// Joins the hit world with two helpers that plant what the enemy multipliers are read from: an
// opponent's model or a two-player scenario. What they plant stays in the context for the rest of
// the test, so later steps of the same test still see it.
class Multipliers : public ::testing::Test, public hits_test::HitWorld {
protected:
    // A PvP opponent in the roster, as the PvP battle has one.
    void AddOpponent(float damage, float penetration) {
        auto enemy = std::make_unique<Enemy>();
        auto model = std::make_unique<PVPEnemyModel>();
        // The modifiers are set while the local pointer still owns the model; after the move into
        // the enemy it is null, as the enemy pointer is once the roster has taken it.
        model->DamageModifier = damage;
        model->PenetratingPowerModifier = penetration;
        enemy->Model = std::move(model);
        Ctx().EnemyManager->Model->AddEnemy(std::move(enemy));
    }
    // Fills both halves of the lookup: the scenario stored under its name, and the query that
    // answers which name is selected. The lambda captures the name by value because it is called
    // after this function has returned.
    void Scenario(TwoPlayerScenarioName name, float damage, float penetration) {
        TwoPlayersModeScenario s;
        s.Name = name;
        s.DamageMultiplier = damage;
        s.PenetrationPowerMultiplier = penetration;
        Ctx().TwoPlayersScenariosConfig->ScenariosByName[name] = s;
        Ctx().InputManager->Queries.SelectedTwoPlayersScenario = [name] { return name; };
    }
};

// The class bonus is multiplied by the total: 1.5 x 2 = 3 for heavy, 2 x 2 = 4 for magic, 3 x 2 =
// 6 for light. The three bonuses differ, so reading the wrong class would show.
TEST_F(Multipliers, ThePlayersBonusForTheWeaponClassTimesItsTotalDamage) {
    Player& one = AddPlayer(ObjectSource::Player1, {-22, -6});
    one.Model->HeavyDamage = 1.5f;
    one.Model->MagicDamage = 2.0f;
    one.Model->LightDamage = 3.0f;
    one.Model->TotalDamage = 2.0f;
    const struct {
        ThrowObjectHeavyType type;
        float multiplier;
    } cases[] = {{ThrowObjectHeavyType::Heavy, 3.0f}, {ThrowObjectHeavyType::Magic, 4.0f}, {ThrowObjectHeavyType::Light, 6.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Hits().GetPlayerWeaponTypeMultiplier(c.type), c.multiplier) << EnumName(c.type);
}

// Each weapon has 10 base damage. The anvil takes the heavy bonus, 100 - 10 x 1.5 = 85, while the
// stone ignores that bonus and leaves 90. With light 2 and total 1.5 the stone takes 30. A
// Strongman multiplier of 2 takes 20, and one of 0 counts as one, not as no damage.
TEST_F(Multipliers, TheBonusesAndStrongmanScaleThePlayersDamageOnEnemies) {
    const struct {
        Name weapon;
        float heavy, light, total, strongMan;
        float health;
    } cases[] = {
        {Name::Anvil, 1.5f, 1.0f, 1.0f, 1.0f, 85}, {Name::Stone, 1.5f, 1.0f, 1.0f, 1.0f, 90},
        {Name::Stone, 1.0f, 2.0f, 1.5f, 1.0f, 70}, {Name::Stone, 1.0f, 1.0f, 1.0f, 2.0f, 80},
        {Name::Stone, 1.0f, 1.0f, 1.0f, 0.0f, 90},
    };
    for (const auto& c : cases) {
        SetWeapon(c.weapon, 10, 0);
        Player& one = AddPlayer(ObjectSource::Player1, {-22, -6});
        one.Model->HeavyDamage = c.heavy;
        one.Model->LightDamage = c.light;
        one.Model->TotalDamage = c.total;
        one.Model->StrongManSpellMultiplier = c.strongMan;
        // A new enemy at 100 health for each case, so damage from earlier cases doesn't enter the
        // expected value.
        Enemy& enemy = AddEnemy({12, -6}, 100, 0);
        Hits().OnCollide(Throw(c.weapon, ObjectSource::Player1, {11, -5}), Torso(ViewOf(enemy)));
        EXPECT_FLOAT_EQ(enemy.Model->Health(), c.health) << EnumName(c.weapon) << " strongman " << c.strongMan;
    }
}

// No player is added, yet the weapon still names player one as its source. The hit must resolve
// all the same, at the plain 10 damage.
TEST_F(Multipliers, WithoutPlayerOneEveryPlayerBonusIsOne) {
    EXPECT_FLOAT_EQ(Hits().GetPlayerWeaponTypeMultiplier(ThrowObjectHeavyType::Heavy), 1.0f);
    SetWeapon(Name::Stone, 10, 0);
    Enemy& enemy = AddEnemy({12, -6}, 100, 0);
    Hits().OnCollide(Throw(Name::Stone, ObjectSource::Player1, {11, -5}), Torso(ViewOf(enemy)));
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 90);
}

TEST_F(Multipliers, EnemyWeaponsHitAsTheModeSays) {
    // Infinity bands: one fixed, one drawn.
    InfinityModeEnemyList low, high;
    // Equal ends make the first band's values exact. In the second only the damage has a spread,
    // so its penetration can still be compared with a single number.
    low.SpawnedEnemiesFrom = 0;
    low.SpawnedEnemiesTo = 9;
    low.DamageModifierRange = {1.5f, 1.5f};
    low.PenetratingPowerModifierRange = {0.5f, 0.5f};
    high.SpawnedEnemiesFrom = 10;
    high.SpawnedEnemiesTo = 20;
    high.DamageModifierRange = {2.0f, 3.0f};
    high.PenetratingPowerModifierRange = {4.0f, 4.0f};
    Ctx().InfinityModeConfig->InfinityModeEnemyList = {low, high};
    // Both live outside the cases: the bound query reads the count by reference, and the binding
    // made by the 5-spawned case must still answer in the 15-spawned one.
    int spawned = 0;
    engine::Subscription spawnCount;  // this test answering for the infinity battle

    const struct {
        const char* name;
        std::function<void()> setUp;
        Mode mode;
        // Fixed multipliers have equal minimum and maximum.
        float damageMin, damageMax, penetration;
    } cases[] = {
        {"campaign level", [&] { Level(1.2f, 1.3f); }, Mode::Campaign, 1.2f, 1.2f, 1.3f},
        {"tutorial: the campaign level too", [&] { Level(0.8f, 0.9f); }, Mode::Tutorial, 0.8f, 0.8f, 0.9f},
        // The roster keeps the tutorial's level; only the map's pick counts.
        {"no level picked on the map", [&] { Ctx().ScenesManager->CurrentCampaignLevel = nullptr; }, Mode::Campaign, 1, 1, 1},
        {"infinity, unknown spawn count", [] {}, Mode::Infinity, 1, 1, 1},
        {"infinity, 5 spawned",
         [&] {
             spawned = 5;
             spawnCount = Ctx().EnemyManager->Queries.InfinitySpawnedEnemies.Bind([&] { return spawned; });
         },
         Mode::Infinity, 1.5f, 1.5f, 0.5f},
        {"infinity, 15 spawned", [&] { spawned = 15; }, Mode::Infinity, 2.0f, 3.0f, 4.0f},
        {"two players", [&] { Scenario(TwoPlayerScenarioName::Heavy, 1.25f, 2.5f); }, Mode::TwoPlayers, 1.25f, 1.25f, 2.5f},
        {"two players, zeros count as one", [&] { Scenario(TwoPlayerScenarioName::Magicians, 0, 0); }, Mode::TwoPlayers, 1, 1, 1},
        {"two players, no scenario", [&] { Ctx().InputManager->Queries.SelectedTwoPlayersScenario = nullptr; },
         Mode::TwoPlayers, 1, 1, 1},
        {"pvp, no opponent", [] {}, Mode::PvP, 1, 1, 1},
        {"pvp opponent", [&] { AddOpponent(1.7f, 0.6f); }, Mode::PvP, 1.7f, 1.7f, 0.6f},
    };
    // The cases share one world and build on each other, so their order matters: the unknown spawn
    // count must come before the query is bound, and the missing opponent before one is added.
    // Leftovers of other modes also stay, so the mode alone has to choose the source.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        world.mode = c.mode;
        // Repeated because the second infinity band draws its damage between 2 and 3. For the
        // other cases the two bounds together demand the exact value on every draw.
        for (int draw = 0; draw < 20; ++draw) {
            const float d = Hits().GetEnemyDamageMultiplier();
            EXPECT_GE(d, c.damageMin);
            EXPECT_LE(d, c.damageMax);
        }
        EXPECT_FLOAT_EQ(Hits().GetEnemyPenetrationPowerMultiplier(), c.penetration);
    }
}

TEST_F(Multipliers, TheModesScaleReachesTheDamageToThePlayer) {
    world.mode = Mode::TwoPlayers;
    Scenario(TwoPlayerScenarioName::StoneAge, 2.0f, 1.0f);
    SetWeapon(Name::Stone, 10, 0);
    Player& one = AddPlayer(ObjectSource::Player1, {-22, -6}, 100, 5);
    // Default stats: the 60 left after a hit of 40 means 100 health and nothing subtracted from
    // the damage.
    Player& two = AddPlayer(ObjectSource::Player2, {22, -6});
    Hits().OnCollide(Throw(Name::Stone, ObjectSource::Player2, {-21, -5}), Torso(ViewOf(one)));
    EXPECT_FLOAT_EQ(one.Model->Health(), 85);  // 10 x 2 - 5
    // Player one's weapons hit player two with the same catalogue values and scale.
    Hits().OnCollide(Throw(Name::Stone, ObjectSource::Player1, {21, -5}), Head(ViewOf(two)));
    EXPECT_FLOAT_EQ(two.Model->Health(), 60);  // 2 x 10 x 2
}

}  // namespace
