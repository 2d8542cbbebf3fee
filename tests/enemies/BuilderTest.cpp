// Building enemies: model and controller by type, size, health and armour by mode,
// dress by level / band / league and the season, helmets, shields, melee weapons,
// health bars and sniper icons, and the PvP opponent.
#include "EnemyWorld.h"

#include "engine/physics/Joint2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/characters/CharacterDress.h"
#include "game/combat/characters/Ragdoll.h"
#include "game/combat/ColliderData.h"
#include "game/combat/effects/Bar.h"
#include "game/combat/effects/EnemyHealthBar.h"
#include "game/combat/effects/StaticTooltipView.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/core/RandomSource.h"
#include "game/economy/ArmorConfig.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/MeleeEnemyController.h"
#include "game/enemies/PVPEnemyController.h"
#include "game/enemies/RangeEnemyController.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/PvPConfig.h"
#include "game/services/AudioConfig.h"

#include <gtest/gtest.h>

#include <set>

using namespace enemies_test;

namespace {

// Away from the origin, so an enemy left at the default position would fail the position check.
// Tests that compare heights have to subtract kAt.y first.
constexpr engine::Vec2 kAt{12.0f, -6.0f};
// The enemy templates build every fighter at twice the skeleton's size.
constexpr float kFighterSize = 2.0f;

// The dress tests compare the label shown at the moment of the call, so read it after the build.
// Labels are plain strings such as "Knight" or "squid_guard".
std::string HeadLabel(CharacterBase& view) { return view.Dress->CurrentLabel(CharacterCategory::Head); }
std::string PartLabel(CharacterBase& view, CharacterCategory c) { return view.Dress->CurrentLabel(c); }

// Fixture that gives a test its own world and shortcuts for building in a given mode. Settings in
// the world (season, spawn count, enemy data) have to be written before the shortcut is called,
// because the enemy takes its values while it is being built.
class BuilderTest : public ::testing::Test {
protected:
    // Declared before the list of enemies, so it is destroyed after them: members go in reverse
    // order, and the enemies were built from this world.
    EnemyWorld world;
    std::vector<std::unique_ptr<Enemy>> built;

    // Runs before the members are destroyed, so enemies are disposed while the world is still
    // whole. One test disposes an enemy itself and leaves it in the list, so Dispose has to stand
    // a second call.
    ~BuilderTest() override {
        for (auto& e : built)
            if (e) e->Dispose();
    }

    // A fresh builder per call; without a level it gets null, which is enough for the tutorial,
    // infinity and PvP builds here.
    EnemiesBuilder Builder(const GameLevelModel* level = nullptr) { return EnemiesBuilder(world.Ctx(), level); }

    // Takes ownership and hands back a reference that stays good while the list grows, since the
    // vector moves only the pointers and not the enemies.
    Enemy& Keep(std::unique_ptr<Enemy> enemy) {
        // ASSERT macros cannot be used in a function that returns a value, so a null result is
        // thrown instead; gtest reports the exception as a failure of the running test.
        if (!enemy) throw std::runtime_error("nothing was built");
        built.push_back(std::move(enemy));
        return *built.back();
    }
    Enemy& Campaign(EnemyName name, const GameLevelModel& level, std::optional<ArmorName> helmet = std::nullopt) {
        return Keep(Builder(&level).GetEnemyByName(name, kAt, Mode::Campaign, helmet));
    }
    // There is no level here: health, armour and dress depend on world.infinitySpawned, which must
    // be set first.
    Enemy& Infinity(EnemyName name, std::optional<ArmorName> helmet = std::nullopt) {
        return Keep(Builder().GetEnemyByNameInfinity(name, kAt, helmet));
    }
    Enemy& Tutorial(EnemyName name) { return Keep(Builder().GetEnemyByName(name, kAt, Mode::Tutorial, std::nullopt)); }
    static CharacterBase& View(Enemy& e) { return *e.Controller->View(); }
};

// The factor multiplies the template's own scale of 2: 1.5 gives 3.0, 0.8 gives 1.6, and an unset
// 0 gives 2.0 instead of an enemy shrunk to nothing.
TEST_F(BuilderTest, BodyTakesTheSizeFactorAndZeroMeansTemplateSize) {
    struct Case {
        float factor;
        float expected;
    } cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.5f, 1.5f}, {0.8f, 0.8f}};
    for (const Case& c : cases) {
        // Data returns the world's own entry, so the change stays until the next case overwrites
        // it.
        world.Data(EnemyName::MeleeSwordsmanWithShied).ScaleMultiplier = c.factor;
        Enemy& e = Tutorial(EnemyName::MeleeSwordsmanWithShied);
        const engine::Vec2 s = View(e).Owner().GetTransform().LossyScale();
        // On top of the fighters' own template size (twice the skeleton's).
        EXPECT_FLOAT_EQ(s.x, kFighterSize * c.expected) << "factor " << c.factor;
        EXPECT_FLOAT_EQ(s.y, kFighterSize * c.expected) << "factor " << c.factor;
        // The shield has the body's size: hung on the body, not scaled a second time.
        ASSERT_NE(e.Model->Shield, nullptr);
        // With factor 1.5 the shield must measure 3.0 like the body; applying the factor again on
        // the shield would give 4.5.
        EXPECT_FLOAT_EQ(e.Model->Shield->Owner().GetTransform().LossyScale().y, kFighterSize * c.expected)
            << "factor " << c.factor;
        EXPECT_EQ(View(e).Owner().GetTransform().Position(), kAt);
    }
}

