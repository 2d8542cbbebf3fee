#pragma once
// The game as the economy's tests start it: the game's builder on the test platform
// (test_support::TestGame), with an armour catalogue and chests whose every value the
// tests know, the other configs as shipped, and a store in a folder so that a test can
// stop the run as a crash would and start again.
//
//  Armour: BODY_KNIGHT (Body, upgrade 100 gold at level 1, x1.5 a level, recycle base
//  10; Health 50 + 5 a level, +20 at Rare; Armor 2), HELMET_KNIGHT (Helmet, 40 gold,
//  recycle 4; Health 10; Armor 1 + 0.5 a level), RING_GOLD (Ring, 200 gold, recycle 30;
//  TotalDamage 0.1 + 0.01 a level). ARMOR_POW_VALUE 1.5. Level caps: Common 5,
//  Uncommon 8, Rare 10, Mythic 12, Legendary 15, Immortal 20 (weapons the same).
//  Spells: MagicDome open from player level 1 with three levels; TimeLord locked until
//  level 99; the others open, one level each. Weapons as shipped, but the Spear costs
//  50 gold a level (x WEAPON_POW_VALUE) and has honour rows for Common (10) and
//  Uncommon (20) only.
//  Chests: GoldChest 300 / 250 / 200 gold, free every 4 h; DiamondChest 60 / 50 / 45
//  jewels, free every 24 h; DiamondChestX10 500 / 480 / 450 jewels, never free. Every
//  chest holds BODY_KNIGHT, HELMET_KNIGHT (weight 3) or RING_GOLD (weight 1); ranks
//  Common 6, Rare 3, Mythic 1.
#include "game/economy/ArmorName.h"
#include "game/economy/Rank.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <memory>

class ArmorConfig;
class ChestsConfig;
class SpellsConfig;
class ThrowObjectsConfig;
class ChestsController;
class ChestsModel;
class GlobalDataModel;
class InventoryController;
class InventoryModel;
struct ArmorModel;

namespace economy_test {

std::unique_ptr<ArmorConfig> KnownArmor();
std::unique_ptr<ChestsConfig> KnownChests();
std::unique_ptr<SpellsConfig> KnownSpells();
std::unique_ptr<ThrowObjectsConfig> KnownWeapons();

class EconomyGame {
public:
    // The clock starts at 2026-05-01 10:00 local.
    EconomyGame();

    // A run with the known configs; `inMenu`: the main menu entered (with its fighter);
    // `held`: stopped before the saved data is handed out (the test runs the load).
    void Start(bool inMenu = false, bool held = false);
    // A crash: the run ends without saving; Start reads the store again.
    void Crash() { game.Stop(); }
    void Frames(int n) { game.Frames(n); }
    // Moves the game's clock (time away, or the device clock changed) without a frame.
    void Jump(double seconds);

    GlobalContext& Ctx() { return game.Ctx(); }
    GlobalDataModel& Progress();
    InventoryModel& Bag();
    InventoryController& Inventory();
    ChestsModel& ChestStock();
    ChestsController& Chests();
    // A new piece in the bag (as a chest gives it); its id.
    int Give(ArmorName name, Rank rank, int level);
    // Enough gold, jewels and honour for what the test does, and nothing saved yet.
    void SetWallet(int gold, int jewels, int honor = 0);

    test_support::TempDir dir{"economy"};
    test_support::TestGame game;
};

}  // namespace economy_test
