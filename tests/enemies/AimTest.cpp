// Throwing enemies: the weapon queue, the held weapon, the wall-clock arm sweep and
// its end, which aim point a throw goes to, and the arc that lands there.
#include "EnemyWorld.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/AnimationService.h"
#include "game/core/RandomSource.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAim.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/PVPEnemyController.h"
#include "game/enemies/RangeEnemyController.h"
#include "game/modes/PvPConfig.h"
#include "game/services/AudioConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace enemies_test;
using namespace enemy_aim;

namespace {

// Checks the aim rules first as plain functions, then a thrower in a small game world.
// PrepareToAttack takes a weapon from the queue into the hand and starts the arm sweep, and Attack
// lets it go with the speed that brings it to an aim point after a whole number of seconds, so a
// prepare has to come before an attack. A test that calls Attack itself keeps the roster's play
// off, so that no second throw comes from the roster's timer. The landing checks compare with
// world.aimPoints.
TEST(EnemyAimRules, DrawPicksHeadBodyOrAnotherPoint) {
    // A draw above the head number goes to the head; if not, one above the body number goes to the
    // body; what is left goes to the other point. A higher number thus means fewer draws for that
    // part. With 70 and 40, 71 gives the head, 70 and 41 the body, and 40 the other point.
    struct Case {
        int head, body;
        std::set<int> allowed;  // for every draw 1..100 with the other point 3
    } cases[] = {
        {100, 100, {3}},     // perfect aim never goes for head or body
        {0, 0, {HEAD_POINT}},
        {40, 70, {HEAD_POINT, 3}},  // d <= 40 is also <= 70: the body is never chosen
        {70, 40, {HEAD_POINT, BODY_POINT, 3}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int d = 1; d <= 100; ++d) seen.insert(AimPointForDraw(d, c.head, c.body, 3));
        EXPECT_EQ(seen, c.allowed) << c.head << "/" << c.body;
    }
    EXPECT_EQ(AimPointForDraw(71, 70, 40, 3), HEAD_POINT);
    EXPECT_EQ(AimPointForDraw(70, 70, 40, 3), BODY_POINT);
    EXPECT_EQ(AimPointForDraw(41, 70, 40, 3), BODY_POINT);
    EXPECT_EQ(AimPointForDraw(40, 70, 40, 3), 3);
}

TEST(EnemyAimRules, DrawnOtherPointsCoverTwoToFive) {
    // The draws come from the enemies' own random source; reseeding it makes the counts the same
    // on each run.
    GameRandom(RandomConcern::Enemies).Reseed(11);
    std::map<int, int> counts;
    for (int i = 0; i < 2000; ++i) ++counts[DrawAimPoint(100, 100)];
    // Checked before the loop, because counts[p] would add an absent point. Four points share 2000
    // draws, about 500 each, so 350 leaves wide room for chance.
    EXPECT_EQ(counts.size(), 4u);
    for (int p = 2; p <= 5; ++p) EXPECT_GT(counts[p], 350) << p;
    std::map<int, int> split;
    for (int i = 0; i < 4000; ++i) ++split[DrawAimPoint(40, 70) == HEAD_POINT ? 0 : 1];
    EXPECT_NEAR(split[0] / 4000.0, 0.6, 0.03);  // d > 40
}

TEST(EnemyAimRules, FlightVelocityLandsOnTheTargetAfterTheFlightTime) {
    // The speed is the distance over the time, less half of gravity times the time. For the first
    // case x is -20 / 2 = -10 and y is -2 / 2 + 9.81 x 2 / 2 = 8.81.
    struct Case {
        engine::Vec2 from, to;
        float seconds;
        engine::Vec2 expected;
    } cases[] = {
        {{10, 2}, {-10, 0}, 2.0f, {-10.0f, 8.81f}},
        {{10, 2}, {-10, 0}, 4.0f, {-5.0f, 19.12f}},
        {{0, 0}, {0, 0}, 3.0f, {0.0f, 14.715f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 v = FlightVelocity(c.from, c.to, c.seconds, {0.0f, -9.81f});
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        // Where the arc is after the flight time.
        const float t = c.seconds;
        EXPECT_NEAR(c.from.x + v.x * t, c.to.x, 1e-4f);
        EXPECT_NEAR(c.from.y + v.y * t - 9.81f * t * t / 2.0f, c.to.y, 1e-3f);
    }
}

TEST(EnemyAimRules, ArmSweepRisesThenFalls) {
    // Each step moves y by 0.02. Scenario 0 climbs from 0.5 to 0.9 at step 20 and then falls, 0.9
    // - 0.02 x 29 = 0.32 at step 49; scenario 1 climbs from 0.1 to 0.7 at step 30 and falls 19
    // steps to the same 0.32.
    struct Case {
        int scenario, step;
        float y;
    } cases[] = {{0, 0, 0.5f},  {0, 19, 0.88f}, {0, 20, 0.9f},  {0, 49, 0.32f},
                 {1, 0, 0.1f},  {1, 29, 0.68f}, {1, 30, 0.7f},  {1, 49, 0.32f}};
    for (const Case& c : cases) EXPECT_NEAR(ArmSweepY(c.scenario, c.step), c.y, 1e-5f) << c.scenario << ":" << c.step;
}

TEST(EnemyAimRules, WeaponQueueRepeatsEachWeaponByItsChanceAndMayKeepAnyOrder) {
    // The numbers are copies in the queue: 3 + 1 + 0 = 4 entries, so a weapon with chance 0 does
    // not appear.
    const std::vector<AvailableEnemyWeapon> weapons{
        {ThrowObjectName::Anvil, 3}, {ThrowObjectName::Stone, 1}, {ThrowObjectName::Spear, 0}};
    std::mt19937 random(5);
    for (int i = 0; i < 20; ++i) {
        std::deque<ThrowObjectName> q = ShuffledWeaponQueue(weapons, random);
        ASSERT_EQ(q.size(), 4u);
        EXPECT_EQ(std::count(q.begin(), q.end(), ThrowObjectName::Anvil), 3);
        EXPECT_EQ(std::count(q.begin(), q.end(), ThrowObjectName::Stone), 1);
    }
    // Every element may stay where it was (a plain Fisher-Yates, not a derangement):
    // with two names both orders come out.
    std::set<std::deque<ThrowObjectName>> orders;
    const std::vector<AvailableEnemyWeapon> two{{ThrowObjectName::Anvil, 1}, {ThrowObjectName::Stone, 1}};
    for (int i = 0; i < 50; ++i) orders.insert(ShuffledWeaponQueue(two, random));
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_TRUE(ShuffledWeaponQueue({}, random).empty());
}

class AimTest : public ::testing::Test {
protected:
    EnemyWorld world;

    // Writes the weapons and the two aim numbers into the thrower's data before the enemy is built
    // from it. The default of 0 and 0 sends every draw to the head. The reference is good only
    // until the roster removes the enemy.
    Enemy& SpawnThrower(std::vector<AvailableEnemyWeapon> weapons, int head = 0, int body = 0) {
        EnemyData& data = world.Data(EnemyName::Thrower);
        data.AvailableWeapons = std::move(weapons);
        data.HeadshotChance = head;
        data.BodyshotChance = body;
        world.LoadCampaign(world.Level({EnemyName::Thrower}, 3, 0.2f));
        world.Roster().PlayActive(false);  // this test drives the controller itself
        Enemy* e = world.Roster().AddEnemy(
            world.Spawner().Builder().GetEnemyByName(EnemyName::Thrower, {12.0f, -6.0f}, Mode::Campaign, std::nullopt));
        // A fatal gtest assertion cannot be used in a function that returns a value, so a failed
        // spawn is thrown.
        if (!e) throw std::runtime_error("no thrower");
        return *e;
    }
    // The cast is unchecked, so it takes only enemies whose model is a RangeEnemyModel. Null means
    // an empty hand.
    static ThrowObjectBase* Held(Enemy& e) { return static_cast<RangeEnemyModel&>(*e.Model).ThrowObject; }
    static engine::Animator& Anim(Enemy& e) { return *e.Controller->View()->CurrentAnimator; }

    // Throws and follows the flight; the aim point it reaches after its whole-second
    // flight time (-1 when none).
    int ThrowAndLand(Enemy& e) {
        e.Controller->PrepareToAttack(0.0f);
        ThrowObjectBase* object = Held(e);
        if (!object) return -1;
        const engine::Vec2 from = object->Owner().GetTransform().Position();
        e.Controller->Attack();
        const float vx = object->ThrowRigidbody->Velocity().x;
        // The only point whose arc has this horizontal speed for 2, 3 or 4 s.
        for (int p = 0; p < AIM_POINTS; ++p)
            for (int t = MIN_FLIGHT_SECONDS; t < MAX_FLIGHT_SECONDS_EXCLUSIVE; ++t)
                if (std::fabs((world.aimPoints[p].x - from.x) / float(t) - vx) < 1e-3f) {
                    // t x 60 frames are t seconds at sixty frames a second. The speed names just a
                    // candidate; the position reached then has to be within 0.02 of that point.
                    world.Frames(t * 60);
                    const engine::Vec2 at = object->Owner().GetTransform().Position();
                    const bool landed = (at - world.aimPoints[p]).Length() < 0.02f;
                    object->SetActiveStatus(ThrowObjectStatus::Pool);
                    return landed ? p : -1;
                }
        return -1;
    }
};

TEST_F(AimTest, ThrownWeaponIsOnTheAimPointAfterItsFlightTime) {
    GameRandom(RandomConcern::Enemies).Reseed(3);
    Enemy& e = SpawnThrower({{ThrowObjectName::Stone, 1}, {ThrowObjectName::Anvil, 1}}, 100, 100);
    std::set<int> reached;
    for (int i = 0; i < 12; ++i) {
        const int p = ThrowAndLand(e);
        ASSERT_GE(p, 0) << "throw " << i;
        reached.insert(p);
    }
    // The first to point 2, then only 2..5 with perfect aim.
    for (int p : reached) EXPECT_GE(p, 2);
    EXPECT_GT(reached.size(), 1u);
}

TEST_F(AimTest, FirstThrowGoesToPointTwoThenAccuracyDecides) {
    Enemy& e = SpawnThrower({{ThrowObjectName::Stone, 1}}, 0, 0);
    // The first throw goes to the fixed point though 0 and 0 would send it to the head; once the
    // flag is set, the draws decide.
    EXPECT_EQ(ThrowAndLand(e), FIRST_SHOT_POINT);
    EXPECT_TRUE(static_cast<RangeEnemyModel&>(*e.Model).IsFirstShotMissed);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ThrowAndLand(e), HEAD_POINT);
}

TEST_F(AimTest, PvPOpponentAimsByItsLeagueFromTheFirstThrow) {
    LeagueRange league;
    league.AvailableWeapons = {{{ThrowObjectName::Stone}}};
    // 0 and 0 aim every draw at the head, so a head throw on the first attack shows that the fixed
    // first point of the campaign thrower does not apply here.
    league.HeadAccuracyChance = 0;
    league.BodyAccuracyChance = 0;
    world.LoadCampaign(world.Level({}, 1, 0.0f));
    world.Roster().PlayActive(false);
    Enemy* e = world.Roster().AddEnemy(world.Spawner().Builder().GetPVPEnemy({12.0f, -6.0f}, league));
    ASSERT_NE(e, nullptr);
    e->Controller->PrepareToAttack(0.0f);
    ThrowObjectBase* object = static_cast<PVPEnemyModel&>(*e->Model).ThrowObject;
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->Owner().GetTransform().localScale.x, -1.0f);
    EXPECT_FLOAT_EQ(object->Owner().GetTransform().localScale.y, 1.0f);
    const engine::Vec2 from = object->Owner().GetTransform().Position();
    e->Controller->Attack();
    const float vx = object->ThrowRigidbody->Velocity().x;
    bool head = false;
    for (int t = 2; t <= 4; ++t) head = head || std::fabs((world.aimPoints[HEAD_POINT].x - from.x) / float(t) - vx) < 1e-3f;
    EXPECT_TRUE(head);
}

TEST_F(AimTest, WeaponIsHeldAtTheHandPointOfItsKind) {
    struct Case {
        ThrowObjectName weapon;
        const char* hand;
    } cases[] = {{ThrowObjectName::Anvil, "TwoHandPoint"},
                 {ThrowObjectName::Stone, "OneHandPoint"},
                 {ThrowObjectName::Fireball, "OneHandPoint"},
                 {ThrowObjectName::Bow, "ArrowPoint"}};
    for (const Case& c : cases) {
        Enemy& e = SpawnThrower({{c.weapon, 1}});
        CharacterBase& view = *e.Controller->View();
        e.Controller->PrepareToAttack(1.0f);
        ThrowObjectBase* object = Held(e);
        ASSERT_NE(object, nullptr) << EnumName(c.weapon);
        const ThrowObjectData& data = world.Ctx().ThrowObjectsConfig->ThrowObjectsByName.at(c.weapon);
        engine::Transform* hand = std::string(c.hand) == "TwoHandPoint" ? view.TwoHandPoint
                                  : std::string(c.hand) == "ArrowPoint" ? view.ArrowPoint
                                                                       : view.OneHandPoint;
        EXPECT_EQ(object->MasterObject.Get(), hand) << EnumName(c.weapon);
        EXPECT_EQ(object->Status(), ThrowObjectStatus::Prepare);
        EXPECT_EQ(object->Source, ObjectSource::Enemy);
        EXPECT_TRUE(object->IsFollowing());
        EXPECT_EQ(object->Owner().GetTransform().localScale, (engine::Vec2{-1.0f, -1.0f}));
        EXPECT_EQ(view.BowObject->ActiveSelf(), c.weapon == ThrowObjectName::Bow) << EnumName(c.weapon);
        EXPECT_EQ(Anim(e).GetInteger("Swing"), AnimationService::GetAnimationType(data.Type));
        EXPECT_EQ(Anim(e).GetInteger("State"), 0);
        // The weapon is compared with the hand after one frame, in which following has moved it
        // there.
        world.Frame();
        EXPECT_LT((object->Owner().GetTransform().Position() - hand->Position()).Length(), 1e-4f);
        // A second prepare while holding keeps the weapon.
        e.Controller->PrepareToAttack(1.0f);
        EXPECT_EQ(Held(e), object);

        world.audio.effects.clear();
        e.Controller->Attack();
        const WeaponSounds* sound = world.Ctx().AudioConfig->GetWeaponSound(c.weapon);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(world.audio.effects, std::vector<std::string>{AudioClipPath(sound->ThrowSound)}) << EnumName(c.weapon);
        EXPECT_EQ(Held(e), nullptr);
        EXPECT_EQ(object->Status(), ThrowObjectStatus::Active);
        EXPECT_FALSE(view.BowObject->ActiveSelf());
        // The throw animation does not follow from the hand alone: the stone and the fireball
        // share OneHandPoint but use states 1 and 3.
        const int throwState = c.weapon == ThrowObjectName::Anvil ? 2 : c.weapon == ThrowObjectName::Fireball ? 3
                              : c.weapon == ThrowObjectName::Bow  ? 4 : 1;
        EXPECT_EQ(Anim(e).GetInteger("State"), throwState) << EnumName(c.weapon);
        world.Run(0.12f);
        EXPECT_EQ(Anim(e).GetInteger("State"), 0);
        EXPECT_EQ(Anim(e).GetInteger("Swing"), 0);
        object->SetActiveStatus(ThrowObjectStatus::Pool);
        world.enemies->Disable();
    }
}

TEST_F(AimTest, ArmSweepRunsOnWallClockTimeAndEnds) {
    Enemy& e = SpawnThrower({{ThrowObjectName::Stone, 1}});
    world.w.clock.timeScale = 0.0;  // paused: the aim goes on regardless
    e.Controller->PrepareToAttack(1.0f);
    world.Run(0.5f);
    // Each of the fifty steps waits at least its 0.02 s, rounded up to whole frames.
    const float x = Anim(e).GetFloat("X");
    EXPECT_GT(x, 0.2f);
    EXPECT_LT(x, 0.6f);
    EXPECT_TRUE(static_cast<RangeEnemyController&>(*e.Controller).IsAiming());
    // Fifty steps of two frames take about 1.67 s, so the sweep is over after 2 s in all. The last
    // step, 49, leaves x at 49 x 0.02 = 0.98.
    world.Run(1.5f);
    EXPECT_FALSE(static_cast<RangeEnemyController&>(*e.Controller).IsAiming());
    EXPECT_NEAR(Anim(e).GetFloat("X"), 0.98f, 1e-4f);
    EXPECT_NEAR(Anim(e).GetFloat("Y"), 0.32f, 1e-4f);  // both sweeps end there
}

TEST_F(AimTest, DeathStopsTheAimAndTheHeldWeaponGoesBackWithTheBody) {
    Enemy& e = SpawnThrower({{ThrowObjectName::Spear, 1}});
    world.Roster().PlayActive(true);  // dead bodies are removed by the roster's tick
    // The roster's timer runs in this test; 100 s keeps it from throwing while the test goes on
    // for under 9 s.
    e.Model->AttackSpeedPrepareTmp = 100.0f;
    e.Controller->PrepareToAttack(2.0f);
    ThrowObjectBase* object = Held(e);
    ASSERT_NE(object, nullptr);
    world.Run(0.5f);
    auto& controller = static_cast<RangeEnemyController&>(*e.Controller);
    ASSERT_TRUE(controller.IsAiming());
    world.Kill(e);
    // Read right after the kill with no frame between, so a single further sweep step would show
    // as a change.
    const float frozen = Anim(e).GetFloat("X");
    world.Run(0.1f);
    EXPECT_FALSE(controller.IsAiming());
    EXPECT_FLOAT_EQ(Anim(e).GetFloat("X"), frozen);
    EXPECT_EQ(object->Status(), ThrowObjectStatus::Prepare);
    world.Run(8.1f);
    EXPECT_TRUE(world.Roster().DestroyedEnemies.empty());
    EXPECT_EQ(object->Status(), ThrowObjectStatus::Pool);
}

TEST_F(AimTest, RosterPreparesAndThrowsOnTheAttackTimer) {
    EnemyData& data = world.Data(EnemyName::Thrower);
    data.AvailableWeapons = {{ThrowObjectName::Stone, 1}};
    data.AttackSpeed = 2.0f;
    data.AttackPrepareTime = 0.5f;
    world.LoadCampaign(world.Level({EnemyName::Thrower}, 3, 5.0f));
    world.Frames(2);
    ASSERT_EQ(world.Roster().Enemies.size(), 1u);
    Enemy& e = *world.Living()[0];
    // The weapon comes into the hand after the 0.5 s of prepare time and leaves at 2 s. The checks
    // at about 0.4, 0.6, 1.9 and 2.1 s lie on both sides of these two moments.
    world.Run(0.4f);
    EXPECT_EQ(Held(e), nullptr);
    EXPECT_FALSE(e.Model->PrepareActivated);
    world.Run(0.2f);
    ThrowObjectBase* object = Held(e);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(e.Model->PrepareActivated);
    world.Run(1.3f);
    EXPECT_EQ(Held(e), object);
    world.Run(0.2f);
    EXPECT_EQ(Held(e), nullptr);
    EXPECT_EQ(object->Status(), ThrowObjectStatus::Active);
    EXPECT_FALSE(e.Model->PrepareActivated);
    // The timer counts down and has been set to 2 again; less than 0.2 s have gone since the
    // throw.
    EXPECT_GT(e.Model->AttackSpeedPrepareTmp, 1.8f);
}

TEST_F(AimTest, PvPReloadLetsGoOfTheWeaponAndStopAimingIdles) {
    LeagueRange league;
    league.AvailableWeapons = {{{ThrowObjectName::Stone, ThrowObjectName::Vase}}};
    world.LoadCampaign(world.Level({}, 1, 0.0f));
    world.Roster().PlayActive(false);  // this test drives the controller itself
    Enemy* e = world.Roster().AddEnemy(world.Spawner().Builder().GetPVPEnemy({12.0f, -6.0f}, league));
    auto& controller = static_cast<PVPEnemyController&>(*e->Controller);
    auto& model = static_cast<PVPEnemyModel&>(*e->Model);
    controller.PrepareToAttack(2.0f);
    ThrowObjectBase* object = model.ThrowObject;
    ASSERT_NE(object, nullptr);
    const auto& catalogue = world.Ctx().ThrowObjectsConfig->ThrowObjectsByName;
    // The league lists just names, so the number of copies comes from the weapons catalogue. One
    // of the batch is already in the hand, hence batch - 1.
    const size_t batch = size_t(catalogue.at(ThrowObjectName::Stone).Chance + catalogue.at(ThrowObjectName::Vase).Chance);
    EXPECT_EQ(model.WeaponsQueue.size(), batch - 1);
    world.Run(0.3f);
    controller.ReloadWeapon();
    EXPECT_TRUE(model.WeaponsQueue.empty());
    EXPECT_EQ(model.ThrowObject, nullptr);
    EXPECT_FALSE(controller.IsAiming());
    EXPECT_TRUE(object->IsFollowing());  // it stays in the hand until that goes
    // No listener for the throw is left on the weapon, though it still follows the hand.
    EXPECT_EQ(object->OnThrown.Count(), 0u);
    object->SetActiveStatus(ThrowObjectStatus::Pool);

    controller.PrepareToAttack(2.0f);
    // 0.3 s leaves the sweep unfinished, so StopAiming has something to break off.
    world.Run(0.3f);
    controller.StopAiming();
    EXPECT_FALSE(controller.IsAiming());
    EXPECT_EQ(Anim(*e).GetInteger("State"), 0);
    EXPECT_EQ(Anim(*e).GetInteger("Swing"), 0);
}

TEST_F(AimTest, AimPointsComeFromThePlayersFighter) {
    world.enemies->Queries.PlayerAimPoints = nullptr;
    // The list is filled with the fighter's own positions, since ThrowAndLand compares with it.
    // They are copies taken once, so the fighter must not move before the throw lands.
    world.aimPoints.clear();
    for (engine::Transform* t : world.PlayerOneView().ThrowObjectsPositions) world.aimPoints.push_back(t->Position());
    ASSERT_GE(world.aimPoints.size(), 6u);
    Enemy& e = SpawnThrower({{ThrowObjectName::Stone, 1}}, 0, 0);
    EXPECT_EQ(ThrowAndLand(e), FIRST_SHOT_POINT);
}

}  // namespace