TEST_F(BuilderTest, ScaledBodyKeepsItsBonesTogether) {
    // The bones' bodies and hinges are made at the enemy's size: the head of a big
    // enemy sits proportionally higher, and when it falls its limbs stay joined.
    world.Data(EnemyName::BossSmall).ScaleMultiplier = 0.0f;
    // Factor 0 counts as 1, so this one is the reference that the 1.8 enemy is measured against.
    // It has to be built before the factor is changed.
    Enemy& plain = Tutorial(EnemyName::BossSmall);
    world.Data(EnemyName::BossSmall).ScaleMultiplier = 1.8f;
    Enemy& big = Tutorial(EnemyName::BossSmall);
    ASSERT_NE(View(plain).HelmetPoint, nullptr);
    // Height above the enemy's own position, since only that part grows with the factor. A head 3
    // units up on the plain enemy must be 5.4 up on the big one.
    const float plainHead = View(plain).HelmetPoint->Position().y - kAt.y;
    const float bigHead = View(big).HelmetPoint->Position().y - kAt.y;
    EXPECT_NEAR(bigHead, plainHead * 1.8f, 1e-3f);

    View(big).ExecuteDestroy();
    // Zero velocity keeps the fall gentle, so a gap between limbs points to wrongly sized joints
    // and not to a hard throw. The two frames that follow let the ragdoll run before it is
    // measured.
    View(big).SetVelocityOnDestroy({0.0f, 0.0f});
    world.Frames(2);
    const Ragdoll* ragdoll = View(big).GetRagdoll();
    ASSERT_NE(ragdoll, nullptr);
    int hinges = 0;
    for (const Ragdoll::Part& part : ragdoll->Parts()) {
        // A part may have no hinge, and then there is no joint to measure.
        if (!part.hinge) continue;
        ++hinges;
        // A hinge has one anchor on each of its two bodies, and the two should meet. Anchors left
        // at the unscaled size on a body 1.8 times bigger would lie apart.
        EXPECT_LT((part.hinge->AnchorOnOwner() - part.hinge->AnchorOnConnected()).Length(), 0.05f)
            << part.bone->Name();
    }
    // Without this the loop could pass by finding no hinges at all.
    EXPECT_GT(hinges, 5);
}

TEST_F(BuilderTest, CampaignMultipliersOfZeroCountAsOne) {
    // Expected values are worked out from the enemy's own data, so retuning the Thrower does not
    // break the test.
    const EnemyData& data = world.Data(EnemyName::Thrower);
    struct Case {
        float health, armor;
        float expectedHealth, expectedArmor;
    } cases[] = {
        {0.0f, 0.0f, float(data.HealthDefault), float(data.Armor)},
        {2.0f, 0.0f, 2.0f * data.HealthDefault, float(data.Armor)},
        {0.0f, 3.0f, float(data.HealthDefault), 3.0f * data.Armor},
        {1.5f, 2.5f, 1.5f * data.HealthDefault, 2.5f * data.Armor},
    };
    // Health and armour are scaled independently: {0, 3} leaves health at its default and triples
    // the armour. Taking 0 literally would build an enemy with no health.
    for (const Case& c : cases) {
        GameLevelModel& level = world.Level({EnemyName::Thrower});
        level.HealthMultiplier = c.health;
        level.ArmorMultiplier = c.armor;
        Enemy& e = Campaign(EnemyName::Thrower, level);
        EXPECT_FLOAT_EQ(e.Model->Health(), c.expectedHealth) << c.health;
        EXPECT_FLOAT_EQ(e.Model->FullHealth(), c.expectedHealth) << c.health;
        EXPECT_FLOAT_EQ(e.Model->Armor(), c.expectedArmor) << c.armor;
    }
}

