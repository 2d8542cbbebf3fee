// The save store against a real preference store: defaults of a fresh installation,
// the two fix-ups, the conditional reads, value kinds across a restart, the load
// event's order, and which entries each partial save writes.
#include "ProgressTestWorld.h"

#include "engine/log/Log.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/SpellModel.h"
#include "game/modes/league/PvPModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using engine::DateTime;
using engine::DateTimeKind;
using engine::PrefVariant;
using progress_test::ProgressWorld;

namespace {

// Seeds use this variant because the save store reads its entries as protected ones; a plain entry
// under the same key is ignored.
constexpr auto P = PrefVariant::Protected;

// Indexes the whole store by variant and key together, for example "protected:gold_". Without the
// prefix, a plain and a protected entry of the same key would overwrite each other in the map.
std::map<std::string, engine::PrefEntry> EntriesByKey(engine::PreferenceStore& prefs) {
    std::map<std::string, engine::PrefEntry> out;
    for (auto& e : prefs.AllEntries()) out[std::string(engine::PrefVariantName(e.variant)) + ":" + e.key] = e;
    return out;
}

// The kind is compared along with both values, so an entry rewritten as another kind counts as
// changed even when its number and text stay the same.
bool SameValue(const engine::PrefEntry& a, const engine::PrefEntry& b) {
    return a.kind == b.kind && a.intValue == b.intValue && a.textValue == b.textValue;
}

// Keys (of either variant) that were added, removed or changed.
std::set<std::string> ChangedKeys(const std::map<std::string, engine::PrefEntry>& before,
                                  const std::map<std::string, engine::PrefEntry>& after) {
    // The first pass finds added and changed entries, the second the removed ones. With {a:1, b:2}
    // before and {a:1, c:3} after, the result is {b, c}.
    std::set<std::string> out;
    for (const auto& [k, e] : after) {
        auto it = before.find(k);
        if (it == before.end() || !SameValue(it->second, e)) out.insert(k);
    }
    for (const auto& [k, e] : before)
        if (!after.count(k)) out.insert(k);
    return out;
}

TEST(SaveStoreFreshInstall, EveryGroupTakesItsDefaults) {
    ProgressWorld w("fresh_defaults");
    // Taken before the start and compared with the chest timers below. The two can be equal only
    // because the clock is manual and the start does not move it.
    const DateTime loadMoment = w.clock.LocalNow();
    w.Start();
    SaveLoadManager& s = w.Store();
    EXPECT_TRUE(s.WasFreshInstall());

    EXPECT_EQ(w.Progress().Gold(), 0);
    EXPECT_EQ(w.Progress().Jewels(), 0);
    EXPECT_EQ(w.Progress().Honor(), 0);
    EXPECT_EQ(w.Progress().PvPScore(), 0);
    EXPECT_EQ(w.Progress().Level(), 1);
    EXPECT_EQ(w.Progress().Exp(), 0);
    EXPECT_EQ(w.Progress().InfinityModeMaxKills, 0);
    EXPECT_EQ(w.Progress().Nickname(), "Rookie") << "the player config's default nickname";
    EXPECT_TRUE(w.Progress().WearedArmor.empty());
    // The size is checked first because operator[] on a missing world would insert an empty one,
    // and the check of world 2, which expects no levels, would then pass for the wrong reason.
    ASSERT_EQ(w.Progress().CampaignWorldLevels.size(), 3u);
    EXPECT_EQ(w.Progress().CampaignWorldLevels[0].size(), 5u);
    EXPECT_EQ(w.Progress().CampaignWorldLevels[1].size(), 3u);
    EXPECT_EQ(w.Progress().CampaignWorldLevels[2].size(), 0u);
    for (const auto& [world, levels] : w.Progress().CampaignWorldLevels)
        for (const CampaignLevel& l : levels) {
            EXPECT_EQ(l.StarsReceived, 0);
            EXPECT_EQ(l.LevelPlayedCount, 0);
            EXPECT_FALSE(l.IsCompleted);
            EXPECT_FALSE(l.IsRewardRecieved);
        }
    EXPECT_EQ(w.Progress().ActiveLevelByWorld, (std::vector<int>{0, 0, 0}));

    EXPECT_EQ(w.Energy().Energy(), 35);
    // The first run already counts as an entry, so both counters read 1 and not 0.
    EXPECT_EQ(s.EnergyDataContainer.EntriesCountToday, 1);
    EXPECT_EQ(s.EnergyDataContainer.EntriesCountAll, 1);

    EXPECT_EQ(s.PVPDataContainer.Rating, 500);
    EXPECT_EQ(s.PVPDataContainer.PvPWins, 0);
    EXPECT_EQ(s.PVPDataContainer.PvPDefeats, 0);
    // Without stored league entries the optional stays empty; it is not filled with a blank
    // league.
    EXPECT_FALSE(s.PVPDataContainer.PvPLeague.has_value());

    ASSERT_EQ(s.ChestsDataContainer.ChestCounts.size(), 3u);
    ASSERT_EQ(s.ChestsDataContainer.ChestFreeOpenTimers.size(), 3u);
    for (ChestItem item : EnumValues<ChestItem>()) {
        EXPECT_EQ(s.ChestsDataContainer.ChestCounts.at(item), 0);
        EXPECT_EQ(s.ChestsDataContainer.ChestFreeOpenTimers.at(item), loadMoment) << "the load moment, local time";
    }

    EXPECT_TRUE(w.Settings().IsSoundOn());
    EXPECT_TRUE(w.Settings().IsMusicOn());
    EXPECT_TRUE(w.Settings().IsNotificationsOn());
    EXPECT_TRUE(w.Settings().IsVibrationsOn());
    EXPECT_TRUE(w.Settings().IsHighGraphicsEnabled());
    EXPECT_FALSE(w.Settings().IsTutorialThrown);
    EXPECT_FALSE(w.Settings().IsNoAdsAvailable);
    EXPECT_FALSE(w.Settings().IsSquidGiftGiven);
    EXPECT_EQ(w.Settings().BackgroundColor(), 0);
    EXPECT_EQ(w.Settings().GamesCountPlayed(), 0);

    ASSERT_EQ(w.Inventory().Weapons.size(), 10u);
    for (const auto& [id, weapon] : w.Inventory().Weapons) {
        // The id doubles as an index into the catalogue list, which works because the list is
        // built in enum order.
        const ThrowObjectData& data = w.catalogue.ThrowObjectsConfig->ThrowObjects[static_cast<size_t>(id)];
        EXPECT_EQ(weapon->Name, data.Name);
        EXPECT_EQ(weapon->IsBought, data.IsBuyedByDefault) << EnumName(data.Name);
        // For weapons the new-item mark follows the bought-by-default flag, so on a fresh
        // installation Spear and Stone carry it; spells start without it.
        EXPECT_EQ(weapon->IsShowNewItem, data.IsBuyedByDefault) << EnumName(data.Name);
        EXPECT_EQ(weapon->Level, 1);
        EXPECT_EQ(weapon->Rank, data.DefaultRank) << EnumName(data.Name);
    }
    ASSERT_EQ(w.Inventory().Spells.size(), 5u);
    for (const auto& [id, spell] : w.Inventory().Spells) {
        EXPECT_EQ(spell->ID, id);
        EXPECT_FALSE(spell->IsBought);
        EXPECT_FALSE(spell->IsWeared);
        EXPECT_FALSE(spell->IsShowNewItem);
        EXPECT_EQ(spell->Level, 1);
    }
    EXPECT_TRUE(w.Inventory().Armors.empty());
    // The counter starts at 0, and the first piece added later gets id 1, as the round-trip test
    // checks.
    EXPECT_EQ(w.Inventory().ArmorsIdCounter, 0);
}

// Restart does not save, so the explicit SaveGlobalData is what puts the gold entry in the store.
// The amount is still 0 at that point: the entry's presence counts, not its value.
TEST(SaveStoreFreshInstall, AStartAfterTheProgressWasSavedIsNotFresh) {
    ProgressWorld w("not_fresh");
    w.Start();
    EXPECT_TRUE(w.Store().WasFreshInstall());
    w.Store().SaveGlobalData();
    w.Restart();
    EXPECT_FALSE(w.Store().WasFreshInstall()) << "\"gold_\" is present now";
}

struct LevelCase {
    const char* name;
    // An empty optional means that no entry is written at all, which is a different case from a
    // stored 0.
    std::optional<int> stored;
    int loaded;
};

// Each case gets its own world, so no entry seeded for one case can reach the next. Values below 1
// are raised to 1, as with -5, while 1 and 7 come through unchanged.
TEST(SaveStoreFixUps, StoredLevelOfZeroOrLessReadsAsOne) {
    const LevelCase cases[] = {{"missing", std::nullopt, 1}, {"zero", 0, 1}, {"minus five", -5, 1},
                               {"one", 1, 1},               {"seven", 7, 7}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w("level_fixup");
        // Seeds must go in before Start, since the start is what reads them.
        if (c.stored) w.Prefs().SetInt(GlobalConstants::LEVEL_SAVE_KEY, *c.stored, P);
        w.Start();
        // Checked in the store's container and again in the model, so the corrected value is known
        // to reach the game and not just the loaded data.
        EXPECT_EQ(w.Store().GlobalDataContainer.Level, c.loaded);
        EXPECT_EQ(w.Progress().Level(), c.loaded);
    }
}

// Covers three states of the rank entry. Piano has a level but no rank and gets the catalogue's
// Rare; Bow has a valid stored rank, which is kept; Vase has 17, which is no rank, and gets the
// catalogue's Common.
TEST(SaveStoreFixUps, OnlyAMissingRankEntryFallsBackToTheCatalogueRank) {
    ProgressWorld w("rank_fixup");
    auto& prefs = w.Prefs();
    // Piano's catalogue rank is Rare.
    prefs.SetInt(SaveKeys::WeaponLevel(ThrowObjectName::Piano), 4, P);
    prefs.SetInt(SaveKeys::WeaponLevel(ThrowObjectName::Bow), 2, P);
    // Common differs from Bow's catalogue rank, so the check below can tell which source was used.
    prefs.SetInt(SaveKeys::WeaponRank(ThrowObjectName::Bow), static_cast<int>(Rank::Common), P);
    prefs.SetInt(SaveKeys::WeaponRank(ThrowObjectName::Vase), 17, P);  // not a rank: the catalogue's instead
    w.Start();
    const ThrowObjectModel* piano = w.Inventory().GetWeapon(ThrowObjectName::Piano);
    const ThrowObjectModel* bow = w.Inventory().GetWeapon(ThrowObjectName::Bow);
    const ThrowObjectModel* vase = w.Inventory().GetWeapon(ThrowObjectName::Vase);
    // Stops the test on a null pointer, as the checks that follow dereference all three.
    ASSERT_TRUE(piano && bow && vase);
    EXPECT_EQ(piano->Level, 4);
    EXPECT_EQ(piano->Rank, Rank::Rare);
    EXPECT_EQ(bow->Rank, Rank::Common) << "a stored rank wins over the catalogue's Mythic";
    EXPECT_EQ(vase->Rank, Rank::Common);
}

// The rating entry decides whether the other two are read. With 4 wins and 2 defeats but no
// rating, the load gives 500, 0 and 0; adding a rating of 640 gives 640, 4 and 2.
TEST(SaveStoreConditionalReads, PvPWinsAndDefeatsCountOnlyWithAStoredRating) {
    struct Case {
        const char* name;
        // Inputs are optional so that a case can leave an entry out of the store, which storing 0
        // would not do.
        std::optional<int> rating, wins, defeats;
        int expectRating, expectWins, expectDefeats;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, 500, 0, 0},
        {"rating alone", 640, std::nullopt, std::nullopt, 640, 0, 0},
        {"all three", 640, 4, 2, 640, 4, 2},
        {"wins without a rating are ignored", std::nullopt, 4, 2, 500, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w("pvp_reads");
        if (c.rating) w.Prefs().SetInt(SaveKeys::PlayerPvPRating, *c.rating, P);
        if (c.wins) w.Prefs().SetInt(SaveKeys::PlayerPvPWins, *c.wins, P);
        if (c.defeats) w.Prefs().SetInt(SaveKeys::PlayerPvPDefeats, *c.defeats, P);
        w.Start();
        const PVPDataContainer& pvp = w.Store().PVPDataContainer;
        EXPECT_EQ(pvp.Rating, c.expectRating);
        EXPECT_EQ(pvp.PvPWins, c.expectWins);
        EXPECT_EQ(pvp.PvPDefeats, c.expectDefeats);
    }
}

// The number of players comes from the config and not from the stored entries: 9 computer players
// plus the player fill indexes 0 to 9. Only players 3 and 9 are seeded, so the test also shows
// that gaps neither shorten the list nor shift later players.
TEST(SaveStoreConditionalReads, AStoredLeagueIsRebuiltWithExactlyTenPlayers) {
    ProgressWorld w("league");
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::PvPLeagueRangeId, 1, P);
    prefs.SetInt(SaveKeys::PvPLeagueName, 301, P);
    prefs.SetInt(SaveKeys::PvPLeagueNameAdjective, 302, P);
    prefs.SetInt(SaveKeys::PvPLeaguePlayerIconId(3), 7, P);
    prefs.SetInt(SaveKeys::PvPLeaguePlayerRating(3), 777, P);
    prefs.SetString(SaveKeys::PvPLeaguePlayerName(3), "Ogre", P);
    prefs.SetInt(SaveKeys::PvPLeaguePlayerIsPlayer(9), 1, P);
    prefs.SetInt(SaveKeys::PvPLeaguePlayerRating(10), 999, P);  // past the table: not read
    w.Start();
    const auto& league = w.Store().PVPDataContainer.PvPLeague;
    // A fatal check, because the lines below read through the optional.
    ASSERT_TRUE(league.has_value());
    EXPECT_EQ(league->RangeId, 1);
    EXPECT_EQ(league->Name, 301);
    EXPECT_EQ(league->NameAdjective, 302);
    ASSERT_EQ(league->LeaguePlayers.size(), 10u) << "PlayersCountInLeague (9) + the player";
    EXPECT_EQ(league->LeaguePlayers[3].IconId, 7);
    EXPECT_EQ(league->LeaguePlayers[3].Rating, 777);
    EXPECT_EQ(league->LeaguePlayers[3].Name, "Ogre");
    EXPECT_TRUE(league->LeaguePlayers[9].IsPlayer);
    // Every index except the seeded 3 and 9. Missing entries must read as 0, empty text and false.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8}) {
        const PVPPlayersData& p = league->LeaguePlayers[static_cast<size_t>(i)];
        EXPECT_EQ(p.IconId, 0);
        EXPECT_EQ(p.Rating, 0);
        EXPECT_EQ(p.Name, "");
        EXPECT_FALSE(p.IsPlayer);
    }
}

