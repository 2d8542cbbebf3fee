// The start-up gives the game its input service (initialised at the end), the input
// adapter, the weapon lookups and the weapon pool built from the shipped templates.
#include "engine/input/TouchInput.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/input/InputManagerAdapter.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/combat/weapons/WeaponsManager.h"
#include "game/core/GamePlatform.h"
#include "game/core/Main.h"
#include "game/core/TimeService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(CombatStartUpTest, StartUpBuildsInputWeaponsAndThePool) {
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    RegisterThrowObjectComponents();
    RegisterTrajectoryViewComponent();
    const auto dir = std::filesystem::temp_directory_path() / ("combat_start_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto prefs = engine::PreferenceStore::Open(dir.string());
        engine::Scene scene;
        engine::PhysicsWorld physics(scene);
        engine::RoutineScheduler routines;
        engine::FrameClock clock;
        engine::ManualClockSource clockSource;
        engine::TouchInput input;
        GamePlatform platform;
        platform.Scene = &scene;
        platform.Routines = &routines;
        platform.Clock = &clock;
        platform.ClockSource = &clockSource;
        platform.Prefs = prefs.get();
        platform.Input = &input;
        engine::GameObject* mainObject = scene.CreateObject("Main");
        mainObject->AddComponent<TimeService>(routines, clock, clockSource);
        Main* main = mainObject->AddComponent<Main>(platform);
        main->Start();

        GlobalContext& ctx = main->Context();
        ASSERT_NE(ctx.InputManager, nullptr);
        EXPECT_TRUE(ctx.InputManager->IsInitialized());
        EXPECT_NE(ctx.InputManagerAdapter, nullptr);
        EXPECT_NE(ctx.WeaponsManager, nullptr);
        ASSERT_NE(ctx.ThrowObjectsPoolManager, nullptr);
        const auto& pool = ctx.ThrowObjectsPoolManager->Model->ThrowObjectsPool;
        EXPECT_EQ(pool.size(), ctx.ThrowObjectsConfig->ThrowObjectsByName.size());
        for (const auto& [name, list] : pool) {
            EXPECT_EQ(list.size(), 5u) << EnumName(name);
            for (const auto& ref : list) {
                ASSERT_NE(ref.Get(), nullptr);
                EXPECT_EQ(ref.Get()->Status(), ThrowObjectStatus::Pool);
            }
        }
        scene.Clear();  // the game's context goes with its Main object
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