// The level is handed to the builder on purpose, with multipliers of 4. The mode decides whether
// they count, not the presence of a level.
TEST_F(BuilderTest, OutsideTheCampaignTheLevelMultipliersDoNotApply) {
    GameLevelModel& level = world.Level({EnemyName::Thrower});
    level.HealthMultiplier = 4.0f;
    level.ArmorMultiplier = 4.0f;
    Enemy& e = Keep(Builder(&level).GetEnemyByName(EnemyName::Thrower, kAt, Mode::Tutorial, std::nullopt));
    EXPECT_FLOAT_EQ(e.Model->Health(), float(world.Data(EnemyName::Thrower).HealthDefault));
    EXPECT_FLOAT_EQ(e.Model->Armor(), float(world.Data(EnemyName::Thrower).Armor));
}

TEST_F(BuilderTest, InfinityHealthAndArmourComeFromTheBandOfTheSpawnCount) {
    world.infinity->InfinityModeEnemyList = {
        {0, 4, 3, {50.0f, 60.0f}, {3.0f, 4.0f}, {1, 1}, {1, 1}, {EnemyName::Thrower}},
        {5, 9, 3, {200.0f, 200.0f}, {9.0f, 9.0f}, {1, 1}, {1, 1}, {EnemyName::Thrower}},
    };
    // Two spawns fall in the 0 to 4 band, so health must lie in 50 to 60 and armour in 3 to 4.
    world.infinitySpawned = 2;
    // The values are drawn at random within the band, hence the repeated builds and the range
    // checks.
    for (int i = 0; i < 30; ++i) {
        Enemy& e = Infinity(EnemyName::Thrower);
        EXPECT_GE(e.Model->Health(), 50.0f);
        EXPECT_LE(e.Model->Health(), 60.0f);
        // Current and full health must come from one draw; two separate draws could start an enemy
        // wounded or above its maximum.
        EXPECT_FLOAT_EQ(e.Model->FullHealth(), e.Model->Health());
        EXPECT_GE(e.Model->Armor(), 3.0f);
        EXPECT_LE(e.Model->Armor(), 4.0f);
    }
    // Seven falls in the 5 to 9 band, whose ranges have equal ends, so the exact values 200 and 9
    // can be checked.
    world.infinitySpawned = 7;
    Enemy& later = Infinity(EnemyName::Thrower);
    EXPECT_FLOAT_EQ(later.Model->Health(), 200.0f);
    EXPECT_FLOAT_EQ(later.Model->Armor(), 9.0f);
}

// Buddy is the case that is neither range nor melee, so a builder that treated all non-range
// enemies as melee would fail here.
TEST_F(BuilderTest, ModelAndControllerFitTheEnemyType) {
    struct Case {
        EnemyName name;
        bool range;
        bool melee;
    } cases[] = {{EnemyName::Thrower, true, false},
                 {EnemyName::ThrowerSniper, true, false},
                 {EnemyName::MeleeSwordsman, false, true},
                 {EnemyName::Buddy, false, false}};
    for (const Case& c : cases) {
        const EnemyData& data = world.Data(c.name);
        Enemy& e = Tutorial(c.name);
        // The cast tells the model classes apart: accuracy fields exist only on the range model,
        // so they are checked only when it succeeds.
        auto* range = dynamic_cast<RangeEnemyModel*>(e.Model.get());
        EXPECT_EQ(range != nullptr, c.range) << EnumName(c.name);
        EXPECT_EQ(dynamic_cast<RangeEnemyController*>(e.Controller.get()) != nullptr, c.range) << EnumName(c.name);
        EXPECT_EQ(dynamic_cast<MeleeEnemyController*>(e.Controller.get()) != nullptr, c.melee) << EnumName(c.name);
        if (range) {
            EXPECT_EQ(range->HeadAccuracyChance, data.HeadshotChance);
            EXPECT_EQ(range->BodyAccuracyChance, data.BodyshotChance);
            EXPECT_FALSE(range->IsFirstShotMissed);
        }
        const EnemyModel& m = *e.Model;
        EXPECT_EQ(m.Name, c.name);
        EXPECT_EQ(m.Type, data.Type);
        EXPECT_EQ(m.HazardType, data.HazardType);
        EXPECT_EQ(m.SourceType, ObjectSource::Enemy);
        EXPECT_EQ(m.Level, 1);
        EXPECT_FLOAT_EQ(m.PrepareTime, data.AttackPrepareTime);
        EXPECT_FLOAT_EQ(m.AttackSpeed, data.AttackSpeed);
        // The working copy of the attack speed must start equal to the real one, not at zero.
        EXPECT_FLOAT_EQ(m.AttackSpeedPrepareTmp, data.AttackSpeed);
        EXPECT_FLOAT_EQ(m.MoveSpeed, data.MoveSpeed);
        EXPECT_FLOAT_EQ(m.MoveSpeedWithShield, data.MoveSpeedWithShield);
        EXPECT_EQ(m.AvailableWeapons.size(), data.AvailableWeapons.size());
        EXPECT_EQ(m.MeleeWeapon, MeleeWeapon::None);
    }
}