// The load tries the ids from 0 up to and including the counter. With the counter at 4, ids 0, 1
// and 4 become pieces, 2 and 3 are skipped for lack of an id entry, and 5 is out of reach although
// it is fully stored.
TEST(SaveStoreConditionalReads, ArmourIdsWithGapsLoadUnderTheirOwnIds) {
    ProgressWorld w("armor_gaps");
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::ArmorIdCounterInventory, 4, P);
    for (int id : {0, 1, 4, 5}) {  // 5 lies past the counter
        // Storing 1004 under the key of id 4 makes the two sources distinguishable: the piece must
        // load as 4.
        prefs.SetInt(SaveKeys::ArmorInventoryItemId(id), 1000 + id, P);  // the key's id counts, not the value
        // The level is derived from the id, so a piece loaded under the wrong id would also show a
        // wrong level.
        prefs.SetInt(SaveKeys::ArmorInventoryItemLevel(id), id + 1, P);
        prefs.SetInt(SaveKeys::ArmorInventoryItemName(id), static_cast<int>(ArmorName::RING_GOLD), P);
        prefs.SetInt(SaveKeys::ArmorInventoryItemType(id), static_cast<int>(ArmorType::Ring), P);
        prefs.SetInt(SaveKeys::ArmorInventoryItemRank(id), static_cast<int>(Rank::Legendary), P);
    }
    prefs.SetInt(SaveKeys::ArmorInventoryItemLevel(2), 9, P);  // no id entry: no piece
    w.Start();
    const auto& armors = w.Inventory().Armors;
    ASSERT_EQ(armors.size(), 3u);
    for (int id : {0, 1, 4}) {
        ASSERT_TRUE(armors.count(id)) << id;
        const ArmorModel& a = armors.at(id);
        EXPECT_EQ(a.ID, id);
        EXPECT_EQ(a.Level, id + 1);
        EXPECT_EQ(a.Name, ArmorName::RING_GOLD);
        EXPECT_EQ(a.Type, ArmorType::Ring);
        EXPECT_EQ(a.Rank, Rank::Legendary);
    }
    // Loading leaves the counter as stored; it is not recomputed from the pieces found, nor raised
    // for the entry with id 5.
    EXPECT_EQ(w.Inventory().ArmorsIdCounter, 4);
}

