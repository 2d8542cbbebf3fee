/*
 * Builds a small battle by writing state straight into the models that the game context holds and
 * pairing the characters and shields with scene objects instantiated from templates. The
 * constructor installs the enemy roster, which must exist before enemies or levels are added.
 * Fighters and enemies come next, then the shields and helmets that hang on them, then weapon
 * figures and throws. The hit controllers are made only on request, and the tooltip readers report
 * what the world-space pool currently shows.
 */
#include "HitWorld.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/TooltipView.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/hits/ActiveThrowObjectsController.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/ArmorConfig.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/switching/ScenesManager.h"

#include <stdexcept>

namespace hits_test {
namespace {

// Throws with the template's name instead of returning null, so callers can chain GetComponent on
// the result without a check.
engine::GameObject* Make(engine::Scene& scene, const std::string& templateName, engine::Vec2 at) {
    engine::GameObject* obj = engine::PrefabLibrary::Instantiate(scene, templateName, at, 0.0f);
    if (!obj) throw std::runtime_error("template missing: " + templateName);
    return obj;
}

}  // namespace

HitWorld::HitWorld() {
    GlobalContext& ctx = Ctx();
    screens = ctx.UIMonoInstaller;
    ctx.EnemyManager->Model = std::make_unique<EnemiesModel>(ctx, 3, 2.0f);
}

// The controllers go in reverse order of creation. Resetting them here also ends them before
// `_levels` is freed; by member order alone the levels would go first.
HitWorld::~HitWorld() {
    _secondHits.reset();
    _hits.reset();
}

Player& HitWorld::AddPlayer(ObjectSource source, engine::Vec2 at, float health, float armor) {
    auto player = std::make_unique<Player>();
    player->Model = std::make_unique<PlayerModel>(source);
    player->Model->SetFullHealth(health);
    player->Model->SetHealth(health);
    player->Model->SetArmor(armor);
    player->View = Make(world.scene, "characters/Player", at)->GetComponent<PlayerView>();
    if (!player->View) throw std::runtime_error("the player template makes no PlayerView");
    player->View->SetIDAndSource(0, source);
    PlayerManager& players = *Ctx().PlayerManager;
    // Player2 takes the second slot and every other source takes the first. Adding a fighter to
    // the same side again replaces the earlier one, so don't keep references to it.
    auto& slot = source == ObjectSource::Player2 ? players.PlayerTwo : players.PlayerOne;
    slot = std::move(player);
    return *slot;
}

Enemy& HitWorld::AddEnemy(engine::Vec2 at, float health, float armor) {
    auto enemy = std::make_unique<Enemy>();
    enemy->Model = std::make_unique<EnemyModel>();
    enemy->Model->SetFullHealth(health);
    enemy->Model->SetHealth(health);
    enemy->Model->SetArmor(armor);
    auto* view = Make(world.scene, "characters/EnemyGrunt", at)->GetComponent<CharacterBase>();
    if (!view) throw std::runtime_error("the enemy template makes no character");
    view->SetMirrored(true);
    enemy->View = view;
    // The controller is built on the heap-held model, whose address stays the same when the enemy
    // is moved into the roster.
    enemy->Controller = std::make_unique<EnemyController>(*enemy->Model, Ctx());
    enemy->Controller->AddView(view);
    // The local pointer is empty after the move, so the reference has to come from what the roster
    // returns.
    return *Ctx().EnemyManager->Model->AddEnemy(std::move(enemy));
}

Shield& HitWorld::GiveShield(Enemy& enemy, float health, float armor) {
    engine::GameObject* obj = Make(world.scene, "shields/CommonShield", ViewOf(enemy).Owner().GetTransform().Position());
    ViewOf(enemy).SetShield(&obj->GetTransform());
    Shield* shield = obj->GetComponent<Shield>();
    if (!shield) throw std::runtime_error("the shield template makes no Shield");
    shield->SetHealth(health);
    shield->SetFullHealth(health);
    shield->SetArmor(armor);
    // The shield gets the enemy's id and controller, and the model gets the shield, so the link
    // runs both ways. The enemy must already have been through AddEnemy.
    shield->SetID(enemy.Model->ID());
    shield->SetEnemy(enemy.Controller.get());
    enemy.Model->Shield = shield;
    return *shield;
}

namespace {

// Health and full health get the same figure, so the helmet starts undamaged. An armor name that
// the config lacks makes `at` throw.
Helmet MakeHelmet(const GlobalContext& ctx, ArmorName name, float health, float armor, int id) {
    Helmet helmet;
    helmet.Data = ctx.ArmorConfig->ArmorDatasByName.at(name);
    helmet.SetHealth(health);
    helmet.SetFullHealth(health);
    helmet.SetArmor(armor);
    helmet.SetID(id);
    return helmet;
}

}  // namespace

void HitWorld::GiveHelmet(Enemy& enemy, float health, float armor, ArmorName name) {
    enemy.Model->Helmet = MakeHelmet(Ctx(), name, health, armor, enemy.Model->ID());
    // The set name is read from the helmet just stored in the model, so the model must be filled
    // before the view.
    ViewOf(enemy).SetHelmet(enemy.Model->Helmet->Data.SetName);
}

void HitWorld::GiveHelmet(Player& player, float health, float armor, ArmorName name) {
    // Id 0 matches the id that AddPlayer gives the view.
    player.Model->Helmet = MakeHelmet(Ctx(), name, health, armor, 0);
    ViewOf(player).SetHelmet(player.Model->Helmet->Data.SetName);
}

// Changes the catalogue entry in place, so the figures hold for that weapon name until they are
// set again.
void HitWorld::SetWeapon(ThrowObjectName name, float damage, float penetration) {
    ThrowObjectData& entry = world.Entry(name);
    entry.TotalDamage.BaseStat = damage;
    entry.PenetratingPower.BaseStat = penetration;
    ThrowObjectModel& record = world.Record(name);
    record.Level = 1;
    record.Rank = Rank::Common;
}

// Source and position are set before the launch. This doesn't create a hit controller, so a test
// that needs one calls Hits itself.
ThrowObjectBase& HitWorld::Throw(ThrowObjectName name, ObjectSource source, engine::Vec2 at, engine::Vec2 velocity) {
    ThrowObjectBase& object = world.Take(name);
    object.SetObjectSource(source);
    object.SetPositionAndRotation(at, 0.0f);
    object.Throw(velocity, 0.0f);
    return object;
}

ActiveThrowObjectsController& HitWorld::Hits() {
    if (!_hits) _hits = std::make_unique<ActiveThrowObjectsController>(Ctx());
    return *_hits;
}

ActiveThrowObjectsController& HitWorld::SecondHits() {
    // Makes sure the first controller exists before the second, even when a test asks only for
    // this one.
    Hits();
    if (!_secondHits) _secondHits = std::make_unique<ActiveThrowObjectsController>(Ctx());
    return *_secondHits;
}

engine::Transform& HitWorld::Head(CharacterBase& c) { return c.GetSkeleton()->Bone("head")->GetTransform(); }

engine::Transform& HitWorld::Torso(CharacterBase& c) { return c.GetSkeleton()->Bone("torso")->GetTransform(); }

CharacterBase& HitWorld::ViewOf(Enemy& enemy) { return *enemy.Controller->View(); }

CharacterBase& HitWorld::ViewOf(Player& player) { return *player.View; }

// With three pooled tooltips of which the middle one has IsInPool set, the result is the first and
// the third.
std::vector<TooltipView*> HitWorld::ShownTooltips() const {
    std::vector<TooltipView*> out;
    for (TooltipView* t : screens->WorldSpaceUIPool->TooltipsPool)
        if (!t->IsInPool) out.push_back(t);
    return out;
}

// Keeps the order of ShownTooltips, so index i in both lists means the same tooltip.
std::vector<std::string> HitWorld::Tooltips() const {
    std::vector<std::string> out;
    for (TooltipView* t : ShownTooltips()) out.push_back(t->GetText());
    return out;
}

// The newest level becomes current for both the scenes manager and the roster. Earlier levels stay
// alive in `_levels`, and since each is held by pointer, references to them survive the vector
// growing.
GameLevelModel& HitWorld::Level(float damageMultiplier, float penetrationMultiplier) {
    auto level = std::make_unique<GameLevelModel>();
    level->DamageMultiplier = damageMultiplier;
    level->PenetrationMultiplier = penetrationMultiplier;
    _levels.push_back(std::move(level));
    // As the map's level start and the roster's load leave them.
    Ctx().ScenesManager->CurrentCampaignLevel = _levels.back().get();
    Ctx().EnemyManager->Model->CurrentLevel = _levels.back().get();
    return *_levels.back();
}

}  // namespace hits_test
