#pragma once
// A small battle for the hit-resolution tests and benchmark: the headless CombatWorld
// (the started game, no mode entered) with an enemy roster of three places. Fighters
// and enemies are the shipped character templates; the audio manager plays into the
// game's recorder.
//
// The hit resolution is made last (after the first fighters and enemies), as a mode
// start would make it; tests that need two make a second one.
#include "../combat/CombatWorld.h"

#include "game/combat/ObjectSource.h"
#include "game/combat/ThrowObjectName.h"
#include "game/economy/ArmorName.h"

#include <memory>
#include <string>
#include <vector>

class ActiveThrowObjectsController;
class CharacterBase;
class Enemy;
class Player;
class Shield;
class ThrowObjectBase;
class TooltipView;
class UIMonoInstaller;
struct GameLevelModel;
namespace engine { class Transform; }

namespace hits_test {

class HitWorld {
public:
    HitWorld();
    ~HitWorld();
    HitWorld(const HitWorld&) = delete;
    HitWorld& operator=(const HitWorld&) = delete;

    GlobalContext& Ctx() { return world.Ctx(); }

    // A player fighter (id 0, the side given) standing at `at`.
    Player& AddPlayer(ObjectSource source, engine::Vec2 at, float health = 100.0f, float armor = 0.0f);
    // An enemy in the roster (the next id), standing at `at`, facing left.
    Enemy& AddEnemy(engine::Vec2 at, float health = 100.0f, float armor = 0.0f);
    // A common shield hung on the enemy's shield point.
    Shield& GiveShield(Enemy& enemy, float health, float armor);
    // A worn helmet (head marker Helmet) for an enemy or a fighter.
    void GiveHelmet(Enemy& enemy, float health, float armor, ArmorName name = ArmorName::HELMET_KNIGHT);
    void GiveHelmet(Player& player, float health, float armor, ArmorName name = ArmorName::HELMET_KNIGHT);

    // The catalogue values of a weapon; the player's copy is at level 1, Common, so its
    // damage and penetration are these.
    void SetWeapon(ThrowObjectName name, float damage, float penetration);
    // A weapon from the pool, thrown by `source` from `at` with `velocity`.
    ThrowObjectBase& Throw(ThrowObjectName name, ObjectSource source, engine::Vec2 at, engine::Vec2 velocity = {});

    // The hit resolution (made on first use, as the first fighter's would be).
    ActiveThrowObjectsController& Hits();
    // Another one, as the second fighter's weapon manager makes.
    ActiveThrowObjectsController& SecondHits();

    // The marked colliders of a character.
    static engine::Transform& Head(CharacterBase& c);
    static engine::Transform& Torso(CharacterBase& c);
    static CharacterBase& ViewOf(Enemy& enemy);
    static CharacterBase& ViewOf(Player& player);

    // The texts of the damage numbers on screen, in pool order.
    std::vector<std::string> Tooltips() const;
    std::vector<TooltipView*> ShownTooltips() const;
    // A level for the campaign multipliers (kept by the fixture).
    GameLevelModel& Level(float damageMultiplier, float penetrationMultiplier);

    combat_test::CombatWorld world;
    test_support::RecordingOutput& audio = world.game.audio;
    UIMonoInstaller* screens = nullptr;

private:
    std::unique_ptr<ActiveThrowObjectsController> _hits;
    std::unique_ptr<ActiveThrowObjectsController> _secondHits;
    std::vector<std::unique_ptr<GameLevelModel>> _levels;
};

}  // namespace hits_test
