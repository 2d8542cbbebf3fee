#include "support/TestGame.h"

#include "engine/animation/AnimationSystem.h"

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace test_support {
namespace {

std::filesystem::path FreshFolder(const std::string& tag) {
    static std::atomic<int> serial{0};
    auto dir = std::filesystem::temp_directory_path() /
               (tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace

TestGame::TestGame(TestGameOptions options) : clockSource(options.start) {
    if (!options.diskStore.empty()) _dir = FreshFolder(options.diskStore);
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
    platform.Analytics = &analytics;
    platform.DataDir = _dir.string();
}

TestGame::~TestGame() {
    Stop();
    if (!_dir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
}

engine::PreferenceStore& TestGame::Prefs() {
    if (!_prefs) {
        _prefs = _dir.empty() ? engine::PreferenceStore::OpenInMemory() : engine::PreferenceStore::Open(_dir.string());
        if (!_prefs) throw std::runtime_error("the test's preference store did not open");
        platform.Prefs = _prefs.get();
    }
    return *_prefs;
}

void TestGame::Start(GameParts parts) {
    Prefs();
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
    if (!_dir.empty()) {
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
    clock.Advance(seconds);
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
    const double until = clock.unscaledTime + seconds;
    while (clock.unscaledTime + 1e-9 < until) Frame();
}

}  // namespace test_support
