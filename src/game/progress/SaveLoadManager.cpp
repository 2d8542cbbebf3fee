#include "game/progress/SaveLoadManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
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

#include <algorithm>
#include <cstdint>

namespace {

constexpr auto kProtected = engine::PrefVariant::Protected;

// Reads of one group: a missing entry gives the caller's default, a present one is
// read with 0 / the empty text as its default (an entry of another kind reads so too).
class Reader {
public:
    explicit Reader(const engine::PreferenceStore* prefs) : _prefs(prefs) {}

    bool Has(const std::string& key) const { return _prefs && _prefs->HasKey(key, kProtected); }
    int Int(const std::string& key, int whenMissing) const {
        return Has(key) ? _prefs->GetInt(key, 0, kProtected) : whenMissing;
    }
    bool Flag(const std::string& key, bool whenMissing) const { return Int(key, whenMissing ? 1 : 0) != 0; }
    std::string Text(const std::string& key, const std::string& whenMissing) const {
        return Has(key) ? _prefs->GetString(key, "", kProtected) : whenMissing;
    }
    template <class E>
    E Enum(const std::string& key, E whenMissing) const {
        // Out-of-range numbers go to the models as read; the catalogue lookups log them.
        return static_cast<E>(Int(key, static_cast<int>(whenMissing)));
    }
    // A date entry, or a text entry in the "o" form; empty or unreadable text gives
    // the default, as a missing entry does.
    engine::DateTime Date(const std::string& key, const engine::DateTime& whenMissing) const {
        if (!Has(key)) return whenMissing;
        const engine::DateTime sentinel(1, engine::DateTimeKind::Unspecified);
        engine::DateTime d = _prefs->GetDate(key, sentinel, kProtected);
        if (!(d == sentinel)) return d;
        std::string text = _prefs->GetString(key, "", kProtected);
        if (text.empty()) return whenMissing;
        if (auto parsed = engine::DateTime::ParseIso(text)) return *parsed;
        return whenMissing;
    }

private:
    const engine::PreferenceStore* _prefs;
};

// Writes of one group; remembers whether every write reached the store.
class Writer {
public:
    explicit Writer(engine::PreferenceStore& prefs) : _prefs(prefs) {}
    void Int(const std::string& key, int value) { _ok = _prefs.SetInt(key, value, kProtected) && _ok; }
    void Flag(const std::string& key, bool value) { Int(key, value ? 1 : 0); }
    void Text(const std::string& key, const std::string& value) { _ok = _prefs.SetString(key, value, kProtected) && _ok; }
    template <class E>
    void Enum(const std::string& key, E value) {
        Int(key, static_cast<int>(value));
    }
    void Date(const std::string& key, const engine::DateTime& value) {
        _ok = _prefs.SetDate(key, value, kProtected) && _ok;
    }
    bool Ok() const { return _ok; }

private:
    engine::PreferenceStore& _prefs;
    bool _ok = true;
};

// One group written as one transaction. A save made inside a caller's own group
// joins it (the outermost commit writes).
template <class F>
bool WriteGroup(engine::PreferenceStore* prefs, const char* group, F&& writes) {
    if (!prefs) return false;
    auto tx = prefs->BeginGroup();
    Writer w(*prefs);
    writes(w);
    const bool ok = w.Ok() && tx.Commit();
    if (!ok) engine::Log::Error(std::string("save: the ") + group + " group was not saved; the store keeps its previous values");
    return ok;
}

void WriteLeague(Writer& w, const PvPLeague& league) {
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

void WriteChests(Writer& w, const ChestsDataContainer& chests) {
    for (const auto& [item, count] : chests.ChestCounts) w.Int(SaveKeys::ChestsCount(item), count);
    for (const auto& [item, time] : chests.ChestFreeOpenTimers) w.Date(SaveKeys::ChestsTimers(item), time);
}

void WriteWeapon(Writer& w, const ThrowObjectModel& weapon) {
    w.Flag(SaveKeys::WeaponIsBought(weapon.Name), weapon.IsBought);
    w.Int(SaveKeys::WeaponLevel(weapon.Name), weapon.Level);
    w.Enum(SaveKeys::WeaponRank(weapon.Name), weapon.Rank);
    w.Flag(SaveKeys::WeaponIsShown(weapon.Name), weapon.IsShowNewItem);
}

void WriteSpell(Writer& w, const SpellModel& spell) {
    w.Flag(SaveKeys::SpellIsBought(spell.Name), spell.IsBought);
    w.Int(SaveKeys::SpellLevel(spell.Name), spell.Level);
    w.Flag(SaveKeys::SpellIsWeared(spell.Name), spell.IsWeared);
    w.Flag(SaveKeys::SpellIsShown(spell.Name), spell.IsShowNewItem);
}

}  // namespace

SaveLoadManager::SaveLoadManager(GlobalContext& context) : _globalContext(context) {}

engine::PreferenceStore* SaveLoadManager::Prefs() const {
    engine::PreferenceStore* prefs = _globalContext.Platform ? _globalContext.Platform->Prefs : nullptr;
    if (!prefs && !_loggedNoStore) {
        _loggedNoStore = true;
        engine::Log::Error("save: no preference store; progress is neither loaded nor kept in this run");
    }
    return prefs;
}

// --- loading ------------------------------------------------------------------

void SaveLoadManager::LoadData() {
    const engine::PreferenceStore* prefs = Prefs();
    _wasFreshInstall = !(prefs && prefs->HasKey(GlobalConstants::GOLD_SAVE_KEY, kProtected));
    LoadDataInternal();
    if (_wasFreshInstall) StartCloudRestoreForFreshInstall();
}

void SaveLoadManager::StartCloudRestoreForFreshInstall() {
    // Cloud saves are not in this build. With them, a fresh installation starts the
    // cloud service two seconds after start-up (on the frame loop) and restores the
    // cloud record when the slot's data arrive; a run with a local save never does.
}

void SaveLoadManager::LoadDataInternal() {
    LoadWeapons();
    LoadGlobalData();
    LoadSpells();
    LoadPvP();
    LoadChests();
    LoadArmor();
    LoadEnergy();
    LoadSettings();
}

void SaveLoadManager::LoadWeapons() {
    Reader r(Prefs());
    std::vector<std::shared_ptr<ThrowObjectModel>> weapons;
    const ThrowObjectsConfig* config = _globalContext.ThrowObjectsConfig;
    if (!config) engine::Log::Error("save: no ThrowObjectsConfig; no weapon records are loaded");
    if (config) {
        for (const ThrowObjectData& data : config->ThrowObjects) {
            auto w = std::make_shared<ThrowObjectModel>();
            w->Name = data.Name;
            w->IsBought = r.Flag(SaveKeys::WeaponIsBought(data.Name), data.IsBuyedByDefault);
            w->Level = r.Int(SaveKeys::WeaponLevel(data.Name), 1);
            // Only a missing rank entry falls back to the catalogue rank.
            w->Rank = r.Enum(SaveKeys::WeaponRank(data.Name), data.DefaultRank);
            w->IsShowNewItem = r.Flag(SaveKeys::WeaponIsShown(data.Name), data.IsBuyedByDefault);
            weapons.push_back(std::move(w));
        }
    }
    Weapons = std::move(weapons);
}

void SaveLoadManager::LoadGlobalData() {
    Reader r(Prefs());
    ::GlobalDataContainer c;
    c.Gold = r.Int(GlobalConstants::GOLD_SAVE_KEY, 0);
    c.Jewels = r.Int(GlobalConstants::JEWELS_SAVE_KEY, 0);
    c.Honor = r.Int(GlobalConstants::HONOR_SAVE_KEY, 0);
    c.PvPScore = r.Int(GlobalConstants::PVPSCORE_SAVE_KEY, 0);
    c.Level = r.Int(GlobalConstants::LEVEL_SAVE_KEY, 1);
    if (c.Level <= 0) c.Level = 1;
    c.InfinityModeMaxKills = r.Int(GlobalConstants::INFINITY_MODE_MAX_KILLS_SAVE_KEY, 0);
    const std::string defaultNickname = _globalContext.PlayerConfig ? _globalContext.PlayerConfig->DefaultPlayerNickname : "";
    c.Nickname = r.Text(GlobalConstants::NICKNAME_SAVE_KEY, defaultNickname);

    if (const CampaignConfig* campaign = _globalContext.CampaignConfig) {
        if (static_cast<int>(campaign->CampaignWorlds.size()) > CampaignConfig::MaxWorlds)
            engine::Log::Error("save: the campaign has " + std::to_string(campaign->CampaignWorlds.size()) +
                               " worlds; level keys of worlds past the tenth collide with others");
        for (size_t wi = 0; wi < campaign->CampaignWorlds.size(); ++wi) {
            const int world = static_cast<int>(wi);
            std::vector<CampaignLevel>& levels = c.CampaignWorlds[world];
            const size_t count = campaign->CampaignWorlds[wi].Levels.size();
            for (size_t li = 0; li < count; ++li) {
                const int level = static_cast<int>(li);
                CampaignLevel l;
                // The other three entries of a level count only when its stars are stored.
                if (r.Has(SaveKeys::CampaignStarsReceived(world, level))) {
                    l.StarsReceived = r.Int(SaveKeys::CampaignStarsReceived(world, level), 0);
                    l.LevelPlayedCount = r.Int(SaveKeys::CampaignLevelPlayedCount(world, level), 0);
                    l.IsCompleted = r.Flag(SaveKeys::CampaignIsCompleted(world, level), false);
                    l.IsRewardRecieved = r.Flag(SaveKeys::CampaignIsRewardRecieved(world, level), false);
                }
                levels.push_back(l);
            }
        }
        for (size_t wi = 0; wi < campaign->CampaignWorlds.size(); ++wi)
            c.ActiveLevelByWorld.push_back(r.Int(SaveKeys::CurrentActiveLevel(static_cast<int>(wi)), 0));
    } else {
        engine::Log::Error("save: no CampaignConfig; the campaign progress is not loaded");
    }

    for (ArmorType type : EnumValues<ArmorType>()) {
        if (!r.Has(SaveKeys::ArmorWearedItemId(type))) continue;
        ArmorModel a;
        a.ID = r.Int(SaveKeys::ArmorWearedItemId(type), 0);
        a.Level = r.Int(SaveKeys::ArmorWearedItemLevel(type), 0);
        a.Name = r.Enum(SaveKeys::ArmorWearedItemName(type), ArmorName::HELMET_ADIK);
        a.Rank = r.Enum(SaveKeys::ArmorWearedItemRank(type), Rank::Common);
        a.Type = r.Enum(SaveKeys::ArmorWearedItemType(type), ArmorType::Helmet);
        c.WearedArmor[type] = a;
    }
    GlobalDataContainer = std::move(c);
}

void SaveLoadManager::LoadSpells() {
    Reader r(Prefs());
    std::vector<std::shared_ptr<SpellModel>> spells;
    const SpellsConfig* config = _globalContext.SpellsConfig;
    if (!config) engine::Log::Error("save: no SpellsConfig; no spell records are loaded");
    if (config) {
        for (const SpellData& data : config->SpellDatas) {
            auto s = std::make_shared<SpellModel>();
            s->Name = data.Name;
            s->IsBought = r.Flag(SaveKeys::SpellIsBought(data.Name), false);
            s->Level = r.Int(SaveKeys::SpellLevel(data.Name), 1);
            s->IsWeared = r.Flag(SaveKeys::SpellIsWeared(data.Name), false);
            s->IsShowNewItem = r.Flag(SaveKeys::SpellIsShown(data.Name), false);
            spells.push_back(std::move(s));
        }
    }
    Spells = std::move(spells);
}

void SaveLoadManager::LoadPvP() {
    Reader r(Prefs());
    ::PVPDataContainer c;
    const PvPConfig* config = _globalContext.PvPConfig;
    if (!config) engine::Log::Error("save: no PvPConfig; the default rating is 0 and a stored league is not loaded");
    if (r.Has(SaveKeys::PlayerPvPRating)) {
        c.Rating = r.Int(SaveKeys::PlayerPvPRating, 0);
        c.PvPWins = r.Int(SaveKeys::PlayerPvPWins, 0);
        c.PvPDefeats = r.Int(SaveKeys::PlayerPvPDefeats, 0);
    } else {
        // Wins and defeats without a rating are leftovers: ignored.
        c.Rating = config ? config->DefaultPVPRating : 0;
    }
    if (config && r.Has(SaveKeys::PvPLeagueRangeId)) {
        ::PvPLeague league;
        league.RangeId = r.Int(SaveKeys::PvPLeagueRangeId, 0);
        league.Name = r.Int(SaveKeys::PvPLeagueName, 0);
        league.NameAdjective = r.Int(SaveKeys::PvPLeagueNameAdjective, 0);
        // The computer players and the player: PlayersCountInLeague + 1 records.
        const int players = std::max(0, config->PlayersCountInLeague + 1);
        for (int i = 0; i < players; ++i) {
            PVPPlayersData p;
            p.IconId = r.Int(SaveKeys::PvPLeaguePlayerIconId(i), 0);
            p.Rating = r.Int(SaveKeys::PvPLeaguePlayerRating(i), 0);
            p.Name = r.Text(SaveKeys::PvPLeaguePlayerName(i), "");
            p.IsPlayer = r.Flag(SaveKeys::PvPLeaguePlayerIsPlayer(i), false);
            league.LeaguePlayers.push_back(std::move(p));
        }
        c.PvPLeague = std::move(league);
    }
    PVPDataContainer = std::move(c);
}

void SaveLoadManager::LoadChests() {
    Reader r(Prefs());
    ::ChestsDataContainer c;
    const engine::DateTime now = GameClock::LocalNow(_globalContext);
    for (ChestItem item : EnumValues<ChestItem>()) {
        c.ChestCounts[item] = r.Int(SaveKeys::ChestsCount(item), 0);
        c.ChestFreeOpenTimers[item] = r.Date(SaveKeys::ChestsTimers(item), now);
    }
    ChestsDataContainer = std::move(c);
}

void SaveLoadManager::LoadArmor() {
    Reader r(Prefs());
    ::ArmorDataContainer c;
    c.UncheckedItemsCount = r.Int(SaveKeys::UncheckedArmorItemsCount, 0);
    c.ArmorIdCounter = r.Int(SaveKeys::ArmorIdCounterInventory, 0);
    // Ids of pieces that left the bag have no entries: gaps are skipped.
    for (int64_t next = 0; next <= c.ArmorIdCounter; ++next) {
        const int id = static_cast<int>(next);
        if (!r.Has(SaveKeys::ArmorInventoryItemId(id))) continue;
        ArmorModel a;
        a.ID = id;
        a.Level = r.Int(SaveKeys::ArmorInventoryItemLevel(id), 0);
        a.Name = r.Enum(SaveKeys::ArmorInventoryItemName(id), ArmorName::HELMET_ADIK);
        a.Type = r.Enum(SaveKeys::ArmorInventoryItemType(id), ArmorType::Helmet);
        a.Rank = r.Enum(SaveKeys::ArmorInventoryItemRank(id), Rank::Common);
        c.Armors[id] = a;
    }
    ArmorDataContainer = std::move(c);
}

void SaveLoadManager::LoadEnergy() {
    Reader r(Prefs());
    ::EnergyDataContainer c;
    c.Energy = r.Int(GlobalConstants::ENERGY_SAVE_KEY, GlobalConstants::ENERGY_DEFAULT_COUNT);
    c.LastOnlineTime = r.Date(SaveKeys::LastEnergyGiveTime, GameClock::LocalNow(_globalContext));
    c.EntriesCountToday = r.Int(SaveKeys::EntriesCountToday, 1);
    c.LastEntryToTheGameUTC = r.Date(SaveKeys::LastEntryToTheGameUtc, GameClock::UtcNow(_globalContext));
    c.EntriesCountAll = r.Int(SaveKeys::EntriesCountAll, 1);
    EnergyDataContainer = c;
}

void SaveLoadManager::LoadSettings() {
    Reader r(Prefs());
    ::SettingsDataContainer c;
    c.IsNoAdsAvailable = r.Flag(GlobalConstants::NADS_SAVE_KEY, false);
    c.IsTutorialThrown = r.Flag(GlobalConstants::TUTORIAL_THROWN_KEY, false);
    c.IsSoundOn = r.Flag(GlobalConstants::SETTINGS_IS_SOUND_ON_KEY, true);
    c.IsMusicOn = r.Flag(GlobalConstants::SETTINGS_IS_MUSIC_ON_KEY, true);
    c.IsNotificationsOn = r.Flag(GlobalConstants::SETTINGS_IS_NOTIFICATION_ON_KEY, true);
    c.IsVibrationsOn = r.Flag(GlobalConstants::SETTINGS_IS_VIBRATIONS_ON_KEY, true);
    c.IsHighGraphicsEnabled = r.Flag(GlobalConstants::SETTINGS_IS_GRAPHICS_ON_KEY, true);
    c.GamesCountPlayed = r.Int(GlobalConstants::SETTINGS_GAMES_COUNT_PLAYED, 0);
    c.IsSquidGiftGiven = r.Flag(GlobalConstants::SETTINGS_IS_SQUID_GIFT_GIVEN, false);
    c.CampaignStartCount = r.Int(GlobalConstants::SETTINGS_CAMPAIGN_STARTS_COUNT, 0);
    c.InfinityStartCount = r.Int(GlobalConstants::SETTINGS_INFINITY_STARTS_COUNT, 0);
    c.PVPStartCount = r.Int(GlobalConstants::SETTINGS_PVP_STARTS_COUNT, 0);
    c.TwoPlayersStartCount = r.Int(GlobalConstants::SETTINGS_TWO_PLAYERS_STARTS_COUNT, 0);
    SettingsDataContainer = c;
}

// --- the load events ------------------------------------------------------------

void SaveLoadManager::ExecuteLoad() {
    _loadExecuted = true;
    OnLoad.Raise();
}

void SaveLoadManager::ExecuteAfterLoad() { OnAfterLoad.Raise(); }

// --- saving ---------------------------------------------------------------------

bool SaveLoadManager::SaveWeapons() {
    return WriteGroup(Prefs(), "weapons", [&](Writer& w) {
        if (_globalContext.InventoryManager) {
            for (const auto& [id, weapon] : _globalContext.InventoryManager->Model.Weapons)
                if (weapon) WriteWeapon(w, *weapon);
        } else {
            for (const auto& weapon : Weapons)
                if (weapon) WriteWeapon(w, *weapon);
        }
    });
}

bool SaveLoadManager::SaveSpells() {
    return WriteGroup(Prefs(), "spells", [&](Writer& w) {
        if (_globalContext.InventoryManager) {
            for (const auto& [id, spell] : _globalContext.InventoryManager->Model.Spells)
                if (spell) WriteSpell(w, *spell);
        } else {
            for (const auto& spell : Spells)
                if (spell) WriteSpell(w, *spell);
        }
    });
}

bool SaveLoadManager::SaveGlobalData() {
    if (!_globalContext.GlobalDataManager) {
        engine::Log::Warning("save: no progress model; the progress group is not written");
        return false;
    }
    const GlobalDataModel& m = _globalContext.GlobalDataManager->Model;
    return WriteGroup(Prefs(), "progress", [&](Writer& w) {
        w.Int(GlobalConstants::GOLD_SAVE_KEY, m.Gold());
        w.Int(GlobalConstants::JEWELS_SAVE_KEY, m.Jewels());
        w.Int(GlobalConstants::HONOR_SAVE_KEY, m.Honor());
        w.Int(GlobalConstants::PVPSCORE_SAVE_KEY, m.PvPScore());
        w.Int(GlobalConstants::LEVEL_SAVE_KEY, m.Level());
        w.Int(GlobalConstants::INFINITY_MODE_MAX_KILLS_SAVE_KEY, m.InfinityModeMaxKills);
        w.Text(GlobalConstants::NICKNAME_SAVE_KEY, m.Nickname());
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
            w.Int(SaveKeys::ArmorWearedItemId(type), piece->ID);
            w.Enum(SaveKeys::ArmorWearedItemName(type), piece->Name);
            w.Enum(SaveKeys::ArmorWearedItemType(type), piece->Type);
            w.Enum(SaveKeys::ArmorWearedItemRank(type), piece->Rank);
            w.Int(SaveKeys::ArmorWearedItemLevel(type), piece->Level);
        }
    });
}

