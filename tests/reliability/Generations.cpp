/*
 * Turns one number, the generation, into a full set of values for each save group, and later tells
 * whether a set still belongs to a single number. SetGeneration puts the values into the game's
 * objects, and saving them should leave the entries that Expected lists. Inspect reads the
 * generation from one key of the stored group and holds the other entries against it, while
 * LoadedGeneration makes a similar check on data the save store has loaded. Expected and
 * SetGeneration spell out the same formulas separately, so a change to one needs the same change
 * in the other.
 */
#include "Generations.h"

#include "../progress/ProgressTestWorld.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/SpellsConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/league/PvPManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"

#include <functional>
#include <variant>

namespace crash_harness {
namespace {

constexpr auto P = engine::PrefVariant::Protected;
// The worn pieces each generation fills. LoadedGeneration expects exactly this number of worn
// pieces, so a slot added here must be counted there too.
constexpr ArmorType kWornSlots[] = {ArmorType::Helmet, ArmorType::Ring};
// Sizes the catalogue's worlds and also limits the active level, so g % 10 is an index that exists
// in each world.
constexpr int kLevelsPerWorld = 10;
constexpr int kLeagueRanges = 2;  // the catalogue's PvP bands

// One stored entry as generation g writes it. A date without a value only has to be there.
using Value = std::variant<int, std::string, engine::DateTime, std::monostate>;
using Table = std::vector<std::pair<std::string, Value>>;

// Parity and Odd are opposites: generation 4 gives 0 and 1, generation 5 gives 1 and 0. Flags
// built from them flip at each step, so a flag left over from the generation just before is
// noticed.
int Parity(int g) { return g % 2; }
int Odd(int g) { return (g + 1) % 2; }

// Lists the entries of a group at generation g. Numbers that can hold g carry it whole, while
// those with a limited range carry a remainder: generation 13 gives a weapon level 13 and rank 13
// % 6 = 1. The keys themselves do not depend on g, which Inspect relies on for a group that is
// absent.
Table Expected(const progress_test::Catalogue& c, int group, int g) {
    Table t;
    auto add = [&](std::string key, Value v) { t.emplace_back(std::move(key), std::move(v)); };
    switch (group) {
        case Weapons:
            for (const ThrowObjectData& w : c.ThrowObjectsConfig->ThrowObjects) {
                add(SaveKeys::WeaponIsBought(w.Name), Parity(g));
                add(SaveKeys::WeaponLevel(w.Name), g);
                // The remainder keeps the number between 0 and 5, and SetGeneration casts the same
                // number to Rank.
                add(SaveKeys::WeaponRank(w.Name), g % 6);
                add(SaveKeys::WeaponIsShown(w.Name), Odd(g));
            }
            break;
        case Progress:
            for (const auto& key : {GlobalConstants::GOLD_SAVE_KEY, GlobalConstants::JEWELS_SAVE_KEY,
                                    GlobalConstants::HONOR_SAVE_KEY, GlobalConstants::PVPSCORE_SAVE_KEY,
                                    GlobalConstants::LEVEL_SAVE_KEY, GlobalConstants::INFINITY_MODE_MAX_KILLS_SAVE_KEY})
                add(key, g);
            add(GlobalConstants::NICKNAME_SAVE_KEY, "gen" + std::to_string(g));
            // Worlds and levels are keyed by their position in the catalogue, counted from 0, so
            // the checker must use the same catalogue as the process that saved.
            for (size_t wi = 0; wi < c.CampaignConfig->CampaignWorlds.size(); ++wi) {
                const int world = static_cast<int>(wi);
                for (size_t li = 0; li < c.CampaignConfig->CampaignWorlds[wi].Levels.size(); ++li) {
                    const int level = static_cast<int>(li);
                    // Stars run from 0 to 3, so they repeat every four generations. The played
                    // count beside them is what pins the exact one.
                    add(SaveKeys::CampaignStarsReceived(world, level), g % 4);
                    add(SaveKeys::CampaignLevelPlayedCount(world, level), g);
                    add(SaveKeys::CampaignIsCompleted(world, level), Parity(g));
                    add(SaveKeys::CampaignIsRewardRecieved(world, level), Odd(g));
                }
                // Stored once for each world, so it belongs outside the loop over levels.
                add(SaveKeys::CurrentActiveLevel(world), g % kLevelsPerWorld);
            }
            for (ArmorType slot : kWornSlots) {
                // The worn piece carries g as both its id and its level, matching the last two
                // values SetGeneration gives it.
                add(SaveKeys::ArmorWearedItemId(slot), g);
                add(SaveKeys::ArmorWearedItemName(slot), g % 31);
                add(SaveKeys::ArmorWearedItemType(slot), static_cast<int>(slot));
                add(SaveKeys::ArmorWearedItemRank(slot), g % 6);
                add(SaveKeys::ArmorWearedItemLevel(slot), g);
            }
            break;
        case Spells:
            for (const SpellData& s : c.SpellsConfig->SpellDatas) {
                add(SaveKeys::SpellIsBought(s.Name), Parity(g));
                add(SaveKeys::SpellLevel(s.Name), g);
                add(SaveKeys::SpellIsWeared(s.Name), Odd(g));
                add(SaveKeys::SpellIsShown(s.Name), Parity(g));
            }
            break;
        case PvP:
            add(SaveKeys::PlayerPvPRating, g);
            add(SaveKeys::PlayerPvPWins, g);
            add(SaveKeys::PlayerPvPDefeats, g);
            add(SaveKeys::PvPLeagueRangeId, g % kLeagueRanges);
            add(SaveKeys::PvPLeagueName, g);
            add(SaveKeys::PvPLeagueNameAdjective, g);
            // A league has ten rows, and exactly one is the player's. That row moves with the
            // generation: 23 marks row 3.
            for (int i = 0; i < 10; ++i) {
                add(SaveKeys::PvPLeaguePlayerIconId(i), g);
                add(SaveKeys::PvPLeaguePlayerRating(i), g);
                add(SaveKeys::PvPLeaguePlayerName(i), "p" + std::to_string(g));
                add(SaveKeys::PvPLeaguePlayerIsPlayer(i), i == g % 10 ? 1 : 0);
            }
            break;
        case Chests:
            for (ChestItem item : EnumValues<ChestItem>()) {
                add(SaveKeys::ChestsCount(item), g);
                add(SaveKeys::ChestsTimers(item), DateOf(g));
            }
            break;
        case Armour:
            add(SaveKeys::UncheckedArmorItemsCount, g);
            // The counter starts above the ids in use, 1 to kArmourPieces, and LoadedGeneration
            // subtracts the same offset to get g back.
            add(SaveKeys::ArmorIdCounterInventory, kArmourPieces + g);
            for (int id = 1; id <= kArmourPieces; ++id) {
                // The ids stay the same in every generation and only the other fields change, so
                // each save overwrites the same entries.
                add(SaveKeys::ArmorInventoryItemId(id), id);
                add(SaveKeys::ArmorInventoryItemName(id), g % 31);
                add(SaveKeys::ArmorInventoryItemType(id), g % 6);
                add(SaveKeys::ArmorInventoryItemRank(id), g % 6);
                add(SaveKeys::ArmorInventoryItemLevel(id), g);
            }
            break;
        case Energy:
            add(GlobalConstants::ENERGY_SAVE_KEY, g);
            add(SaveKeys::LastEnergyGiveTime, DateOf(g));
            add(SaveKeys::LastEntryToTheGameUtc, std::monostate{});  // "now" at the save
            add(SaveKeys::EntriesCountToday, g);
            add(SaveKeys::EntriesCountAll, g);
            break;
        case Settings:
            add(GlobalConstants::NADS_SAVE_KEY, Parity(g));
            add(GlobalConstants::TUTORIAL_THROWN_KEY, Odd(g));
            for (const auto& key : {GlobalConstants::SETTINGS_IS_SOUND_ON_KEY, GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY,
                                    GlobalConstants::SETTINGS_IS_NOTIFICATION_ON_KEY,
                                    GlobalConstants::SETTINGS_IS_VIBRATIONS_ON_KEY, GlobalConstants::SETTINGS_IS_GRAPHICS_ON_KEY})
                add(key, Parity(g));
            add(GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, g);
            add(GlobalConstants::SETTINGS_IS_SQUID_GIFT_GIVEN, Odd(g));
            for (const auto& key : {GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT, GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT,
                                    GlobalConstants::SETTINGS_PVP_STARTS_COUNT, GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT})
                add(key, g);
            break;
    }
    return t;
}

// The key whose int value is the group's generation.
std::string PrimaryKey(const progress_test::Catalogue& c, int group) {
    // The chosen entry must hold g whole. From a remainder or a flag the generation could not be
    // read back.
    switch (group) {
        case Weapons: return SaveKeys::WeaponLevel(c.ThrowObjectsConfig->ThrowObjects.front().Name);
        case Progress: return GlobalConstants::GOLD_SAVE_KEY;
        case Spells: return SaveKeys::SpellLevel(c.SpellsConfig->SpellDatas.front().Name);
        case PvP: return SaveKeys::PlayerPvPRating;
        case Chests: return SaveKeys::ChestsCount(ChestItem::GoldChest);
        case Armour: return SaveKeys::UncheckedArmorItemsCount;
        case Energy: return GlobalConstants::ENERGY_SAVE_KEY;
        default: return GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED;
    }
}

// Words a stored value for a problem message. The odd fallback text tells a stored text, even an
// empty one, from no text at all, and in the latter case the entry is shown as a whole number.
std::string Describe(const engine::PreferenceStore& prefs, const std::string& key) {
    if (!prefs.HasKey(key, P)) return "missing";
    const std::string text = prefs.GetString(key, "\x01", P);
    if (text != "\x01") return "'" + text + "'";
    return std::to_string(prefs.GetInt64(key, 0, P));
}

}  // namespace

const char* GroupName(int group) {
    // Indexed by the group's number, so the order must match the group constants. A number outside
    // the range gives "?" instead of reading past the array.
    static const char* names[] = {"weapons", "progress", "spells", "PvP", "chests", "armour", "energy", "settings"};
    return group >= 0 && group < GroupCount ? names[group] : "?";
}

progress_test::Catalogue MakeCatalogue() {
    // Three worlds of ten levels each. The saving and the checking process both build their
    // catalogue here, which keeps their sets of keys equal.
    progress_test::Catalogue c({kLevelsPerWorld, kLevelsPerWorld, kLevelsPerWorld});
    // Spells without level rows have no level cap, so their levels can carry a generation.
    for (SpellData& spell : c.SpellsConfig->SpellDatas) spell.Stats.clear();
    // Runs after the rows are cleared, so that what it prepares matches the changed spells.
    c.SpellsConfig->Load();
    return c;
}

// One second per generation, so 90 gives 00:01:30 on that day. LoadedGeneration divides the
// distance from DateOf(0) by a second to get the number back.
engine::DateTime DateOf(int g) {
    return engine::DateTime::FromCivil(2030, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(g);
}

// Ends in one of three ways: absent when none of the group's keys exist, a problem text when
// entries disagree, or the generation they all share. The generation is left unset in the first
// two, so look at those before reading it.
GroupState Inspect(const engine::PreferenceStore& prefs, const progress_test::Catalogue& catalogue, int group) {
    GroupState s;
    const std::string primary = PrimaryKey(catalogue, group);
    if (!prefs.HasKey(primary, P)) {
        // Without its primary key the group must have no keys at all, since a lone entry means
        // that only part of a save arrived. Generation 1 is just a placeholder, because only the
        // keys are used here.
        for (const auto& [key, value] : Expected(catalogue, group, 1))
            if (prefs.HasKey(key, P)) s.problem = key + " is there while " + primary + " is not";
        s.absent = s.problem.empty();
        return s;
    }
    const int g = prefs.GetInt(primary, 0, P);
    // The primary key alone decides what the rest should be. If it says 8 while another entry
    // still holds its value for 7, that entry is the one reported.
    for (const auto& [key, want] : Expected(catalogue, group, g)) {
        // Being present is the whole test for an entry without an expected value, as none of the
        // branches below applies to it.
        bool ok = prefs.HasKey(key, P);
        if (ok) {
            // The fallbacks are values no generation writes, so an entry that cannot be read in
            // the expected type does not pass as a match.
            if (auto* i = std::get_if<int>(&want)) ok = prefs.GetInt(key, INT32_MIN, P) == *i;
            else if (auto* t = std::get_if<std::string>(&want)) ok = prefs.GetString(key, "\x01", P) == *t;
            else if (auto* d = std::get_if<engine::DateTime>(&want)) ok = prefs.GetDate(key, engine::DateTime::MinValue(), P) == *d;
        }
        // Only the first mismatch is kept, although the loop runs on to the end.
        if (!ok && s.problem.empty())
            s.problem = std::string(GroupName(group)) + " at generation " + std::to_string(g) + ": " + key + " is " +
                        Describe(prefs, key);
    }
    if (s.problem.empty()) s.generation = g;
    return s;
}

// Fills the live objects and leaves saving to the caller, except in the energy and settings
// groups, whose setters save by themselves. Weapons, spells and campaign levels are changed where
// they stand, so they must have been loaded beforehand, or there is nothing to write to.
void SetGeneration(GlobalContext& ctx, int group, int g) {
    SaveLoadManager& store = *ctx.SaveLoadManager;
    InventoryModel& inventory = ctx.InventoryManager->Model;
    GlobalDataModel& progress = ctx.GlobalDataManager->Model;
    switch (group) {
        case Weapons:
            for (auto& [id, w] : inventory.Weapons) {
                w->IsBought = Parity(g);
                w->Level = g;
                w->Rank = static_cast<Rank>(g % 6);
                w->IsShowNewItem = Odd(g);
            }
            break;
        case Progress: {
            progress.SetGold(g);
            progress.SetJewels(g);
            progress.SetHonor(g);
            progress.SetPvPScore(g);
            progress.SetLevel(g);
            progress.InfinityModeMaxKills = g;
            progress.SetNickname("gen" + std::to_string(g));
            // The values are stars, completed, reward received and played count, the same four
            // that Expected lists for a level.
            for (auto& [world, levels] : progress.CampaignWorldLevels)
                for (CampaignLevel& l : levels) l = CampaignLevel{g % 4, Parity(g) != 0, Odd(g) != 0, g};
            for (int& active : progress.ActiveLevelByWorld) active = g % kLevelsPerWorld;
            // The last two values are the level and the id, and both are g for a worn piece.
            for (ArmorType slot : kWornSlots)
                progress.WearedArmor[slot] = ArmorModel{static_cast<ArmorName>(g % 31), slot, static_cast<Rank>(g % 6), g, g};
            break;
        }
        case Spells:
            for (auto& [id, s] : inventory.Spells) {
                s->IsBought = Parity(g);
                s->Level = g;
                s->IsWeared = Odd(g);
                s->IsShowNewItem = Parity(g);
            }
            break;
        case PvP: {
            PvPModel& pvp = ctx.PvPManager->Model;
            pvp.Rating = pvp.PvPWins = pvp.PvPDefeats = g;
            // The league is built completely and then put in place of the old one, so no row of an
            // earlier generation can remain.
            PvPLeague league;
            league.Name = league.NameAdjective = g;
            league.RangeId = g % kLeagueRanges;
            // Icon and rating are both g, and the last value marks the row of the player, as in
            // Expected.
            for (int i = 0; i < 10; ++i) league.LeaguePlayers.push_back({g, g, "p" + std::to_string(g), i == g % 10});
            pvp.CurrentLeague = league;
            break;
        }
        case Chests:
            for (ChestItem item : EnumValues<ChestItem>()) {
                // Chests are written straight into the save store's own container, with no model
                // in between.
                store.ChestsDataContainer.ChestCounts[item] = g;
                store.ChestsDataContainer.ChestFreeOpenTimers[item] = DateOf(g);
            }
            break;
        case Armour:
            // Clearing removes pieces loaded earlier, so that exactly ids 1 to kArmourPieces are
            // held.
            inventory.Armors.clear();
            for (int id = 1; id <= kArmourPieces; ++id)
                inventory.Armors[id] = ArmorModel{static_cast<ArmorName>(g % 31), static_cast<ArmorType>(g % 6),
                                                  static_cast<Rank>(g % 6), g, id};
            inventory.ArmorsIdCounter = kArmourPieces + g;
            inventory.SetUncheckedItemsCount(g);
            break;
        case Energy: {
            EnergyManager& e = *ctx.EnergyManager;
            // The time and the entry counts must be set before SetEnergy. That call saves, and
            // with the order reversed it would store the new energy beside counts of the
            // generation before.
            e.LastEnergyGive = DateOf(g);
            e.EntriesCountToday = g;
            e.EntriesCountAll = g;
            e.SetEnergy(g);  // saves the energy group, as every energy change does
            break;
        }
        case Settings: {
            SettingsDataModel& s = ctx.GlobalDataManager->SettingsModel;
            // The flags come before the counters, whose setters save. The first of those saves
            // still holds older values in the remaining counters, a mixture that only the caller's
            // surrounding group keeps out of the store.
            s.IsNoAdsAvailable = Parity(g);
            s.IsTutorialThrown = Odd(g);
            s.SetIsSoundOn(Parity(g));
            s.SetIsMusicOn(Parity(g));
            s.SetIsNotificationsOn(Parity(g));
            s.SetIsVibrationsOn(Parity(g));
            s.SetIsHighGraphicsEnabled(Parity(g));
            s.IsSquidGiftGiven = Odd(g);
            // Each counter setter saves the group: the caller holds a group around this.
            s.SetGamesCountPlayed(g);
            s.SetCampaignStartCount(g);
            s.SetInfinityStartCount(g);
            s.SetPVPStartCount(g);
            s.SetTwoPlayersStartCount(g);
            break;
        }
    }
}

// Collects the loaded values that carry the generation whole and answers only if they are all
// equal. Remainders and flags are left out because they fit many generations. No answer means
// nothing was loaded or the values disagree.
std::optional<int> LoadedGeneration(GlobalContext& ctx, int group) {
    SaveLoadManager& s = *ctx.SaveLoadManager;
    std::vector<long long> values;
    switch (group) {
        case Weapons:
            for (const auto& w : s.Weapons) values.push_back(w->Level);
            break;
        case Progress: {
            const GlobalDataContainer& c = s.GlobalDataContainer;
            values = {c.Gold, c.Jewels, c.Honor, c.PvPScore, c.Level, c.InfinityModeMaxKills};
            for (const auto& [world, levels] : c.CampaignWorlds)
                for (const CampaignLevel& l : levels) values.push_back(l.LevelPlayedCount);
            for (const auto& [slot, piece] : c.WearedArmor) values.push_back(piece.Level);
            // The count is checked separately, because a missing piece would add no value to the
            // list and so could not disagree.
            if (c.WearedArmor.size() != 2) return std::nullopt;
            break;
        }
        case Spells:
            for (const auto& sp : s.Spells) values.push_back(sp->Level);
            break;
        case PvP: {
            const PVPDataContainer& c = s.PVPDataContainer;
            values = {c.Rating, c.PvPWins, c.PvPDefeats};
            // A generation always includes a league, so loaded data without one matches none, even
            // if the other numbers agree.
            if (!c.PvPLeague) return std::nullopt;
            for (const auto& p : c.PvPLeague->LeaguePlayers) values.push_back(p.Rating);
            break;
        }
        case Chests:
            for (const auto& [item, n] : s.ChestsDataContainer.ChestCounts) values.push_back(n);
            // Times are turned back into generations: DateOf(42) lies 42 seconds after DateOf(0)
            // and gives 42, which can then be compared with the chest counts.
            for (const auto& [item, t] : s.ChestsDataContainer.ChestFreeOpenTimers)
                values.push_back(static_cast<long long>((t.Ticks() - DateOf(0).Ticks()) / engine::DateTime::kTicksPerSecond));
            break;
        case Armour: {
            const ArmorDataContainer& c = s.ArmorDataContainer;
            // With the offset removed the id counter is g again and can stand beside the other
            // values.
            values = {c.UncheckedItemsCount, c.ArmorIdCounter - kArmourPieces};
            for (const auto& [id, a] : c.Armors) values.push_back(a.Level);
            // A lost piece would leave the remaining levels in agreement, so the number of pieces
            // has to be right as well.
            if (c.Armors.size() != kArmourPieces) return std::nullopt;
            break;
        }
        case Energy: {
            const EnergyDataContainer& c = s.EnergyDataContainer;
            // The loaded time must also come out as g. A time that is not DateOf of the same
            // generation makes the group disagree.
            values = {c.Energy, c.EntriesCountToday, c.EntriesCountAll,
                      static_cast<long long>((c.LastOnlineTime.Ticks() - DateOf(0).Ticks()) / engine::DateTime::kTicksPerSecond)};
            break;
        }
        case Settings: {
            const SettingsDataContainer& c = s.SettingsDataContainer;
            // Only the counters are compared. The settings flags alternate between two values and
            // could not name a generation.
            values = {c.GamesCountPlayed, c.CampaignStartCount, c.InfinityStartCount, c.PVPStartCount, c.TwoPlayersStartCount};
            break;
        }
    }
    // Must come before the comparison, since front() needs at least one value. A group with
    // nothing loaded ends here.
    if (values.empty()) return std::nullopt;
    for (long long v : values)
        if (v != values.front()) return std::nullopt;
    return static_cast<int>(values.front());
}

}  // namespace crash_harness