// The stars entry decides whether a level's other entries are read. Level 1 of world 0 has it and
// loads fully; level 2 lacks it, so its 6 plays and its completed mark are ignored.
TEST(SaveStoreConditionalReads, CampaignLevelEntriesCountOnlyWithTheirStars) {
    ProgressWorld w("campaign_reads");
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::CampaignStarsReceived(0, 1), 3, P);
    prefs.SetInt(SaveKeys::CampaignLevelPlayedCount(0, 1), 6, P);
    prefs.SetInt(SaveKeys::CampaignIsCompleted(0, 1), 1, P);
    prefs.SetInt(SaveKeys::CampaignIsRewardRecieved(0, 1), 1, P);
    // Level 2 has everything but its stars: it reads as untouched.
    prefs.SetInt(SaveKeys::CampaignLevelPlayedCount(0, 2), 6, P);
    prefs.SetInt(SaveKeys::CampaignIsCompleted(0, 2), 1, P);
    // The active level does not depend on any stars entry: world 1 has no stored levels here, yet
    // its active level loads as 2.
    prefs.SetInt(SaveKeys::CurrentActiveLevel(1), 2, P);
    w.Start();
    const auto& levels = w.Progress().CampaignWorldLevels.at(0);
    EXPECT_EQ(levels[1].StarsReceived, 3);
    EXPECT_EQ(levels[1].LevelPlayedCount, 6);
    EXPECT_TRUE(levels[1].IsCompleted);
    EXPECT_TRUE(levels[1].IsRewardRecieved);
    EXPECT_EQ(levels[2].LevelPlayedCount, 0);
    EXPECT_FALSE(levels[2].IsCompleted);
    EXPECT_EQ(w.Progress().ActiveLevelByWorld, (std::vector<int>{0, 2, 0}));
}

