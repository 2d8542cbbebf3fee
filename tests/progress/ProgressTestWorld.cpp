/*
 * Builds a small catalogue of hand-picked config values and runs the game on copies of it. The
 * constructor fills each config once. Every start copies the catalogue into the game's start-up
 * parts, so the catalogue itself stays with the test and can still be read while the game runs.
 * The accessors look their target up in the game's context on each call, so after a restart a test
 * calls them again instead of keeping old references.
 */
#include "ProgressTestWorld.h"

#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/SpellsConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"

namespace progress_test {

// Lists are filled before their config's Load() runs, so Load() sees the complete data; keep that
// order when adding entries. InfinityModeConfig is left null on purpose, a case Copies() checks
// for.
Catalogue::Catalogue(std::vector<int> levelsPerWorld) {
    PlayerConfig = std::make_unique<::PlayerConfig>();
    PlayerConfig->DefaultPlayerNickname = "Rookie";
    PlayerConfig->EXP_START_VALUE = 100;
    PlayerConfig->EXP_LEVEL_MODIFIER = 1.15f;

    ThrowObjectsConfig = std::make_unique<::ThrowObjectsConfig>();
    for (ThrowObjectName name : EnumValues<ThrowObjectName>()) {
        ThrowObjectData d;
        d.Name = name;
        d.Icon = std::string("icon_") + std::string(EnumName(name));
        d.IsBuyedByDefault = name == ThrowObjectName::Spear || name == ThrowObjectName::Stone;
        d.DefaultRank = name == ThrowObjectName::Piano ? Rank::Rare : name == ThrowObjectName::Bow ? Rank::Mythic : Rank::Common;
        // Player level 99 is the baseline that the switch below overrides. Fireball keeps the
        // PlayerLevel kind and only lowers the count, to 5.
        d.OpenWeaponType = OpenType::PlayerLevel;
        d.CountForComplete = 99;
        switch (name) {
            case ThrowObjectName::Anvil:
                d.OpenWeaponType = OpenType::CampaignLevels;
                // World 0 has five levels by default, so level index 2 exists there. A test
                // passing a shorter first world leaves this unlock pointing past its end.
                d.CampaignWorldId = 0;
                d.CountForComplete = 2;
                break;
            case ThrowObjectName::Piano:
                d.OpenWeaponType = OpenType::PvPWins;
                d.CountForComplete = 3;
                break;
            case ThrowObjectName::Vase:
                d.OpenWeaponType = OpenType::InfinityKills;
                d.CountForComplete = 50;
                break;
            case ThrowObjectName::Fireball: d.CountForComplete = 5; break;
            default: break;
        }
        // Pushed in enum order, which lets tests use a weapon's id as an index into this list.
        ThrowObjectsConfig->ThrowObjects.push_back(d);
    }
    ThrowObjectsConfig->Load();

    SpellsConfig = std::make_unique<::SpellsConfig>();
    for (SpellName name : EnumValues<SpellName>()) {
        SpellData d;
        d.Name = name;
        d.Icon = std::string("spell_") + std::string(EnumName(name));
        d.OpenType = OpenType::PlayerLevel;
        d.CountForComplete = name == SpellName::TimeLord ? 3 : 99;
        for (int level = 1; level <= kSpellLevels; ++level) {
            SpellStatPerLevel row;
            // Levels are numbered from 1, so the rows run from 1 to kSpellLevels inclusive; the
            // other stats keep their defaults.
            row.Level = level;
            d.Stats.push_back(row);
        }
        SpellsConfig->SpellDatas.push_back(d);
    }
    SpellsConfig->Load();

    ArmorConfig = std::make_unique<::ArmorConfig>();
    for (ArmorName name : EnumValues<ArmorName>()) {
        ArmorData d;
        d.ArmorName = name;
        d.Icon = std::string("armor_") + std::string(EnumName(name));
        ArmorConfig->ArmorDatas.push_back(d);
    }
    ArmorConfig->Load();

    CampaignConfig = std::make_unique<::CampaignConfig>();
    for (int levels : levelsPerWorld) {
        CampaignWorld w;
        // Both lists get the same length, so one level index fits either. A count of 0 gives a
        // world without levels; a negative one would become a huge size in the cast.
        w.Levels.resize(static_cast<size_t>(levels));
        w.CampaignGameLevels.resize(static_cast<size_t>(levels));
        CampaignConfig->CampaignWorlds.push_back(w);
    }
    CampaignConfig->Load();

    PvPConfig = std::make_unique<::PvPConfig>();
    PvPConfig->DefaultPVPRating = 500;
    PvPConfig->PlayersCountInLeague = 9;
    LeagueRange low;
    low.RangeId = 0;
    low.Rating = {0.0f, 1000.0f};
    low.ExpWin = 30;
    low.ExpLose = 10;
    low.GoldForLose = 7;
    low.Rewards = {{40, RewardType::Gold}, {2, RewardType::Jewels}, {1, RewardType::GoldChest},
                   {55, RewardType::Gold}, {5, RewardType::Honor}};
    LeagueRange high;
    high.RangeId = 1;
    high.Rating = {1000.0f, 5000.0f};
    high.ExpWin = 60;
    high.ExpLose = 20;
    high.GoldForLose = 15;
    high.Rewards = {{9, RewardType::Honor}};
    PvPConfig->LeagueRanges = {low, high};
    PvPConfig->Load();

    ScenesConfig = std::make_unique<::ScenesConfig>();
    for (BackgroundColor c : {BackgroundColor::color_1, BackgroundColor::color_2, BackgroundColor::color_3}) {
        BackgroundColorInfo info;
        info.BackgroundColorName = c;
        ScenesConfig->BackgroundColorInfo.push_back(info);
    }
    ScenesConfig->Load();
}

// Defaulted here and not in the header, because unique_ptr needs the complete config types to
// delete them and the header only forward-declares them.
Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue&&) noexcept = default;

