/*
 * Moves progress between the preference store and the game: the Read functions turn entries into
 * containers and records, and the Write functions turn live values back into entries under the
 * same SaveKeys and GlobalConstants texts. LoadData fills the containers, after which ExecuteLoad
 * lets the models take them over. Saves then take their values from the managers' models, except
 * the chests, which are written from the container held here. The configs in the global context
 * must be in place before a load, and the managers before a save. A field added to a group needs
 * its key in both the reader and the writer.
 */
#include "game/progress/SaveLoadManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/economy/ArmorConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/SpellsConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/GameClock.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveReader.h"
#include "game/progress/SaveWriter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The variant asked about in the fresh-install check. It has to be the one the progress lives in,
// or an existing save could be taken for a new installation.
constexpr auto kProtected = engine::PrefVariant::Protected;

// A weapon's or a piece's level goes up to the cap of its rank; a rank table without
// rows caps nothing.
template <class Model>
int LevelCap(const ArmorConfig& ranks, const Model& model) {
    // The model's Rank must already be set when this is called, since the cap is looked up from
    // it.
    if (ranks.RankData.empty()) return INT_MAX;
    const int cap = ranks.GetMaximulLevelByRank(model);
    // A cap of 0 or less counts as no cap. Passed on as it is, 0 would give a weapon the
    // impossible range 1 to 0.
    return cap > 0 ? cap : INT_MAX;
}

// A campaign level keeps its best result: none to three stars.
constexpr int kMostStars = 3;

// One group written as one transaction. A save made inside a caller's own group
// joins it (the outermost commit writes).
template <class F>
bool WriteGroup(engine::PreferenceStore& prefs, const char* group, F&& writes) {
    // The group is opened before the first write so that the writes fall inside it. If the writer
    // reports a failure, && skips Commit and the group is left uncommitted. Inside a caller's own
    // group, true means only that the writes joined it; the outer commit still decides whether
    // they are kept.
    auto tx = prefs.BeginGroup();
    PrefsSaveWriter w(prefs);
    writes(w);
    const bool ok = w.Ok() && tx.Commit();
    if (!ok) engine::Log::Error(std::string("save: the ") + group + " group was not saved; the store keeps its previous values");
    return ok;
}

// The RangeId entry is what tells ReadPvP that a league exists. List positions become key indexes,
// and the reader asks for PlayersCountInLeague + 1 of them: with 9 in the config it reads indexes
// 0 to 9, so the list must hold ten players in the order they should come back.
void WriteLeague(SaveWriter& w, const PvPLeague& league) {
    w.Int(SaveKeys::PvPLeagueRangeId, league.RangeId);
    w.Int(SaveKeys::PvPLeagueName, league.Name);
    w.Int(SaveKeys::PvPLeagueNameAdjective, league.NameAdjective);
    for (size_t i = 0; i < league.LeaguePlayers.size(); ++i) {
        const PVPPlayersData& p = league.LeaguePlayers[i];
        const int index = static_cast<int>(i);
        w.Int(SaveKeys::PvPLeaguePlayerIconId(index), p.IconId);
        w.Int(SaveKeys::PvPLeaguePlayerRating(index), p.Rating);
        w.Text(SaveKeys::PvPLeaguePlayerName(index), p.Name);
        w.Flag(SaveKeys::PvPLeaguePlayerIsPlayer(index), p.IsPlayer);
    }
}

// Counts and timers come from two separate maps. An item absent from one of them writes nothing
// there, and its stored entry keeps the earlier value.
void WriteChests(SaveWriter& w, const ChestsDataContainer& chests) {
    for (const auto& [item, count] : chests.ChestCounts) w.Int(SaveKeys::ChestsCount(item), count);
    for (const auto& [item, time] : chests.ChestFreeOpenTimers) w.Date(SaveKeys::ChestsTimers(item), time);
}

