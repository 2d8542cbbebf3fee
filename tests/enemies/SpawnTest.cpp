// The roster in battle: spawn pacing, the campaign list in order, infinity bands,
// the tutorial steps, free places, restores, dead bodies and tearing it all down.
#include "EnemyWorld.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/input/TutorialStep.h"
#include "game/config/ScenesConfig.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/InfinityModeConfig.h"

#include <gtest/gtest.h>

#include <set>

using namespace enemies_test;

namespace {

// Keeps the roster's order, so comparing the result with a list checks the order of spawning as
// well as the names.
std::vector<EnemyName> NamesOf(const std::vector<Enemy*>& enemies) {
    std::vector<EnemyName> out;
    for (Enemy* e : enemies) out.push_back(e->Model->Name);
    return out;
}

// Loads rosters with chosen lists, delays and places, then steps frames and compares the living,
// the dead and the spawn counters. The counters matter beyond the checks: the spawner gets them
// back through the queries and picks its next enemy by them, so a test that loads twice has to
// reset them in between.
class SpawnTest : public ::testing::Test {
protected:
    EnemyWorld world;

    // Runs frames until `count` enemies live (at most `seconds`); whether they do.
    bool RunUntilLiving(size_t count, float seconds = 10.0f) {
        // Checks before stepping, so a count already reached costs no frame, and once more after
        // the loop for the last frame. The count must match exactly: asking for 1 while 2 live
        // waits until one is gone or the time is up.
        for (float t = 0.0f; t < seconds; t += combat_test::kFrame) {
            if (world.Roster().Enemies.size() == count) return true;
            world.Frame();
        }
        return world.Roster().Enemies.size() == count;
    }
};

TEST_F(SpawnTest, FirstEnemyComesOnTheSecondActiveFrame) {
    // The 5 s delay shows that the first enemy does not wait for it, and keeps the second thrower
    // out of the count.
    world.LoadCampaign(world.Level({EnemyName::Thrower, EnemyName::Thrower}, 3, 5.0f));
    world.Frame();
    EXPECT_TRUE(world.Roster().Enemies.empty());
    world.Frame();
    EXPECT_EQ(world.Roster().Enemies.size(), 1u);
    EXPECT_EQ(world.campaignSpawned, 1);
}

TEST_F(SpawnTest, InactiveRosterSpawnsNothing) {
    world.LoadCampaign(world.Level({EnemyName::Thrower}, 3, 0.5f));
    // The load has already activated the roster, so it is switched off before any frame runs. The
    // 3 s that follow are six times the spawn delay.
    world.Roster().PlayActive(false);
    world.Run(3.0f);
    EXPECT_TRUE(world.Roster().Enemies.empty());
    world.Roster().PlayActive(true);
    world.Frames(2);
    EXPECT_EQ(world.Roster().Enemies.size(), 1u);
}

// An empty field cuts the wait short: the level's delay is 5 s, yet the next enemy comes between
// 0.9 s and 1.15 s after the kill.
TEST_F(SpawnTest, ClearedFieldGetsItsNextEnemyAboutASecondLater) {
    world.LoadCampaign(world.Level({EnemyName::Thrower, EnemyName::ThrowerSmall}, 3, 5.0f));
    ASSERT_TRUE(RunUntilLiving(1));
    world.Run(0.5f);
    world.Kill(*world.Living()[0]);
    world.Run(0.9f);
    EXPECT_TRUE(world.Roster().Enemies.empty());
    world.Run(0.25f);
    ASSERT_EQ(world.Roster().Enemies.size(), 1u);
    EXPECT_EQ(world.Living()[0]->Model->Name, EnemyName::ThrowerSmall);
}

TEST_F(SpawnTest, CampaignSpawnsTheLevelListInOrderUpToTheCountAtScene) {
    world.LoadCampaign(world.Level(
        {EnemyName::ThrowerSmall, EnemyName::MeleeSwordsman, EnemyName::Buddy, EnemyName::ThrowerMedium}, 3, 1.0f));
    // Eight seconds would be time enough for all four names at a 1 s delay, so it is the limit of
    // 3 at the scene that holds the fourth back until a kill makes room.
    world.Run(8.0f);
    EXPECT_EQ(NamesOf(world.Living()),
              (std::vector<EnemyName>{EnemyName::ThrowerSmall, EnemyName::MeleeSwordsman, EnemyName::Buddy}));
    EXPECT_EQ(world.campaignSpawned, 3);
    world.Kill(*world.Living()[0]);
    world.Run(1.2f);
    EXPECT_EQ(NamesOf(world.Living()),
              (std::vector<EnemyName>{EnemyName::MeleeSwordsman, EnemyName::Buddy, EnemyName::ThrowerMedium}));
    // The list is done: nothing more comes.
    for (Enemy* e : world.Living()) world.Kill(*e);
    world.Run(4.0f);
    EXPECT_TRUE(world.Roster().Enemies.empty());
    // Four spawns equal the length of the list; the count, which kills do not lower, is what marks
    // the list as done.
    EXPECT_EQ(world.campaignSpawned, 4);
}

// The limit of 6 is above the five names listed, so only the free places can stop a spawn.
TEST_F(SpawnTest, RangedEnemiesTakeDistinctFreePlacesAndWalkersTheMeleePlace) {
    world.LoadCampaign(world.Level({EnemyName::Thrower, EnemyName::MeleeSwordsman, EnemyName::Thrower,
                                    EnemyName::Thrower, EnemyName::Thrower},
                                   6, 0.5f));
    world.Run(6.0f);
    // A set drops duplicates: if two throwers shared a place, it would end up smaller than the
    // ranged count.
    std::set<EnemyPositionName> places;
    int ranged = 0;
    for (Enemy* e : world.Living()) {
        if (e->Model->Type == EnemyType::Melee) {
            EXPECT_EQ(e->Model->PositionName, EnemyPositionName::Melee);
            continue;
        }
        ++ranged;
        places.insert(e->Model->PositionName);
        EXPECT_EQ(e->Controller->View()->Owner().GetTransform().Position().x,
                  world.Ctx().ScenesConfig->EnemyPositionsByName.at(e->Model->PositionName).Position.x);
    }
    // Three places for throwers: the fourth thrower waits, and the walker behind it in
    // the list too.
    EXPECT_EQ(ranged, 3);
    EXPECT_EQ(places.size(), 3u);
    // Walkers take no tracked place, so the map has no melee entry. This is also why Kill leaves
    // that place alone.
    EXPECT_EQ(world.Roster().EnemiesPositionsAvailable.count(EnemyPositionName::Melee), 0u);
    for (const auto& [name, free] : world.Roster().EnemiesPositionsAvailable) EXPECT_FALSE(free) << EnumName(name);
    // Three throwers and one walker. The last thrower found no place and was not counted.
    EXPECT_EQ(world.campaignSpawned, 4);
}

// Five throwers are allowed at once but there are three places, so the fourth fails at each
// attempt. A failed attempt must set the timer back to zero, or it would run on past the 0.5 s
// delay; the two extra frames in the bound allow for stepping.
TEST_F(SpawnTest, WithEveryPlaceTakenTheAttemptRestartsTheTimer) {
    world.LoadCampaign(world.Level(std::vector<EnemyName>(5, EnemyName::Thrower), 5, 0.5f));
    world.Run(4.0f);
    ASSERT_EQ(world.Roster().Enemies.size(), 3u);
    bool restarted = false;
    for (int i = 0; i < 60; ++i) {
        world.Frame();
        EXPECT_LE(world.Spawner().SpawnDelayTime(), 0.5f + 2 * combat_test::kFrame);
        restarted = restarted || world.Spawner().SpawnDelayTime() == 0.0f;
    }
    EXPECT_TRUE(restarted);
    EXPECT_EQ(world.Roster().Enemies.size(), 3u);
    EXPECT_EQ(world.campaignSpawned, 3);
}

TEST_F(SpawnTest, PlaceWithoutAPointSpawnsNothing) {
    // A thrower could take any of the three ranged places, so all of them lose their point.
    for (EnemyPositionName p : {EnemyPositionName::Range1, EnemyPositionName::Range2, EnemyPositionName::Range3})
        world.Ctx().ScenesConfig->EnemyPositionsByName[p].Position = {};
    world.LoadCampaign(world.Level({EnemyName::Thrower}, 3, 0.2f));
    world.Run(3.0f);
    EXPECT_TRUE(world.Roster().Enemies.empty());
    // An attempt that finds no point must not count as a spawn, or the list would move on without
    // its enemy.
    EXPECT_EQ(world.campaignSpawned, 0);
}

TEST_F(SpawnTest, CampaignHelmetFollowsTheLevelsChance) {
    struct Case {
        int chance;
        bool helmet;
    } cases[] = {{0, false}, {2, true}};
    for (const Case& c : cases) {
        // The list has a single name, so a count left at 1 from the case before would leave
        // nothing to spawn.
        world.campaignSpawned = 0;
        GameLevelModel& level = world.Level({EnemyName::Thrower}, 3, 0.2f);
        // The chance and the helmets are set on the level after it is made but before the load.
        level.HelmetChance = c.chance;
        level.AvailableHelmets = {ArmorName::HELMET_KNIGHT};
        world.LoadCampaign(level);
        ASSERT_TRUE(RunUntilLiving(1));
        Enemy& e = *world.Living()[0];
        EXPECT_EQ(e.Model->Helmet.has_value(), c.helmet) << c.chance;
        if (c.helmet) {
            EXPECT_EQ(e.Model->Helmet->Data.ArmorName, ArmorName::HELMET_KNIGHT);
        }
    }
}

// Thrower, ThrowerSmall and Buddy have spawned, so the count is 3 and the first of them is dead.
// Taking the two living off lowers it to 1, which is the position of ThrowerSmall, and the list
// goes on from there with the same two. The dead thrower is not brought back.
TEST_F(SpawnTest, RestoreTakesTheLivingOffAndTheListResumesWithThem) {
    world.LoadCampaign(world.Level({EnemyName::Thrower, EnemyName::ThrowerSmall, EnemyName::Buddy}, 2, 0.5f));
    ASSERT_TRUE(RunUntilLiving(2));
    world.Kill(*world.Living()[0]);
    world.Run(1.0f);
    ASSERT_EQ(NamesOf(world.Living()), (std::vector<EnemyName>{EnemyName::ThrowerSmall, EnemyName::Buddy}));
    std::vector<engine::Handle<CharacterBase>> views;
    // Handles are taken beforehand because the enemies that lead to these views are about to go.
    for (Enemy* e : world.Living()) views.emplace_back(e->Controller->View());
    ASSERT_EQ(world.campaignSpawned, 3);

    world.Spawner().DeleteAllEnemies();
    EXPECT_TRUE(world.Roster().Enemies.empty());
    EXPECT_EQ(world.Roster().DestroyedEnemies.size(), 1u);  // the dead body stays
    EXPECT_EQ(world.campaignLowered, 2);
    EXPECT_EQ(world.campaignSpawned, 1);
    for (const auto& [name, free] : world.Roster().EnemiesPositionsAvailable) EXPECT_TRUE(free) << EnumName(name);
    // The bodies are checked only after a frame has run, not right after the call.
    world.Frame();
    for (const auto& v : views) EXPECT_TRUE(v.IsGone());

    world.Run(3.0f);
    EXPECT_EQ(NamesOf(world.Living()), (std::vector<EnemyName>{EnemyName::ThrowerSmall, EnemyName::Buddy}));
}

TEST_F(SpawnTest, OutsideTheCampaignARestoreLowersNoCount) {
    // The first two numbers of a band are the lowest and highest spawn count it covers, the third
    // is how many may live at once, and the last list holds the names to pick from.
    world.infinity->InfinityModeEnemyList = {{0, 99, 3, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::Buddy}}};
    world.LoadInfinity();
    ASSERT_TRUE(RunUntilLiving(1));
    world.Spawner().DeleteAllEnemies();
    EXPECT_TRUE(world.Roster().Enemies.empty());
    EXPECT_EQ(world.campaignLowered, 0);
    // Nothing takes the infinity count back, so it still includes the enemy that was removed.
    EXPECT_EQ(world.infinitySpawned, 1);
}