bool SaveLoadManager::SavePvPData() {
    if (!_globalContext.PvPManager) {
        engine::Log::Warning("save: no PvP model; the PvP group is not written");
        return false;
    }
    const PvPModel& m = _globalContext.PvPManager->Model;
    return WriteGroup(Prefs(), "PvP", [&](Writer& w) {
        w.Int(SaveKeys::PlayerPvPRating, m.Rating);
        w.Int(SaveKeys::PlayerPvPWins, m.PvPWins);
        w.Int(SaveKeys::PlayerPvPDefeats, m.PvPDefeats);
        if (m.CurrentLeague) WriteLeague(w, *m.CurrentLeague);
    });
}

bool SaveLoadManager::SaveChests() {
    // The chests model holds these very maps after the load (handed over, not copied).
    return WriteGroup(Prefs(), "chests", [&](Writer& w) { WriteChests(w, ChestsDataContainer); });
}

bool SaveLoadManager::SaveArmor() {
    if (!_globalContext.InventoryManager) {
        engine::Log::Warning("save: no inventory; the armour group is not written");
        return false;
    }
    const InventoryModel& m = _globalContext.InventoryManager->Model;
    return WriteGroup(Prefs(), "armour", [&](Writer& w) {
        w.Int(SaveKeys::UncheckedArmorItemsCount, m.UncheckedItemsCount());
        w.Int(SaveKeys::ArmorIdCounterInventory, m.ArmorsIdCounter);
        for (const auto& [id, piece] : m.Armors) {
            w.Int(SaveKeys::ArmorInventoryItemId(id), id);
            w.Enum(SaveKeys::ArmorInventoryItemName(id), piece.Name);
            w.Enum(SaveKeys::ArmorInventoryItemType(id), piece.Type);
            w.Enum(SaveKeys::ArmorInventoryItemRank(id), piece.Rank);
            w.Int(SaveKeys::ArmorInventoryItemLevel(id), piece.Level);
        }
    });
}

