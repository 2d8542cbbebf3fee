/*
 * Builds the JSON picture of a battle by walking from GlobalContext to the fighters, the enemy
 * roster, the weapon pool and the tooltip pool. BattleDump first decides whether there is a battle
 * to show, then asks one helper for each kind of thing and joins their results. The JSON type
 * keeps insertion order, so the order of the assignments is the order of the keys in the output. A
 * part that is absent, such as a helmet or an aim, is written as null under its usual key, so a
 * record keeps the same keys throughout.
 */
#include "driver/BattleDump.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/combat/ColliderData.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/TooltipView.h"
#include "game/combat/effects/WorldSpaceUIPool.h"
#include "game/combat/hits/Shield.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"

namespace driver {
namespace {

using json = nlohmann::ordered_json;

// Gives text in both cases: a value EnumName has no name for is written as its number, so an
// unnamed 7 becomes "7" and not an empty string.
template <NamedEnum E>
std::string Name(E value) {
    std::string_view n = EnumName(value);
    return n.empty() ? std::to_string(static_cast<int>(value)) : std::string(n);
}

json WeaponName(const ThrowObjectBase* object) {
    return object && object->Data ? json(Name(object->Data->Name)) : json(nullptr);
}

// Follows player.Model without a test, so the caller must pass only a player that has one, as
// BattleDump does.
json FighterJson(const Player& player) {
    const PlayerModel& m = *player.Model;
    json f;
    f["Source"] = Name(m.SourceType);
    f["Health"] = m.Health();
    f["FullHealth"] = m.FullHealth();
    f["Armor"] = m.Armor();
    f["ThrowsCount"] = m.ThrowsCount;
    f["HitsCount"] = m.HitsCount;
    f["HitsInARowCount"] = m.HitsInARowCount();
    f["ThrowObjectName"] = WeaponName(m.CurrentObject());
    // Null means no helmet at all; a helmet worn down to nothing would still show as 0.
    f["Helmet"] = m.Helmet ? json(m.Helmet->Health()) : json(nullptr);
    const TrajectoryModel* aim = player.TrajectoryManager ? player.TrajectoryManager->Model.get() : nullptr;
    f["Angle"] = aim ? json(aim->Angle()) : json(nullptr);
    f["Force"] = aim ? json(aim->Force()) : json(nullptr);
    return f;
}

json EnemyJson(const EnemyModel& m) {
    json e;
    e["ID"] = m.ID();
    e["Name"] = Name(m.Name);
    e["Position"] = Name(m.PositionName);
    e["Health"] = m.Health();
    e["FullHealth"] = m.FullHealth();
    e["Armor"] = m.Armor();
    e["IsDestroyed"] = m.IsDestroyed;
    e["Helmet"] = m.Helmet ? json(m.Helmet->Health()) : json(nullptr);
    e["Shield"] = m.Shield ? json(m.Shield->Health()) : json(nullptr);
    return e;
}

// The marker of what a stuck weapon hangs on: its type, side and owner id.
json StuckIn(const ThrowObjectBase& object) {
    const engine::GameObject* parent = object.Owner().Parent();
    const ColliderData* marker = parent ? parent->GetComponent<ColliderData>() : nullptr;
    // The result has three forms: an object when the parent carries a marker, the parent's plain
    // name when it does not, and null without a parent.
    if (!marker) return parent ? json(parent->Name()) : json(nullptr);
    return {{"Type", Name(marker->Type)}, {"Source", Name(marker->Source)}, {"ID", marker->ID}};
}

json ThrowObjectsJson(const GlobalContext& ctx) {
    json list = json::array();
    for (const ThrowObjectBase* object : ctx.ThrowObjectsPoolManager->Model->AllObjects()) {
        if (object->Status() == ThrowObjectStatus::Pool) continue;
        // The physics body gives the place only while the weapon is Active and its body exists; in
        // any other status, Stuck included, the transform does.
        const engine::Vec2 at = object->ThrowRigidbody && object->ThrowRigidbody->HasBody() &&
                                        object->Status() == ThrowObjectStatus::Active
                                    ? object->ThrowRigidbody->Position()
                                    : object->Owner().GetTransform().Position();
        json o;
        o["Name"] = WeaponName(object);
        o["Status"] = Name(object->Status());
        o["Source"] = Name(object->Source);
        o["X"] = at.x;
        o["Y"] = at.y;
        // A weapon with a parent but another status still gets null here, so a value under this
        // key means it is stuck.
        o["StuckIn"] = object->Status() == ThrowObjectStatus::Stuck ? StuckIn(*object) : json(nullptr);
        list.push_back(std::move(o));
    }
    return list;
}

json TooltipsJson(const GlobalContext& ctx) {
    json list = json::array();
    for (const TooltipView* tip : ctx.UIMonoInstaller->WorldSpaceUIPool->TooltipsPool)
        if (!tip->IsInPool) list.push_back(tip->GetText());
    return list;
}

}  // namespace

json BattleDump(GlobalContext& ctx) {
    const PlayerManager& players = *ctx.PlayerManager;
    const EnemiesModel* roster = ctx.EnemyManager->Model.get();
    const bool anyFighter = players.PlayerOne || players.PlayerTwo;
    // This return comes before the weapon and tooltip helpers, which follow the pool and UI
    // pointers without testing them.
    if (!anyFighter && !roster) return nullptr;

    json d;
    json fighters = json::array();
    // A missing fighter is skipped, not written as null, so the index does not tell the seat: with
    // only PlayerTwo present it stands at index 0. Source tells them apart.
    for (const Player* p : {players.PlayerOne.get(), players.PlayerTwo.get()})
        if (p && p->Model) fighters.push_back(FighterJson(*p));
    d["Fighters"] = fighters;
    json enemies = json::array();
    // Without a roster the list stays an empty array. With one, the entries of Enemies come before
    // those of DestroyedEnemies, and IsDestroyed is written for both.
    if (roster)
        for (const auto* group : {&roster->Enemies, &roster->DestroyedEnemies})
            for (const auto& [id, enemy] : *group)
                if (enemy && enemy->Model) enemies.push_back(EnemyJson(*enemy->Model));
    d["Enemies"] = enemies;
    d["ThrowObjects"] = ThrowObjectsJson(ctx);
    d["Tooltips"] = TooltipsJson(ctx);
    return d;
}

}  // namespace driver