// Two different failures give null: a name with no entry in the configuration, and an entry whose
// template has no character body.
TEST_F(BuilderTest, UnknownEnemyOrTemplateBuildsNothingAndLeavesNothingBehind) {
    world.enemyConfig->EnemyDatasByName.erase(EnemyName::FoolHard);
    EXPECT_EQ(Builder().GetEnemyByName(EnemyName::FoolHard, kAt, Mode::Tutorial, std::nullopt), nullptr);
    world.Data(EnemyName::FoolMedium).Template = "shields/CommonShield";  // no character body
    // Counted after the first failed build and before the second, so the check covers the template
    // that was found but could not be used.
    const size_t before = world.w.scene.Roots().size();
    EXPECT_EQ(Builder().GetEnemyByName(EnemyName::FoolMedium, kAt, Mode::Tutorial, std::nullopt), nullptr);
    // The count is taken after a frame, so a rejected object has to be gone by then at the latest.
    world.Frame();
    EXPECT_EQ(world.w.scene.Roots().size(), before);
}

// Only the Squid season changes anything, and there no set counts as Default. Knight and the Squid
// set itself pass through unchanged.
TEST_F(BuilderTest, SeasonalDecoratorTurnsDefaultAndAdikIntoSquidGuard) {
    struct Case {
        RemoteState season;
        std::optional<ArmorSetName> set;
        ArmorSetName expected;
    } cases[] = {
        {RemoteState::Squid, ArmorSetName::Default, ArmorSetName::squid_guard},
        {RemoteState::Squid, ArmorSetName::Adik, ArmorSetName::squid_guard},
        {RemoteState::Squid, std::nullopt, ArmorSetName::squid_guard},
        {RemoteState::Squid, ArmorSetName::Knight, ArmorSetName::Knight},
        {RemoteState::Squid, ArmorSetName::Squid, ArmorSetName::Squid},
        {RemoteState::Default, ArmorSetName::Adik, ArmorSetName::Adik},
        {RemoteState::Default, std::nullopt, ArmorSetName::Default},
        {RemoteState::Helloween, ArmorSetName::Default, ArmorSetName::Default},
    };
    // One builder serves all the cases while the season changes under it, so the season has to be
    // read at each call and not kept from construction.
    EnemiesBuilder builder = Builder();
    for (const Case& c : cases) {
        world.season = c.season;
        EXPECT_EQ(builder.EventDressDecorator(c.set), c.expected)
            << EnumName(c.season) << " " << (c.set ? EnumName(*c.set) : "none");
    }
}

TEST_F(BuilderTest, SquidSeasonHeadsInfinityEnemiesButNotCampaignOnes) {
    world.season = RemoteState::Squid;
    Enemy& infinityEnemy = Infinity(EnemyName::Thrower);
    EXPECT_EQ(HeadLabel(View(infinityEnemy)), "squid_guard");
    // The squid_guard head is only dress: without a helmet the collider stays Head, so hits still
    // count as hits on the head.
    EXPECT_EQ(View(infinityEnemy).HeadColliderData->Type, ColliderType::Head);
    Enemy& campaignEnemy = Campaign(EnemyName::Thrower, world.Level({EnemyName::Thrower}));
    EXPECT_EQ(HeadLabel(View(campaignEnemy)), "Default");
    Enemy& tutorialEnemy = Tutorial(EnemyName::Buddy);
    EXPECT_EQ(HeadLabel(View(tutorialEnemy)), "Default");
}

