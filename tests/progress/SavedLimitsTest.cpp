// Saved values at and past the limits of what they can be: every number the save store
// reads is clamped into its range (and the key is logged), and every sum on top of a
// saved counter stops at INT_MAX instead of wrapping.
#include "ProgressTestWorld.h"

#include "engine/log/Log.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/chests/ChestsModel.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using progress_test::ProgressWorld;
// Every seeded value in this file is written under this variant, so the tests put their numbers
// where the loaded game state is expected to pick them up.
constexpr auto P = engine::PrefVariant::Protected;
// The cast comes before the shift because shifting a plain int by 40 is undefined. The result is
// 1099511627776.
constexpr int64_t kHuge = int64_t(1) << 40;  // stored as 64 bits, past any int

// One row of the table below: what to write before the game starts, how to read the result
// afterwards, and the number expected. Results are widened to long long so that ints and enum
// ranks or types can share one comparison.
struct OutOfRange {
    const char* name;
    // Order matters: the log check looks only at the first pair. Later pairs are supporting
    // values, such as the item id that goes with a bad rank.
    std::vector<std::pair<std::string, int64_t>> stored;  // the first is the one out of range
    std::function<long long(ProgressWorld&)> loaded;
    long long want;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. A failing case then prints its name instead of raw bytes.
void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.name; }

class SavedValueOutOfRange : public ::testing::TestWithParam<OutOfRange> {};

// Seeds the store, starts the world so that it loads, then checks both the value in memory and the
// log line. For NineStars, 9 is stored, 3 must be loaded, and the log must still say 9.
TEST_P(SavedValueOutOfRange, IsClampedOrDefaultedAndLoggedWithItsKey) {
    const OutOfRange& c = GetParam();
    ProgressWorld w("saved_range");
    // A failed write ends the case here, since a value that never reached the store would make the
    // later checks meaningless.
    for (const auto& [key, value] : c.stored) ASSERT_TRUE(w.Prefs().SetInt(key, value, P));
    // The capture has to exist before Start, because the lines it looks for are written while the
    // save is loaded.
    engine::LogCapture log;
    w.Start();
    EXPECT_EQ(c.loaded(w), c.want);
    // The text is matched with the raw stored number, not the corrected one: a gold value of -5
    // must appear as "holds -5" after the quoted key, although the player ends up with 0.
    EXPECT_TRUE(log.Contains("'" + c.stored.front().first + "' holds " + std::to_string(c.stored.front().second)))
        << "the log names the key and what it held";
}

// The pointer is dereferenced unchecked, so use this only after Start and only for weapons the
// test catalogue contains.
const ThrowObjectModel& Weapon(ProgressWorld& w, ThrowObjectName name) { return *w.Inventory().GetWeapon(name); }
const SpellModel& Spell(ProgressWorld& w, SpellName name) { return *w.Inventory().GetSpell(static_cast<int>(name)); }

