/*
 * Decides what happens when a thrown weapon touches something and clears away weapons that are
 * done flying. A contact goes from OnCollide to the handler for its collider type, which works out
 * the new health, shows the effects and handles a death; the Next it returns says whether the
 * weapon may still stick, land, fly on or be pooled. Damage is computed by one path for players
 * and one for enemies and shields, and both show a tooltip. Tick separately pools weapons that
 * left the field or came to rest. Everything stops at Dispose.
 */
#include "game/combat/hits/ActiveThrowObjectsController.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/ColliderData.h"
#include "game/combat/effects/PoolableWorldObject.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/hits/DamageFormulas.h"
#include "game/combat/hits/EnemyWeaponMultipliers.h"
#include "game/combat/hits/Helmet.h"
#include "game/combat/hits/HitTooltip.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/IHealthy.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/combat/weapons/WeaponsManager.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/core/UIMonoInstaller.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/PVPEnemyController.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/AudioConfig.h"

namespace {

// Picks the damage path: both player sources take the player path, and any other source is looked
// up as an enemy.
bool IsPlayerSide(ObjectSource source) { return source == ObjectSource::Player1 || source == ObjectSource::Player2; }

// The nearest component of type T on the object or above it.
template <class T>
T* FindUp(engine::Transform& transform) {
    // Starts at the collider's own object, so a component there wins over one on a parent.
    for (engine::GameObject* o = &transform.Owner(); o; o = o->Parent())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

engine::Vec2 BodyPosition(const ThrowObjectBase& object) {
    // The physics body is asked first; the transform serves while no body exists.
    if (object.ThrowRigidbody && object.ThrowRigidbody->HasBody()) return object.ThrowRigidbody->Position();
    return object.Owner().GetTransform().Position();
}

engine::Vec2 BodyVelocity(const ThrowObjectBase& object) {
    // Without a body the weapon counts as standing still, and it gives no push to helmets or
    // fallen fighters.
    return object.ThrowRigidbody && object.ThrowRigidbody->HasBody() ? object.ThrowRigidbody->Velocity() : engine::Vec2{};
}

bool IsOutOfPlayArea(engine::Vec2 p) { return GlobalConstants::IsOutsideThrowLimits(p.x, p.y); }

// Spell multipliers of 0 mean no spell here. Used as they are, they would wipe out all damage.
float OneWhenZero(float value) { return value == 0.0f ? 1.0f : value; }

}  // namespace

ActiveThrowObjectsController::ActiveThrowObjectsController(GlobalContext& globalContext) : _globalContext(globalContext) {
    _tick = globalContext.TimeService->OnTick.Subscribe([this](float dt) { Tick(dt); });
    ThrowObjectsPoolModel& pool = *globalContext.ThrowObjectsPoolManager->Model;
    _added = pool.OnAdded.Subscribe([this](ThrowObjectBase& object) { OnNewObjectAdded(object); });
    // Weapons already in the pool raise no OnAdded, so they are subscribed by hand. Each weapon
    // must be subscribed once, or a single contact would deal its damage twice.
    for (ThrowObjectBase* object : pool.AllObjects()) Subscribe(*object);
}

ActiveThrowObjectsController::~ActiveThrowObjectsController() { Dispose(); }

void ActiveThrowObjectsController::Dispose() {
    // The destructor calls this too, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    _tick.Reset();
    _added.Reset();
    // A disposed resolution must not go on hearing contacts: the next fighter's one
    // takes over, and this one may be freed.
    _contacts.clear();
}

void ActiveThrowObjectsController::OnNewObjectAdded(ThrowObjectBase& object) { Subscribe(object); }

void ActiveThrowObjectsController::Subscribe(ThrowObjectBase& object) {
    // The lambda captures this, so the subscription is kept in _contacts and dropped in Dispose
    // before the controller goes away.
    _contacts.push_back(
        object.OnColliderEnter.Subscribe([this](ThrowObjectBase& o, engine::Transform& other) { OnCollide(o, other); }));
}

ActiveThrowObjectsController* ActiveThrowObjectsController::Of(const ThrowObjectsManager& manager) {
    // Gives nullptr when the manager has no controller or one of another kind.
    return dynamic_cast<ActiveThrowObjectsController*>(manager.ActiveController.get());
}

std::unique_ptr<IActiveThrowObjectsController> MakeActiveThrowObjectsController(GlobalContext& globalContext) {
    return std::make_unique<ActiveThrowObjectsController>(globalContext);
}

// --- Contacts ------------------------------------------------------------------------

void ActiveThrowObjectsController::OnCollide(ThrowObjectBase& object, engine::Transform& other) {
    if (_disposed) return;
    const ColliderData* marker = other.Owner().GetComponent<ColliderData>();
    // Ignored are colliders without a marker, the thrower's own source, weapons already stuck or
    // pooled, and weapons without data. Sources are compared exactly, not by side, so a Player1
    // weapon does count against a Player2 marker.
    if (!marker || marker->Source == object.Source || object.Status() != ThrowObjectStatus::Active || !object.Data) {
        // Clears the mark, so an ignored contact does not remain on the weapon as a hit.
        object.IsCollided = false;
        return;
    }
    _globalContext.AudioManager->PlayWeaponHit(object.Data->Name);

    // Tail lets the weapon stick or land and then runs HeavyTest, HeavyTest skips the sticking,
    // and Stop means the weapon's fate is already settled. A case that does not set it gets Tail.
    Next next = Next::Tail;
    switch (marker->Type) {
        case ColliderType::Head:
        case ColliderType::Body: next = OnCharacterHit(object, other, *marker); break;
        case ColliderType::Shield: next = OnShieldHit(object, other); break;
        case ColliderType::Helmet: next = OnHelmetHit(object, other, *marker); break;
        case ColliderType::MagicDome:
            ShowHitEffect(&other);
            object.SetActiveStatus(ThrowObjectStatus::Pool);
            break;
        case ColliderType::Totem:
            ShowHitEffect(&other);
            if (Player* one = PlayerOne(); one && one->Controller) one->Controller->DestroyTotem();
            object.SetActiveStatus(ThrowObjectStatus::Pool);
            break;
        // The floor has no health to change; sticking or landing is left to Tail.
        case ColliderType::Floor: break;
    }
    if (next == Next::Stop) return;
    if (next == Next::Tail) Tail(object, other, *marker);
    else HeavyTest(object);
}

void ActiveThrowObjectsController::Tail(ThrowObjectBase& object, engine::Transform& other, const ColliderData& marker) {
    // Helmets are excluded here as well because OnHelmetHit can also return Tail, when it finds no
    // player helmet or no enemy.
    if (object.Data->IsCanStick && marker.Type != ColliderType::Helmet) {
        StickFinger(object, other);
        return;
    }
    // Land comes before HeavyTest, which pools everything but heavy weapons.
    if (marker.Type == ColliderType::Floor) object.Land();
    HeavyTest(object);
}

void ActiveThrowObjectsController::HeavyTest(ThrowObjectBase& object) {
    // A heavy weapon stays Active, and with the mark cleared its next contact can count, so it may
    // hit several targets in one flight.
    if (object.Data->HeavyType == ThrowObjectHeavyType::Heavy) object.IsCollided = false;  // flies on, bouncing
    else object.SetActiveStatus(ThrowObjectStatus::Pool);
}

bool ActiveThrowObjectsController::TakePlayerHit(ThrowObjectBase& object) {
    // One flag covers body and helmet, so a heavy weapon that bounces from a player's helmet to
    // the head costs the player only one hit. Enemies have no such limit.
    if (object.IsDamagedPlayer) return false;
    object.IsDamagedPlayer = true;
    return true;
}

// Damages the fighter that owns the collider. A player is found through the marker's source, an
// enemy through the ID of the character above the collider. The calculation returns the new health
// and this method stores it, then starts the death when nothing is left. If no fighter is found,
// the weapon goes on to Tail without doing damage.
ActiveThrowObjectsController::Next ActiveThrowObjectsController::OnCharacterHit(ThrowObjectBase& object,
                                                                                engine::Transform& other,
                                                                                const ColliderData& marker) {
    CharacterBase* character = FindUp<CharacterBase>(other);
    const bool head = marker.Type == ColliderType::Head;
    if (IsPlayerSide(marker.Source)) {
        if (!TakePlayerHit(object)) return Next::Stop;
        Player* player = PlayerOf(marker);
        if (!player || !player->Model) return Next::Tail;
        PlayerModel& model = *player->Model;
        // Without this a further weapon would report the same player's death again.
        if (model.Health() <= 0.0f) return Next::Stop;  // already down
        if (character) ShowBodyHit(*character, head);
        model.SetHealth(CalculateDamageToPlayer(model, object, head, false));
        if (model.Health() <= 0.0f) DestroyPlayer(*player, object);
    } else {
        Enemy* enemy = EnemyOf(character);
        if (!enemy) return Next::Tail;
        EnemyModel& model = *enemy->Model;
        if (character) ShowBodyHit(*character, head);
        model.SetHealth(CalculateHealthEnemy(model, object, head, false, false));
        if (model.Health() <= 0.0f) DestroyEnemy(*enemy, object);
    }
    if (object.Data->IsCanStick) {
        // Sticks to the collider that was hit, not to the whole character, so the weapon follows
        // that part. This runs after the death handling, and StickFinger pools the weapon if the
        // part is already being destroyed.
        StickFinger(object, other);
        return Next::Stop;
    }
    return Next::Tail;
}

ActiveThrowObjectsController::Next ActiveThrowObjectsController::OnShieldHit(ThrowObjectBase& object,
                                                                             engine::Transform& other) {
    Shield* shield = FindUp<Shield>(other);
    if (!shield) return Next::Tail;
    // The shield is a target of its own: it takes the hit through the enemy path with its own
    // health and armour, and no damage passes to its bearer here.
    shield->SetHealth(CalculateHealthEnemy(*shield, object, false, false, true));
    ShowHitEffect(&shield->Owner().GetTransform());
    PlayClip(_globalContext.AudioConfig->ShieldHit);
    if (shield->Health() <= 0.0f) {
        shield->DestroyShield();
        return Next::HeavyTest;  // nothing sticks in a shield that broke
    }
    if (object.Data->IsCanStick) {
        StickFinger(object, other);
        return Next::Stop;
    }
    return Next::Tail;
}

// Takes the hit on the helmet's own health, so the wearer loses none, and knocks the helmet off
// when it breaks. The model's helmet and the one drawn on the character are removed separately:
// the first by reset, the second in DropHelmet.
ActiveThrowObjectsController::Next ActiveThrowObjectsController::OnHelmetHit(ThrowObjectBase& object,
                                                                             engine::Transform& other,
                                                                             const ColliderData& marker) {
    CharacterBase* character = FindUp<CharacterBase>(other);
    const std::string& helmetHit = _globalContext.AudioConfig->HelmetHit;
    if (IsPlayerSide(marker.Source)) {
        if (!TakePlayerHit(object)) return Next::Stop;
        Player* player = PlayerOf(marker);
        if (!player || !player->Model || !player->Model->Helmet) return Next::Tail;
        ShowHitEffect(character ? character->HelmetPoint : nullptr);
        PlayClip(helmetHit);
        ::Helmet& helmet = *player->Model->Helmet;
        helmet.SetHealth(CalculateDamageToPlayer(helmet, object, false, true));
        if (helmet.Health() <= 0.0f) {
            // Copied first, because the reset on the next line destroys the helmet that `helmet`
            // refers to.
            const ArmorName name = helmet.Data.ArmorName;
            player->Model->Helmet.reset();
            // The negative x turns the loose helmet the player's way; enemies drop theirs with a
            // positive x.
            if (character) DropHelmet(*character, BodyVelocity(object), name, {-1.0f, 1.0f});
        }
    } else {
        Enemy* enemy = EnemyOf(character);
        if (!enemy) return Next::Tail;
        // character needs no check here: EnemyOf gives nullptr for a null character.
        ShowHitEffect(character->HelmetPoint);
        PlayClip(helmetHit);
        // When the helmet is already gone from the model, the contact gives only the effect and
        // the sound.
        if (enemy->Model->Helmet) {
            ::Helmet& helmet = *enemy->Model->Helmet;
            PlayClip(helmet.Data.SoundOnHit);
            helmet.SetHealth(CalculateHealthEnemy(helmet, object, false, true, false));
            if (helmet.Health() <= 0.0f) {
                // The name has to outlive the reset below, just as for a player.
                const ArmorName name = helmet.Data.ArmorName;
                enemy->Model->Helmet.reset();
                DropHelmet(*character, BodyVelocity(object), name, {1.0f, 1.0f});
            }
        }
    }
    return Next::HeavyTest;  // nothing sticks in a helmet
}

// --- Damage --------------------------------------------------------------------------

float ActiveThrowObjectsController::CalculateHealthEnemy(IHealthy& target, ThrowObjectBase& object, bool isHead,
                                                         bool isHelmet, bool isShield) {
    // Returns the target's health after the hit and leaves storing it to the caller. The target
    // may be an enemy, its helmet or a shield, which is why the flags are passed along. Hits are
    // counted for player one in Campaign and Infinity only.
    const Mode mode = BattleQueriesOf(_globalContext).GetCurrentMode();
    Player* one = PlayerOne();
    if (mode == Mode::Campaign || mode == Mode::Infinity) {
        if (one && one->Model) one->Model->HitsCount += 1;
        // The weapon remembers which targets it has hit. Hitting A gives a set of 1 and reports
        // nothing, hitting B next makes it 2 and reports 2 in a row, and hitting A again changes
        // nothing. A helmet joins the set but does not trigger the report itself.
        const bool first = object.HitsIds.insert(target.ID()).second;
        if (first && !isHelmet && object.HitsIds.size() >= 2 && one && one->Model)
            one->Model->SetHitsInARowCount(static_cast<int>(object.HitsIds.size()));
    }

    const ThrowObjectData& entry = *object.Data;
    const WeaponsManager& weapons = *_globalContext.WeaponsManager;
    const float penetration = weapons.GetWeaponPenetrationPower(entry.Name);
    const float strongMan = one && one->Model ? OneWhenZero(one->Model->StrongManSpellMultiplier) : 1.0f;
    // A head hit counts double. With weapon damage 10, no spell and a type multiplier of 1.5, a
    // head hit makes 2 * 10 * 1 * 1.5 = 30, and armour and penetration are then settled in
    // ResolveEnemySideHit.
    const float damage = static_cast<float>(isHead ? 2 : 1) * weapons.GetWeaponDamage(entry.Name) * strongMan *
                         GetPlayerWeaponTypeMultiplier(entry.HeavyType);

    const HitOutcome hit = ResolveEnemySideHit(target.Health(), target.Armor(), penetration, damage);
    // Called before the caller stores hit.Health, so the tooltip text is built from the health the
    // target had before this hit.
    SetTooltip(BodyPosition(object), hit.Type, target, hit.Damage, isShield, isHelmet, isHead);
    return hit.Health;
}

// Despite its name it returns the health left after the hit, which the caller must store. The
// target is the player's model or the player's helmet.
float ActiveThrowObjectsController::CalculateDamageToPlayer(IHealthy& target, ThrowObjectBase& object, bool isHead,
                                                            bool isHelmet) {
    // Weapons thrown at players hit with the catalogue's values, scaled by the mode.
    const ThrowObjectData& entry = *object.Data;
    const float penetration = entry.PenetratingPower.BaseStat * GetEnemyPenetrationPowerMultiplier();
    Player* one = PlayerOne();
    const float berserk = one && one->Model ? OneWhenZero(one->Model->BerserkSpellDebuff) : 1.0f;
    // With a base of 8, a mode multiplier of 1.5 and no spell, a head hit makes 2 * 12 * 1 = 24.
    const float damage =
        static_cast<float>(isHead ? 2 : 1) * (entry.TotalDamage.BaseStat * GetEnemyDamageMultiplier()) * berserk;

    const HitOutcome hit = ResolvePlayerSideHit(target.Health(), target.Armor(), penetration, damage);
    SetTooltip(BodyPosition(object), hit.Type, target, hit.Damage, false, isHelmet, isHead);
    return hit.Health;
}

float ActiveThrowObjectsController::GetPlayerWeaponTypeMultiplier(ThrowObjectHeavyType heavyType) const {
    Player* one = PlayerOne();
    if (!one || !one->Model) return 1.0f;
    const PlayerModel& m = *one->Model;
    // Whatever is neither Heavy nor Magic uses the light bonus. The bonus is multiplied by the
    // overall one, so 1.2 and 1.5 give 1.8; without a player model the factor is 1.
    const float bonus = heavyType == ThrowObjectHeavyType::Heavy   ? m.HeavyDamage
                        : heavyType == ThrowObjectHeavyType::Magic ? m.MagicDamage
                                                                   : m.LightDamage;
    return bonus * m.TotalDamage;
}

float ActiveThrowObjectsController::GetEnemyDamageMultiplier() const { return EnemyDamageMultiplier(_globalContext); }

float ActiveThrowObjectsController::GetEnemyPenetrationPowerMultiplier() const {
    return EnemyPenetrationPowerMultiplier(_globalContext);
}

void ActiveThrowObjectsController::SetTooltip(engine::Vec2 position, DamageCalculateType type, const IHealthy& target,
                                              float minusHp, bool isShield, bool isHelmet, bool isHead) {
    // The kind of hit shifts the number's place as well as its text. GetTooltip may give nullptr,
    // which is fine because the result is not used.
    _globalContext.UIMonoInstaller->WorldSpaceUIPool->GetTooltip(position + HitTooltipOffset(type, isShield, isHelmet, isHead),
                     HitTooltipText(type, target.Health(), minusHp, isShield, isHelmet, isHead));
}

// --- Sticking, helmets, deaths -------------------------------------------------------

void ActiveThrowObjectsController::StickFinger(ThrowObjectBase& object, engine::Transform& transform) {
    // In the main menu nothing stays stuck; nor does a weapon go with a carrier that is
    // going away this frame (the pool would lose it).
    if (BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::MainMenu || transform.Owner().IsDestroyed()) {
        object.SetActiveStatus(ThrowObjectStatus::Pool);
        return;
    }
    // OnCollide and Tick act only on Active weapons, so from here on this one deals no damage and
    // is not timed out.
    object.SetActiveStatus(ThrowObjectStatus::Stuck);
    // The 2D transform has no depth: it stays where it hit, drawn in its own order.
    object.Owner().SetParent(&transform.Owner(), true);
    // And keeps its size: a fighter is built scaled up, a weapon stuck in one must not grow with it.
    const engine::Vec2 carrier = transform.LossyScale();
    // Dividing by the carrier's scale cancels it: in a carrier scaled to 2 the weapon gets 0.5 and
    // keeps a size of 1. A zero scale cannot be divided by, so the weapon's scale is then left
    // alone.
    if (carrier.x != 0.0f && carrier.y != 0.0f)
        object.Owner().GetTransform().localScale = {1.0f / carrier.x, 1.0f / carrier.y};
}

void ActiveThrowObjectsController::DropHelmet(CharacterBase& character, engine::Vec2 velocity, ArmorName name,
                                              engine::Vec2 scale) {
    // Done before asking the pool, so the head is bare even when there is no loose helmet to drop.
    character.SetHelmet(std::nullopt);
    PoolableWorldObject* loose = _globalContext.UIMonoInstaller->WorldSpaceObjectsPool->GetHelmet(name);
    if (!loose) return;
    // Falls back to the character's own position when it has no helmet point.
    const engine::Vec2 at = character.HelmetPoint ? character.HelmetPoint->Position() : character.Owner().GetTransform().Position();
    // The sign of scale.x also tells the loose helmet which side it came from.
    loose->SetPosition(at, scale.x > 0.0f);
    // The helmet flies off along the weapon's path, at a fixed share of its speed.
    const engine::Vec2 v = velocity * GlobalConstants::HELM_DESTROY_VELOCITY_MULTIPLIER;
    loose->SetVelocity(v.x, v.y);
    loose->Owner().GetTransform().localScale = scale;
}

// Ends an enemy in one of two ways. In PvP the opponent stays in the roster and the battle is told
// that it fell. In other modes the enemy leaves the roster, its place is freed, its removal timer
// starts and OnEnemyKilled is raised.
void ActiveThrowObjectsController::DestroyEnemy(Enemy& enemy, ThrowObjectBase& object) {
    // Read at the start, while the weapon still has its flight speed; the caller may stick or pool
    // it after this returns.
    const engine::Vec2 push = BodyVelocity(object);
    CharacterBase* view = enemy.Controller ? enemy.Controller->View() : enemy.View;
    if (BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::PvP) {
        if (view) {
            view->ExecuteDestroy();
            view->SetVelocityOnDestroy(push);
        }
        // Does nothing for another kind of controller or for none.
        if (auto* opponent = dynamic_cast<PVPEnemyController*>(enemy.Controller.get())) opponent->StopAiming();
        BattleQueriesOf(_globalContext).PvPEnemyFell();
        DeathSoundAndVibration();
        return;
    }
    DeathSoundAndVibration();
    EnemyModel& model = *enemy.Model;
    if (EnemiesModel* roster = _globalContext.EnemyManager->Model.get()) {
        // enemy and model are used further down, so RemoveEnemy has to leave them alive.
        roster->RemoveEnemy(model.ID());
        // Opens the place for a new enemy. Melee is not tracked as a single place, so it is left
        // out.
        if (model.PositionName != EnemyPositionName::Melee) roster->EnemiesPositionsAvailable[model.PositionName] = true;
    }
    model.IsDestroyed = true;
    model.DestroyableTimer = GlobalConstants::UNIT_DESTROYABLE_TIMER;
    if (view) {
        view->ExecuteDestroy();
        view->SetVelocityOnDestroy(push);
    }
    if (enemy.Controller) enemy.Controller->Destroy();
    // Raised last, so listeners find the roster, the free place and the model already up to date.
    OnEnemyKilled.Raise();
}

void ActiveThrowObjectsController::DestroyPlayer(Player& player, ThrowObjectBase& object) {
    BattleQueriesOf(_globalContext).PlayerDestroyed(player, &object, false);
}

// --- The frame -----------------------------------------------------------------------

void ActiveThrowObjectsController::Tick(float deltaTime) {
    if (_disposed) return;
    // Built anew each frame with only the weapons that are still slow. One that sped up, stuck or
    // was pooled drops out, so its times start from zero if it slows down again, and no pointer to
    // it is kept.
    std::unordered_map<const ThrowObjectBase*, Settling> settling;
    for (ThrowObjectBase* object : _globalContext.ThrowObjectsPoolManager->Model->FlyingObjects()) {
        if (object->Status() != ThrowObjectStatus::Active) continue;
        // Checked first, so a weapon outside the field goes back at once, whatever its speed.
        if (IsOutOfPlayArea(BodyPosition(*object))) {
            object->SetActiveStatus(ThrowObjectStatus::Pool);
            continue;
        }
        const float speed = BodyVelocity(*object).Length();
        if (speed >= CRAWL_SPEED) continue;
        auto before = _settling.find(object);
        Settling now = before == _settling.end() ? Settling{} : before->second;
        now.crawling += deltaTime;
        // crawling adds up all the time spent slow, while still starts over whenever the weapon
        // moves faster than REST_SPEED. Three frames of 0.1 s at rest, creeping and at rest again
        // give crawling 0.3 but still 0.1. The crawl limit thus catches a weapon that keeps
        // twitching and never rests long enough.
        now.still = speed < REST_SPEED ? now.still + deltaTime : 0.0f;
        if (now.still >= REST_TIME || now.crawling >= CRAWL_TIME) object->SetActiveStatus(ThrowObjectStatus::Pool);
        else settling[object] = now;
    }
    _settling = std::move(settling);
}

// --- Lookups and effects -------------------------------------------------------------

Player* ActiveThrowObjectsController::PlayerOne() const {
    return _globalContext.PlayerManager->PlayerOne.get();
}

Player* ActiveThrowObjectsController::PlayerOf(const ColliderData& marker) const {
    return _globalContext.PlayerManager->PlayerBySource(marker.Source);
}

Enemy* ActiveThrowObjectsController::EnemyOf(const CharacterBase* character) const {
    if (!character || !_globalContext.EnemyManager->Model) return nullptr;
    Enemy* enemy = _globalContext.EnemyManager->Model->GetEnemy(character->ID);
    // An enemy without a model is treated as not found, so callers can use enemy->Model unchecked.
    return enemy && enemy->Model ? enemy : nullptr;
}

void ActiveThrowObjectsController::ShowBodyHit(CharacterBase& character, bool isHead) {
    // A character without the matching point gets no effect. The blood and hit effects are asked
    // for separately, and either may be nullptr with high graphics off.
    engine::Transform* point = isHead ? character.HelmetPoint : character.BodyPoint;
    if (!point) return;
    WorldSpaceObjectsPool& pool = *_globalContext.UIMonoInstaller->WorldSpaceObjectsPool;
    pool.GetBloodParticle(point, true);
    pool.GetHitParticle(point, true);
}

void ActiveThrowObjectsController::ShowHitEffect(engine::Transform* point) {
    // Accepts a null point, which OnHelmetHit passes when it finds no character.
    if (point) _globalContext.UIMonoInstaller->WorldSpaceObjectsPool->GetHitParticle(point, true);
}

void ActiveThrowObjectsController::PlayClip(const std::string& clip) {
    // An empty name means no sound is set, as may be the case for a helmet's SoundOnHit.
    if (!clip.empty()) _globalContext.AudioManager->PlayClip(clip);
}

void ActiveThrowObjectsController::DeathSoundAndVibration() {
    _globalContext.AudioManager->PlayRandomDeadSound();
    _globalContext.GlobalDataManager->Controller.VibrationPeek();
}