// A slot is filled only when its id entry exists. Legs has one and loads with all its fields; Ring
// has just a level, so the map gets no element for it, not even a blank one.
TEST(SaveStoreConditionalReads, AWornSlotNeedsItsIdEntry) {
    ProgressWorld w("worn_reads");
    auto& prefs = w.Prefs();
    prefs.SetInt(SaveKeys::ArmorWearedItemId(ArmorType::Legs), 12, P);
    prefs.SetInt(SaveKeys::ArmorWearedItemLevel(ArmorType::Legs), 3, P);
    prefs.SetInt(SaveKeys::ArmorWearedItemName(ArmorType::Legs), static_cast<int>(ArmorName::LEGS_PUBG), P);
    prefs.SetInt(SaveKeys::ArmorWearedItemType(ArmorType::Legs), static_cast<int>(ArmorType::Legs), P);
    prefs.SetInt(SaveKeys::ArmorWearedItemRank(ArmorType::Legs), static_cast<int>(Rank::Rare), P);
    prefs.SetInt(SaveKeys::ArmorWearedItemLevel(ArmorType::Ring), 5, P);  // no id: slot stays absent
    w.Start();
    ArmorModel* legs = w.Progress().GetArmorByType(ArmorType::Legs);
    ASSERT_NE(legs, nullptr);
    EXPECT_EQ(legs->ID, 12);
    EXPECT_EQ(legs->Level, 3);
    EXPECT_EQ(legs->Name, ArmorName::LEGS_PUBG);
    EXPECT_EQ(legs->Rank, Rank::Rare);
    EXPECT_EQ(w.Progress().WearedArmor.count(ArmorType::Ring), 0u);
    // Compares pointers, not contents: the lookups by type and by id must lead to the same object,
    // so that a change made through one is seen through the other.
    EXPECT_EQ(w.Progress().GetArmorModelByID(12), legs);
}

// Presence and readability are separate questions. An entry that exists keeps the config's
// "Rookie" from being used, and if it holds a number instead of text, the text read falls back to
// the empty string.
TEST(SaveStoreConditionalReads, ANicknameEntryReadsWithTheEmptyTextAsItsDefault) {
    {
        ProgressWorld w("nick_empty");
        w.Prefs().SetString(GlobalConstants::NICKNAME_SAVE_KEY, "", P);
        w.Start();
        EXPECT_EQ(w.Progress().Nickname(), "") << "present, so the config's default does not apply";
    }
    {
        ProgressWorld w("nick_int");
        w.Prefs().SetInt(GlobalConstants::NICKNAME_SAVE_KEY, 5, P);
        w.Start();
        EXPECT_EQ(w.Progress().Nickname(), "");
    }
}

