// The start-up gives the game its input service (initialised at the end), the input
// adapter, the weapon lookups and the weapon pool built from the shipped templates.
#include "game/combat/ThrowObjectsConfig.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/weapons/ThrowObjectBase.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

TEST(CombatStartUpTest, StartUpBuildsInputWeaponsAndThePool) {
    test_support::TestGame game;
    game.Start(test_support::Bare());  // the main menu's fighter would hold a weapon
    GlobalContext& ctx = game.Ctx();
    EXPECT_TRUE(ctx.InputManager->IsInitialized());
    const auto& pool = ctx.ThrowObjectsPoolManager->Model->ThrowObjectsPool;
    EXPECT_EQ(pool.size(), ctx.ThrowObjectsConfig->ThrowObjectsByName.size());
    for (const auto& [name, list] : pool) {
        EXPECT_EQ(list.size(), 5u) << EnumName(name);
        for (const auto& ref : list) {
            ASSERT_NE(ref.Get(), nullptr);
            EXPECT_EQ(ref.Get()->Status(), ThrowObjectStatus::Pool);
        }
    }
}

}  // namespace