// Keys come from the weapon's own Name, not from the id it is filed under, because ReadWeapons
// looks entries up by the catalogue's Name.
void WriteWeapon(SaveWriter& w, const ThrowObjectModel& weapon) {
    w.Flag(SaveKeys::WeaponIsBought(weapon.Name), weapon.IsBought);
    w.Int(SaveKeys::WeaponLevel(weapon.Name), weapon.Level);
    w.Enum(SaveKeys::WeaponRank(weapon.Name), weapon.Rank);
    w.Flag(SaveKeys::WeaponIsShown(weapon.Name), weapon.IsShowNewItem);
}

// A spell has no rank entry: its level limit comes from its catalogue rows when it is read.
void WriteSpell(SaveWriter& w, const SpellModel& spell) {
    w.Flag(SaveKeys::SpellIsBought(spell.Name), spell.IsBought);
    w.Int(SaveKeys::SpellLevel(spell.Name), spell.Level);
    w.Flag(SaveKeys::SpellIsWeared(spell.Name), spell.IsWeared);
    w.Flag(SaveKeys::SpellIsShown(spell.Name), spell.IsShowNewItem);
}

}  // namespace

// Keeps a reference and reads nothing yet, so the context must outlive this object and may still
// be filled in before LoadData.
SaveLoadManager::SaveLoadManager(GlobalContext& context) : _globalContext(context) {}

// Looked up anew at each call; the context's Platform and its Prefs must be set before the first
// load or save.
engine::PreferenceStore& SaveLoadManager::Prefs() const { return *_globalContext.Platform->Prefs; }

// --- loading ------------------------------------------------------------------

void SaveLoadManager::LoadData() {
    // Gold serves as the mark of an existing save because WriteGlobalData writes it
    // unconditionally. The test is for the key, not the amount, so a player with 0 gold is not
    // taken for a new one.
    _wasFreshInstall = !Prefs().HasKey(GlobalConstants::GOLD_SAVE_KEY, kProtected);
    LoadDataInternal();
    // Started after the read, so the containers already hold complete defaults while the restore
    // is pending.
    if (_wasFreshInstall) StartCloudRestoreForFreshInstall();
}

// One reader serves all the groups. Weapons and spells get new records on each run, so a pointer
// kept from an earlier load no longer leads to the records in these lists; the models have to take
// the new ones through the load event.
void SaveLoadManager::LoadDataInternal() {
    const SaveReader r(&Prefs());
    Weapons = ReadWeapons(r);
    GlobalDataContainer = ReadGlobalData(r);
    Spells = ReadSpells(r);
    PVPDataContainer = ReadPvP(r);
    ChestsDataContainer = ReadChests(r);
    ArmorDataContainer = ReadArmor(r);
    EnergyDataContainer = ReadEnergy(r);
    SettingsDataContainer = ReadSettings(r);
}

// Walks the catalogue, not the store: a weapon new to the catalogue gets its defaults, and entries
// of a weapon no longer listed are not looked at.
std::vector<std::shared_ptr<ThrowObjectModel>> SaveLoadManager::ReadWeapons(const SaveReader& r) const {
    std::vector<std::shared_ptr<ThrowObjectModel>> weapons;
    for (const ThrowObjectData& data : _globalContext.ThrowObjectsConfig->ThrowObjects) {
        auto w = std::make_shared<ThrowObjectModel>();
        w->Name = data.Name;
        w->IsBought = r.Flag(SaveKeys::WeaponIsBought(data.Name), data.IsBuyedByDefault);
        // Only a missing (or, in the store, unknown) rank falls back to the catalogue rank.
        w->Rank = r.Enum(SaveKeys::WeaponRank(data.Name), data.DefaultRank);
        // Comes after Rank because LevelCap reads it from the model. With a cap of 20 for the
        // rank, the accepted levels are 1 to 20, and a stored 35 is out of range.
        w->Level = r.Int(SaveKeys::WeaponLevel(data.Name), 1, 1, LevelCap(*_globalContext.ArmorConfig, *w));
        w->IsShowNewItem = r.Flag(SaveKeys::WeaponIsShown(data.Name), data.IsBuyedByDefault);
        weapons.push_back(std::move(w));
    }
    // The list has exactly one record per catalogue row, in the same order, whether or not the
    // weapon is bought.
    return weapons;
}

