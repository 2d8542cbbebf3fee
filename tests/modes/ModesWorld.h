#pragma once
// The whole start-up (Main) on a headless scene: a temporary data directory with a
// real preference store, a manual clock, the physics world and every template
// component the game registers, the shipped configs, the stage template (backdrop,
// shine, shadows, floor) and a camera of a chosen screen size. The service object
// captures analytics, the audio manager records what it plays, and the advert hooks
// of the analytics manager record what they are asked.
//
// Frame() runs one frame in the app's order (clock, routines, physics, end-of-frame
// destruction); Wait() runs frames until that much game time has passed.
#include "../support/AudioStandIns.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/modes/Mode.h"
#include "outside/analytics/AnalyticsClient.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioManager;
class BackgroundController;
class Main;
class ScenesManager;
class SettingsDataModel;

namespace modes_test {

using RecordingOutput = test_support::RecordingOutput;
using SilentVibration = test_support::RecordingVibration;

struct CapturedEvent {
    std::string name;
    outside::AnalyticsParams params;
};

struct CapturingAnalytics : outside::AnalyticsClient {
    std::vector<CapturedEvent> events;
    int flushes = 0;
    // Called with the event's name (or "flush") as it arrives.
    std::function<void(const std::string&)> onReport;
    void ReportEvent(const std::string& name, const outside::AnalyticsParams* params) override;
    void Flush() override;
    std::vector<const CapturedEvent*> Named(const std::string& name) const;
};

class ModesWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // A screen of width x height pixels (the default has the aspect 2).
    explicit ModesWorld(int width = 2000, int height = 1000);
    ~ModesWorld();
    ModesWorld(const ModesWorld&) = delete;
    ModesWorld& operator=(const ModesWorld&) = delete;

    // The start-up sequence; it enters the first mode.
    void Start();
    void Frame(double seconds = kFrame);
    void Wait(double seconds);
    // Past the UI guard of the last timed state, so the next switch is not refused.
    void PastGuard() { Wait(0.7); }

    // Picks level `id` of the current world, as the map does, then the campaign.
    void StartCampaignLevel(int id);

    GlobalContext& Ctx();
    ScenesManager& Scenes();
    SettingsDataModel& Settings();
    BackgroundController& Backdrop();
    int Energy();

    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::RoutineScheduler routines;
    engine::FrameClock clock;
    engine::ManualClockSource clockSource;
    engine::TouchInput input;
    engine::Camera camera;
    CapturingAnalytics analytics;
    RecordingOutput audio;
    SilentVibration vibration;
    GamePlatform platform;
    // What the analytics manager's advert hooks were asked, in order.
    std::vector<std::string> adRequests;
    Main* main = nullptr;

private:
    std::filesystem::path _dir;
    std::unique_ptr<engine::PreferenceStore> _prefs;
};

}  // namespace modes_test