// The same key can exist in both variants without one standing in for the other. Gold of 900 and
// level 9 stored as plain entries change nothing, and the installation still counts as fresh,
// since that check also looks for the protected gold entry.
TEST(SaveStoreConditionalReads, PlainEntriesAreNotTheProtectedOnes) {
    ProgressWorld w("plain_ignored");
    w.Prefs().SetInt(GlobalConstants::GOLD_SAVE_KEY, 900, PrefVariant::Plain);
    w.Prefs().SetInt(GlobalConstants::LEVEL_SAVE_KEY, 9, PrefVariant::Plain);
    w.Start();
    EXPECT_TRUE(w.Store().WasFreshInstall());
    EXPECT_EQ(w.Progress().Gold(), 0);
    EXPECT_EQ(w.Progress().Level(), 1);
}

TEST(SaveStoreDates, KindsSurviveASaveAndALoad) {
    ProgressWorld w("date_kinds");
    w.Start();
    // The added fraction fills all seven decimal places of the stored text, so losing precision
    // anywhere between saving and loading would show.
    const DateTime utc = DateTime::FromCivil(2025, 12, 24, 18, 30, 5, DateTimeKind::Utc).AddSeconds(0.1234567);
    const DateTime local = DateTime::FromCivil(2025, 7, 1, 8, 0, 0, DateTimeKind::Local);
    const DateTime unspecified = DateTime::FromCivil(2025, 1, 2, 3, 4, 5, DateTimeKind::Unspecified);
    // This refers into the running store's container, so the dates are saved straight from there.
    // After the restart the container is fetched anew as "loaded".
    auto& timers = w.Store().ChestsDataContainer.ChestFreeOpenTimers;
    timers[ChestItem::GoldChest] = utc;
    timers[ChestItem::DiamondChest] = local;
    timers[ChestItem::DiamondChestX10] = unspecified;
    ASSERT_TRUE(w.Store().SaveChests());
    w.Restart();
    const auto& loaded = w.Store().ChestsDataContainer.ChestFreeOpenTimers;
    EXPECT_EQ(loaded.at(ChestItem::GoldChest), utc);
    // The kind is checked on its own, so the test does not depend on whether date equality takes
    // it into account.
    EXPECT_EQ(loaded.at(ChestItem::GoldChest).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(loaded.at(ChestItem::DiamondChest), local);
    EXPECT_EQ(loaded.at(ChestItem::DiamondChest).Kind(), DateTimeKind::Local);
    EXPECT_EQ(loaded.at(ChestItem::DiamondChestX10), unspecified);
    EXPECT_EQ(loaded.at(ChestItem::DiamondChestX10).Kind(), DateTimeKind::Unspecified);
    // On disk: date entries of the protected variant carrying the "o" text.
    const auto entries = EntriesByKey(w.Prefs());
    // The key joins the variant prefix added by EntriesByKey and the entry's own key, which ends
    // in the chest's name. If the entry is missing, at() throws and the test fails.
    const engine::PrefEntry& gold = entries.at("protected:ChestsTimersGoldChest");
    EXPECT_EQ(gold.kind, engine::PrefKind::Date);
    EXPECT_EQ(gold.textValue, "2025-12-24T18:30:05.1234567Z");
    // The UTC text above ends in Z while the unspecified one has no suffix; that difference is
    // what carries the kind through the file.
    EXPECT_EQ(entries.at("protected:ChestsTimersDiamondChestX10").textValue, "2025-01-02T03:04:05.0000000");
}

// These entries are stored as text and not as dates, so the load has to parse them. The first
// parses and keeps its UTC kind; the other two cannot give a date and fall back to the load
// moment, the same default a missing entry gets.
TEST(SaveStoreDates, TextEntriesInTheRoundTripFormReadAsDates) {
    ProgressWorld w("date_text");
    const DateTime loadMoment = w.clock.LocalNow();
    w.Prefs().SetString(SaveKeys::ChestsTimers(ChestItem::GoldChest), "2026-01-02T03:04:05.0000000Z", P);
    w.Prefs().SetString(SaveKeys::ChestsTimers(ChestItem::DiamondChest), "", P);
    w.Prefs().SetString(SaveKeys::ChestsTimers(ChestItem::DiamondChestX10), "next tuesday", P);
    w.Start();
    const auto& timers = w.Store().ChestsDataContainer.ChestFreeOpenTimers;
    EXPECT_EQ(timers.at(ChestItem::GoldChest), DateTime::FromCivil(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc));
    EXPECT_EQ(timers.at(ChestItem::DiamondChest), loadMoment) << "empty text reads as the default";
    EXPECT_EQ(timers.at(ChestItem::DiamondChestX10), loadMoment) << "unreadable text reads as the default";
}

// Changes values in every group, saves once with SaveAll, restarts and reads them back. The values
// are chosen away from the fresh defaults, such as energy 12 against 35 and rating 1210 against
// 500, so a default cannot pass for a loaded value.
TEST(SaveStoreRoundTrip, EveryGroupComesBackAsSaved) {
    ProgressWorld w("round_trip");
    w.Start();
    GlobalDataModel& m = w.Progress();
    m.SetGold(1234);
    m.SetJewels(56);
    m.SetHonor(78);
    m.SetPvPScore(9);
    m.SetLevel(12);
    // Mixes a two-byte and a four-byte UTF-8 character with plain letters, so any step that is not
    // clean for multi-byte text would break the comparison.
    m.SetNickname("Žulik 🐢");
    m.InfinityModeMaxKills = 41;
    // Stars 2, both flags set, played 5 times.
    m.CampaignWorldLevels[0][2] = CampaignLevel{2, true, true, 5};
    // One active level per world, in world order; the third world has no levels and stays at 0.
    m.ActiveLevelByWorld = {3, 1, 0};
    // The last two numbers are the level, 7, and the id, 33.
    ArmorModel helmet{ArmorName::HELMET_KNIGHT, ArmorType::Helmet, Rank::Immortal, 7, 33};
    m.WearedArmor[ArmorType::Helmet] = helmet;
    ThrowObjectModel* bow = w.Inventory().GetWeapon(ThrowObjectName::Bow);
    bow->IsBought = true;
    bow->Level = 6;
    bow->Rank = Rank::Legendary;
    SpellModel* berserk = w.Inventory().GetSpell(static_cast<int>(SpellName::Berserk));
    berserk->IsBought = true;
    berserk->Level = 3;
    berserk->IsShowNewItem = true;
    // The id passed is 0, but AddNewArmor assigns its own: the piece is found under id 1 after the
    // restart.
    w.Inventory().AddNewArmor({ArmorName::BOOTS_BIKER, ArmorType::Boots, Rank::Uncommon, 2, 0});
    w.Inventory().SetUncheckedItemsCount(4);
    w.PvP().Rating = 1210;
    w.PvP().PvPWins = 8;
    w.PvP().PvPDefeats = 3;
    // Written straight into the store's container, whereas the values around it are set on the
    // game's models, which SaveAll has to collect before writing.
    w.Store().ChestsDataContainer.ChestCounts[ChestItem::DiamondChest] = 2;
    w.Settings().IsTutorialThrown = true;
    w.Settings().IsNoAdsAvailable = true;
    w.Settings().SetIsMusicOn(false);
    w.Settings().SetIsVibrationsOn(false);
    w.Settings().SetPVPStartCount(11);
    w.Energy().SetEnergy(12);
    ASSERT_TRUE(w.Store().SaveAll());

    w.Restart();
    // The model, weapon and spell used above belong to the run that has ended, so each is fetched
    // again from the new one.
    GlobalDataModel& r = w.Progress();
    EXPECT_EQ(r.Gold(), 1234);
    EXPECT_EQ(r.Jewels(), 56);
    EXPECT_EQ(r.Honor(), 78);
    EXPECT_EQ(r.PvPScore(), 9);
    EXPECT_EQ(r.Level(), 12);
    EXPECT_EQ(r.Exp(), 0) << "experience is not kept";
    EXPECT_EQ(r.Nickname(), "Žulik 🐢");
    EXPECT_EQ(r.InfinityModeMaxKills, 41);
    const CampaignLevel& l = r.CampaignWorldLevels.at(0)[2];
    EXPECT_EQ(l.StarsReceived, 2);
    EXPECT_TRUE(l.IsCompleted);
    EXPECT_TRUE(l.IsRewardRecieved);
    EXPECT_EQ(l.LevelPlayedCount, 5);
    EXPECT_EQ(r.ActiveLevelByWorld, (std::vector<int>{3, 1, 0}));
    ArmorModel* worn = r.GetArmorByType(ArmorType::Helmet);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->ID, 33);
    EXPECT_EQ(worn->Name, ArmorName::HELMET_KNIGHT);
    EXPECT_EQ(worn->Rank, Rank::Immortal);
    EXPECT_EQ(worn->Level, 7);
    bow = w.Inventory().GetWeapon(ThrowObjectName::Bow);
    EXPECT_TRUE(bow->IsBought);
    EXPECT_EQ(bow->Level, 6);
    EXPECT_EQ(bow->Rank, Rank::Legendary);
    berserk = w.Inventory().GetSpell(static_cast<int>(SpellName::Berserk));
    EXPECT_TRUE(berserk->IsBought);
    EXPECT_EQ(berserk->Level, 3);
    EXPECT_TRUE(berserk->IsShowNewItem);
    ASSERT_EQ(w.Inventory().Armors.size(), 1u);
    EXPECT_EQ(w.Inventory().Armors.at(1).Name, ArmorName::BOOTS_BIKER);
    EXPECT_EQ(w.Inventory().UncheckedItemsCount(), 4);
    EXPECT_EQ(w.PvP().Rating, 1210);
    EXPECT_EQ(w.PvP().PvPWins, 8);
    EXPECT_EQ(w.PvP().PvPDefeats, 3);
    EXPECT_EQ(w.Store().ChestsDataContainer.ChestCounts.at(ChestItem::DiamondChest), 2);
    EXPECT_TRUE(w.Settings().IsTutorialThrown);
    EXPECT_TRUE(w.Settings().IsNoAdsAvailable);
    EXPECT_FALSE(w.Settings().IsMusicOn());
    EXPECT_FALSE(w.Settings().IsVibrationsOn());
    // Sound was never touched, so it must still be on; this catches a mix-up between the sound,
    // music and vibration entries.
    EXPECT_TRUE(w.Settings().IsSoundOn());
    EXPECT_EQ(w.Settings().PVPStartCount(), 11);
    EXPECT_EQ(w.Energy().Energy(), 12);
}