bool SaveLoadManager::SaveEnergy() {
    if (!_globalContext.EnergyManager) {
        engine::Log::Warning("save: no energy manager; the energy group is not written");
        return false;
    }
    const EnergyManager& e = *_globalContext.EnergyManager;
    return WriteGroup(Prefs(), "energy", [&](Writer& w) {
        w.Int(GlobalConstants::ENERGY_SAVE_KEY, e.Energy());
        w.Date(SaveKeys::LastEnergyGiveTime, e.LastEnergyGive);
        w.Date(SaveKeys::LastEntryToTheGameUtc, GameClock::UtcNow(_globalContext));
        w.Int(SaveKeys::EntriesCountToday, e.EntriesCountToday);
        w.Int(SaveKeys::EntriesCountAll, e.EntriesCountAll);
    });
}

bool SaveLoadManager::SaveSettings() {
    if (!_globalContext.GlobalDataManager) {
        engine::Log::Warning("save: no settings model; the settings group is not written");
        return false;
    }
    const SettingsDataModel& s = _globalContext.GlobalDataManager->SettingsModel;
    return WriteGroup(Prefs(), "settings", [&](Writer& w) {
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
    });
}

void SaveLoadManager::SaveToCloud() {
    // Cloud saves are not in this build: the cloud record (the same keys as above) is
    // built and sent here once they exist.
}

bool SaveLoadManager::SaveAll() {
    engine::PreferenceStore* prefs = Prefs();
    if (!prefs) return false;
    // One transaction: a quit that is cut short keeps the previous save whole.
    auto tx = prefs->BeginGroup();
    bool ok = SaveWeapons();
    ok = SaveGlobalData() && ok;
    ok = SaveSpells() && ok;
    ok = SavePvPData() && ok;
    ok = SaveChests() && ok;
    ok = SaveArmor() && ok;
    ok = SaveEnergy() && ok;
    SaveToCloud();
    ok = SaveSettings() && ok;
    ok = tx.Commit() && ok;
    if (!ok) engine::Log::Error("save: saving everything failed; see the groups above");
    return ok;
}