// The body writes ::GlobalDataContainer because inside a member function the plain name means this
// class's data member of that name. The return type stands before the class scope begins and needs
// no prefix. The other container readers do the same.
GlobalDataContainer SaveLoadManager::ReadGlobalData(const SaveReader& r) const {
    ::GlobalDataContainer c;
    c.Gold = r.Count(GlobalConstants::GOLD_SAVE_KEY, 0);
    c.Jewels = r.Count(GlobalConstants::JEWELS_SAVE_KEY, 0);
    c.Honor = r.Count(GlobalConstants::HONOR_SAVE_KEY, 0);
    // Unlike the currencies around it, the score is given no lower bound.
    c.PvPScore = r.Int(GlobalConstants::PVPSCORE_SAVE_KEY, 0);
    // A stored level of 0 or less reads as 1.
    c.Level = r.Int(GlobalConstants::LEVEL_SAVE_KEY, 1, 1, INT_MAX);
    c.InfinityModeMaxKills = r.Count(GlobalConstants::INFINITY_MODE_MAX_KILLS_SAVE_KEY, 0);
    c.Nickname = r.Text(GlobalConstants::NICKNAME_SAVE_KEY, _globalContext.PlayerConfig->DefaultPlayerNickname);

    const CampaignConfig& campaign = *_globalContext.CampaignConfig;
    if (static_cast<int>(campaign.CampaignWorlds.size()) > CampaignConfig::MaxWorlds)
        engine::Log::Error("save: the campaign has " + std::to_string(campaign.CampaignWorlds.size()) +
                           " worlds; level keys of worlds past the tenth collide with others");
    // The loop is driven by the configured worlds and levels, so progress stored for a level that
    // the config no longer has is left unread.
    for (size_t wi = 0; wi < campaign.CampaignWorlds.size(); ++wi) {
        const int world = static_cast<int>(wi);
        // The lookup creates the world's entry, so a configured world without levels still appears
        // in the map with an empty list.
        std::vector<CampaignLevel>& levels = c.CampaignWorlds[world];
        const size_t count = campaign.CampaignWorlds[wi].Levels.size();
        for (size_t li = 0; li < count; ++li) {
            const int level = static_cast<int>(li);
            CampaignLevel l;
            // The other three entries of a level count only when its stars are stored.
            if (r.Has(SaveKeys::CampaignStarsReceived(world, level))) {
                // Held in a named local so that it lives until the closing brace, around the
                // level's reads; an unnamed result would be destroyed before the first of them.
                const auto needed = r.NeedAll();
                l.StarsReceived = r.Int(SaveKeys::CampaignStarsReceived(world, level), 0, 0, kMostStars);
                l.LevelPlayedCount = r.Count(SaveKeys::CampaignLevelPlayedCount(world, level), 0);
                l.IsCompleted = r.Flag(SaveKeys::CampaignIsCompleted(world, level), false);
                l.IsRewardRecieved = r.Flag(SaveKeys::CampaignIsRewardRecieved(world, level), false);
            }
            // Outside the condition: a level with nothing stored is added with its default values,
            // which keeps the list position equal to the level number used in the keys.
            levels.push_back(l);
        }
    }
    for (size_t wi = 0; wi < campaign.CampaignWorlds.size(); ++wi) {
        // A world without levels keeps 0.
        const int lastLevel = std::max(0, static_cast<int>(campaign.CampaignWorlds[wi].Levels.size()) - 1);
        // The value is a level index, so a world with 12 levels accepts 0 to 11. Pushing once per
        // world keeps the position in this list equal to the world index.
        c.ActiveLevelByWorld.push_back(r.Int(SaveKeys::CurrentActiveLevel(static_cast<int>(wi)), 0, 0, lastLevel));
    }

    for (ArmorType type : EnumValues<ArmorType>()) {
        // The id entry decides whether the slot is filled. Without it the slot is left out of the
        // map, and the slot's other entries are ignored.
        if (!r.Has(SaveKeys::ArmorWearedItemId(type))) continue;
        const auto needed = r.NeedAll();
        ArmorModel a;
        a.ID = r.Count(SaveKeys::ArmorWearedItemId(type), 0);
        a.Name = r.Enum(SaveKeys::ArmorWearedItemName(type), ArmorName::HELMET_ADIK);
        a.Rank = r.Enum(SaveKeys::ArmorWearedItemRank(type), Rank::Common);
        a.Type = r.Enum(SaveKeys::ArmorWearedItemType(type), ArmorType::Helmet);
        // Read last, since the cap depends on the Rank read above.
        a.Level = r.Int(SaveKeys::ArmorWearedItemLevel(type), 0, 0, LevelCap(*_globalContext.ArmorConfig, a));
        // Filed under the slot whose keys were read, not under the piece's stored Type.
        c.WearedArmor[type] = a;
    }
    return c;
}

