// Contacts resolved one by one (the hit resolution's OnCollide, as a trigger contact
// would call it) on the shipped fighters and enemies: damage by body part, armour and
// penetration, deaths, shields, helmets, sticking, the weapon's fate, sides, and the
// double handling of two fighters.
#include "HitWorld.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ColliderData.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalConstants.h"
#include "game/core/UIMonoInstaller.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/services/AudioConfig.h"

#include <cmath>

namespace {

using engine::Vec2;
using hits_test::HitWorld;
using Name = ThrowObjectName;
using Status = ThrowObjectStatus;

// Builds the markup that tooltips put in front of a number. Tooltips are compared as whole texts,
// so the size tag has to match to the letter as well as the index.
std::string Icon(int index) { return "<size=125%><sprite index=" + std::to_string(index) + "></size>"; }
const std::string kHp = Icon(5), kArmor = Icon(6), kShield = Icon(7), kHelmet = Icon(8), kHead = Icon(9);

const Vec2 kEnemyAt{12, -6};
const Vec2 kPlayerAt{-22, -6};

class Contact : public ::testing::Test, public HitWorld {
protected:
    // Runs once HitWorld is built, so the catalogue can already be changed. A test that calls
    // SetWeapon again replaces these values for itself.
    Contact() {
        // Plain numbers: level 1, Common, no penetration unless a test says so.
        for (Name n : {Name::Anvil, Name::Spear, Name::Stone, Name::Fireball, Name::Bow}) SetWeapon(n, 10, 0);
    }
    EnemiesModel& Roster() { return *Ctx().EnemyManager->Model; }
    // Adds up the plays of all the weapon's hit clips, so the result does not depend on which of
    // them was picked. A weapon without an entry throws from at().
    int HitSounds(Name weapon) {
        int n = 0;
        for (const std::string& clip : Ctx().AudioConfig->WeaponSoundsByName.at(weapon).HitSound) n += audio.Count(clip);
        return n;
    }
    int Deaths() {
        int n = 0;
        for (const std::string& clip : Ctx().AudioConfig->Deaths) n += audio.Count(clip);
        return n;
    }
    // A player weapon in flight next to the enemies.
    ThrowObjectBase& PlayerWeapon(Name name, Vec2 velocity = {8, 4}) {
        // Starts beside the enemy, up and to the left. The tests report the contact themselves, so
        // the spot does not decide what is hit; it matters where a position is compared later.
        return Throw(name, ObjectSource::Player1, kEnemyAt + Vec2{-1, 1}, velocity);
    }
    ThrowObjectBase& EnemyWeapon(Name name, Vec2 velocity = {-8, 4}) {
        return Throw(name, ObjectSource::Enemy, kPlayerAt + Vec2{1, 1}, velocity);
    }
    // Call it once in a test: a second call would add another listener and count each kill twice.
    void CountKills(ActiveThrowObjectsController& hits) {
        hits.OnEnemyKilled.Add([this] { ++killed; });
    }
    int killed = 0;
};

// With damage 6 and armour 4, the head gives 6 x 2 - 4 = 8 and the body 6 - 4 = 2. Subtracting the
// armour first would give (6 - 4) x 2 = 4 and leave 96 instead of 92.
TEST_F(Contact, AHeadHitDoublesTheDamageBeforeArmourIsSubtracted) {
    SetWeapon(Name::Stone, 6, 0);
    const struct {
        bool head;
        float health;
        std::string tooltip;
    } cases[] = {{true, 92, kHead + "8"}, {false, 98, kHp + "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head ? "head" : "body");
        Enemy& enemy = AddEnemy(kEnemyAt, 100, 4);
        ThrowObjectBase& stone = PlayerWeapon(Name::Stone);
        // Tooltips from earlier cases stay in the list, so the check is for one more than before.
        const size_t before = Tooltips().size();
        Hits().OnCollide(stone, c.head ? Head(ViewOf(enemy)) : Torso(ViewOf(enemy)));
        EXPECT_FLOAT_EQ(enemy.Model->Health(), c.health);
        ASSERT_EQ(Tooltips().size(), before + 1);
        EXPECT_EQ(Tooltips().back(), c.tooltip);
        EXPECT_EQ(stone.Status(), Status::Pool) << "a light weapon vanishes at the hit";
    }
}

// Armour 10 puts the limit at 20. Penetration 21 is above it, and the blow takes the whole 50
// health whatever the damage is. Exactly 20 is not above it, so the normal 30 - 10 = 20 is taken
// and 30 health is left.
TEST_F(Contact, PenetrationAboveTwiceTheArmourKillsAtOnceElseTheDamageFormulaApplies) {
    const struct {
        float penetration;
        float health;
        bool dies;
        std::string tooltip;
    } cases[] = {{21, 0, true, kHp + "50"}, {20, 30, false, kHp + "20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.penetration);
        SetWeapon(Name::Stone, 30, c.penetration);
        Enemy& enemy = AddEnemy(kEnemyAt, 50, 10);
        Hits().OnCollide(PlayerWeapon(Name::Stone), Torso(ViewOf(enemy)));
        EXPECT_FLOAT_EQ(enemy.Model->Health(), c.health);
        EXPECT_EQ(enemy.Model->IsDestroyed, c.dies);
        EXPECT_EQ(Tooltips().back(), c.tooltip);
    }
}

// 7 - 10 is negative and has to count as no damage; used as it is, it would heal the enemy by 3.
// The tooltip is the bare icon, with no number behind it.
TEST_F(Contact, ArmourAboveTheDamageLeavesHealthAsItWasAndShowsTheArmourIcon) {
    SetWeapon(Name::Stone, 7, 0);
    Enemy& enemy = AddEnemy(kEnemyAt, 50, 10);
    Hits().OnCollide(PlayerWeapon(Name::Stone), Torso(ViewOf(enemy)));
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 50);
    EXPECT_FALSE(enemy.Model->IsDestroyed);
    ASSERT_EQ(Tooltips().size(), 1u);
    EXPECT_EQ(Tooltips()[0], kArmor);
}

TEST_F(Contact, AKilledEnemyLeavesTheRosterFreesItsPlaceFallsAndIsCounted) {
    SetWeapon(Name::Anvil, 200, 0);
    Enemy& enemy = AddEnemy(kEnemyAt, 50, 0);
    enemy.Model->PositionName = EnemyPositionName::Range2;
    // The place is marked as taken by hand, so that the change back to true can be seen as the
    // work of the kill.
    Roster().EnemiesPositionsAvailable[EnemyPositionName::Range2] = false;
    // Kept from before the hit, as the enemy changes lists and is looked up by this id in both.
    const int id = enemy.Model->ID();
    ActiveThrowObjectsController& hits = Hits();
    CountKills(hits);
    ThrowObjectBase& anvil = PlayerWeapon(Name::Anvil, {10, 2});
    hits.OnCollide(anvil, Torso(ViewOf(enemy)));

    EXPECT_EQ(Roster().GetEnemy(id), nullptr);
    ASSERT_EQ(Roster().DestroyedEnemies.count(id), 1u);
    // The roster passes the enemy on to the list of the destroyed instead of freeing it, so the
    // reference held here and its fallen body remain usable.
    EXPECT_EQ(Roster().DestroyedEnemies[id].get(), &enemy);
    EXPECT_TRUE(Roster().EnemiesPositionsAvailable[EnemyPositionName::Range2]);
    EXPECT_TRUE(enemy.Model->IsDestroyed);
    EXPECT_FLOAT_EQ(enemy.Model->DestroyableTimer, GlobalConstants::UNIT_DESTROYABLE_TIMER);
    EXPECT_TRUE(ViewOf(enemy).IsFallen());
    // A throw at 10 along x gives the body 10 x 0.9 = 9.
    EXPECT_NEAR(ViewOf(enemy).RootBody()->Velocity().x, 9.0f, 1e-4f) << "pushed by 0.9 x the weapon's velocity";
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_EQ(anvil.Status(), Status::Active) << "a heavy weapon flies on";
    // Cleared again after the contact, so that the same flight can report its next one.
    EXPECT_FALSE(anvil.IsCollided);
}

TEST_F(Contact, AMeleeEnemysDeathFreesNoPlace) {
    SetWeapon(Name::Stone, 200, 0);
    Enemy& enemy = AddEnemy(kEnemyAt, 50, 0);
    enemy.Model->PositionName = EnemyPositionName::Melee;
    // Another place is marked as taken, to show that a melee death does not release a place it
    // never held.
    Roster().EnemiesPositionsAvailable[EnemyPositionName::Range1] = false;
    Hits().OnCollide(PlayerWeapon(Name::Stone), Torso(ViewOf(enemy)));
    EXPECT_TRUE(enemy.Model->IsDestroyed);
    // Asked with count, because the index operator would insert the missing key and so create the
    // very entry that must not exist.
    EXPECT_EQ(Roster().EnemiesPositionsAvailable.count(EnemyPositionName::Melee), 0u);
    EXPECT_FALSE(Roster().EnemiesPositionsAvailable[EnemyPositionName::Range1]);
}

TEST_F(Contact, InPvPTheOpponentFallsButStaysInTheRosterAndTheDuelHearsOfIt) {
    world.mode = Mode::PvP;
    int wounds = 0;
    // In a duel the fatal hit goes out through this query. The hit resolution itself neither marks
    // the model as destroyed nor raises the kill event, which is why killed stays at 0 below.
    Ctx().InputManager->Queries.PvPEnemyMortallyWounded = [&] { ++wounds; };
    SetWeapon(Name::Stone, 200, 0);
    Enemy& enemy = AddEnemy(kEnemyAt, 50, 0);
    CountKills(Hits());
    Hits().OnCollide(PlayerWeapon(Name::Stone), Torso(ViewOf(enemy)));
    EXPECT_TRUE(ViewOf(enemy).IsFallen());
    EXPECT_EQ(Roster().GetEnemy(enemy.Model->ID()), &enemy);
    EXPECT_FALSE(enemy.Model->IsDestroyed);
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(wounds, 1) << "the duel takes the opponent's life";
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(Contact, AHeavyWeaponThatKillsOneCanHitASecondInTheSameFlight) {
    SetWeapon(Name::Anvil, 200, 0);
    Player& one = AddPlayer(ObjectSource::Player1, kPlayerAt);
    Enemy& first = AddEnemy(kEnemyAt, 50, 0);
    Enemy& second = AddEnemy(kEnemyAt + Vec2{6, 0}, 50, 0);
    ActiveThrowObjectsController& hits = Hits();
    CountKills(hits);
    int notices = 0;
    // Counts how often the change of the row count is announced. The first enemy alone raises
    // nothing; the second lifts the count straight to 2 with a single notice.
    one.Model->OnHitsInARowCountChanged.Add([&] { ++notices; });

    ThrowObjectBase& anvil = PlayerWeapon(Name::Anvil);
    hits.OnCollide(anvil, Torso(ViewOf(first)));
    EXPECT_EQ(notices, 0) << "one enemy is no multi-hit";
    hits.OnCollide(anvil, Torso(ViewOf(second)));
    EXPECT_TRUE(first.Model->IsDestroyed);
    EXPECT_TRUE(second.Model->IsDestroyed);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(one.Model->HitsInARowCount(), 2);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(one.Model->HitsCount, 2);
    // The weapon remembers the ids of those it hit on this flight; two different ids make the row
    // of two.
    EXPECT_EQ(anvil.HitsIds.size(), 2u);
}

// Two hits on two enemies give 2 and 2 in the campaign and infinity modes, and 0 and 0 in the
// tutorial and with two players. With the second hit on a helmet, both hits are still counted but
// the row stays at 0.
TEST_F(Contact, HitCountersRunOnlyInTheCampaignAndInfinityAndHelmetsRaiseNoNotice) {
    const struct {
        Mode mode;
        bool secondOnHelmet;
        int hitsCount, inARow;
    } cases[] = {
        {Mode::Campaign, false, 2, 2}, {Mode::Infinity, false, 2, 2}, {Mode::Tutorial, false, 0, 0},
        {Mode::TwoPlayers, false, 0, 0}, {Mode::Campaign, true, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ModeName(c.mode)) + (c.secondOnHelmet ? ", helmet" : ""));
        world.mode = c.mode;
        // A new player is added for each case, so the counters being read start from zero.
        Player& one = AddPlayer(ObjectSource::Player1, kPlayerAt);
        // 500 health keeps both enemies standing, so the numbers come from hits alone and not from
        // kills.
        Enemy& first = AddEnemy(kEnemyAt, 500, 0);
        Enemy& second = AddEnemy(kEnemyAt + Vec2{6, 0}, 500, 0);
        if (c.secondOnHelmet) GiveHelmet(second, 500, 0);
        ThrowObjectBase& anvil = PlayerWeapon(Name::Anvil);
        Hits().OnCollide(anvil, Torso(ViewOf(first)));
        Hits().OnCollide(anvil, Head(ViewOf(second)));
        EXPECT_EQ(one.Model->HitsCount, c.hitsCount);
        EXPECT_EQ(one.Model->HitsInARowCount(), c.inARow);
    }
}

TEST_F(Contact, OneEnemyHitTwiceInAFlightCountsTwoHitsButOneTarget) {
    Player& one = AddPlayer(ObjectSource::Player1, kPlayerAt);
    Enemy& enemy = AddEnemy(kEnemyAt, 500, 0);
    ThrowObjectBase& anvil = PlayerWeapon(Name::Anvil);
    Hits().OnCollide(anvil, Torso(ViewOf(enemy)));
    Hits().OnCollide(anvil, Head(ViewOf(enemy)));
    // The body hit takes 10 and the head hit twice that. Both count as hits, but they carry the
    // same enemy id, so no row begins.
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 500 - 10 - 20);
    EXPECT_EQ(one.Model->HitsCount, 2);
    EXPECT_EQ(one.Model->HitsInARowCount(), 0);
}

// The level multiplies the penetration, and the product is held against 5. At 5 x 1 and 2.5 x 2 it
// is exactly 5 and is stopped, leaving 100 - (10 - 2) = 92. At 5.5 x 1 and 5 x 1.1 it is 5.5 and
// kills. Twice the armour, as used for enemies, would be 4 here and would let all four through.
TEST_F(Contact, APlayersArmourStopsPenetrationUpToTheLimitOfFive) {
    const struct {
        float penetration, levelPenetration;
        float health;
    } cases[] = {{5.0f, 1.0f, 92}, {5.5f, 1.0f, 0}, {5.0f, 1.1f, 0}, {2.5f, 2.0f, 92}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.penetration) + " x " + std::to_string(c.levelPenetration));
        Level(1.0f, c.levelPenetration);
        SetWeapon(Name::Stone, 10, c.penetration);
        Player& player = AddPlayer(ObjectSource::Player1, kPlayerAt, 100, 2);
        Hits().OnCollide(EnemyWeapon(Name::Stone), Torso(ViewOf(player)));
        EXPECT_FLOAT_EQ(player.Model->Health(), c.health);
        EXPECT_EQ(ViewOf(player).IsFallen(), c.health == 0) << "a fatal hit hands the player's death on";
    }
}

