#pragma once
// A small game around the progress code, for tests, benchmarks and the crash harness:
// a temporary data directory with a real preference store, a manual clock with the
// time service on it, a known catalogue (built here, so each test knows every value)
// and the start-up steps that concern the saves (save store and LoadData, progress,
// inventory, energy, ExecuteLoad, ExecuteAfterLoad). Restart() closes and reopens
// everything on the same directory, as quitting and starting the game does.
#include "engine/prefs/PreferenceStore.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "outside/analytics/AnalyticsClient.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PlayerConfig;
class ThrowObjectsConfig;
class SpellsConfig;
class ArmorConfig;
class CampaignConfig;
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
//  Spells: all five; TimeLord opens at player level 3, the others at level 99.
//  Campaign: worlds of `levelsPerWorld` levels (default 5, 3, 0).
//  PvP: default rating 500, 9 computer players per league, two ranges:
//    [0, 1000) ExpWin 30, ExpLose 10, GoldForLose 7, win: Gold 40, Jewels 2, Gold 55, Honor 5
//    [1000, 5000) ExpWin 60, ExpLose 20, GoldForLose 15, win: Honor 9.
//  Player: nickname "Rookie", experience 100 x 1.15 ^ level.
//  Scenes: three background colours.
struct Catalogue {
    explicit Catalogue(std::vector<int> levelsPerWorld = {5, 3, 0});
    ~Catalogue();
    std::unique_ptr<::PlayerConfig> PlayerConfig;
    std::unique_ptr<::ThrowObjectsConfig> ThrowObjectsConfig;
    std::unique_ptr<::SpellsConfig> SpellsConfig;
    std::unique_ptr<::ArmorConfig> ArmorConfig;
    std::unique_ptr<::CampaignConfig> CampaignConfig;
    std::unique_ptr<::PvPConfig> PvPConfig;
    std::unique_ptr<::ScenesConfig> ScenesConfig;
    void InstallInto(GlobalContext& ctx) const;
};

// Remembers every analytics event.
struct CapturedEvent {
    std::string name;
    outside::AnalyticsParams params;
};
struct CapturingAnalytics : outside::AnalyticsClient {
    std::vector<CapturedEvent> events;
    void ReportEvent(const std::string& name, const outside::AnalyticsParams* params) override {
        events.push_back({name, params ? *params : outside::AnalyticsParams{}});
    }
    void Flush() override {}
    int Count(const std::string& name) const;
    const CapturedEvent* Last(const std::string& name) const;
    // The parameters of the last event of that name; throws when there is none.
    const outside::AnalyticsParams& ParamsOf(const std::string& name) const;
    // Every event's name, in order.
    std::vector<std::string> Names() const;
};

// A fresh directory under the system temp dir, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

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
    // Save store + LoadData, progress, inventory, energy; then, unless told not to,
    // ExecuteLoad and ExecuteAfterLoad. The time service runs on the manual clock.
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

    GlobalContext& Ctx() { return *_ctx; }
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
    CapturingAnalytics analytics;
    engine::ManualClockSource clock;

private:
    TempDir _dir;
    engine::RoutineScheduler _routines;
    engine::FrameClock _frameClock;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    GamePlatform _platform;
    engine::Scene _scene;
    std::unique_ptr<GlobalContext> _ctx;
};

}  // namespace progress_test
