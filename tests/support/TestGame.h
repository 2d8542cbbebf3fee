#pragma once
// The game as the tests start it: the game's own builder (BuildGame) on stand-ins for
// the platform. A scene with a physics world (no interpolation, so drawn and simulated
// poses agree), a frame clock at a fixed 1/60 s, a manual clock source, a camera and
// touches on a screen of the chosen size, a keyboard and gamepads, a preference store
// (in memory, or in a folder, kept across restarts), an analytics sink that keeps
// every event, and audio and vibration that record what they are asked. There is no window, so no
// UI or text system.
//
// Frame() runs one frame in the app's order: touches, keys and pads, clock, routines
// (the game's ticks), physics, animators (unless switched off), end-of-frame frees.
#include "engine/input/GamepadInput.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/GameBuilder.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "support/Recorders.h"

#include <filesystem>
#include <memory>
#include <string>

namespace test_support {

constexpr double kFrame = 1.0 / 60.0;

// The parts of a game that holds only what a test puts there: no mode entered and no
// stage (no backdrop, no floor).
GameParts Bare();
// Bare, and without the service object: a second game in the process that only reads
// data (the first one's service object stays the instance).
GameParts Quiet();

struct TestGameOptions {
    int width = 1560;
    int height = 720;
    engine::DateTime start = engine::DateTime::FromCivil(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    // The folder of the store (prefs.db, prefs.key), which the caller owns; empty: a
    // store in memory. Either is kept across Stop and Start.
    std::filesystem::path storeDir;
};

// The options with a screen of that size, the rest as they come.
TestGameOptions OnScreen(int width, int height);

class TestGame {
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    // Builds and starts the game with these parts; the audio goes to the recorders
    // unless the parts name their own. Throws when the start-up stopped.
    void Start(GameParts parts = {});
    // Ends the run without saving (a crash, as far as the store can tell): the scene
    // goes, and a store in a folder is closed, to be read again by the next Start.
    void Stop();
    // The quit handler (everything is saved), then Stop.
    void Quit();

    void Frame(double seconds = kFrame);
    void Frames(int count, double seconds = kFrame);
    // Frames of kFrame until that much unscaled time has passed.
    void Wait(double seconds);

    GlobalContext& Ctx() { return main->Context(); }
    // The store the next or the running start uses (to seed entries or read them back).
    engine::PreferenceStore& Prefs();

    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    engine::RoutineScheduler routines;
    engine::FrameClock clock;
    engine::ManualClockSource clockSource;
    engine::TouchInput input;
    engine::KeyboardInput keys;
    engine::GamepadInput pads;
    engine::Camera camera;
    CapturingAnalytics analytics;
    RecordingOutput audio;
    RecordingVibration vibration;
    GamePlatform platform;
    Main* main = nullptr;
    // Off: the skeletons keep the poses they were built in, for tests that aim at bones.
    bool animators = true;

private:
    std::filesystem::path _storeDir;
    std::unique_ptr<engine::PreferenceStore> _prefs;
};

}  // namespace test_support