TEST_F(Contact, EnemyWeaponsHitWithTheCatalogueValuesScaledByTheLevelAndTheBerserkDebuff) {
    // Upgrades of the player's own copy do not count for weapons thrown at the player.
    world.Record(Name::Stone).Level = 9;
    // The factors apply to the base damage of 10 before the armour of 2 comes off: 15 - 2 = 13
    // leaves 87, and 20 - 2 = 18 leaves 82, whether the doubling comes from the debuff or from the
    // head. A debuff of 0 means none and acts like 1, so 10 - 2 = 8 leaves 92.
    const struct {
        float levelDamage, debuff;
        bool head;
        float health;
    } cases[] = {{1.5f, 1, false, 87}, {1.0f, 2, false, 82}, {1.0f, 0, false, 92}, {1.0f, 1, true, 82}};
    for (const auto& c : cases) {
        Level(c.levelDamage, 1.0f);
        Player& player = AddPlayer(ObjectSource::Player1, kPlayerAt, 100, 2);
        player.Model->BerserkSpellDebuff = c.debuff;
        Hits().OnCollide(EnemyWeapon(Name::Stone), c.head ? Head(ViewOf(player)) : Torso(ViewOf(player)));
        EXPECT_FLOAT_EQ(player.Model->Health(), c.health) << c.levelDamage << " " << c.debuff << " " << c.head;
    }
}

