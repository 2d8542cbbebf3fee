#include "driver/Session.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataDirLock.h"
#include "game/core/startup/Main.h"

#include <SDL.h>

#include <filesystem>

namespace driver {
namespace {

std::string DefaultDataDir() {
    char* p = SDL_GetPrefPath("AnvilArcStudio", "AnvilArc");
    std::string dir = p ? p : "./data";
    SDL_free(p);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// Beside the data directory, so a fresh installation (a new data directory) finds the
// slots an earlier one wrote.
std::string DefaultCloudDir(const std::string& dataDir) {
    std::string dir = dataDir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir + "-cloud";
}

}  // namespace

std::string DataDirOf(const Options& o) { return o.dataDir.empty() ? DefaultDataDir() : o.dataDir; }
std::string CloudDirOf(const Options& o) { return o.cloudDir.empty() ? DefaultCloudDir(DataDirOf(o)) : o.cloudDir; }

Session::~Session() {
    // The game's scene objects hold references to the services below.
    _game.reset();
    _app.GetScene().Clear();
    engine::Log::SetFile("");
}

GlobalContext& Session::Context() { return _game->GetMain()->Context(); }

int Session::Start(const Options& o) {
    // The data folder first: a second game on it stops before it opens a window or
    // touches the saves.
    _dataDir = DataDirOf(o);
    std::error_code ec;
    std::filesystem::create_directories(_dataDir, ec);
    std::string why;
    bool taken = false;
    _lock = engine::DataDirLock::Acquire(_dataDir, why, &taken);
    if (taken) {
        engine::Log::Error("driver: " + why + "; this one stops without touching its saves");
        return 1;
    }
    // A folder that cannot even be opened holds no saves to guard: the store says what it does instead.
    if (!_lock) engine::Log::Warning("driver: " + why);

    engine::AppOptions ao;
    ao.headless = o.headless;
    ao.width = o.width;
    ao.height = o.height;
    ao.fullscreen = o.fullscreen;
    // Nothing looks at a headless frame but a screenshot; the rules never depend on drawing.
    ao.drawOnDemand = o.headless && !o.drawEveryFrame;
    // Headless runs step a fixed 1/60 s by default so scripts replay exactly;
    // --fixed-dt 0 asks for the real frame time.
    if (o.fixedDt) {
        if (*o.fixedDt > 0) ao.fixedDelta = *o.fixedDt;
    } else if (o.headless) {
        ao.fixedDelta = 1.0 / 60.0;
    }
    if (!_app.Init(ao)) return 1;

    engine::Log::SetFile(_dataDir + "/game.log");
    // Rasterized sprites are kept here, so later starts read them instead of rasterizing.
    _app.GetRenderer().Sprites().SetDiskCache(_dataDir + "/cache/sprites");

    // A manual clock that the driver moves in headless runs (or when a start is
    // given); the machine's clock otherwise.
    if (o.headless || !o.clock.empty()) {
        engine::DateTime start = engine::SystemClockSource().UtcNow();
        if (!o.clock.empty()) {
            auto parsed = engine::DateTime::ParseIso(o.clock);
            if (!parsed) {
                engine::Log::Error("driver: --clock '" + o.clock + "' is not an ISO-8601 date-time");
                return 2;
            }
            start = *parsed;
        }
        auto manual = std::make_unique<engine::ManualClockSource>(start);
        _manualClock = manual.get();
        _clockSource = std::move(manual);
        // Moves before the routines run, so a tick reads this frame's "now".
        _app.OnTimeAdvanced.Add([this](const engine::FrameClock& c) { _manualClock->Advance(c.unscaledDeltaTime); });
    } else {
        _clockSource = std::make_unique<engine::SystemClockSource>();
    }

    _prefs = engine::PreferenceStore::Open(_dataDir);
    if (!_prefs) {
        engine::Log::Error("driver: the preference store in " + _dataDir + " is unavailable; progress will not be kept");
        _prefs = engine::PreferenceStore::OpenInMemory();
    }
    _analytics = std::make_unique<outside::JsonlAnalyticsClient>(
        _dataDir + "/analytics.jsonl", [this] { return _clockSource->UtcNow().ToIsoString(); });

    _ads = std::make_unique<outside::StandInAdNetwork>(
        outside::AdBehaviourFromName(o.ads).value_or(outside::AdBehaviour::Fill));
    _store = std::make_unique<outside::DesktopStore>(
        outside::StoreBehaviourFromName(o.store).value_or(outside::StoreBehaviour::Ok));
    _web = std::make_unique<outside::CurlHttpClient>();
    const auto behaviour = outside::CloudBehaviourFromName(o.cloud).value_or(outside::CloudBehaviour::Ok);
    _cloud = std::make_unique<outside::FolderCloudSlots>(CloudDirOf(o), behaviour);
    _remoteConfig = std::make_unique<outside::FileRemoteConfig>(o.remoteConfig, _dataDir + "/remote-config.json",
                                                                _web.get());

    _platform.Scene = &_app.GetScene();
    _platform.MainCamera = &_app.MainCamera();
    _platform.Routines = &_app.Routines();
    _platform.Clock = &_app.Clock();
    _platform.ClockSource = _clockSource.get();
    _platform.Prefs = _prefs.get();
    _platform.Input = &_app.Input();
    _platform.Keys = &_app.Keys();
    _platform.Pads = &_app.Pads();
    _platform.AdNetwork = _ads.get();
    _platform.Analytics = _analytics.get();
    _platform.Store = _store.get();
    _platform.Cloud = _cloud.get();
    _platform.RemoteConfig = _remoteConfig.get();
    _platform.DataDir = _dataDir;
    _platform.ForcedLanguage = o.lang;
    _platform.SceneName = o.scene;
    _platform.SafeAreaLeft = o.safeAreaLeft;
    _platform.SafeAreaRight = o.safeAreaRight;

    _game = std::make_unique<Game>(_app, _platform);
    if (!_game->Start()) return 1;
    // This start read the saves without a fault: what a damaged store goes back to.
    if (_prefs->OpenedCleanly()) _prefs->KeepLastGoodCopy();
    return 0;
}

bool Session::AnalyticsFailed() const { return _analytics && _analytics->WriteFailed(); }

}  // namespace driver