TEST_F(BuilderTest, EnemyHelmetHasThePieceBaseValues) {
    // The lookup gives a const pointer, so the cast is needed to set known numbers. They are
    // written before the build, which copies them into the helmet.
    ArmorData& piece = const_cast<ArmorData&>(*world.Ctx().ArmorConfig->FindArmor(ArmorName::HELMET_KNIGHT));
    // Only the first number may reach the enemy's helmet: health 30 and armour 4, not the second
    // number and not the Legendary values of 100 and 50.
    piece.Health = {30.0f, 5.0f, {{Rank::Legendary, 100.0f}}};
    piece.Armor = {4.0f, 2.0f, {{Rank::Legendary, 50.0f}}};
    for (Mode mode : {Mode::Campaign, Mode::Tutorial}) {
        GameLevelModel& level = world.Level({EnemyName::Thrower});
        Enemy& e = Keep(Builder(&level).GetEnemyByName(EnemyName::Thrower, kAt, mode, ArmorName::HELMET_KNIGHT));
        ASSERT_TRUE(e.Model->Helmet.has_value());
        EXPECT_FLOAT_EQ(e.Model->Helmet->Health(), 30.0f);
        EXPECT_FLOAT_EQ(e.Model->Helmet->FullHealth(), 30.0f);
        EXPECT_FLOAT_EQ(e.Model->Helmet->Armor(), 4.0f);
        EXPECT_EQ(e.Model->Helmet->Data.ArmorName, ArmorName::HELMET_KNIGHT);
        EXPECT_EQ(View(e).HeadColliderData->Type, ColliderType::Helmet);
        EXPECT_EQ(HeadLabel(View(e)), CharacterDress::Label(piece.SetName));
    }
}

// The season changes the look only. The helmet keeps its own piece in the model, and the collider
// is Helmet, unlike the bare squid_guard head.
TEST_F(BuilderTest, AdikHelmetShowsAsSquidGuardInTheSeason) {
    world.season = RemoteState::Squid;
    Enemy& e = Infinity(EnemyName::Thrower, ArmorName::HELMET_ADIK);
    ASSERT_TRUE(e.Model->Helmet.has_value());
    EXPECT_EQ(e.Model->Helmet->Data.ArmorName, ArmorName::HELMET_ADIK);
    EXPECT_EQ(HeadLabel(View(e)), "squid_guard");
    EXPECT_EQ(View(e).HeadColliderData->Type, ColliderType::Helmet);
}

TEST_F(BuilderTest, InfinityBandWithOneSetDressesTheWholeOutfit) {
    // At most one set per band makes the random choice certain. The empty list stands for the
    // default outfit.
    world.infinity->EnemyDressData = {{0, 9, {}}, {10, 19, {ArmorSetName::Knight}}, {20, 29, {ArmorSetName::Adik}}};
    struct Case {
        int spawned;
        RemoteState season;
        const char* expected;
    } cases[] = {{3, RemoteState::Default, "Default"},
                 {12, RemoteState::Default, "Knight"},
                 {25, RemoteState::Default, "Adik"},
                 {25, RemoteState::Squid, "squid_guard"},
                 {500, RemoteState::Default, "Adik"}};  // past the last band, the last one
    // With 25 spawns the band gives Adik, which the Squid season then turns into squid_guard, so
    // the band is looked up first and the decorator applied to its result.
    for (const Case& c : cases) {
        world.infinitySpawned = c.spawned;
        world.season = c.season;
        Enemy& e = Infinity(EnemyName::Thrower);
        for (CharacterCategory part : {CharacterCategory::Body, CharacterCategory::L_ARM_1, CharacterCategory::R_LEG_2,
                                       CharacterCategory::L_BOOT})
            EXPECT_EQ(PartLabel(View(e), part), c.expected) << c.spawned << " " << EnumName(part);
    }
}

TEST_F(BuilderTest, CampaignDressFollowsEachPartsChance) {
    GameLevelModel& level = world.Level({EnemyName::Thrower});
    // A single set on offer, so a part that is dressed can only show Military.
    level.AvailableSets = {ArmorSetName::Military};
    level.BodyChance = 2;   // always
    level.LegsChance = 0;   // never
    level.BootsChance = 2;  // always
    Enemy& e = Campaign(EnemyName::Thrower, level);
    EXPECT_EQ(PartLabel(View(e), CharacterCategory::Body), "Military");
    EXPECT_EQ(PartLabel(View(e), CharacterCategory::L_LEG_1), "Default");
    EXPECT_EQ(PartLabel(View(e), CharacterCategory::R_BOOT), "Military");
}

TEST_F(BuilderTest, MaybeWearsASetAboutHalfTheTime) {
    // A fixed seed makes the 4000 draws the same on every run, so the test cannot fail now and
    // then by chance.
    GameRandom(RandomConcern::Enemies).Reseed(7);
    const std::vector<ArmorSetName> sets{ArmorSetName::Knight, ArmorSetName::Pubg};
    int worn = 0;
    std::set<ArmorSetName> seen;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const ArmorSetName s = EnemiesBuilder::GetSetNameCampaign(ArmorChanceState::Maybe, sets);
        if (s != ArmorSetName::Default) ++worn;
        seen.insert(s);
    }
    // For a fair half over 4000 draws the standard deviation is about 0.008, so the margin of 0.04
    // is about five of them.
    EXPECT_NEAR(double(worn) / draws, 0.5, 0.04);
    // Equality of the sets shows that both offered sets get picked, not just the first, and that
    // nothing outside the list appears.
    EXPECT_EQ(seen, (std::set<ArmorSetName>{ArmorSetName::Default, ArmorSetName::Knight, ArmorSetName::Pubg}));
    EXPECT_EQ(EnemiesBuilder::GetSetNameCampaign(ArmorChanceState::None, sets), ArmorSetName::Default);
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(EnemiesBuilder::GetSetNameCampaign(ArmorChanceState::Available, sets), ArmorSetName::Default);
}