// Kill sets the timer to 8 s, and the checks at 7.9 s and 8.1 s close in on it from both sides.
// The enemy goes together with its body, so e must not be used after the second run.
TEST_F(SpawnTest, DeadBodyIsRemovedAfterEightSeconds) {
    world.LoadCampaign(world.Level({EnemyName::Buddy}, 3, 0.2f));
    ASSERT_TRUE(RunUntilLiving(1));
    Enemy& e = *world.Living()[0];
    engine::Handle<CharacterBase> body(e.Controller->View());
    world.Kill(e);
    world.Run(7.9f);
    EXPECT_EQ(world.Roster().DestroyedEnemies.size(), 1u);
    EXPECT_FALSE(body.IsGone());
    world.Run(0.2f);
    EXPECT_TRUE(world.Roster().DestroyedEnemies.empty());
    EXPECT_TRUE(body.IsGone());
}

TEST_F(SpawnTest, DisableDisposesTheLivingAndTheDead) {
    world.LoadCampaign(world.Level({EnemyName::Thrower, EnemyName::ThrowerSniper, EnemyName::MeleeSwordsman}, 3, 0.2f));
    ASSERT_TRUE(RunUntilLiving(3));
    world.Kill(*world.Living()[0]);
    std::vector<engine::Handle<CharacterBase>> bodies;
    for (auto& [id, e] : world.Roster().Enemies) bodies.emplace_back(e->Controller->View());
    for (auto& [id, e] : world.Roster().DestroyedEnemies) bodies.emplace_back(e->Controller->View());
    // Two living and one dead: both maps have to be emptied by Disable.
    ASSERT_EQ(bodies.size(), 3u);

    world.enemies->Disable();
    EXPECT_EQ(world.enemies->Model, nullptr);
    EXPECT_EQ(world.enemies->Controller, nullptr);
    EXPECT_FALSE(world.enemies->Enabled);
    // Runs on with no roster loaded, so the manager has to cope with a null model and controller.
    world.Run(1.0f);
    for (const auto& b : bodies) EXPECT_TRUE(b.IsGone());
    // Bars and icons belong to the pool and outlive the roster. They are handed back for reuse,
    // unlike the bodies, which are destroyed.
    for (EnemyHealthBar* bar : world.uiPool->EnemyBarsPool) EXPECT_TRUE(bar->IsInPool);
    for (StaticTooltipView* icon : world.uiPool->SniperIconPool) EXPECT_TRUE(icon->IsInPool);
}