// Like the weapons, one new record per catalogue row, in catalogue order; here the defaults are
// fixed values: not bought, level 1, not worn.
std::vector<std::shared_ptr<SpellModel>> SaveLoadManager::ReadSpells(const SaveReader& r) const {
    std::vector<std::shared_ptr<SpellModel>> spells;
    for (const SpellData& data : _globalContext.SpellsConfig->SpellDatas) {
        auto s = std::make_shared<SpellModel>();
        s->Name = data.Name;
        s->IsBought = r.Flag(SaveKeys::SpellIsBought(data.Name), false);
        // One row of Stats stands for one level: five rows allow levels 1 to 5. A spell without
        // rows gets no upper limit, since a cap of 0 would lie below the minimum of 1.
        const int cap = data.Stats.empty() ? INT_MAX : static_cast<int>(data.Stats.size());
        s->Level = r.Int(SaveKeys::SpellLevel(data.Name), 1, 1, cap);
        s->IsWeared = r.Flag(SaveKeys::SpellIsWeared(data.Name), false);
        s->IsShowNewItem = r.Flag(SaveKeys::SpellIsShown(data.Name), false);
        spells.push_back(std::move(s));
    }
    return spells;
}

// Reads two independent parts, the player's own results and the league, each recognised by one
// marker entry. Either can be present without the other.
PVPDataContainer SaveLoadManager::ReadPvP(const SaveReader& r) const {
    ::PVPDataContainer c;
    const PvPConfig& config = *_globalContext.PvPConfig;
    if (r.Has(SaveKeys::PlayerPvPRating)) {
        // Once the rating is stored, wins and defeats are expected with it, as WritePvPData writes
        // the three together.
        const auto needed = r.NeedAll();
        c.Rating = r.Count(SaveKeys::PlayerPvPRating, 0);  // the rating rule never takes it below 0
        c.PvPWins = r.Count(SaveKeys::PlayerPvPWins, 0);
        c.PvPDefeats = r.Count(SaveKeys::PlayerPvPDefeats, 0);
    } else {
        // Wins and defeats without a rating are leftovers: ignored.
        c.Rating = config.DefaultPVPRating;
    }
    if (r.Has(SaveKeys::PvPLeagueRangeId)) {
        const auto needed = r.NeedAll();
        ::PvPLeague league;
        // Range ids are positions in LeagueRanges: six ranges accept 0 to 5.
        const int lastRange = static_cast<int>(config.LeagueRanges.size()) - 1;
        league.RangeId = r.Int(SaveKeys::PvPLeagueRangeId, 0, 0, lastRange);
        league.Name = r.Int(SaveKeys::PvPLeagueName, 0);
        league.NameAdjective = r.Int(SaveKeys::PvPLeagueNameAdjective, 0);
        // The computer players and the player: PlayersCountInLeague + 1 records.
        const int players = std::max(0, config.PlayersCountInLeague + 1);
        // The number of players comes from the config, not from the store, so changing
        // PlayersCountInLeague changes how many records an existing save must supply.
        for (int i = 0; i < players; ++i) {
            PVPPlayersData p;
            p.IconId = r.Count(SaveKeys::PvPLeaguePlayerIconId(i), 0);
            p.Rating = r.Count(SaveKeys::PvPLeaguePlayerRating(i), 0);
            p.Name = r.Text(SaveKeys::PvPLeaguePlayerName(i), "");
            p.IsPlayer = r.Flag(SaveKeys::PvPLeaguePlayerIsPlayer(i), false);
            league.LeaguePlayers.push_back(std::move(p));
        }
        // The league is put in place once it has been read in full; until then the optional stays
        // empty, which means no league.
        c.PvPLeague = std::move(league);
    }
    return c;
}