TEST_F(BuilderTest, ShieldIsFilledFromItsDataAndCarriedByTheController) {
    world.LoadTutorial();
    // Goes through the roster and not through Keep, because ids are given out when an enemy is
    // added. The roster takes ownership, so the enemy must not be in the fixture's list as well.
    Enemy* e = world.Roster().AddEnemy(
        Builder().GetEnemyByName(EnemyName::MeleeSwordsmanWithBigShied, kAt, Mode::Tutorial, ArmorName::HELMET_KNIGHT));
    ASSERT_NE(e, nullptr);
    const ShieldData& data = *world.Data(EnemyName::MeleeSwordsmanWithBigShied).Shield;
    Shield* shield = e->Model->Shield;
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->Health(), data.Health);
    EXPECT_FLOAT_EQ(shield->FullHealth(), data.Health);
    EXPECT_FLOAT_EQ(shield->Armor(), data.Armor);
    EXPECT_EQ(shield->Data.Name, data.Name);
    EXPECT_EQ(shield->Carrier(), e->Controller.get());
    // Hanging under the view's shield point makes the shield move with the body.
    EXPECT_EQ(shield->Owner().Parent(), &View(*e).ShieldPoint->Owner());
    // The roster's id reaches the model, the shield, the helmet and every hit marker.
    const int id = e->Model->ID();
    // Ids start at 1, and the counter holds the last one given. Hits are matched to an enemy by
    // id, so its parts must all agree.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(world.Roster().EnemyCounter, 1);
    EXPECT_EQ(world.Roster().GetEnemy(id), e);
    EXPECT_EQ(shield->ID(), id);
    EXPECT_EQ(e->Model->Helmet->ID(), id);
    auto* marker = shield->Owner().GetComponent<ColliderData>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->ID, id);
    EXPECT_EQ(marker->Source, ObjectSource::Enemy);
    EXPECT_EQ(View(*e).HeadColliderData->ID, id);
    EXPECT_EQ(View(*e).ID, id);
    Enemy* second = world.Roster().AddEnemy(Builder().GetEnemyByName(EnemyName::Buddy, kAt, Mode::Tutorial, std::nullopt));
    EXPECT_EQ(second->Model->ID(), 2);
}

TEST_F(BuilderTest, MeleeWeaponHangsInTheHand) {
    Enemy& e = Tutorial(EnemyName::MeleeHammerMan);
    engine::GameObject& hand = View(e).OneHandPoint->Owner();
    bool found = false;
    // The weapon is found by object name among the hand's children, so renaming the Hammer object
    // breaks this test.
    for (const auto& child : hand.Children()) found = found || child->Name() == "Hammer";
    EXPECT_TRUE(found);
    Enemy& thrower = Tutorial(EnemyName::Thrower);
    // The counter-check: an enemy without a melee weapon must not have the hammer in its hand.
    for (const auto& child : View(thrower).OneHandPoint->Owner().Children()) EXPECT_NE(child->Name(), "Hammer");
}