TEST_F(Contact, AFatalHitOnThePlayerFellsItPushedByTheWeapon) {
    SetWeapon(Name::Anvil, 500, 0);
    Player& player = AddPlayer(ObjectSource::Player1, kPlayerAt, 100, 0);
    ThrowObjectBase& anvil = EnemyWeapon(Name::Anvil, {-10, 0});
    Hits().OnCollide(anvil, Torso(ViewOf(player)));
    // 500 damage against 100 health stops at 0 and does not go below.
    EXPECT_FLOAT_EQ(player.Model->Health(), 0);
    EXPECT_TRUE(ViewOf(player).IsFallen());
    // The push keeps the weapon's direction: -10 x 0.9 = -9.
    EXPECT_NEAR(ViewOf(player).RootBody()->Velocity().x, -9.0f, 1e-4f);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(Contact, TheSameFlightDamagesAPlayerAtMostOnce) {
    Player& player = AddPlayer(ObjectSource::Player1, kPlayerAt, 100, 0);
    // The player and helmet are shared by the four orders, so both need enough health to last.
    // Over the whole loop each of them loses 20 of its 100.
    GiveHelmet(player, 100, 0);
    const struct {
        const char* first;
        const char* second;
    } orders[] = {{"body", "body"}, {"helmet", "body"}, {"body", "helmet"}, {"helmet", "helmet"}};
    for (const auto& o : orders) {
        SCOPED_TRACE(std::string(o.first) + " then " + o.second);
        const float health = player.Model->Health(), helmet = player.Model->Helmet->Health();
        // A new throw for each order, as the mark that a player has been damaged belongs to one
        // flight.
        ThrowObjectBase& anvil = EnemyWeapon(Name::Anvil);
        auto hit = [&](const char* part) {
            // With a helmet on, the head's marker is a helmet marker.
            Hits().OnCollide(anvil, std::string(part) == "body" ? Torso(ViewOf(player)) : Head(ViewOf(player)));
        };
        hit(o.first);
        hit(o.second);
        // Losses of body and helmet are added up, so the second contact is noticed wherever it
        // lands. The sum is 10 for a helmet as well: the doubling for the head does not apply to
        // it.
        const float lost = (health - player.Model->Health()) + (helmet - player.Model->Helmet->Health());
        EXPECT_FLOAT_EQ(lost, 10);
        EXPECT_TRUE(anvil.IsDamagedPlayer);
        EXPECT_EQ(anvil.Status(), Status::Active);
    }
}

TEST_F(Contact, AFallenPlayerIsNotHitAgain) {
    Player& player = AddPlayer(ObjectSource::Player1, kPlayerAt, 100, 0);
    player.Model->SetHealth(0);
    ThrowObjectBase& spear = EnemyWeapon(Name::Spear);
    Hits().OnCollide(spear, Torso(ViewOf(player)));
    EXPECT_TRUE(Tooltips().empty());
    EXPECT_EQ(spear.Status(), Status::Active) << "it does not stick in the fallen body either";
    // The contact is still heard. What a fallen player is spared is the damage, the tooltip and
    // the weapon sticking.
    EXPECT_EQ(HitSounds(Name::Spear), 1);
}

// Each weapon does 10 damage, so a shield with 5 breaks and one with 100 holds. The spear is the
// one weapon whose fate depends on that: it stays in a shield that holds and goes to the pool with
// one that breaks.
TEST_F(Contact, AShieldThatBreaksTakesNoStickyWeaponHeavyOnesBounceOthersVanish) {
    const struct {
        Name weapon;
        float shieldHealth;
        bool breaks;
        Status after;
        bool stuckInShield;
    } cases[] = {
        {Name::Spear, 5, true, Status::Pool, false},     {Name::Anvil, 5, true, Status::Active, false},
        {Name::Stone, 5, true, Status::Pool, false},     {Name::Spear, 100, false, Status::Stuck, true},
        {Name::Anvil, 100, false, Status::Active, false}, {Name::Stone, 100, false, Status::Pool, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.weapon)) + (c.breaks ? " breaking" : " on") + " a shield");
        Enemy& enemy = AddEnemy(kEnemyAt, 100, 0);
        Shield& shield = GiveShield(enemy, c.shieldHealth, 0);
        // Taken before the hit, since the carrier lets go of its shield when it breaks. The object
        // itself can still be asked, because a destroyed object is freed later, at the flush.
        engine::GameObject& shieldObject = shield.Owner();
        const int clips = audio.Count(Ctx().AudioConfig->ShieldHit);
        ThrowObjectBase& weapon = PlayerWeapon(c.weapon);
        Hits().OnCollide(weapon, shieldObject.GetTransform());

        EXPECT_FLOAT_EQ(enemy.Model->Health(), 100) << "the shield takes the hit";
        EXPECT_EQ(audio.Count(Ctx().AudioConfig->ShieldHit), clips + 1);
        EXPECT_EQ(shieldObject.IsDestroyed(), c.breaks);
        EXPECT_EQ(enemy.Model->Shield == nullptr, c.breaks) << "the carrier hears of it";
        EXPECT_EQ(weapon.Status(), c.after);
        EXPECT_EQ(weapon.Owner().Parent() == &shieldObject, c.stuckInShield);
        // The tooltip shows the full 10 even when the shield had only 5 left.
        EXPECT_EQ(Tooltips().back(), kShield + "10");
    }
}