ChestsDataContainer SaveLoadManager::ReadChests(const SaveReader& r) const {
    ::ChestsDataContainer c;
    // Taken once before the loop, so that chests without a stored timer all get the same moment.
    const engine::DateTime now = GameClock::LocalNow(_globalContext);
    for (ChestItem item : EnumValues<ChestItem>()) {
        // Assigned for each ChestItem value, stored or not. Both maps are therefore complete after
        // a load, and the next chest save writes an entry for each item.
        c.ChestCounts[item] = r.Count(SaveKeys::ChestsCount(item), 0);
        c.ChestFreeOpenTimers[item] = r.Date(SaveKeys::ChestsTimers(item), now);
    }
    return c;
}

// The counter is read before the pieces because it is the upper limit for the ids that are looked
// up.
ArmorDataContainer SaveLoadManager::ReadArmor(const SaveReader& r) const {
    ::ArmorDataContainer c;
    c.UncheckedItemsCount = r.Count(SaveKeys::UncheckedArmorItemsCount, 0);
    c.ArmorIdCounter = r.Count(SaveKeys::ArmorIdCounterInventory, 0);
    // The pieces are the ids 0 to the counter that have an entry (pieces that left the
    // bag have none); found among the entries there are, not by trying every id up to
    // a counter that may be near INT_MAX.
    for (int id : r.Ids(SaveKeys::ArmorInventoryItemIdPrefix, c.ArmorIdCounter)) {
        // A failed reader ends the loop at once, so the remaining pieces are not read.
        if (r.Failed()) break;
        const auto needed = r.NeedAll();
        ArmorModel a;
        a.ID = id;
        // The result is dropped on purpose; the call is a check. With both limits set to the id,
        // piece 7 accepts only a stored 7, while the ID itself comes from the key.
        r.Int(SaveKeys::ArmorInventoryItemId(id), id, id, id);  // written as the id itself
        a.Name = r.Enum(SaveKeys::ArmorInventoryItemName(id), ArmorName::HELMET_ADIK);
        a.Type = r.Enum(SaveKeys::ArmorInventoryItemType(id), ArmorType::Helmet);
        a.Rank = r.Enum(SaveKeys::ArmorInventoryItemRank(id), Rank::Common);
        // Needs the Rank read above for its cap; a piece in the bag may be at level 0, whereas
        // weapons and spells start at 1.
        a.Level = r.Int(SaveKeys::ArmorInventoryItemLevel(id), 0, 0, LevelCap(*_globalContext.ArmorConfig, a));
        c.Armors[id] = a;
    }
    return c;
}

// The energy-give time is local and the last entry is UTC. The two clocks must not be swapped,
// because a date keeps its kind when it is stored and read back.
EnergyDataContainer SaveLoadManager::ReadEnergy(const SaveReader& r) const {
    ::EnergyDataContainer c;
    c.Energy = r.Count(GlobalConstants::ENERGY_SAVE_KEY, GlobalConstants::ENERGY_DEFAULT_COUNT);
    c.LastOnlineTime = r.Date(SaveKeys::LastEnergyGiveTime, GameClock::LocalNow(_globalContext));
    // Both entry counters read as 1 when missing, while the other counters in this class read as
    // 0.
    c.EntriesCountToday = r.Count(SaveKeys::EntriesCountToday, 1);
    c.LastEntryToTheGameUTC = r.Date(SaveKeys::LastEntryToTheGameUtc, GameClock::UtcNow(_globalContext));
    c.EntriesCountAll = r.Count(SaveKeys::EntriesCountAll, 1);
    return c;
}