TEST_F(BuilderTest, HealthBarFollowsHealthAndSnipersGetTheirIcon) {
    Enemy& sniper = Tutorial(EnemyName::ThrowerSniper);
    Enemy& common = Tutorial(EnemyName::Thrower);
    ASSERT_NE(sniper.Controller->HealthBar(), nullptr);
    ASSERT_NE(sniper.Controller->SniperIcon(), nullptr);
    EXPECT_FALSE(sniper.Controller->SniperIcon()->IsInPool);
    EXPECT_EQ(common.Controller->SniperIcon(), nullptr);
    EXPECT_EQ(sniper.Controller->SniperIcon()->ThisRectTransform->Position(), View(sniper).SniperIconPoint->Position());
    EXPECT_EQ(sniper.Controller->HealthBar()->ThisRectTransform->Position(), View(sniper).HealthBarPoint->Position());
    ASSERT_NE(common.Controller->HealthBar()->Bar, nullptr);
    // A quarter of full health must show as 0.25 at once: no frame is run between the change and
    // the check.
    common.Model->SetHealth(common.Model->FullHealth() / 4.0f);
    EXPECT_FLOAT_EQ(common.Controller->HealthBar()->Bar->Value(), 0.25f);

    // Kept in local pointers because the controller's own links may be gone after Destroy, while
    // the pooled objects live on.
    EnemyHealthBar* bar = sniper.Controller->HealthBar();
    StaticTooltipView* icon = sniper.Controller->SniperIcon();
    // Destroy is what returns the bar and the icon to the pool; Dispose comes later and must not
    // do it again.
    sniper.Controller->Destroy();
    EXPECT_TRUE(bar->IsInPool);
    EXPECT_TRUE(icon->IsInPool);
    // Taken again by the next enemy, the bar must not go back when the dead one is disposed.
    Enemy& next = Tutorial(EnemyName::ThrowerSniper);
    // The same object comes back from the pool, which sets up the danger tested below: two enemies
    // that have both held one bar.
    EXPECT_EQ(next.Controller->HealthBar(), bar);
    // After death the bar no longer hears the dead enemy's health.
    next.Model->SetHealth(next.Model->FullHealth());
    // If the dead sniper were still subscribed, this would pull the bar down to 0 while its new
    // owner is at full health.
    sniper.Model->SetHealth(0.0f);
    EXPECT_FLOAT_EQ(bar->Bar->Value(), 1.0f);
    sniper.Dispose();
    EXPECT_FALSE(bar->IsInPool);
}

TEST_F(BuilderTest, SnipersAndBossesAnnounceThemselves) {
    const AudioConfig& sounds = *world.Ctx().AudioConfig;
    // Empty or equal sounds would make the cases below unable to tell a boss from a sniper or from
    // silence.
    ASSERT_FALSE(sounds.BossSpawned.empty());
    ASSERT_FALSE(sounds.SniperSpawned.empty());
    ASSERT_NE(sounds.BossSpawned, sounds.SniperSpawned);
    struct Case {
        EnemyName name;
        std::string sound;
    } cases[] = {{EnemyName::BossMedium, AudioClipPath(sounds.BossSpawned)},
                 {EnemyName::ThrowerHardSniper, AudioClipPath(sounds.SniperSpawned)},
                 {EnemyName::ThrowerHard, ""},
                 {EnemyName::MeleeSwordsman, ""}};
    for (const Case& c : cases) {
        // The cases share one world, so sounds of the previous build have to be dropped first.
        world.audio.effects.clear();
        Tutorial(c.name);
        if (c.sound.empty())
            EXPECT_TRUE(world.audio.effects.empty()) << EnumName(c.name);
        else
            EXPECT_EQ(world.audio.effects, std::vector<std::string>{c.sound}) << EnumName(c.name);
    }
    world.audio.effects.clear();
    Keep(Builder().GetPVPEnemy(kAt, LeagueRange{}));
    EXPECT_TRUE(world.audio.effects.empty());
}