TEST_F(Contact, ABrokenShieldHandsBackTheWeaponsStuckInIt) {
    Enemy& enemy = AddEnemy(kEnemyAt, 100, 0);
    // With 15 health the shield survives the spear with 5 left and breaks under the anvil's 10.
    Shield& shield = GiveShield(enemy, 15, 0);
    ThrowObjectBase& spear = PlayerWeapon(Name::Spear);
    Hits().OnCollide(spear, shield.Owner().GetTransform());
    ASSERT_EQ(spear.Status(), Status::Stuck);
    Hits().OnCollide(PlayerWeapon(Name::Anvil), shield.Owner().GetTransform());
    EXPECT_TRUE(shield.Owner().IsDestroyed());
    EXPECT_EQ(spear.Status(), Status::Pool);
    // The spear must be detached before the broken shield is freed, because freeing an object
    // takes its children along.
    EXPECT_EQ(spear.Owner().Parent(), nullptr);
    world.Frame();
    EXPECT_FALSE(spear.Owner().IsDestroyed()) << "the pooled spear outlives the shield";
}

TEST_F(Contact, ABrokenEnemyHelmetDropsOffWithAQuarterOfTheWeaponsVelocity) {
    SetWeapon(Name::Anvil, 10, 0);
    Enemy& enemy = AddEnemy(kEnemyAt, 100, 0);
    GiveHelmet(enemy, 5, 0, ArmorName::HELMET_KNIGHT);
    CharacterBase& view = ViewOf(enemy);
    // Putting a helmet on turns the head's marker into a helmet marker; the break has to turn it
    // back, or later head hits would be taken for helmet hits.
    ASSERT_EQ(view.HeadColliderData->Type, ColliderType::Helmet);
    // Copied now, as the helmet and its data are gone after the hit. The two clips must differ, or
    // one play of each could not be told from two plays of the same one.
    const std::string helmetHit = Ctx().AudioConfig->HelmetHit, piece = enemy.Model->Helmet->Data.SoundOnHit;
    ASSERT_NE(helmetHit, piece);
    const int helmetClips = audio.Count(helmetHit), pieceClips = audio.Count(piece);
    ThrowObjectBase& anvil = PlayerWeapon(Name::Anvil, {8, 4});
    // Read before the contact, so the comparison does not depend on what the hit does to the
    // weapon.
    const Vec2 flying = anvil.ThrowRigidbody->Velocity();
    Hits().OnCollide(anvil, Head(view));

    EXPECT_FALSE(enemy.Model->Helmet.has_value());
    EXPECT_EQ(view.HeadColliderData->Type, ColliderType::Head);
    // The helmet had 5 health against 10 damage, and the 5 left over do not pass through to the
    // head.
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 100);
    EXPECT_EQ(audio.Count(helmetHit), helmetClips + 1);
    EXPECT_EQ(audio.Count(piece), pieceClips + 1);
    const auto used = screens->WorldSpaceObjectsPool->UsedHelmets();
    ASSERT_EQ(used.size(), 1u);
    PoolableWorldObject& loose = *used[0];
    EXPECT_EQ(loose.Owner().GetTransform().localScale, (Vec2{1, 1}));
    EXPECT_NEAR(loose.RBody->Velocity().x, flying.x * 0.25f, 1e-4f);
    // A weapon flying at (8, 4) gives the loose helmet (2, 1).
    EXPECT_NEAR(loose.RBody->Velocity().y, flying.y * 0.25f, 1e-4f);
    EXPECT_EQ(Tooltips().back(), kHelmet + "10");
    EXPECT_EQ(anvil.Status(), Status::Active);
}