// Sound, music, notifications, vibrations and high graphics are on unless stored otherwise; the
// remaining flags are off. These defaults match those in SettingsDataContainer, so change them in
// both places.
SettingsDataContainer SaveLoadManager::ReadSettings(const SaveReader& r) const {
    ::SettingsDataContainer c;
    c.IsNoAdsAvailable = r.Flag(GlobalConstants::NADS_SAVE_KEY, false);
    c.IsTutorialThrown = r.Flag(GlobalConstants::TUTORIAL_THROWN_KEY, false);
    c.IsSoundOn = r.Flag(GlobalConstants::SETTINGS_IS_SOUND_ON_KEY, true);
    c.IsMusicOn = r.Flag(GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY, true);
    c.IsNotificationsOn = r.Flag(GlobalConstants::SETTINGS_IS_NOTIFICATION_ON_KEY, true);
    c.IsVibrationsOn = r.Flag(GlobalConstants::SETTINGS_IS_VIBRATIONS_ON_KEY, true);
    c.IsHighGraphicsEnabled = r.Flag(GlobalConstants::SETTINGS_IS_GRAPHICS_ON_KEY, true);
    c.GamesCountPlayed = r.Count(GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, 0);
    c.IsSquidGiftGiven = r.Flag(GlobalConstants::SETTINGS_IS_SQUID_GIFT_GIVEN, false);
    c.CampaignStartCount = r.Count(GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT, 0);
    c.InfinityStartCount = r.Count(GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT, 0);
    c.PVPStartCount = r.Count(GlobalConstants::SETTINGS_PVP_STARTS_COUNT, 0);
    c.TwoPlayersStartCount = r.Count(GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT, 0);
    return c;
}

// --- the load events ------------------------------------------------------------

void SaveLoadManager::ExecuteLoad() {
    // Set before the event is raised, so a subscriber that asks HasExecutedLoad() while handling
    // it already gets true.
    _loadExecuted = true;
    OnLoad.Raise();
}

// A second round for work that relies on what the OnLoad subscribers did. Nothing here checks the
// order, so the caller must run ExecuteLoad first.
void SaveLoadManager::ExecuteAfterLoad() { OnAfterLoad.Raise(); }

// --- saving ---------------------------------------------------------------------

// Each group is written by one function, to the store and to the cloud record alike.

void SaveLoadManager::WriteWeapons(SaveWriter& w) const {
    // Writes the inventory's records, not the Weapons list of this class. A null record is skipped
    // and its stored entries stay as they were.
    for (const auto& [id, weapon] : _globalContext.InventoryManager->Model.Weapons)
        if (weapon) WriteWeapon(w, *weapon);
}

void SaveLoadManager::WriteSpells(SaveWriter& w) const {
    for (const auto& [id, spell] : _globalContext.InventoryManager->Model.Spells)
        if (spell) WriteSpell(w, *spell);
}

// The counterpart of ReadGlobalData. Once this group is saved, the gold entry exists and the next
// LoadData no longer counts as a fresh installation.
void SaveLoadManager::WriteGlobalData(SaveWriter& w) const {
    const GlobalDataModel& m = _globalContext.GlobalDataManager->Model;
    w.Int(GlobalConstants::GOLD_SAVE_KEY, m.Gold());
    w.Int(GlobalConstants::JEWELS_SAVE_KEY, m.Jewels());
    w.Int(GlobalConstants::HONOR_SAVE_KEY, m.Honor());
    w.Int(GlobalConstants::PVPSCORE_SAVE_KEY, m.PvPScore());
    w.Int(GlobalConstants::LEVEL_SAVE_KEY, m.Level());
    w.Int(GlobalConstants::INFINITY_MODE_MAX_KILLS_SAVE_KEY, m.InfinityModeMaxKills);
    w.Text(GlobalConstants::NICKNAME_SAVE_KEY, m.Nickname());
    // Levels that were never played are written too, so after a save the four entries of a level
    // exist together, as the reader expects once it finds the stars.
    for (const auto& [world, levels] : m.CampaignWorldLevels) {
        for (size_t li = 0; li < levels.size(); ++li) {
            const int level = static_cast<int>(li);
            const CampaignLevel& l = levels[li];
            w.Int(SaveKeys::CampaignStarsReceived(world, level), l.StarsReceived);
            w.Int(SaveKeys::CampaignLevelPlayedCount(world, level), l.LevelPlayedCount);
            w.Flag(SaveKeys::CampaignIsCompleted(world, level), l.IsCompleted);
            w.Flag(SaveKeys::CampaignIsRewardRecieved(world, level), l.IsRewardRecieved);
        }
    }
    for (size_t wi = 0; wi < m.ActiveLevelByWorld.size(); ++wi)
        w.Int(SaveKeys::CurrentActiveLevel(static_cast<int>(wi)), m.ActiveLevelByWorld[wi]);
    for (const auto& [type, piece] : m.WearedArmor) {
        if (!piece) continue;  // an emptied slot writes nothing
        // The id entry marks the slot as filled, and ReadGlobalData then requires the other four,
        // so the five must be written together.
        w.Int(SaveKeys::ArmorWearedItemId(type), piece->ID);
        w.Enum(SaveKeys::ArmorWearedItemName(type), piece->Name);
        w.Enum(SaveKeys::ArmorWearedItemType(type), piece->Type);
        w.Enum(SaveKeys::ArmorWearedItemRank(type), piece->Rank);
        w.Int(SaveKeys::ArmorWearedItemLevel(type), piece->Level);
    }
}

