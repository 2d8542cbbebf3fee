#pragma once
// The game's start-up routine on its own, for tests of what it builds: a scene with
// physics, routines, a frame clock on a manual clock source, touches, a preference
// store in a fresh temporary folder, and Main added to a "Main" object and started.
// The folder is removed after everything else has gone.
#include "engine/input/TouchInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/startup/Main.h"
#include "game/core/TimeService.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace test_support {

class StartedMain {
public:
    // tag names the temporary folder (with the process id, so parallel runs differ).
    explicit StartedMain(const std::string& tag)
        : _folder(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))),
          prefs(engine::PreferenceStore::Open(_folder.path.string())),
          physics(scene) {
        platform.Scene = &scene;
        platform.Routines = &routines;
        platform.Clock = &clock;
        platform.ClockSource = &clockSource;
        platform.Prefs = prefs.get();
        platform.Input = &input;
        engine::GameObject* mainObject = scene.CreateObject("Main");
        mainObject->AddComponent<TimeService>(routines, clock, clockSource);
        main = mainObject->AddComponent<Main>(platform);
        main->Start();
    }
    ~StartedMain() { scene.Clear(); }  // the game's context goes with its Main object
    StartedMain(const StartedMain&) = delete;
    StartedMain& operator=(const StartedMain&) = delete;

    GlobalContext& Context() { return main->Context(); }

private:
    struct Folder {
        explicit Folder(std::filesystem::path p) : path(std::move(p)) { std::filesystem::remove_all(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    Folder _folder;  // first member: removed last

public:
    std::unique_ptr<engine::PreferenceStore> prefs;
    engine::Scene scene;
    engine::PhysicsWorld physics;
    engine::RoutineScheduler routines;
    engine::FrameClock clock;
    engine::ManualClockSource clockSource;
    engine::TouchInput input;
    GamePlatform platform;
    Main* main = nullptr;
};

}  // namespace test_support