// A spawn (or a strike) may end the battle inside the spawner's own tick, and the mode
// then drops the roster with the spawner: the tick must stop there, touching nothing
// that went (run under the sanitizers too), and the next battle's roster runs on.
TEST_F(SpawnTest, ARosterDroppedInsideTheSpawnersOwnTickEndsThatTick) {
    world.LoadCampaign(world.Level({EnemyName::Thrower, EnemyName::Thrower}, 3, 5.0f));
    // The generation tells one roster from the next. Comparing it shows that the roster was
    // dropped even to code that holds no valid pointer to it.
    const uint64_t before = world.enemies->RosterGeneration();
    int spawns = 0;
    // The handler runs while the spawner is still raising its own event, so Disable removes the
    // spawner from underneath its running tick.
    engine::Subscription dropOnSpawn = world.Spawner().OnEnemySpawned.Subscribe([&] {
        ++spawns;
        world.enemies->Disable();
    });
    // The spawn falls on the second frame, and the third runs without any roster.
    world.Frames(3);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(world.enemies->Model, nullptr);
    EXPECT_EQ(world.enemies->Controller, nullptr);
    EXPECT_NE(world.enemies->RosterGeneration(), before);

    world.campaignSpawned = 0;  // what the next battle's controller would say
    // The handler above was subscribed to the dropped spawner, so it does not end this battle.
    world.LoadCampaign(world.Level({EnemyName::Thrower}, 3, 5.0f));
    EXPECT_TRUE(RunUntilLiving(1));
}