// The league is set on the PvP model and not in the store's container, so SavePvPData has to pick
// it up from there.
TEST(SaveStoreRoundTrip, ALeagueSurvivesAsLoaded) {
    ProgressWorld w("league_trip");
    w.Start();
    PvPLeague league;
    league.RangeId = 1;
    league.Name = 5;
    // Each field depends on the index, so a shifted or swapped player would show: player 7 has
    // rating 700 and the name "P7". The list has ten players because that is how many the load
    // rebuilds.
    for (int i = 0; i < 10; ++i) league.LeaguePlayers.push_back({i, 100 * i, "P" + std::to_string(i), i == 4});
    w.PvP().CurrentLeague = league;
    ASSERT_TRUE(w.Store().SavePvPData());
    w.Restart();
    const auto& loaded = w.PvP().CurrentLeague;
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->LeaguePlayers.size(), 10u);
    EXPECT_EQ(loaded->LeaguePlayers[7].Rating, 700);
    EXPECT_EQ(loaded->LeaguePlayers[7].Name, "P7");
    EXPECT_TRUE(loaded->LeaguePlayers[4].IsPlayer);
    EXPECT_FALSE(loaded->LeaguePlayers[5].IsPlayer);
}

// The order in which handlers run is part of the contract: models and managers subscribe as they
// are created, and whatever they load first is visible to those that follow.
TEST(SaveStoreLoadEvent, SubscribersRunInCreationOrderAndLateOnesGetNothing) {
    ProgressWorld w("load_order");
    w.Prefs().SetInt(GlobalConstants::GOLD_SAVE_KEY, 50, P);
    // The load is held back because the handlers below must be in place first. The managers
    // already exist by now and have subscribed ahead of the test.
    w.Start(/*executeLoad=*/false);
    std::vector<std::string> order;
    // Each model's load writes one of its properties first thing; the events show who ran when.
    w.Progress().OnGoldChanged.Add([&] { order.push_back("GlobalDataModel"); });
    w.Settings().OnHighGraphicsEnabledChanged.Add([&] { order.push_back("SettingsDataModel"); });
    w.Inventory().OnItemsUncheckedChanged.Add([&] { order.push_back("InventoryManager"); });
    w.Energy().OnEnergyChanged.Add([&] { order.push_back("EnergyManager"); });
    // Added after the managers subscribed, so it must run after all of them.
    w.Store().OnLoad.Add([&] { order.push_back("subscribed after the managers"); });
    int afterLoad = 0;
    w.Store().OnAfterLoad.Add([&] { ++afterLoad; });

    w.Store().ExecuteLoad();
    EXPECT_EQ(order, (std::vector<std::string>{"GlobalDataModel", "SettingsDataModel", "InventoryManager",
                                               "EnergyManager", "subscribed after the managers"}));
    // ExecuteLoad raises only the load event. The after-load event needs its own call, and the
    // counter goes from 0 to 1 only then.
    EXPECT_EQ(afterLoad, 0);
    w.Store().ExecuteAfterLoad();
    EXPECT_EQ(afterLoad, 1);

    // Built after the load event was raised: keeps its defaults.
    bool lateCalled = false;
    // Subscribing does not replay an event that has already been raised. The model built next
    // therefore stays at 0 gold while the running game's model holds the stored 50.
    w.Store().OnLoad.Add([&] { lateCalled = true; });
    GlobalDataModel late(w.Ctx());
    EXPECT_FALSE(lateCalled);
    EXPECT_EQ(late.Gold(), 0);
    EXPECT_EQ(w.Progress().Gold(), 50);
}

