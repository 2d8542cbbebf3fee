// The chest stock: adding chests, the main menu's badge count, and what the save
// store keeps of it across a restart.
#include "ProgressTestWorld.h"

#include "game/economy/chests/ChestsManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"
#include "game/ui/StateMachine.h"

#include <gtest/gtest.h>

using progress_test::ProgressWorld;

namespace {

constexpr auto P = engine::PrefVariant::Protected;

TEST(Chests, AddedChestsCountInTheStockAndTheBadgeAndRaiseBothEvents) {
    ProgressWorld w("chests");
    w.Start();
    ChestsModel& chests = w.Chests();
    int countEvents = 0, badgeEvents = 0;
    chests.OnChestCountChanged.Add([&] { ++countEvents; });
    chests.OnUncheckedChestCountChanged.Add([&] { ++badgeEvents; });
    chests.AddChest(ChestItem::GoldChest);
    chests.AddChest(ChestItem::GoldChest);
    chests.AddChest(ChestItem::DiamondChest);
    EXPECT_EQ(chests.ChestsCount().at(ChestItem::GoldChest), 2);
    EXPECT_EQ(chests.ChestsCount().at(ChestItem::DiamondChest), 1);
    EXPECT_EQ(chests.UncheckedChestsCount(), 3);
    EXPECT_EQ(countEvents, 3);
    EXPECT_EQ(badgeEvents, 3);
    // The model holds the store's own maps: what a chest save writes.
    EXPECT_EQ(&chests.ChestsCount(), &w.Store().ChestsDataContainer.ChestCounts);
}

TEST(Chests, AddingDoesNotSaveASaveKeepsTheStockOverARestart) {
    ProgressWorld w("chests-save");
    w.Start();
    w.Chests().AddChest(ChestItem::DiamondChest);
    w.Restart();  // no save: gone
    EXPECT_EQ(w.Chests().UncheckedChestsCount(), 0);

    w.Chests().AddChest(ChestItem::DiamondChest);
    w.Chests().AddChest(ChestItem::GoldChest);
    w.Chests().SaveCurrentData();
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ChestsCount(ChestItem::DiamondChest), -1, P), 1);
    w.Restart();
    EXPECT_EQ(w.Chests().ChestsCount().at(ChestItem::DiamondChest), 1);
    EXPECT_EQ(w.Chests().ChestsCount().at(ChestItem::GoldChest), 1);
    EXPECT_EQ(w.Chests().UncheckedChestsCount(), 2) << "the badge is counted at load";
}

TEST(Chests, TheBadgeIsRecountedOnEveryScreenChangeWithoutItsEvent) {
    ProgressWorld w("chests-badge");
    w.Start();
    GlobalContext& ctx = w.Ctx();
    ChestsModel& chests = w.Chests();
    // A stock changed behind the model's back (as the chest menu's opening flow does).
    chests.ChestsCount()[ChestItem::GoldChest] = 4;
    int badgeEvents = 0;
    chests.OnUncheckedChestCountChanged.Add([&] { ++badgeEvents; });
    ctx.StateMachine->SetState(State::MainMenu);
    EXPECT_EQ(chests.UncheckedChestsCount(), 4);
    EXPECT_EQ(badgeEvents, 0);
}

}  // namespace