// Rows differ in how a bad value is replaced. Most go to the nearest bound: weapon rank 17 becomes
// Mythic and active level 99 becomes 4. Others fall back to a default: worn rank 42 becomes Common
// rather than the highest rank, and piece type 77 becomes Helmet. The final lambda turns the row
// name into the test name, so names must be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    SaveStore, SavedValueOutOfRange,
    ::testing::Values(
        OutOfRange{"NegativeGold", {{GlobalConstants::GOLD_SAVE_KEY, -5}}, [](auto& w) { return w.Progress().Gold(); }, 0},
        OutOfRange{"GoldPastAnInt", {{GlobalConstants::GOLD_SAVE_KEY, kHuge}},
                   [](auto& w) { return w.Progress().Gold(); }, INT_MAX},
        OutOfRange{"JewelsFarBelowZero", {{GlobalConstants::JEWELS_SAVE_KEY, -kHuge}},
                   [](auto& w) { return w.Progress().Jewels(); }, 0},
        OutOfRange{"NegativeHonour", {{GlobalConstants::HONOR_SAVE_KEY, -1}},
                   [](auto& w) { return w.Progress().Honor(); }, 0},
        OutOfRange{"LevelBelowOne", {{GlobalConstants::LEVEL_SAVE_KEY, -5}},
                   [](auto& w) { return w.Progress().Level(); }, 1},
        OutOfRange{"NegativeMaxKills", {{GlobalConstants::INFINITY_MODE_MAX_KILLS_SAVE_KEY, -7}},
                   [](auto& w) { return w.Progress().InfinityModeMaxKills; }, 0},
        OutOfRange{"NineStars", {{SaveKeys::CampaignStarsReceived(0, 1), 9}},
                   [](auto& w) { return w.Progress().CurrentLevels()[1].StarsReceived; }, 3},
        OutOfRange{"NegativePlays",
                   {{SaveKeys::CampaignLevelPlayedCount(0, 1), -2}, {SaveKeys::CampaignStarsReceived(0, 1), 1}},
                   [](auto& w) { return w.Progress().CurrentLevels()[1].LevelPlayedCount; }, 0},
        OutOfRange{"ActiveLevelPastTheWorld", {{SaveKeys::CurrentActiveLevel(0), 99}},
                   [](auto& w) { return w.Store().GlobalDataContainer.ActiveLevelByWorld[0]; }, 4},
        OutOfRange{"WeaponRankThatIsNoRank", {{SaveKeys::WeaponRank(ThrowObjectName::Bow), 17}},
                   [](auto& w) { return static_cast<long long>(Weapon(w, ThrowObjectName::Bow).Rank); },
                   static_cast<long long>(Rank::Mythic)},
        OutOfRange{"WeaponLevelBelowOne", {{SaveKeys::WeaponLevel(ThrowObjectName::Spear), -3}},
                   [](auto& w) { return Weapon(w, ThrowObjectName::Spear).Level; }, 1},
        OutOfRange{"SpellLevelPastItsTable", {{SaveKeys::SpellLevel(SpellName::Berserk), 99}},
                   [](auto& w) { return Spell(w, SpellName::Berserk).Level; },
                   progress_test::Catalogue::kSpellLevels},
        OutOfRange{"SpellLevelZero", {{SaveKeys::SpellLevel(SpellName::TimeLord), 0}},
                   [](auto& w) { return Spell(w, SpellName::TimeLord).Level; }, 1},
        OutOfRange{"NegativeChests", {{SaveKeys::ChestsCount(ChestItem::GoldChest), -4}},
                   [](auto& w) { return w.Store().ChestsDataContainer.ChestCounts.at(ChestItem::GoldChest); }, 0},
        OutOfRange{"NegativeEnergy", {{GlobalConstants::ENERGY_SAVE_KEY, -10}},
                   [](auto& w) { return w.Store().EnergyDataContainer.Energy; }, 0},
        OutOfRange{"WornRankThatIsNoRank",
                   {{SaveKeys::ArmorWearedItemRank(ArmorType::Helmet), 42}, {SaveKeys::ArmorWearedItemId(ArmorType::Helmet), 3}},
                   [](auto& w) { return static_cast<long long>(w.Progress().GetArmorByType(ArmorType::Helmet)->Rank); },
                   static_cast<long long>(Rank::Common)},
        OutOfRange{"PieceTypeThatIsNoType",
                   {{SaveKeys::ArmorInventoryItemType(3), 77},
                    {SaveKeys::ArmorInventoryItemId(3), 3},
                    {SaveKeys::ArmorIdCounterInventory, 5}},
                   [](auto& w) { return static_cast<long long>(w.Inventory().Armors.at(3).Type); },
                   static_cast<long long>(ArmorType::Helmet)},
        OutOfRange{"NegativeIdCounter", {{SaveKeys::ArmorIdCounterInventory, -1}},
                   [](auto& w) { return w.Inventory().ArmorsIdCounter; }, 0},
        OutOfRange{"LeagueOfAnUnknownRange", {{SaveKeys::PvPLeagueRangeId, 7}, {SaveKeys::PlayerPvPRating, 900}},
                   [](auto& w) { return w.Store().PVPDataContainer.PvPLeague->RangeId; }, 1},  // the last of two
        OutOfRange{"NegativeGamesPlayed", {{GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, -1}},
                   [](auto& w) { return w.Settings().GamesCountPlayed(); }, 0}),
    [](const ::testing::TestParamInfo<OutOfRange>& info) { return std::string(info.param.name); });

