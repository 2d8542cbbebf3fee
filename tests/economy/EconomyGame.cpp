/*
 * Builds the fixed configs and starts a game on them, so that the economy tests can check exact
 * numbers. Two small helpers fill armour and chest rows, the builders gather rows into a config
 * and run its Load, and Start hands the finished configs to the game before it runs. After that
 * the accessors reach the running game's models and controllers through its context, so they need
 * a Start first. The store folder belongs to the object and not to a run, which is what lets a
 * second Start read what an earlier run saved.
 */
#include "EconomyGame.h"

#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ConfigLoader.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"

#include <stdexcept>

namespace economy_test {

namespace {

// Fills what all pieces share and leaves the stats at their defaults, for the caller to set where
// the piece has any. The icon path comes from the enum's name: BODY_KNIGHT gives
// icons/armor/BODY_KNIGHT.
ArmorData Piece(ArmorName name, ArmorType type, int upgrade, int recycle) {
    ArmorData d;
    d.ArmorName = name;
    d.Type = type;
    d.BaseUpgradeCost = upgrade;
    d.BaseRecycleCost = recycle;
    d.Icon = "icons/armor/" + std::string(EnumName(name));
    return d;
}

// The three prices are for the first opening of a run, the second, and the third onwards. They go
// into the JewelsCost fields even when the chest is sold for gold; `forGold` decides which
// currency they mean. A `freeSeconds` of 0 makes a chest that is never free.
ChestData Chest(ChestItem item, int first, int second, int later, bool forGold, int freeSeconds) {
    ChestData c;
    c.ItemType = item;
    c.JewelsCost = first;
    c.JewelsCostX1 = second;
    c.JewelsCostX2 = later;
    c.CostForGold = forGold;
    c.CanBeGivenForFree = freeSeconds > 0;
    c.SecondsForFreeGive = freeSeconds;
    c.DropsAvailable = {{3.0f, {ArmorName::BODY_KNIGHT, ArmorName::HELMET_KNIGHT}}, {1.0f, {ArmorName::RING_GOLD}}};
    c.RanksByChance = {{Rank::Common, 6.0f}, {Rank::Rare, 3.0f}, {Rank::Mythic, 1.0f}};
    return c;
}

}  // namespace

std::unique_ptr<ArmorConfig> KnownArmor() {
    auto c = std::make_unique<ArmorConfig>();
    c->ARMOR_POW_VALUE = 1.5f;
    ArmorData body = Piece(ArmorName::BODY_KNIGHT, ArmorType::Body, 100, 10);
    // A stat is its base, its growth per level and its additions by rank, in that order.
    body.Health = {50.0f, 5.0f, {{Rank::Rare, 20.0f}}};
    body.Armor = {2.0f, 0.0f, {}};
    ArmorData helmet = Piece(ArmorName::HELMET_KNIGHT, ArmorType::Helmet, 40, 4);
    helmet.Health = {10.0f, 0.0f, {}};
    helmet.Armor = {1.0f, 0.5f, {}};
    ArmorData ring = Piece(ArmorName::RING_GOLD, ArmorType::Ring, 200, 30);
    ring.TotalDamage = {0.1f, 0.01f, {}};
    c->ArmorDatas = {body, helmet, ring};
    int cap = 0;
    for (Rank rank : EnumValues<Rank>()) {
        static constexpr int kCaps[] = {5, 8, 10, 12, 15, 20};
        // The rank's number is the index, so ranks must count up from 0 and a seventh rank would
        // need a seventh cap. Rare, number 2, gets 10. The cap is passed twice because armour and
        // weapons share it.
        cap = kCaps[static_cast<int>(rank)];
        c->LevelsByRankList.push_back({rank, cap, cap, {}, 2450 + static_cast<int>(rank)});
    }
    c->Load();
    return c;
}

std::unique_ptr<ChestsConfig> KnownChests() {
    auto c = std::make_unique<ChestsConfig>();
    c->ChestDatas = {Chest(ChestItem::GoldChest, 300, 250, 200, true, 4 * 3600),
                     Chest(ChestItem::DiamondChest, 60, 50, 45, false, 24 * 3600),
                     Chest(ChestItem::DiamondChestX10, 500, 480, 450, false, 0)};
    c->Load();
    return c;
}

std::unique_ptr<SpellsConfig> KnownSpells() {
    auto c = std::make_unique<SpellsConfig>();
    // Going through the whole enum gives a newly added spell a row without a change here. The
    // fourth stat value grows with the level: 6, 7 and 8 for MagicDome's three levels.
    for (SpellName name : EnumValues<SpellName>()) {
        SpellData d;
        d.Name = name;
        d.Icon = "icons/spells/" + std::string(EnumName(name));
        d.OpenType = OpenType::PlayerLevel;
        d.CountForComplete = name == SpellName::TimeLord ? 99 : 1;
        const int levels = name == SpellName::MagicDome ? 3 : 1;
        for (int level = 1; level <= levels; ++level) d.Stats.push_back({level, 0, 20.0f, 5.0f + level, {1.5f, 1.2f}});
        c->SpellDatas.push_back(d);
    }
    c->Load();
    return c;
}

std::unique_ptr<ThrowObjectsConfig> KnownWeapons() {
    std::unique_ptr<ThrowObjectsConfig> c = LoadConfigAsset<ThrowObjectsConfig>("ThrowObjectsConfig");
    // A missing asset throws, since gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    if (!c) throw std::runtime_error("config missing: ThrowObjectsConfig");
    for (ThrowObjectData& d : c->ThrowObjects) {
        if (d.Name != ThrowObjectName::Spear) continue;
        d.BaseUpgradeCost = 50;
        // Replaces the whole list, so the other ranks have no row for the Spear. The edit comes
        // before Load, which therefore runs over the changed values.
        d.RankData = {{Rank::Common, 10}, {Rank::Uncommon, 20}};
    }
    c->Load();
    return c;
}

// The game's options read dir.Path(), which works because the class declares `dir` ahead of
// `game`: members are built in declaration order, and the folder also outlives the game on
// destruction.
EconomyGame::EconomyGame()
    : game({.start = engine::DateTime::FromCivil(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Local),
            .storeDir = dir.Path()}) {}

void EconomyGame::Start(bool inMenu, bool held) {
    GameParts parts = inMenu ? GameParts{} : test_support::Bare();
    parts.StartUp.HoldSavedData = held;
    // The configs are built anew on each Start, so a change a test makes to one of them does not
    // carry over a restart, while the saved data in the folder does.
    parts.StartUp.Configs.Give(KnownArmor());
    parts.StartUp.Configs.Give(KnownChests());
    parts.StartUp.Configs.Give(KnownSpells());
    parts.StartUp.Configs.Give(KnownWeapons());
    game.Start(std::move(parts));
}

void EconomyGame::Jump(double seconds) { game.clockSource.Jump(seconds); }

GlobalDataModel& EconomyGame::Progress() { return Ctx().GlobalDataManager->Model; }
InventoryModel& EconomyGame::Bag() { return Ctx().InventoryManager->Model; }
InventoryController& EconomyGame::Inventory() { return Ctx().InventoryManager->Controller; }
ChestsModel& EconomyGame::ChestStock() { return Ctx().ChestsManager->Model; }
ChestsController& EconomyGame::Chests() { return Ctx().ChestsManager->Controller; }

// The type comes from the catalogue; a name it does not hold is given as a Helmet. Rank and level
// are taken as they are, without a check against the rank's level cap.
int EconomyGame::Give(ArmorName name, Rank rank, int level) {
    ArmorModel piece;
    piece.Name = name;
    piece.Type = Ctx().ArmorConfig->FindArmor(name) ? Ctx().ArmorConfig->FindArmor(name)->Type : ArmorType::Helmet;
    piece.Rank = rank;
    piece.Level = level;
    return Bag().AddNewArmor(piece);
}

// Sets the amounts instead of adding to them, so leaving out `honor` puts honour back to 0.
void EconomyGame::SetWallet(int gold, int jewels, int honor) {
    Progress().SetGold(gold);
    Progress().SetJewels(jewels);
    Progress().SetHonor(honor);
}

}  // namespace economy_test