TEST_F(Contact, NothingSticksInAHelmetAndAWornOneOnlyWearsDown) {
    const struct {
        Name weapon;
        Status after;
    } cases[] = {{Name::Spear, Status::Pool}, {Name::Bow, Status::Pool}, {Name::Anvil, Status::Active}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.weapon));
        Enemy& enemy = AddEnemy(kEnemyAt, 100, 0);
        GiveHelmet(enemy, 100, 0);
        ThrowObjectBase& weapon = PlayerWeapon(c.weapon);
        Hits().OnCollide(weapon, Head(ViewOf(enemy)));
        EXPECT_EQ(weapon.Status(), c.after);
        // 100 - 10 = 90: a hit on a worn helmet is not doubled like one on a bare head.
        EXPECT_FLOAT_EQ(enemy.Model->Helmet->Health(), 90);
        EXPECT_FLOAT_EQ(enemy.Model->Health(), 100);
        EXPECT_EQ(ViewOf(enemy).HeadColliderData->Type, ColliderType::Helmet);
    }
}

TEST_F(Contact, APlayersBrokenHelmetDropsOffMirrored) {
    Player& player = AddPlayer(ObjectSource::Player1, kPlayerAt, 100, 0);
    GiveHelmet(player, 4, 0);
    ThrowObjectBase& stone = EnemyWeapon(Name::Stone, {-8, 0});
    Hits().OnCollide(stone, Head(ViewOf(player)));
    EXPECT_FALSE(player.Model->Helmet.has_value());
    EXPECT_EQ(ViewOf(player).HeadColliderData->Type, ColliderType::Head);
    EXPECT_FLOAT_EQ(player.Model->Health(), 100);
    const auto used = screens->WorldSpaceObjectsPool->UsedHelmets();
    ASSERT_EQ(used.size(), 1u);
    // The loose piece is flipped along x to match a player, who faces the other way from an enemy,
    // whose helmet keeps the scale (1, 1).
    EXPECT_EQ(used[0]->Owner().GetTransform().localScale, (Vec2{-1, 1}));
    // A quarter of -8.
    EXPECT_NEAR(used[0]->RBody->Velocity().x, -2.0f, 1e-4f);
    EXPECT_EQ(stone.Status(), Status::Pool);
}