// What a partial save may touch: the keys of its own group.
struct GroupCase {
    const char* name;
    // Runs the one partial save under test and passes on its success flag.
    std::function<bool(SaveLoadManager&)> save;
    // Receives the bare key, without the variant prefix that EntriesByKey puts in front.
    std::function<bool(const std::string& key)> inGroup;
};

// Searching backwards from position 0 can match only at the very start, so this tests for a prefix
// without scanning the rest.
bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
// The size check comes first because the subtraction is unsigned and would wrap around for a text
// shorter than the suffix.
bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// Saves everything for a baseline, changes every group in memory, runs one partial save and
// compares the store before and after. An entry rewritten with its old value does not show up in
// the comparison, so a group added to the store needs both a case in the table and a change in the
// block below.
TEST(SaveStorePartialSaves, EachWritesOnlyItsOwnGroup) {
    const GroupCase cases[] = {
        {"weapons", [](SaveLoadManager& s) { return s.SaveWeapons(); },
         [](const std::string& k) { return EndsWith(k, "_thr") || EndsWith(k, "_is_shown_weapon"); }},
        {"progress", [](SaveLoadManager& s) { return s.SaveGlobalData(); },
         [](const std::string& k) {
             // Single entries are matched exactly; those repeated per world, level or armour slot
             // are matched by their common prefix.
             return k == "gold_" || k == "jewels_" || k == "honor_" || k == "pvp_score_" || k == "player_level_" ||
                    k == "infinity_mode_max_kills_" || k == "nickname_" || StartsWith(k, "CampaignLevels") ||
                    StartsWith(k, "CurrentActiveLevel") || StartsWith(k, "ArmorWearedItem");
         }},
        {"spells", [](SaveLoadManager& s) { return s.SaveSpells(); },
         [](const std::string& k) { return EndsWith(k, "_spell"); }},
        {"PvP", [](SaveLoadManager& s) { return s.SavePvPData(); },
         [](const std::string& k) { return StartsWith(k, "PlayerPvP") || StartsWith(k, "PVP_LEAGUE_"); }},
        {"chests", [](SaveLoadManager& s) { return s.SaveChests(); },
         [](const std::string& k) { return StartsWith(k, "ChestsCount") || StartsWith(k, "ChestsTimers"); }},
        {"armour", [](SaveLoadManager& s) { return s.SaveArmor(); },
         [](const std::string& k) {
             return k == "UncheckedArmorItemsCount" || k == "ArmorIdCounterInventory" || StartsWith(k, "ArmorInventoryItem");
         }},
        {"energy", [](SaveLoadManager& s) { return s.SaveEnergy(); },
         [](const std::string& k) {
             return k == "energy_" || k == "LAST_ENERGY_GIVE_TIME" || k == "ENTRIES_COUNT_TODAY" ||
                    k == "LAST_ENTRY_TO_THE_GAME_UTC" || k == "ENTRIES_COUNT_ALL";
         }},
        {"settings", [](SaveLoadManager& s) { return s.SaveSettings(); },
         [](const std::string& k) { return k == "adsne_" || k == "throw_tutorial" || StartsWith(k, "settings_"); }},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld w("partial");
        w.Start();
        ASSERT_TRUE(w.Store().SaveAll());
        // The baseline must be read before the changes below, or a save they trigger would slip
        // into it.
        const auto before = EntriesByKey(w.Prefs());
        // Change every group in memory, without saving.
        w.Progress().SetGold(5);
        w.Progress().CampaignWorldLevels[1][0].StarsReceived = 2;
        w.Progress().WearedArmor[ArmorType::Neck] = ArmorModel{ArmorName::AMULET_GOLD, ArmorType::Neck, Rank::Rare, 2, 8};
        w.Inventory().GetWeapon(ThrowObjectName::Anvil)->Level = 3;
        w.Inventory().GetSpell(0)->Level = 2;
        w.Inventory().Armors[3] = ArmorModel{ArmorName::RING_SILVER, ArmorType::Ring, Rank::Common, 1, 3};
        // Kept equal to the highest id in use, because a load does not look past the counter.
        w.Inventory().ArmorsIdCounter = 3;
        w.PvP().PvPWins = 2;
        w.Store().ChestsDataContainer.ChestCounts[ChestItem::GoldChest] = 1;
        w.Energy().EntriesCountAll = 40;
        w.Settings().IsTutorialThrown = true;
        w.Jump(5);  // so the energy save's "now" differs too

        ASSERT_TRUE(c.save(w.Store()));
        const auto changed = ChangedKeys(before, EntriesByKey(w.Prefs()));
        // Without this check a save that wrote nothing would pass, since the loop below would have
        // no keys to examine.
        EXPECT_FALSE(changed.empty()) << "the save wrote the group's new values";
        for (const std::string& k : changed) {
            // A fatal check, because the next line cuts off the first ten characters, the length
            // of "protected:", and would give a meaningless key for any other prefix.
            ASSERT_TRUE(StartsWith(k, "protected:")) << k;
            EXPECT_TRUE(c.inGroup(k.substr(10))) << k << " is not an entry of this group";
        }
    }
}

