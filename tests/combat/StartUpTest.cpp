// The start-up gives the game its input service (initialised at the end), the input
// adapter, the weapon lookups and the weapon pool built from the shipped templates.
#include "../support/StartedMain.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/input/InputManagerAdapter.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "game/combat/weapons/WeaponsManager.h"

#include <gtest/gtest.h>

namespace {

// The four registrations run before the game starts, because the start-up fills the pool from
// templates made of such components. The checks then go from the services down to the single
// pooled weapons.
TEST(CombatStartUpTest, StartUpBuildsInputWeaponsAndThePool) {
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    RegisterThrowObjectComponents();
    RegisterTrajectoryViewComponent();
    {
        test_support::StartedMain game("combat_start");
        GlobalContext& ctx = game.Context();
        // A null service ends the test here, since the next line calls into it. The services that
        // are just compared with null use EXPECT, so one failure does not hide the others.
        ASSERT_NE(ctx.InputManager, nullptr);
        EXPECT_TRUE(ctx.InputManager->IsInitialized());
        EXPECT_NE(ctx.InputManagerAdapter, nullptr);
        EXPECT_NE(ctx.WeaponsManager, nullptr);
        ASSERT_NE(ctx.ThrowObjectsPoolManager, nullptr);
        const auto& pool = ctx.ThrowObjectsPoolManager->Model->ThrowObjectsPool;
        // The pool is keyed by weapon name, so this compares kinds of weapon and not objects.
        EXPECT_EQ(pool.size(), ctx.ThrowObjectsConfig->ThrowObjectsByName.size());
        for (const auto& [name, list] : pool) {
            EXPECT_EQ(list.size(), 5u) << EnumName(name);
            for (const auto& ref : list) {
                // Asserted inside the loop because the status check dereferences the same handle.
                ASSERT_NE(ref.Get(), nullptr);
                EXPECT_EQ(ref.Get()->Status(), ThrowObjectStatus::Pool);
            }
        }
    }
}

}  // namespace