TEST_F(Contact, AStickyWeaponSticksWhereItHitKeepingItsPlace) {
    Enemy& enemy = AddEnemy(kEnemyAt, 100, 0);
    ThrowObjectBase& spear = PlayerWeapon(Name::Spear);
    const Vec2 at = spear.Owner().GetTransform().Position();
    engine::Transform& torso = Torso(ViewOf(enemy));
    Hits().OnCollide(spear, torso);
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 90);
    EXPECT_EQ(spear.Status(), Status::Stuck);
    EXPECT_EQ(spear.Owner().Parent(), &torso.Owner());
    // Hanging the spear under the torso must not move it in the world, so its local position is
    // worked out anew from the spot where it struck.
    EXPECT_NEAR((spear.Owner().GetTransform().Position() - at).Length(), 0.0f, 1e-4f);
}

TEST_F(Contact, TheFloorTakesStickyWeaponsAndNothingElseAndTheMainMenuNone) {
    engine::GameObject* floor = world.scene.CreateObject("Floor");
    // The floor is marked as the enemy's, so weapons of player one do not pass through it as
    // something of their own side.
    floor->AddComponent<ColliderData>(ColliderType::Floor, ObjectSource::Enemy);
    const struct {
        Mode mode;
        Name weapon;
        Status after;
    } cases[] = {
        {Mode::Campaign, Name::Spear, Status::Stuck}, {Mode::Campaign, Name::Stone, Status::Pool},
        {Mode::Campaign, Name::Fireball, Status::Pool}, {Mode::Campaign, Name::Anvil, Status::Active},
        {Mode::MainMenu, Name::Spear, Status::Pool},   {Mode::MainMenu, Name::Anvil, Status::Active},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ModeName(c.mode)) + " " + std::string(EnumName(c.weapon)));
        world.mode = c.mode;
        ThrowObjectBase& weapon = PlayerWeapon(c.weapon);
        Hits().OnCollide(weapon, floor->GetTransform());
        EXPECT_EQ(weapon.Status(), c.after);
        // Stuck and parented to the floor go together; a weapon that went to the pool or is still
        // flying must not hang under it.
        EXPECT_EQ(weapon.Owner().Parent() == floor, c.after == Status::Stuck);
    }
}

TEST_F(Contact, TheMagicDomeAndTheTotemTakeLightWeaponsBackToThePool) {
    for (ColliderType type : {ColliderType::MagicDome, ColliderType::Totem}) {
        SCOPED_TRACE(EnumName(type));
        AddPlayer(ObjectSource::Player1, kPlayerAt);
        engine::GameObject* target = world.scene.CreateObject("Spell");
        // The spell belongs to player one, so enemy weapons are not passed through as its own.
        target->AddComponent<ColliderData>(type, ObjectSource::Player1);
        // The anvil is the telling case: it stays active after bodies, shields, helmets and the
        // floor, but these two colliders end its flight too.
        for (Name weapon : {Name::Stone, Name::Anvil}) {
            ThrowObjectBase& object = EnemyWeapon(weapon);
            Hits().OnCollide(object, target->GetTransform());
            EXPECT_EQ(object.Status(), Status::Pool) << EnumName(weapon);
        }
    }
}