// The band is chosen by the spawns made so far: counts 0 and 1 fall in the first, 2 and 3 in the
// second, 4 in the third. The sixth spawn comes at count 5, which no band covers, and still uses
// the last one.
TEST_F(SpawnTest, InfinityPicksFromTheBandOfTheSpawnCount) {
    world.infinity->InfinityModeEnemyList = {
        {0, 1, 3, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::ThrowerSmall}},
        {2, 3, 3, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::ThrowerMedium}},
        {4, 4, 3, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::FoolSmall}},
    };
    world.LoadInfinity();
    const EnemyName expected[] = {EnemyName::ThrowerSmall,  EnemyName::ThrowerSmall, EnemyName::ThrowerMedium,
                                  EnemyName::ThrowerMedium, EnemyName::FoolSmall,    EnemyName::FoolSmall};
    for (EnemyName name : expected) {
        ASSERT_TRUE(RunUntilLiving(1)) << EnumName(name);
        EXPECT_EQ(world.Living()[0]->Model->Name, name);
        world.Kill(*world.Living()[0]);
    }
    EXPECT_EQ(world.infinitySpawned, 6);
}

// A band that allows zero enemies would stall the mode, so one is allowed and a message logged.
// The message belongs to the spawn and not to the frame: 5 s of waiting adds none, and the second
// spawn makes it two.
TEST_F(SpawnTest, InfinityBandCountOfZeroAllowsOneAndLogsOncePerSpawn) {
    const std::string message = "Need to set EnemiesAvailableCountAtScene at the range from: 0 to 99";
    world.infinity->InfinityModeEnemyList = {{0, 99, 0, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::Thrower}}};
    engine::LogCapture log;
    world.LoadInfinity();
    ASSERT_TRUE(RunUntilLiving(1));
    world.Run(5.0f);
    EXPECT_EQ(world.Roster().Enemies.size(), 1u);
    EXPECT_EQ(world.Roster().EnemiesAvailableCountAtScene, 1);
    EXPECT_EQ(log.Count(message), 1);
    world.Kill(*world.Living()[0]);
    world.Run(3.0f);
    EXPECT_EQ(world.Roster().Enemies.size(), 1u);
    EXPECT_EQ(world.infinitySpawned, 2);
    EXPECT_EQ(log.Count(message), 2);
}