// The counterpart of the table above: each value sits exactly on its upper limit, so a bound that
// wrongly excluded its own end would change a value or log a line.
TEST(SavedLimits, ValuesInsideTheirRangesAreReadAsTheyAreWithoutALogLine) {
    ProgressWorld w("saved_in_range");
    auto& prefs = w.Prefs();
    prefs.SetInt(GlobalConstants::GOLD_SAVE_KEY, INT_MAX, P);
    prefs.SetInt(GlobalConstants::LEVEL_SAVE_KEY, INT_MAX, P);
    prefs.SetInt(SaveKeys::CampaignStarsReceived(0, 0), 3, P);
    prefs.SetInt(SaveKeys::CurrentActiveLevel(0), 4, P);
    prefs.SetInt(SaveKeys::SpellLevel(SpellName::Berserk), progress_test::Catalogue::kSpellLevels, P);
    engine::LogCapture log;
    w.Start();
    EXPECT_EQ(w.Progress().Gold(), INT_MAX);
    EXPECT_EQ(w.Progress().Level(), INT_MAX);
    EXPECT_EQ(w.Progress().CurrentLevels()[0].StarsReceived, 3);
    EXPECT_EQ(w.Store().GlobalDataContainer.ActiveLevelByWorld[0], 4);
    EXPECT_EQ(Spell(w, SpellName::Berserk).Level, progress_test::Catalogue::kSpellLevels);
    EXPECT_EQ(log.Count("save: '"), 0);
}

// The cap depends on both the rank and the kind of item, so the cases mix ranks, weapons, an
// inventory piece and a worn piece.
TEST(SavedLimits, WeaponAndArmourLevelsStopAtTheCapOfTheirRank) {
    ProgressWorld w("saved_level_caps");
    auto& ranks = *w.catalogue.ArmorConfig;
    // In each row the first number is the armour cap and the second the weapon cap: Common gives
    // 10 and 12, Rare gives 20 and 25. Keeping them different shows up a mix-up between the two.
    ranks.LevelsByRankList = {{Rank::Common, 10, 12, {}, 0}, {Rank::Rare, 20, 25, {}, 0}};
    // Runs after the list is replaced and before Start, so the new caps are in place when saved
    // levels are read.
    ranks.Load();
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::WeaponLevel(ThrowObjectName::Anvil), INT_MAX, P);
    prefs.SetInt(SaveKeys::WeaponRank(ThrowObjectName::Anvil), static_cast<int>(Rank::Rare), P);
    prefs.SetInt(SaveKeys::WeaponLevel(ThrowObjectName::Vase), 7, P);
    // The counter equals the id of the piece seeded next, and that piece must still load, so the
    // counter is an inclusive bound.
    prefs.SetInt(SaveKeys::ArmorIdCounterInventory, 2, P);
    prefs.SetInt(SaveKeys::ArmorInventoryItemId(2), 2, P);
    prefs.SetInt(SaveKeys::ArmorInventoryItemLevel(2), INT_MAX, P);
    prefs.SetInt(SaveKeys::ArmorWearedItemId(ArmorType::Ring), 9, P);
    prefs.SetInt(SaveKeys::ArmorWearedItemRank(ArmorType::Ring), static_cast<int>(Rank::Rare), P);
    // 21 is one over the Rare armour cap of 20 but under the Rare weapon cap of 25, so it is
    // lowered only if the armour cap is applied.
    prefs.SetInt(SaveKeys::ArmorWearedItemLevel(ArmorType::Ring), 21, P);
    w.Start();
    EXPECT_EQ(Weapon(w, ThrowObjectName::Anvil).Level, 25) << "the Rare weapon cap";
    EXPECT_EQ(Weapon(w, ThrowObjectName::Vase).Level, 7) << "below the cap: as saved";
    EXPECT_EQ(w.Inventory().Armors.at(2).Level, 10) << "the Common armour cap";
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Ring)->Level, 20) << "the Rare armour cap";
}

TEST(SavedLimits, APlayerAtTheTopLevelStaysThereWithoutAZeroLevel) {
    ProgressWorld w("saved_top_level");
    w.Prefs().SetInt(GlobalConstants::LEVEL_SAVE_KEY, INT_MAX, P);
    w.Start();
    // Opened after Start, so only messages from the experience calculation count.
    engine::LogCapture log;
    const ExpAddData d = w.Manager().Controller.CalculateExpInfinity(1);
    EXPECT_FALSE(log.Contains("Zero level calculated"));
    EXPECT_EQ(d.PreviousLevel, INT_MAX);
    EXPECT_EQ(d.ResultLevel, INT_MAX);
    EXPECT_EQ(w.Progress().Level(), INT_MAX);
    // Experience is still credited at the top level, even though the level cannot move.
    EXPECT_EQ(w.Progress().Exp(), 50);
    // One level below the top: a grant past the threshold reaches the top and stops.
    w.Progress().SetLevel(INT_MAX - 1);
    // With 10 already held, adding INT_MAX would come to 2147483657, more than an int can hold, so
    // this also exercises the experience sum.
    w.Progress().SetExp(10);
    EXPECT_EQ(w.Manager().Controller.CalculateExpCampaign(0, 0, 0, INT_MAX).ResultLevel, INT_MAX);
}