// Without a current league no league entry is written, not even the RangeId that marks one.
void SaveLoadManager::WritePvPData(SaveWriter& w) const {
    const PvPModel& m = _globalContext.PvPManager->Model;
    w.Int(SaveKeys::PlayerPvPRating, m.Rating);
    w.Int(SaveKeys::PlayerPvPWins, m.PvPWins);
    w.Int(SaveKeys::PlayerPvPDefeats, m.PvPDefeats);
    if (m.CurrentLeague) WriteLeague(w, *m.CurrentLeague);
}

// The chests model holds these very maps after the load (handed over, not copied).
void SaveLoadManager::WriteChestsData(SaveWriter& w) const { WriteChests(w, ChestsDataContainer); }

void SaveLoadManager::WriteArmor(SaveWriter& w) const {
    const InventoryModel& m = _globalContext.InventoryManager->Model;
    w.Int(SaveKeys::UncheckedArmorItemsCount, m.UncheckedItemsCount());
    // ReadArmor accepts ids only up to this counter, so it must not be lower than the highest id
    // in the bag, or that piece would be missing after the next load.
    w.Int(SaveKeys::ArmorIdCounterInventory, m.ArmorsIdCounter);
    for (const auto& [id, piece] : m.Armors) {
        w.Int(SaveKeys::ArmorInventoryItemId(id), id);
        w.Enum(SaveKeys::ArmorInventoryItemName(id), piece.Name);
        w.Enum(SaveKeys::ArmorInventoryItemType(id), piece.Type);
        w.Enum(SaveKeys::ArmorInventoryItemRank(id), piece.Rank);
        w.Int(SaveKeys::ArmorInventoryItemLevel(id), piece.Level);
    }
}

// The energy-give time comes from the manager and is read back as LastOnlineTime, under the same
// key.
void SaveLoadManager::WriteEnergy(SaveWriter& w) const {
    const EnergyManager& e = *_globalContext.EnergyManager;
    w.Int(GlobalConstants::ENERGY_SAVE_KEY, e.Energy());
    w.Date(SaveKeys::LastEnergyGiveTime, e.LastEnergyGive);
    // Not a kept value: the moment of the save itself is written, so each energy save moves the
    // last entry forward.
    w.Date(SaveKeys::LastEntryToTheGameUtc, GameClock::UtcNow(_globalContext));
    w.Int(SaveKeys::EntriesCountToday, e.EntriesCountToday);
    w.Int(SaveKeys::EntriesCountAll, e.EntriesCountAll);
}