TEST_F(SpawnTest, InfinityAdoptsTheBandsCountAtScene) {
    world.infinity->InfinityModeEnemyList = {{0, 99, 2, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::Thrower}}};
    world.LoadInfinity();
    // Right after the load the limit is still 3; the band's own 2 replaces it once spawning is
    // under way.
    EXPECT_EQ(world.Roster().EnemiesAvailableCountAtScene, 3);
    world.Run(8.0f);
    EXPECT_EQ(world.Roster().EnemiesAvailableCountAtScene, 2);
    EXPECT_EQ(world.Roster().Enemies.size(), 2u);
}

// A helmet needs both a chance and something to choose from: 100 with an empty list gives none,
// and neither does -1 with a knight helmet on offer.
TEST_F(SpawnTest, InfinityHelmetBand) {
    struct Case {
        int chance;
        std::vector<ArmorName> helmets;
        bool expected;
    } cases[] = {{100, {ArmorName::HELMET_KNIGHT}, true}, {100, {}, false}, {-1, {ArmorName::HELMET_KNIGHT}, false}};
    for (const Case& c : cases) {
        world.infinitySpawned = 0;
        world.infinity->InfinityModeEnemyList = {{0, 99, 3, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::Thrower}}};
        world.infinity->EnemyHelmetsData = {{0, 99, c.chance, c.helmets}};
        world.LoadInfinity();
        ASSERT_TRUE(RunUntilLiving(1));
        EXPECT_EQ(world.Living()[0]->Model->Helmet.has_value(), c.expected) << c.chance;
    }
}