TEST(SavedLimits, CountersAtTheTopStayThereInsteadOfWrapping) {
    ProgressWorld w("saved_counters");
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::EntriesCountAll, INT_MAX, P);
    prefs.SetInt(SaveKeys::ChestsCount(ChestItem::GoldChest), INT_MAX, P);
    w.Start();
    EXPECT_EQ(w.Energy().EntriesCountAll, INT_MAX) << "a start counts one more entry";
    w.Chests().AddChest(ChestItem::GoldChest);
    EXPECT_EQ(w.Chests().ChestsCount().at(ChestItem::GoldChest), INT_MAX);
}

// Once the counter cannot grow, new pieces must take ids that are neither held nor worn.
TEST(SavedLimits, AnArmourIdCounterAtTheTopLoadsItsPiecesAndHandsOutFreeIds) {
    ProgressWorld w("saved_id_counter");
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::ArmorIdCounterInventory, INT_MAX, P);
    // Level equals id, so the check on piece 4 also shows that each piece got its own values.
    for (int id : {1, 4}) {
        prefs.SetInt(SaveKeys::ArmorInventoryItemId(id), id, P);
        prefs.SetInt(SaveKeys::ArmorInventoryItemLevel(id), id, P);
    }
    prefs.SetInt(SaveKeys::ArmorWearedItemId(ArmorType::Neck), 0, P);  // id 0 is worn
    w.Start();
    ASSERT_EQ(w.Inventory().Armors.size(), 2u);
    EXPECT_EQ(w.Inventory().Armors.at(4).Level, 4);

    engine::LogCapture log;
    // Ids 1 and 4 are in the inventory and 0 is worn, so the lowest free ids are 2, 3 and then 5,
    // skipping 4.
    EXPECT_EQ(w.Inventory().AddNewArmor({ArmorName::RING_GOLD, ArmorType::Ring, Rank::Common, 1, 0}), 2);
    EXPECT_EQ(w.Inventory().AddNewArmor({ArmorName::RING_GOLD, ArmorType::Ring, Rank::Common, 1, 0}), 3);
    EXPECT_EQ(w.Inventory().AddNewArmor({ArmorName::RING_GOLD, ArmorType::Ring, Rank::Common, 1, 0}), 5);
    EXPECT_EQ(w.Inventory().ArmorsIdCounter, INT_MAX);
    // Three pieces were added under this capture, yet the limit is reported once, not per piece.
    EXPECT_EQ(log.Count("armour id counter is at its limit"), 1);

    // Reloads from the store: two seeded pieces plus three added ones give five, which shows that
    // the reused ids were saved without overwriting older pieces.
    w.Restart();
    EXPECT_EQ(w.Inventory().Armors.size(), 5u) << "the saved pieces and the new ones";
    EXPECT_EQ(w.Inventory().ArmorsIdCounter, INT_MAX);
}

// An id is taken from the key only if its suffix is a plain number within the counter. Read
// loosely, "07" and "3x" would pass as 7 and 3, both under the counter of 20.
TEST(SavedLimits, ArmourIdsInKeysThatAreNotPlainNumbersAreNoPieces) {
    ProgressWorld w("saved_odd_ids");
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::ArmorIdCounterInventory, 20, P);
    for (const char* suffix : {"07", "-1", "3x", "", "99999999999"})
        prefs.SetInt(SaveKeys::ArmorInventoryItemIdPrefix + suffix, 1, P);
    prefs.SetInt(SaveKeys::ArmorInventoryItemId(30), 30, P);  // past the counter
    // The one valid piece, there to show that the odd keys around it do not stop loading.
    prefs.SetInt(SaveKeys::ArmorInventoryItemId(12), 12, P);
    w.Start();
    // Must stop the test on failure, because the next line dereferences begin(), which is
    // undefined on an empty map.
    ASSERT_EQ(w.Inventory().Armors.size(), 1u);
    EXPECT_EQ(w.Inventory().Armors.begin()->first, 12);
}

}  // namespace
