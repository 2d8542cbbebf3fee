/*
 * Builds a headless battle around an armour catalogue made in code, so that expected stats can be
 * worked out by hand. The catalogue joins the start-up configs before the world is constructed,
 * and the constructor then borrows pointers out of the world's context. Start brings the fighters
 * up, and the accessors throw when the manager has no such fighter. Wear and TakeOff go through
 * the progress model, so they work before Start as well as during a battle.
 */
#include "PlayerWorld.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/ArmorConfig.h"
#include "game/progress/GlobalDataManager.h"

#include <stdexcept>

namespace player_test {
namespace {

UpgradableStat Stat(float base, float perLevel = 0.0f, std::vector<StatGainByRank> byRank = {}) {
    UpgradableStat s;
    s.BaseStat = base;
    s.StatGainByLevel = perLevel;
    s.StatGainByRank = std::move(byRank);
    return s;
}

std::unique_ptr<ArmorConfig> TestArmor() {
    auto config = std::make_unique<ArmorConfig>();
    // The returned reference points into ArmorDatas. Finish with it before the next add, because
    // growing the list may move the pieces already stored.
    auto add = [&](ArmorName name, ArmorType type, ArmorSetName set) -> ArmorData& {
        ArmorData d;
        d.ArmorName = name;
        d.Type = type;
        d.SetName = set;
        config->ArmorDatas.push_back(d);
        return config->ArmorDatas.back();
    };
    ArmorData& body = add(ArmorName::BODY_KNIGHT, ArmorType::Body, ArmorSetName::Knight);
    // Level 1 gets the bare base: at level 3 and Rare this health is 50 + 10 x 2 + 5 = 75.
    body.Health = Stat(50, 10, {{Rank::Rare, 5}});
    body.Armor = Stat(4);
    body.HealthRegenPerSec = Stat(0.5f);
    body.TotalDamage = Stat(0.1f);
    body.HeavyDamage = Stat(0.2f);
    ArmorData& helmet = add(ArmorName::HELMET_KNIGHT, ArmorType::Helmet, ArmorSetName::Knight);
    helmet.Health = Stat(40, 5);
    helmet.Armor = Stat(6, 1, {{Rank::Mythic, 3}});
    add(ArmorName::LEGS_BIKER, ArmorType::Legs, ArmorSetName::Biker).Health = Stat(20);
    config->ArmorDatas.back().LightDamage = Stat(0.15f);
    add(ArmorName::BOOTS_PUBG, ArmorType::Boots, ArmorSetName::Pubg).Armor = Stat(2);
    config->ArmorDatas.back().MagicDamage = Stat(0.3f);
    add(ArmorName::RING_GOLD, ArmorType::Ring, ArmorSetName::Default).Health = Stat(10);
    config->ArmorDatas.back().MagicCooldown = Stat(0.25f);
    add(ArmorName::AMULET_SILVER, ArmorType::Neck, ArmorSetName::Default).HealthRegenPerSec = Stat(1.2f);
    config->Load();
    return config;
}

GameParts TestParts(ConfigOverrides configs) {
    GameParts parts;
    parts.StartUp.Configs = std::move(configs);
    // Given after the caller's configs are moved in; the other way round, that assignment would
    // overwrite the armour.
    parts.StartUp.Configs.Give(TestArmor());
    return parts;
}

}  // namespace

PlayerWorld::PlayerWorld(ConfigOverrides configs) : world(TestParts(std::move(configs))) {
    GlobalContext& ctx = world.Ctx();
    audio = ctx.AudioManager;
    screens = ctx.UIMonoInstaller;
    uiPool = screens->WorldSpaceUIPool;
    manager = ctx.PlayerManager;
}

PlayerWorld::~PlayerWorld() {
    // The fighters go while everything they subscribed to is still there.
    if (manager) manager->Disable();
}

void PlayerWorld::Start(Mode mode) {
    // Set first, so that both manager steps run with the mode in place.
    world.mode = mode;
    manager->Prepare();
    manager->Activate();
}

Player& PlayerWorld::One() {
    if (!manager->PlayerOne) throw std::runtime_error("no player one");
    return *manager->PlayerOne;
}

Player& PlayerWorld::Two() {
    if (!manager->PlayerTwo) throw std::runtime_error("no player two");
    return *manager->PlayerTwo;
}

TrajectoryModel& PlayerWorld::Trajectory(Player& player) {
    if (!player.TrajectoryManager || !player.TrajectoryManager->Model) throw std::runtime_error("no trajectory");
    return *player.TrajectoryManager->Model;
}

ThrowObjectBase* PlayerWorld::Held(Player& player) { return player.Model->CurrentObject(); }

GlobalDataModel& PlayerWorld::Progress() { return world.Ctx().GlobalDataManager->Model; }

void PlayerWorld::Wear(ArmorName name, int level, ::Rank rank) {
    // Shared by every world in the process, so two pieces never get the same ID, even with the
    // same name.
    static int nextId = 100;
    const ArmorData* data = world.Ctx().ArmorConfig->FindArmor(name);
    if (!data) throw std::runtime_error("not in the test catalogue");
    ArmorModel piece;
    piece.Name = name;
    // The slot follows from the catalogue, so callers give only a name; an unknown one has already
    // thrown, before progress is touched.
    piece.Type = data->Type;
    piece.Level = level;
    piece.Rank = rank;
    piece.ID = nextId++;
    Progress().SetArmor(data->Type, piece);
}

void PlayerWorld::TakeOff(ArmorType type) { Progress().SetArmor(type, std::nullopt); }

void PlayerWorld::Press(engine::Vec2 at) {
    world.Down(0, at);
    world.Frame();
}

void PlayerWorld::Release(engine::Vec2 at) {
    world.Up(0, at);
    world.Frame();
}

void PlayerWorld::ThrowWith(float force, float angle, engine::Vec2 at) {
    Press(at);
    // The right half of the screen means player two, but only when there is one.
    Player& player = at.x > combat_test::kScreenW / 2.0f && manager->PlayerTwo ? Two() : One();
    // Angle and force are written between press and release, so the throw uses these values and
    // not the finger's path. The sign flips: 30 is set as -30.
    Trajectory(player).Angle(-angle);
    Trajectory(player).Force(force);
    Release(at);
}

}  // namespace player_test