TEST_F(SpawnTest, InfinityWalkerGetsItsStrikeSpeed) {
    world.infinity->InfinityModeEnemyList = {{0, 99, 3, {10, 10}, {1, 1}, {1, 1}, {1, 1}, {EnemyName::MeleeHammerMan}}};
    world.LoadInfinity();
    ASSERT_TRUE(RunUntilLiving(1));
    Enemy& e = *world.Living()[0];
    EXPECT_EQ(e.Model->PositionName, EnemyPositionName::Melee);
    // The strike animation speeds up as the attack time gets shorter: an AttackSpeed of 2 gives 1
    // / 2 / 1.75, about 0.286.
    EXPECT_NEAR(e.Controller->View()->CurrentAnimator->GetFloat("ATKSPD"), 1.0f / e.Model->AttackSpeed / 1.75f, 1e-6f);
}

// With no bands there is nothing to choose from, and the spawner must get through its attempts
// without an enemy.
TEST_F(SpawnTest, InfinityWithoutBandsSpawnsNothing) {
    world.infinity->InfinityModeEnemyList.clear();
    world.LoadInfinity();
    world.Run(4.0f);
    EXPECT_TRUE(world.Roster().Enemies.empty());
}

// This step limits how many dummies live at once, not how many come in all: none joins the first
// in 3 s, but a kill brings a second, so the count reaches 2.
TEST_F(SpawnTest, TutorialSwingOnlyPlacesOneDummyAtTheFirstPlace) {
    world.w.tutorialStep = TutorialStep::SwingOnly;
    world.LoadTutorial();
    world.Run(3.0f);
    ASSERT_EQ(world.Roster().Enemies.size(), 1u);
    Enemy& e = *world.Living()[0];
    EXPECT_EQ(e.Model->Name, EnemyName::Buddy);
    EXPECT_EQ(e.Model->PositionName, EnemyPositionName::Range1);
    EXPECT_FALSE(e.Model->Helmet.has_value());
    world.Kill(e);
    world.Run(2.0f);
    EXPECT_EQ(world.Roster().Enemies.size(), 1u);
    EXPECT_EQ(world.tutorialSpawned, 2);
}

// Here there are two limits, one on the living and one on the total. AngleChange stops for good
// after its three, while WeaponsQueue refills up to three at a time until seven have come.
TEST_F(SpawnTest, TutorialStepsLimitTheDummies) {
    struct Case {
        TutorialStep step;
        int total;       // spawns over the step, killing as they come
        size_t together; // most alive at once without kills
    } cases[] = {{TutorialStep::AngleChange, 3, 3}, {TutorialStep::WeaponsQueue, 7, 3}};
    for (const Case& c : cases) {
        // The step's total is measured by this counter, so the dummies of the case before must not
        // be included.
        world.tutorialSpawned = 0;
        world.w.tutorialStep = c.step;
        world.LoadTutorial();
        world.Run(5.0f);
        EXPECT_EQ(world.Roster().Enemies.size(), c.together) << EnumName(c.step);
        // Twelve rounds are more than the remaining spawns need, so the later ones show that the
        // total holds while the field stands empty.
        for (int round = 0; round < 12; ++round) {
            for (Enemy* e : world.Living()) world.Kill(*e);
            world.Run(1.5f);
        }
        EXPECT_EQ(world.tutorialSpawned, c.total) << EnumName(c.step);
    }
}

}  // namespace