// Takes the values from the settings model, not from SettingsDataContainer, which still holds what
// the last load read.
void SaveLoadManager::WriteSettings(SaveWriter& w) const {
    const SettingsDataModel& s = _globalContext.GlobalDataManager->SettingsModel;
    w.Flag(GlobalConstants::NADS_SAVE_KEY, s.IsNoAdsAvailable);
    w.Flag(GlobalConstants::TUTORIAL_THROWN_KEY, s.IsTutorialThrown);
    w.Flag(GlobalConstants::SETTINGS_IS_SOUND_ON_KEY, s.IsSoundOn());
    w.Flag(GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY, s.IsMusicOn());
    w.Flag(GlobalConstants::SETTINGS_IS_NOTIFICATION_ON_KEY, s.IsNotificationsOn());
    w.Flag(GlobalConstants::SETTINGS_IS_VIBRATIONS_ON_KEY, s.IsVibrationsOn());
    w.Flag(GlobalConstants::SETTINGS_IS_GRAPHICS_ON_KEY, s.IsHighGraphicsEnabled());
    w.Int(GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, s.GamesCountPlayed());
    w.Flag(GlobalConstants::SETTINGS_IS_SQUID_GIFT_GIVEN, s.IsSquidGiftGiven);
    w.Int(GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT, s.CampaignStartCount());
    w.Int(GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT, s.InfinityStartCount());
    w.Int(GlobalConstants::SETTINGS_PVP_STARTS_COUNT, s.PVPStartCount());
    w.Int(GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT, s.TwoPlayersStartCount());
}

// The lambda runs before WriteGroup returns, so capturing by reference is enough. The name passed
// along is used in the log line and never becomes part of a key.
bool SaveLoadManager::SaveWeapons() {
    return WriteGroup(Prefs(), "weapons", [&](SaveWriter& w) { WriteWeapons(w); });
}

bool SaveLoadManager::SaveSpells() {
    return WriteGroup(Prefs(), "spells", [&](SaveWriter& w) { WriteSpells(w); });
}

bool SaveLoadManager::SaveGlobalData() {
    return WriteGroup(Prefs(), "progress", [&](SaveWriter& w) { WriteGlobalData(w); });
}

bool SaveLoadManager::SavePvPData() {
    return WriteGroup(Prefs(), "PvP", [&](SaveWriter& w) { WritePvPData(w); });
}

// Saves what ChestsDataContainer holds at this moment, so chest changes must have reached those
// maps first.
bool SaveLoadManager::SaveChests() {
    return WriteGroup(Prefs(), "chests", [&](SaveWriter& w) { WriteChestsData(w); });
}

bool SaveLoadManager::SaveArmor() {
    return WriteGroup(Prefs(), "armour", [&](SaveWriter& w) { WriteArmor(w); });
}

bool SaveLoadManager::SaveEnergy() {
    return WriteGroup(Prefs(), "energy", [&](SaveWriter& w) { WriteEnergy(w); });
}

bool SaveLoadManager::SaveSettings() {
    return WriteGroup(Prefs(), "settings", [&](SaveWriter& w) { WriteSettings(w); });
}

bool SaveLoadManager::SaveAll() { return SaveGroupsToStore(true); }

// The partial saves called below open groups inside this one, so their writes take effect with the
// commit at the end.
bool SaveLoadManager::SaveGroupsToStore(bool withCloudRecord) {
    // One transaction: a quit that is cut short keeps the previous save whole.
    auto tx = Prefs().BeginGroup();
    bool ok = SaveWeapons();
    // The call stands to the left of && so that it runs even after an earlier failure. Written as
    // ok && SaveGlobalData(), one failed group would keep the later ones from being tried and
    // logged.
    ok = SaveGlobalData() && ok;
    ok = SaveSpells() && ok;
    ok = SavePvPData() && ok;
    ok = SaveChests() && ok;
    ok = SaveArmor() && ok;
    ok = SaveEnergy() && ok;
    // Returns nothing, so trouble with the cloud record does not change the result of the store
    // save.
    if (withCloudRecord) SaveToCloud();
    ok = SaveSettings() && ok;
    // Commit also stands first and runs whatever the groups reported; a group that failed still
    // makes the result false.
    ok = tx.Commit() && ok;
    if (!ok) engine::Log::Error("save: saving everything failed; see the groups above");
    return ok;
}