ConfigOverrides Catalogue::Copies() const {
    ConfigOverrides copies;
    copies.Give(std::make_unique<::PlayerConfig>(*PlayerConfig));
    copies.Give(std::make_unique<::ThrowObjectsConfig>(*ThrowObjectsConfig));
    copies.Give(std::make_unique<::SpellsConfig>(*SpellsConfig));
    copies.Give(std::make_unique<::ArmorConfig>(*ArmorConfig));
    copies.Give(std::make_unique<::CampaignConfig>(*CampaignConfig));
    copies.Give(std::make_unique<::PvPConfig>(*PvPConfig));
    copies.Give(std::make_unique<::ScenesConfig>(*ScenesConfig));
    // A null pointer cannot be dereferenced for copying, so this config is handed over only when a
    // test has set it.
    if (InfinityModeConfig) copies.Give(std::make_unique<::InfinityModeConfig>(*InfinityModeConfig));
    return copies;
}

// Members are initialised in declaration order: catalogue, _dir, then game, which needs the
// directory's path. Destruction runs the other way, so the game goes before its directory does.
ProgressWorld::ProgressWorld(const std::string& tag, engine::DateTime start, std::vector<int> levelsPerWorld)
    : catalogue(std::move(levelsPerWorld)), _dir(tag), game({.start = start, .storeDir = _dir.Path()}) {}

ProgressWorld::~ProgressWorld() { Stop(); }

engine::PreferenceStore& ProgressWorld::Prefs() { return game.Prefs(); }

void ProgressWorld::Start(bool executeLoad) {
    GameParts parts = test_support::Bare();
    parts.StartUp.Configs = catalogue.Copies();
    // The flag is inverted: Start(false) holds the saved data back, and the test then calls
    // Store().ExecuteLoad() itself.
    parts.StartUp.HoldSavedData = !executeLoad;
    game.Start(std::move(parts));
}

void ProgressWorld::Stop() { game.Stop(); }

void ProgressWorld::Quit() { game.Quit(); }

// Goes through Stop and not Quit, so whatever a test has not saved explicitly is lost here.
void ProgressWorld::Restart() {
    Stop();
    Start();
}

void ProgressWorld::Frames(int count, double seconds) { game.Frames(count, seconds); }

// This accessor and those below dereference parts of the running game, so they need a Start()
// first.
SaveLoadManager& ProgressWorld::Store() { return *Ctx().SaveLoadManager; }
GlobalDataManager& ProgressWorld::Manager() { return *Ctx().GlobalDataManager; }
GlobalDataModel& ProgressWorld::Progress() { return Ctx().GlobalDataManager->Model; }
SettingsDataModel& ProgressWorld::Settings() { return Ctx().GlobalDataManager->SettingsModel; }
InventoryModel& ProgressWorld::Inventory() { return Ctx().InventoryManager->Model; }
EnergyManager& ProgressWorld::Energy() { return *Ctx().EnergyManager; }
ChestsModel& ProgressWorld::Chests() { return Ctx().ChestsManager->Model; }
PvPModel& ProgressWorld::PvP() { return Ctx().PvPManager->Model; }

}  // namespace progress_test
