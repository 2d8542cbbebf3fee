#pragma once
// Hit resolution: every contact of a flying weapon with a marked collider (a head, a
// body, a shield, a helmet, the floor, the magic dome, the healing totem) comes here.
// It works out whose it is, the damage against armour and penetration, shows the
// floating number, knocks off broken helmets, breaks shields, kills, sticks sticky
// weapons and takes light ones back to the pool. Each frame it also takes back every
// flying weapon that left the play area.
//
// One exists per fighter's weapon manager, and each one hears the contacts of every
// pooled weapon; so with two fighters every contact is handled twice. The second
// handling finds the weapon no longer flying and does nothing, or, for a heavy weapon
// still in flight, only repeats the hit sound: the once-per-flight player damage flag
// and the heavy test stop it there.
//
// What a contact does (object O, marker M on the collider hit):
//   no marker, a marker of O's own side, or O not flying: nothing (O may hit again).
//   Head / Body  the character's health (a player at most once per flight; a dead
//                player is not hit again); death at 0; a sticky O sticks.
//   Shield       the shield's durability; at 0 the shield breaks and O does not stick.
//   Helmet       the helmet's durability; at 0 it drops off. Nothing sticks in a helmet.
//   MagicDome    O goes back to the pool.  Totem: the totem breaks, O goes back.
//   then         a sticky O sticks where it hit; a light or magic O goes back to the
//                pool; a heavy O flies on, bouncing and hitting.
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/combat/ThrowObjectHeavyType.h"
#include "game/combat/hits/DamageCalculateType.h"
#include "game/combat/queue/ThrowObjectsManager.h"
#include "game/core/GuardedEvent.h"
#include "game/economy/ArmorName.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine { class Transform; }
class CharacterBase;
class ColliderData;
class Enemy;
class GlobalContext;
class IHealthy;
class Player;
class ThrowObjectBase;

class ActiveThrowObjectsController : public IActiveThrowObjectsController {
public:
    explicit ActiveThrowObjectsController(GlobalContext& globalContext);
    ~ActiveThrowObjectsController() override;
    ActiveThrowObjectsController(const ActiveThrowObjectsController&) = delete;
    ActiveThrowObjectsController& operator=(const ActiveThrowObjectsController&) = delete;

    // After each enemy death outside PvP; the modes count kills on player one's.
    GuardedEvent<> OnEnemyKilled{"ActiveThrowObjectsController.OnEnemyKilled"};

    // Stops the tick and the pool's new-object subscription, and lets go of every
    // weapon's contacts.
    void Dispose() override;
    void OnNewObjectAdded(ThrowObjectBase& object);
    void OnCollide(ThrowObjectBase& object, engine::Transform& other);

    // The new health of a target on the enemies' side, with the floating number.
    float CalculateHealthEnemy(IHealthy& target, ThrowObjectBase& object, bool isHead, bool isHelmet, bool isShield);
    // The new health of a player fighter or its helmet, with the floating number.
    float CalculateDamageToPlayer(IHealthy& target, ThrowObjectBase& object, bool isHead, bool isHelmet);

    // Player one's armour bonus for the weapon class, times its total damage bonus.
    float GetPlayerWeaponTypeMultiplier(ThrowObjectHeavyType heavyType) const;
    float GetEnemyDamageMultiplier() const;
    float GetEnemyPenetrationPowerMultiplier() const;

    // minusHp: damage - armour (MinusHpDamage only); target: health before the hit.
    void SetTooltip(engine::Vec2 position, DamageCalculateType type, const IHealthy& target, float minusHp,
                    bool isShield, bool isHelmet, bool isHead);
    // Into what it hit (back to the pool in the main menu).
    void StickFinger(ThrowObjectBase& object, engine::Transform& transform);

    void DestroyEnemy(Enemy& enemy, ThrowObjectBase& object);
    void DestroyPlayer(Player& player, ThrowObjectBase& object);

    // A heavy weapon that has come to rest on the floor (slower than this for this long)
    // is done: back to the pool, so it neither lies there hitting whoever walks by nor
    // keeps a pool object for the rest of the battle.
    static constexpr float REST_SPEED = 0.3f;
    static constexpr float REST_TIME = 0.5f;
    // One that only crawls (rocking on a corner, leaning on a dummy that sways) never
    // gets under REST_SPEED; crawling this slowly this long is done too. No flight is
    // this slow for this long: the top of an arc passes within a fraction of a second.
    static constexpr float CRAWL_SPEED = 1.5f;
    static constexpr float CRAWL_TIME = 2.5f;

    // The out-of-area and the at-rest tests, once per frame.
    void Tick(float deltaTime);

    // The hit resolution of a fighter's weapon manager, if it is this kind.
    static ActiveThrowObjectsController* Of(const ThrowObjectsManager& manager);

private:
    enum class Next { Stop, Tail, HeavyTest };

    void Subscribe(ThrowObjectBase& object);
    Next OnCharacterHit(ThrowObjectBase& object, engine::Transform& other, const ColliderData& marker);
    Next OnShieldHit(ThrowObjectBase& object, engine::Transform& other);
    Next OnHelmetHit(ThrowObjectBase& object, engine::Transform& other, const ColliderData& marker);
    void Tail(ThrowObjectBase& object, engine::Transform& other, const ColliderData& marker);
    void HeavyTest(ThrowObjectBase& object);

    // Sets the once-per-flight player damage flag; false when this flight already had it.
    static bool TakePlayerHit(ThrowObjectBase& object);
    Player* PlayerOf(const ColliderData& marker) const;
    Enemy* EnemyOf(const CharacterBase* character) const;
    Player* PlayerOne() const;

    void DropHelmet(CharacterBase& character, engine::Vec2 velocity, ArmorName name, engine::Vec2 scale);
    void ShowBodyHit(CharacterBase& character, bool isHead);
    void ShowHitEffect(engine::Transform* point);
    void PlayClip(const std::string& clip);
    void DeathSoundAndVibration();

    GlobalContext& _globalContext;
    bool _disposed = false;
    // How long each flying object has been still and how long slow, rebuilt every frame.
    struct Settling {
        float still = 0.0f;
        float crawling = 0.0f;
    };
    std::unordered_map<const ThrowObjectBase*, Settling> _settling;
    // The time service, the pool and its weapons may go before this or after it.
    engine::Subscription _tick;
    engine::Subscription _added;
    std::vector<engine::Subscription> _contacts;  // each weapon's, let go of at Dispose
};

// The factory the fighters' weapon managers use by default.
std::unique_ptr<IActiveThrowObjectsController> MakeActiveThrowObjectsController(GlobalContext& globalContext);