TEST_F(Contact, AWeaponPassesThroughCollidersOfItsOwnSideAndUnmarkedOnes) {
    Player& one = AddPlayer(ObjectSource::Player1, kPlayerAt);
    Player& two = AddPlayer(ObjectSource::Player2, kEnemyAt);
    Enemy& enemy = AddEnemy(kEnemyAt + Vec2{6, 0});
    // Has no collider data at all, so the resolution finds nothing to act on.
    engine::GameObject* plain = world.scene.CreateObject("Rock");
    const struct {
        const char* name;
        ObjectSource thrower;
        engine::Transform* target;
        bool resolved;
    } cases[] = {
        {"enemy weapon on an enemy", ObjectSource::Enemy, &Torso(ViewOf(enemy)), false},
        {"player one's weapon on player one", ObjectSource::Player1, &Torso(ViewOf(one)), false},
        {"player two's weapon on player two", ObjectSource::Player2, &Head(ViewOf(two)), false},
        {"anyone's weapon on an unmarked collider", ObjectSource::Player1, &plain->GetTransform(), false},
        {"player one's weapon on player two", ObjectSource::Player1, &Torso(ViewOf(two)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int sounds = HitSounds(Name::Stone);
        ThrowObjectBase& stone = Throw(Name::Stone, c.thrower, {0, 0});
        stone.IsCollided = true;  // as the trigger contact leaves it
        Hits().OnCollide(stone, *c.target);
        EXPECT_EQ(stone.Status(), c.resolved ? Status::Pool : Status::Active);
        EXPECT_FALSE(stone.IsCollided) << "passing through, it may hit again";
        // A contact that is passed through makes no hit sound either.
        EXPECT_EQ(HitSounds(Name::Stone), sounds + (c.resolved ? 1 : 0));
    }
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 100);
    EXPECT_FLOAT_EQ(one.Model->Health(), 100);
    // The last row is the one that counts, and it costs player two 10 health.
    EXPECT_FLOAT_EQ(two.Model->Health(), 90);
}

TEST_F(Contact, AWeaponNoLongerFlyingIsLeftAlone) {
    Enemy& enemy = AddEnemy(kEnemyAt, 100, 0);
    for (Status status : {Status::Pool, Status::Stuck, Status::Prepare}) {
        SCOPED_TRACE(EnumName(status));
        ThrowObjectBase& stone = PlayerWeapon(Name::Stone);
        // Set by hand after the throw, to put the weapon in each state that is not a flight. The
        // contact clears the collided flag but must change nothing else.
        stone.SetActiveStatus(status);
        stone.IsCollided = true;
        Hits().OnCollide(stone, Torso(ViewOf(enemy)));
        EXPECT_FALSE(stone.IsCollided);
        EXPECT_EQ(stone.Status(), status);
    }
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 100);
    EXPECT_EQ(HitSounds(Name::Stone), 0);
}

TEST_F(Contact, AnEnemyNoLongerInTheRosterIsNotDamagedAgain) {
    SetWeapon(Name::Spear, 200, 0);
    Enemy& enemy = AddEnemy(kEnemyAt, 50, 0);
    // The first spear kills and takes the enemy out of the roster, while its body and colliders
    // stay in the world for the second one to meet.
    Hits().OnCollide(PlayerWeapon(Name::Spear), Torso(ViewOf(enemy)));
    ASSERT_TRUE(enemy.Model->IsDestroyed);
    enemy.Model->SetHealth(7);  // would show if it were hit again
    ThrowObjectBase& spear = PlayerWeapon(Name::Spear);
    Hits().OnCollide(spear, Head(ViewOf(enemy)));
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 7);
    EXPECT_EQ(spear.Status(), Status::Stuck) << "it sticks in the body all the same";
}

TEST_F(Contact, WithTwoFightersEveryContactIsHandledTwiceButDamagesOnce) {
    world.mode = Mode::TwoPlayers;
    AddPlayer(ObjectSource::Player1, kPlayerAt);
    Player& two = AddPlayer(ObjectSource::Player2, {22, -6});
    // Called for their effect: each call makes sure its resolution exists and listens to contacts
    // before a weapon is thrown.
    Hits();
    SecondHits();
    // The anvil is still flying when the second resolution gets the contact, so it is heard twice.
    // The stone is back in the pool and the spear is stuck by then, so the second one leaves them
    // alone. For the anvil, the mark that it has damaged a player keeps the loss at 10.
    const struct {
        Name weapon;
        int sounds;
        Status after;
    } cases[] = {{Name::Anvil, 2, Status::Active}, {Name::Stone, 1, Status::Pool}, {Name::Spear, 1, Status::Stuck}};
    float health = two.Model->Health();
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.weapon));
        const int sounds = HitSounds(c.weapon);
        ThrowObjectBase& weapon = Throw(c.weapon, ObjectSource::Player1, {20, -4});
        // Raised as an event, because a direct call to OnCollide would reach one of the two
        // resolutions only.
        weapon.OnColliderEnter.Raise(weapon, Torso(ViewOf(two)));
        EXPECT_EQ(HitSounds(c.weapon), sounds + c.sounds);
        EXPECT_FLOAT_EQ(two.Model->Health(), health - 10);
        EXPECT_EQ(weapon.Status(), c.after);
        // The same player carries on into the next case, so the expected health is counted from
        // here.
        health = two.Model->Health();
    }
}

TEST_F(Contact, ADisposedResolutionNeitherResolvesContactsNorTakesWeaponsBack) {
    Enemy& enemy = AddEnemy(kEnemyAt, 100, 0);
    ThrowObjectBase& stone = PlayerWeapon(Name::Stone);
    Hits().Dispose();
    stone.OnColliderEnter.Raise(stone, Torso(ViewOf(enemy)));
    EXPECT_FLOAT_EQ(enemy.Model->Health(), 100);
    EXPECT_EQ(HitSounds(Name::Stone), 0);
    EXPECT_EQ(stone.Status(), Status::Active);
    // y = -50 is below the play area, where a live resolution would take the weapon back at its
    // next tick.
    stone.SetPositionAndRotation({0, -50}, 0);
    Hits().Tick(0.0f);
    EXPECT_EQ(stone.Status(), Status::Active);
}