// SetArmor saves on its own, which the first loop confirms by finding all five entries without an
// explicit save. Clearing the slot must then remove those entries and not just stop writing them,
// or the old piece would be worn again after the restart.
TEST(SaveStorePartialSaves, AnEmptiedWornSlotWritesNothingAndItsEntriesAreGone) {
    ProgressWorld w("emptied_slot");
    w.Start();
    w.Progress().SetArmor(ArmorType::Body, ArmorModel{ArmorName::BODY_MILITARY, ArmorType::Body, Rank::Rare, 4, 21});
    for (const auto& key : {SaveKeys::ArmorWearedItemId(ArmorType::Body), SaveKeys::ArmorWearedItemLevel(ArmorType::Body),
                            SaveKeys::ArmorWearedItemName(ArmorType::Body), SaveKeys::ArmorWearedItemType(ArmorType::Body),
                            SaveKeys::ArmorWearedItemRank(ArmorType::Body)})
        EXPECT_TRUE(w.Prefs().HasKey(key, P)) << key << " written by SetArmor's save";
    // The default of 0 differs from the stored id, so a missing entry cannot pass as a match.
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorWearedItemId(ArmorType::Body), 0, P), 21);

    w.Progress().SetArmor(ArmorType::Body, std::nullopt);
    ASSERT_TRUE(w.Store().SaveAll());
    // Walks through the whole store and not just the five Body keys, so leftovers of any slot and
    // either variant would be found.
    for (const auto& e : w.Prefs().AllEntries())
        EXPECT_FALSE(StartsWith(e.key, "ArmorWearedItem")) << e.key;
    w.Restart();
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Body), nullptr);
}

// With more than ten worlds, different levels can end up with the same key, so saving one
// overwrites the other. The game logs this at start-up, and the last check shows a pair that
// really collides.
TEST(SaveStoreCampaign, MoreThanTenWorldsIsLoggedAsAKeyCollision) {
    // The parentheses give eleven worlds of 13 levels each; braces would give two worlds, of 11
    // and 13 levels. Thirteen is the smallest count that has a level index 12, which the last
    // check uses.
    ProgressWorld w("eleven_worlds", DateTime::FromCivil(2026, 5, 1, 10, 0, 0, DateTimeKind::Utc),
                    std::vector<int>(11, 13));
    // Must exist before Start, as the message is logged during the start-up.
    engine::LogCapture log;
    w.Start();
    EXPECT_TRUE(log.Contains("worlds; level keys of worlds past the tenth collide"));
    // The collision itself: world 1 level 12 and world 11 level 2 share a key.
    EXPECT_EQ(SaveKeys::CampaignStarsReceived(1, 12), SaveKeys::CampaignStarsReceived(11, 2));
}

}  // namespace
