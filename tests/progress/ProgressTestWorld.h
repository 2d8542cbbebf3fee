#pragma once
// The game around the progress code, for tests, benchmarks and the crash harness: the
// started game on stand-ins (TestGame) with a real preference store in a temporary
// data directory, a manual clock, no mode entered, and a known catalogue (built here,
// so each test knows every value) in place of the shipped player, weapon, spell,
// armour, campaign, PvP and scenes configs. Restart() closes and reopens everything on
// the same directory, as quitting and starting the game does.
#include "support/TempDir.h"
#include "support/TestGame.h"

#include <memory>
#include <string>
#include <vector>

class PlayerConfig;
class ThrowObjectsConfig;
class SpellsConfig;
class ArmorConfig;
class CampaignConfig;
class InfinityModeConfig;
class PvPConfig;
class ScenesConfig;
class PvPModel;
class SaveLoadManager;
class GlobalDataManager;
class GlobalDataModel;
class SettingsDataModel;
class InventoryModel;
class EnergyManager;
class ChestsModel;
class Media;

namespace progress_test {

// The catalogue every test runs against.
//  Weapons (catalogue order = ThrowObjectName order): Spear and Stone bought by
//  default; default ranks Common except Piano (Rare) and Bow (Mythic). Unlocks: Anvil
//  by campaign world 0 level index 2, Piano by 3 PvP wins, Vase by 50 infinity kills,
//  Fireball by player level 5, the rest by player level 99.
//  Spells: all five, of kSpellLevels levels; TimeLord opens at player level 3, the
//  others at level 99.
//  Armour: every piece, no rank table (so no level caps).
//  Campaign: worlds of `levelsPerWorld` levels (default 5, 3, 0).
//  PvP: default rating 500, 9 computer players per league, two ranges:
//    [0, 1000) ExpWin 30, ExpLose 10, GoldForLose 7, win: Gold 40, Jewels 2, Gold 55, Honor 5
//    [1000, 5000) ExpWin 60, ExpLose 20, GoldForLose 15, win: Honor 9.
//  Player: nickname "Rookie", experience 100 x 1.15 ^ level.
//  Scenes: three background colours.
struct Catalogue {
    static constexpr int kSpellLevels = 5;
    explicit Catalogue(std::vector<int> levelsPerWorld = {5, 3, 0});
    ~Catalogue();
    Catalogue(Catalogue&&) noexcept;
    std::unique_ptr<::PlayerConfig> PlayerConfig;
    std::unique_ptr<::ThrowObjectsConfig> ThrowObjectsConfig;
    std::unique_ptr<::SpellsConfig> SpellsConfig;
    std::unique_ptr<::ArmorConfig> ArmorConfig;
    std::unique_ptr<::CampaignConfig> CampaignConfig;
    std::unique_ptr<::PvPConfig> PvPConfig;
    std::unique_ptr<::ScenesConfig> ScenesConfig;
    // nullptr: the shipped file.
    std::unique_ptr<::InfinityModeConfig> InfinityModeConfig;
    // Copies of the catalogue for one start-up, in place of the shipped files.
    ConfigOverrides Copies() const;
};

using CapturedEvent = test_support::CapturedEvent;
using TempDir = test_support::TempDir;

class ProgressWorld {
public:
    // Starts the clock at 2026-05-01 10:00:00 UTC unless told otherwise.
    explicit ProgressWorld(const std::string& tag = "progress",
                           engine::DateTime start = engine::DateTime::FromCivil(2026, 5, 1, 10, 0, 0,
                                                                                engine::DateTimeKind::Utc),
                           std::vector<int> levelsPerWorld = {5, 3, 0});
    ~ProgressWorld();
    ProgressWorld(const ProgressWorld&) = delete;
    ProgressWorld& operator=(const ProgressWorld&) = delete;

    // The store alone (to seed entries before a start, or to read after a stop).
    engine::PreferenceStore& Prefs();
    // The start-up; unless told to load, it stops before the save store hands the saved
    // values out (ExecuteLoad), for a test that subscribes first.
    void Start(bool executeLoad = true);
    // Ends the run without saving (a crash, as far as the store can tell).
    void Stop();
    // Quit: SaveAll, then Stop.
    void Quit();
    // Stop, reopen the store, Start.
    void Restart();

    // Frames of `seconds` each, as the frame loop runs them (clock, then routines).
    void Frames(int count, double seconds);
    // Moves the clock without running a frame (time spent away, or a clock change).
    void Jump(double seconds) { clock.Jump(seconds); }

    GlobalContext& Ctx() { return game.Ctx(); }
    SaveLoadManager& Store();
    GlobalDataModel& Progress();
    SettingsDataModel& Settings();
    GlobalDataManager& Manager();
    InventoryModel& Inventory();
    EnergyManager& Energy();
    ChestsModel& Chests();
    PvPModel& PvP();
    const std::filesystem::path& Dir() const { return _dir.Path(); }

    Catalogue catalogue;

private:
    TempDir _dir;

public:
    test_support::TestGame game;
    engine::ManualClockSource& clock = game.clockSource;
    test_support::CapturingAnalytics& analytics = game.analytics;
};

}  // namespace progress_test