// The ranges have equal ends, so the random draws have one possible result and can be compared
// exactly.
TEST_F(BuilderTest, PvPOpponentIsBuiltFromItsLeague) {
    LeagueRange league;
    league.HealthRange = {120.0f, 120.0f};
    league.ArmorRange = {7.0f, 7.0f};
    league.DamageRange = {1.3f, 1.3f};
    league.PenetratingPowerModifierRange = {0.8f, 0.8f};
    league.AttackSpeedRange = {2.5f, 2.5f};
    league.HeadAccuracyChance = 77;
    league.BodyAccuracyChance = 33;
    league.AvailableWeapons = {{{ThrowObjectName::Stone, ThrowObjectName::Spear}}};
    // These numbers work like the campaign's part chances: 2 is sure to dress the part and 0 never
    // does. Legs therefore stay Default although Knight is on offer.
    league.Helmets = 2;
    league.AvailableHelmets = {ArmorName::HELMET_ADIK};
    league.Body = 2;
    league.AvailableBody = {ArmorSetName::Adik};
    league.Legs = 0;
    league.AvailableLegs = {ArmorSetName::Knight};
    // The nickname must skip the first entry, flagged as the player, and the second, whose name is
    // empty, and so arrive at "Rival".
    world.enemies->Queries.CurrentLeaguePlayers = [] {
        return std::vector<PVPPlayersData>{{0, 0, "Me", true}, {0, 0, "", false}, {0, 0, "Rival", false}};
    };
    world.season = RemoteState::Squid;  // no seasonal override in a duel

    Enemy& e = Keep(Builder().GetPVPEnemy(kAt, league));
    auto* model = dynamic_cast<PVPEnemyModel*>(e.Model.get());
    ASSERT_NE(model, nullptr);
    EXPECT_NE(dynamic_cast<PVPEnemyController*>(e.Controller.get()), nullptr);
    EXPECT_EQ(model->Type, EnemyType::Range);
    EXPECT_FLOAT_EQ(model->Health(), 120.0f);
    EXPECT_FLOAT_EQ(model->FullHealth(), 120.0f);
    EXPECT_FLOAT_EQ(model->Armor(), 7.0f);
    EXPECT_FLOAT_EQ(model->DamageModifier, 1.3f);
    EXPECT_FLOAT_EQ(model->PenetratingPowerModifier, 0.8f);
    EXPECT_FLOAT_EQ(model->AttackSpeed, 2.5f);
    EXPECT_FLOAT_EQ(model->AttackSpeedPrepareTmp, 2.5f);
    EXPECT_FLOAT_EQ(model->PrepareTime, 1.0f);
    EXPECT_EQ(model->HeadAccuracyChance, 77);
    EXPECT_EQ(model->BodyAccuracyChance, 33);
    ASSERT_EQ(model->AvailableWeapons.size(), 2u);
    // The league lists only weapon names; the chance of each is looked up in the throw objects
    // catalogue.
    const auto& catalogue = world.Ctx().ThrowObjectsConfig->ThrowObjectsByName;
    EXPECT_EQ(model->AvailableWeapons[0].WeaponName, ThrowObjectName::Stone);
    EXPECT_EQ(model->AvailableWeapons[0].Chance, catalogue.at(ThrowObjectName::Stone).Chance);
    EXPECT_EQ(model->AvailableWeapons[1].Chance, catalogue.at(ThrowObjectName::Spear).Chance);
    EXPECT_EQ(model->HelmetWeared, ArmorName::HELMET_ADIK);
    ASSERT_TRUE(model->Helmet.has_value());
    // Outside a duel the Squid season would turn Adik into squid_guard, so seeing Adik here proves
    // that the decorator is skipped.
    EXPECT_EQ(HeadLabel(View(e)), "Adik");
    EXPECT_EQ(PartLabel(View(e), CharacterCategory::Body), "Adik");
    EXPECT_EQ(PartLabel(View(e), CharacterCategory::L_LEG_1), "Default");
    EXPECT_EQ(model->EnemyNickname, "Rival");
    // Its health is on the battle screen, not over its head.
    EXPECT_EQ(e.Controller->HealthBar(), nullptr);
    // No size factor: the Thrower template as it is.
    EXPECT_FLOAT_EQ(View(e).Owner().GetTransform().LossyScale().x, kFighterSize);
}

TEST_F(BuilderTest, PvPNicknameIsEmptyWhenTheTableHasNoRival) {
    LeagueRange league;
    // The only entry is the player's own, so there is no one to name: the result is an empty
    // string, and the build still succeeds.
    world.enemies->Queries.CurrentLeaguePlayers = [] { return std::vector<PVPPlayersData>{{0, 0, "Me", true}}; };
    Enemy& e = Keep(Builder().GetPVPEnemy(kAt, league));
    EXPECT_EQ(static_cast<PVPEnemyModel&>(*e.Model).EnemyNickname, "");
    // A league left at its defaults offers no helmet, so the worn piece is unset and the head
    // shows Default.
    EXPECT_FALSE(static_cast<PVPEnemyModel&>(*e.Model).HelmetWeared.has_value());
    EXPECT_EQ(HeadLabel(View(e)), "Default");
}

TEST_F(BuilderTest, PvPRestoreHelmetGivesANewHelmetOfTheWornPiece) {
    LeagueRange league;
    league.Helmets = 2;
    league.AvailableHelmets = {ArmorName::HELMET_KNIGHT};
    Enemy& e = Keep(Builder().GetPVPEnemy(kAt, league));
    auto& model = static_cast<PVPEnemyModel&>(*e.Model);
    // Read before the reset, since afterwards there is no helmet to ask.
    const float full = model.Helmet->FullHealth();
    // A lost helmet has to be cleared in both places, the model and the view. HelmetWeared is left
    // alone, so the piece to restore is still known.
    model.Helmet.reset();
    View(e).SetHelmet(std::nullopt);
    static_cast<PVPEnemyController&>(*e.Controller).RestoreHelmet();
    ASSERT_TRUE(model.Helmet.has_value());
    // The restored helmet starts at full health, and the head's collider must turn back to Helmet,
    // so model and view are both brought back.
    EXPECT_FLOAT_EQ(model.Helmet->Health(), full);
    EXPECT_EQ(View(e).HeadColliderData->Type, ColliderType::Helmet);
}

}  // namespace
