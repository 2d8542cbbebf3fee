#pragma once
// One running game with its platform services: the app, the clock, the preference
// store, the analytics sink and the game itself. The runner, the benchmarks and the
// end-to-end tests all start the game through this, so they run the same code.
#include "driver/Options.h"
#include "engine/app/App.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/ClockSource.h"
#include "game/Game.h"
#include "game/core/GamePlatform.h"
#include "outside/ads/StandInAdNetwork.h"
#include "outside/analytics/AnalyticsClient.h"
#include "outside/cloud/FolderCloudSlots.h"
#include "outside/remote/FileRemoteConfig.h"
#include "outside/store/DesktopStore.h"
#include "outside/web/HttpClient.h"

#include <memory>

class GlobalContext;

namespace driver {

class Recorder;

// Where a run with these options keeps its saves and its cloud slots.
std::string DataDirOf(const Options& options);
std::string CloudDirOf(const Options& options);

class Session {
public:
    Session() = default;
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Takes the data directory (one game at a time), opens the window (or the
    // offscreen target) and the services, then runs the game's start-up; after a
    // start that read the saves cleanly, keeps their last good copy. Returns the exit
    // code to use when it fails (1 another game holds the data directory, no
    // display/renderer or the start-up stopped; 2 bad clock), 0 when the game runs.
    int Start(const Options& options);

    engine::App& App() { return _app; }
    Game& GetGame() { return *_game; }
    // The game's context, complete once Start returned 0.
    GlobalContext& Context();
    // The driver's clock, or nullptr when the game runs on the machine's clock.
    engine::ManualClockSource* ManualClock() { return _manualClock; }
    const std::string& DataDir() const { return _dataDir; }
    // An analytics record of the run could not be written (logged).
    bool AnalyticsFailed() const;
    // The recording that notes every act from outside (--record), or nullptr.
    Recorder* Recording() { return _recorder; }
    void SetRecording(Recorder* recorder) { _recorder = recorder; }

private:
    std::string _dataDir;
    std::unique_ptr<engine::DataDirLock> _lock;
    engine::App _app;
    std::unique_ptr<engine::IClockSource> _clockSource;
    engine::ManualClockSource* _manualClock = nullptr;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    std::unique_ptr<outside::JsonlAnalyticsClient> _analytics;
    std::unique_ptr<outside::StandInAdNetwork> _ads;
    std::unique_ptr<outside::DesktopStore> _store;
    std::unique_ptr<outside::CurlHttpClient> _web;
    std::unique_ptr<outside::FolderCloudSlots> _cloud;
    std::unique_ptr<outside::FileRemoteConfig> _remoteConfig;
    GamePlatform _platform;
    std::unique_ptr<Game> _game;
    Recorder* _recorder = nullptr;
};

}  // namespace driver