TEST_F(Contact, WeaponsOutsideThePlayAreaGoBackToThePool) {
    // The pairs close in on the borders: x gives way between 64.5 and 65.5 on the right, y between
    // -39.5 and -40.5 below. There is no ceiling, as 200 is still allowed. A stuck weapon stays
    // where it is even below the border.
    const struct {
        Vec2 at;
        Status status;
        bool back;
    } cases[] = {
        {{65.5f, 0}, Status::Active, true}, {{-65.5f, 0}, Status::Active, true}, {{0, -40.5f}, Status::Active, true},
        {{64.5f, -39.5f}, Status::Active, false}, {{0, 200}, Status::Active, false}, {{0, -45}, Status::Stuck, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        ThrowObjectBase& stone = Throw(Name::Stone, ObjectSource::Player1, c.at);
        if (c.status != Status::Active) stone.SetActiveStatus(c.status);
        // A step of zero time, so the timers for slow weapons cannot be what sends it back.
        Hits().Tick(0.0f);
        EXPECT_EQ(stone.Status(), c.back ? Status::Pool : c.status);
        // Puts the weapon away whatever the outcome, so it is no longer in flight when the next
        // case ticks.
        stone.SetActiveStatus(Status::Pool);
    }
}

// A landed weapon that only rolls, rocks or crawls is done after a while, not only one
// that stops dead; one still moving fast is not. The speeds are held by hand, frame
// after frame, as a body leaning on a swaying dummy would keep them.
TEST_F(Contact, ASlowOrStillWeaponGoesBackToThePoolAfterItsTime) {
    using C = ActiveThrowObjectsController;
    const float dt = 1.0f / 60.0f;
    // A still frame also counts as crawling, so rocking between 0.1 and 1.0 runs the crawl time
    // through while the shorter count for rest keeps starting over. A frame at 3.0 restarts the
    // crawl count too, and a steady 2.0 is already too fast to count.
    const struct {
        const char* name;
        float speedA, speedB;  // alternating frame by frame
        float backAfter;       // seconds; 0: never within 5 s
    } cases[] = {
        {"still", 0.1f, 0.1f, C::REST_TIME},
        {"crawling", 1.0f, 1.0f, C::CRAWL_TIME},
        {"rocking between still and crawling", 0.1f, 1.0f, C::CRAWL_TIME},
        {"a fast frame in between starts the count again", 1.0f, 3.0f, 0.0f},
        {"moving", 2.0f, 2.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThrowObjectBase& anvil = Throw(Name::Anvil, ObjectSource::Player1, {0, 0}, {c.speedA, 0});
        float t = 0;
        int frame = 0;
        // The limit of 5 seconds ends the loop for weapons that are meant to stay in play.
        while (anvil.Status() == Status::Active && t < 5.0f) {
            anvil.ThrowRigidbody->SetVelocity({frame++ % 2 == 0 ? c.speedA : c.speedB, 0});
            Hits().Tick(dt);
            t += dt;
        }
        if (c.backAfter == 0.0f) {
            EXPECT_EQ(anvil.Status(), Status::Active);
        } else {
            EXPECT_EQ(anvil.Status(), Status::Pool);
            // The time is only known to the frame, and adding up dt rounds a little, so two and a
            // half frames, about 0.04 s, are allowed either way.
            EXPECT_NEAR(t, c.backAfter, 2.5f * dt);
        }
        // Weapons that kept flying are put away here, so that later ticks do not deal with them
        // again.
        anvil.SetActiveStatus(Status::Pool);
    }
}

TEST_F(Contact, AHeavyWeaponOnTheFloorRollsToAStopAndFliesFreeAgainWhenThrown) {
    engine::GameObject* floor = world.scene.CreateObject("Floor");
    floor->AddComponent<ColliderData>(ColliderType::Floor, ObjectSource::Enemy);
    ThrowObjectBase& anvil = PlayerWeapon(Name::Anvil);
    engine::Rigidbody2D& body = *anvil.ThrowRigidbody;
    // The values in the air are read before the landing, as the floor contact overwrites them on
    // the body.
    const float airLinear = body.LinearDrag(), airAngular = body.AngularDrag();
    Hits().OnCollide(anvil, floor->GetTransform());
    EXPECT_EQ(anvil.Status(), Status::Active);
    EXPECT_FLOAT_EQ(body.LinearDrag(), ThrowObjectBase::FLOOR_LINEAR_DRAG);
    EXPECT_FLOAT_EQ(body.AngularDrag(), ThrowObjectBase::FLOOR_ANGULAR_DRAG);
    // Weapons are reused, so a throw has to restore the drag; otherwise one that had rolled on the
    // floor would fly its next throw with the floor's braking.
    anvil.Throw({10, 5}, 0);
    EXPECT_FLOAT_EQ(body.LinearDrag(), airLinear);
    EXPECT_FLOAT_EQ(body.AngularDrag(), airAngular);
}

}  // namespace
