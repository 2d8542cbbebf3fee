#include "support/TestGame.h"

#include "engine/animation/AnimationSystem.h"

#include <stdexcept>

namespace test_support {

GameParts Bare() {
    GameParts parts;
    parts.StartUp.EnterFirstMode = false;
    parts.Stage = false;
    return parts;
}

GameParts Quiet() {
    GameParts parts = Bare();
    parts.ServiceObject = false;
    return parts;
}

TestGameOptions OnScreen(int width, int height) {
    TestGameOptions options;
    options.width = width;
    options.height = height;
    return options;
}

TestGame::TestGame(TestGameOptions options) : clockSource(options.start), _storeDir(std::move(options.storeDir)) {
    physics.interpolate = false;
    clock.fixedDelta = kFrame;
    camera.SetViewport(options.width, options.height);
    input.SetScreenSize(options.width, options.height);
    platform.Scene = &scene;
    platform.MainCamera = &camera;
    platform.Routines = &routines;
    platform.Clock = &clock;
    platform.ClockSource = &clockSource;
    platform.Input = &input;
    platform.Keys = &keys;
    platform.Pads = &pads;
    platform.Analytics = &analytics;
    platform.DataDir = _storeDir.string();
}

TestGame::~TestGame() { Stop(); }

engine::PreferenceStore& TestGame::Prefs() {
    if (!_prefs) {
        _prefs = _storeDir.empty() ? engine::PreferenceStore::OpenInMemory()
                                   : engine::PreferenceStore::Open(_storeDir.string());
        if (!_prefs) throw std::runtime_error("the test's preference store did not open");
        platform.Prefs = _prefs.get();
    }
    return *_prefs;
}

void TestGame::Start(GameParts parts) {
    // Called for its side effect: this sets platform.Prefs, again after a Stop that closed a
    // folder store.
    Prefs();
    // Audio and vibration are replaced as a pair, decided by AudioOutput alone.
    if (!parts.AudioOutput) {
        parts.AudioOutput = &audio;
        parts.Vibration = &vibration;
    }
    main = BuildGame(platform, std::move(parts));
    if (!main) throw std::runtime_error("the game's start-up stopped (see the log)");
}

void TestGame::Stop() {
    main = nullptr;
    scene.Clear();  // the context goes with its Main object
    if (!_storeDir.empty()) {
        _prefs.reset();
        platform.Prefs = nullptr;
    }
}

void TestGame::Quit() {
    if (main) main->OnApplicationQuit();
    Stop();
}

void TestGame::Frame(double seconds) {
    clock.fixedDelta = seconds;
    input.BeginFrame();
    keys.BeginFrame();
    pads.BeginFrame();
    clock.Advance(seconds);
    // Unscaled time here, scaled deltaTime for physics and animators: a time scale slows those two
    // but not the clock source.
    clockSource.Advance(clock.unscaledDeltaTime);
    routines.Tick(clock);
    physics.Step(static_cast<float>(clock.deltaTime));
    if (animators) engine::AnimationSystem::Update(scene, static_cast<float>(clock.deltaTime));
    scene.FlushDestroyed();
}

void TestGame::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
}

void TestGame::Wait(double seconds) {
    // The 1e-9 below absorbs rounding: 60 frames of 1/60 s may add up to just under 1.0 and must
    // still count as one second.
    const double until = clock.unscaledTime + seconds;
    while (clock.unscaledTime + 1e-9 < until) Frame();
}

}  // namespace test_support
