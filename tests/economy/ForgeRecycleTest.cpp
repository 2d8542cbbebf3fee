// The forge and the recycler: which bag pieces the forge lets the player pick, what
// three equal pieces merge into, recycling a bag piece and a worn one for the same
// income, the last piece of the bag, and what a crash right after either leaves.
#include "EconomyGame.h"

#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "support/AnalyticsParamsReading.h"

#include <gtest/gtest.h>

using economy_test::EconomyGame;
using test_support::As;
using test_support::Keys;

namespace {

using Strings = std::vector<std::string>;

// Puts the bag into the forge state before each test, because the same click handler serves the
// other inventory states too and a click picks for the forge in this one.
class Forge : public ::testing::Test {
protected:
    void SetUp() override {
        w.Start();
        w.Bag().SetInventoryState(InventoryState::Forge);
    }
    void Pick(int id) { w.Inventory().InventoryItemClicked(id); }
    // Reads the state the grid shows for a piece. A piece without a cell gives ZeroItem, so a test
    // that expects Locked, Normal or Selected fails on it cleanly.
    InventoryItemState Look(int id) {
        for (const InventoryItemModel& cell : w.Bag().InventoryItemsArmors)
            if (cell.ID == id) return cell.State;
        return InventoryItemState::ZeroItem;
    }
    bool Selected(int id) { return w.Bag().SelectedObjects.count(id) > 0; }
    EconomyGame w;
};

TEST_F(Forge, ThreeEqualPiecesMergeIntoTheNextRankAtTheHighestOfTheirLevels) {
    const int a = w.Give(ArmorName::BODY_KNIGHT, Rank::Rare, 4);
    // The highest level sits in the middle pick, so taking the level of the first or the last pick
    // would give 4 or 2 and fail.
    const int b = w.Give(ArmorName::BODY_KNIGHT, Rank::Rare, 7);
    const int c = w.Give(ArmorName::BODY_KNIGHT, Rank::Rare, 2);
    for (int id : {a, b, c}) Pick(id);
    // The preview is taken before the merge, while the three are still selected; completing the
    // forge clears the selection. It must already show the id that the merged piece then gets.
    const ArmorModel preview = w.Inventory().GetForgedItemModel();
    w.Inventory().OnForgeComplete();
    for (int id : {a, b, c}) EXPECT_FALSE(w.Bag().Armors.count(id));
    ASSERT_EQ(w.Bag().Armors.size(), 1u);
    const ArmorModel& forged = w.Bag().Armors.begin()->second;
    EXPECT_EQ(forged.Name, ArmorName::BODY_KNIGHT);
    EXPECT_EQ(forged.Type, ArmorType::Body);
    EXPECT_EQ(forged.Rank, Rank::Mythic);
    EXPECT_EQ(forged.Level, 7);
    EXPECT_EQ(forged.ID, 4) << "the next id after the three";
    EXPECT_EQ(preview.ID, forged.ID);
    EXPECT_TRUE(w.Bag().SelectedObjects.empty());
    const auto* event = w.game.analytics.Last("inventory_item_forged");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Keys(event->params), (Strings{"name", "new_rank"}));
    EXPECT_EQ(As<std::string>(event->params, "new_rank"), "Mythic");
}

// The first pick fixes the name and the rank, here BODY_KNIGHT and Common. The matching pieces
// differ in level on purpose, as level plays no part in what may join.
TEST_F(Forge, OnlyPiecesOfTheFirstPicksNameAndRankJoinUpToThree) {
    const int a = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 1);
    const int otherRank = w.Give(ArmorName::BODY_KNIGHT, Rank::Uncommon, 1);
    const int otherName = w.Give(ArmorName::HELMET_KNIGHT, Rank::Common, 1);
    const int b = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 2);
    const int c = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 3);
    const int fourth = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 4);
    Pick(a);
    EXPECT_EQ(Look(otherRank), InventoryItemState::Locked);
    EXPECT_EQ(Look(otherName), InventoryItemState::Locked);
    EXPECT_EQ(Look(a), InventoryItemState::Selected);
    EXPECT_EQ(Look(b), InventoryItemState::Normal);
    Pick(otherRank);
    Pick(otherName);
    // Clicking a picked piece again neither takes it out nor counts it twice. The three selected
    // in the end are a, b and c, which leaves no room for the fourth.
    Pick(a);  // already in
    Pick(b);
    Pick(c);
    Pick(fourth);
    EXPECT_EQ(w.Bag().SelectedObjects.size(), 3u);
    EXPECT_FALSE(Selected(otherRank));
    EXPECT_FALSE(Selected(otherName));
    EXPECT_FALSE(Selected(fourth)) << "three is the forge's measure";
}

// Immortal is the highest rank, so a merge would have no rank to lead to.
TEST_F(Forge, ImmortalPiecesAreLockedAndCannotStartOrJoinASelection) {
    const int immortal = w.Give(ArmorName::RING_GOLD, Rank::Immortal, 1);
    // The piece was given after SetUp had already chosen the forge state, and nothing has been
    // clicked since, so the state handler is run by hand before the cell is read.
    w.Inventory().OnInventoryStateChanged();
    EXPECT_EQ(Look(immortal), InventoryItemState::Locked);
    Pick(immortal);
    EXPECT_TRUE(w.Bag().SelectedObjects.empty());
    EXPECT_FALSE(w.Bag().CurrentForgeName.has_value());
}

TEST_F(Forge, TakingTheOnlyPickedPieceBackUnlocksEveryCell) {
    const int a = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 1);
    const int other = w.Give(ArmorName::HELMET_KNIGHT, Rank::Rare, 1);
    Pick(a);
    ASSERT_EQ(Look(other), InventoryItemState::Locked);
    // Taking a piece back has its own call, as a second click leaves the piece selected. With the
    // selection empty, the remembered forge rank must go too, or the next pick would still be held
    // to the old one.
    w.Inventory().DeselectForgeItem(w.Bag().Armors.at(a));
    EXPECT_EQ(Look(other), InventoryItemState::Normal);
    EXPECT_EQ(Look(a), InventoryItemState::Normal);
    EXPECT_FALSE(w.Bag().CurrentForgeRank.has_value());
    Pick(other);
    EXPECT_TRUE(Selected(other)) << "the next pick locks anew";
}

// All three pieces are alike, so they would merge if the worn one counted. Its click must be
// ignored, which leaves two in the selection.
TEST_F(Forge, AWornPieceIsNotInTheBagSoTheForgeCannotTakeIt) {
    const int worn = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 1);
    const int b = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 1);
    const int c = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 1);
    // The piece is put on in the armour state, and the forge state is then set again so that the
    // clicks below count as forge picks.
    w.Bag().SetInventoryState(InventoryState::Armors);
    w.Inventory().OnSetItemClicked({worn, ItemType::Armor, false});
    w.Bag().SetInventoryState(InventoryState::Forge);
    for (int id : {worn, b, c}) Pick(id);
    EXPECT_EQ(w.Bag().SelectedObjects.size(), 2u);
    // Completing with fewer than three picks must change nothing: both bag pieces stay and the
    // worn one keeps its slot.
    w.Inventory().OnForgeComplete();
    EXPECT_EQ(w.Bag().Armors.size(), 2u) << "two pieces merge into nothing";
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Body)->ID, worn);
}

TEST_F(Forge, ACrashRightAfterAMergeLeavesEitherTheThreeOrTheOneNeverBoth) {
    const int a = w.Give(ArmorName::RING_GOLD, Rank::Common, 1);
    const int b = w.Give(ArmorName::RING_GOLD, Rank::Common, 1);
    const int c = w.Give(ArmorName::RING_GOLD, Rank::Common, 1);
    for (int id : {a, b, c}) Pick(id);
    // No save is asked for between the merge and the crash, so the merge has to store its result
    // itself. As it has already finished by then, the restart must find the one Uncommon piece and
    // none of the three Common ones.
    w.Inventory().OnForgeComplete();
    w.Crash();
    w.Start();
    ASSERT_EQ(w.Bag().Armors.size(), 1u);
    EXPECT_EQ(w.Bag().Armors.begin()->second.Rank, Rank::Uncommon);
}

class Recycle : public ::testing::Test {
protected:
    void SetUp() override { w.Start(); }
    EconomyGame w;
};

struct IncomeCase {
    Rank rank;
    int level;
    int income;  // 3 x 10 x (rank + 1) and every upgrade paid: 100, 150, 225 ...
};

class RecycleIncome : public Recycle, public ::testing::WithParamInterface<IncomeCase> {};

// The wallet starts at 5 and not at 0, so an income that replaced the gold instead of adding to it
// would show. The report carries the level as text but the income as a number.
TEST_P(RecycleIncome, PaysTheRankBonusAndEveryUpgradeBack) {
    const int id = w.Give(ArmorName::BODY_KNIGHT, GetParam().rank, GetParam().level);
    w.SetWallet(5, 0);
    w.Inventory().OnRecycleComplete(w.Bag().Armors.at(id), ArmorType::Body, false);
    EXPECT_FALSE(w.Bag().Armors.count(id));
    EXPECT_EQ(w.Progress().Gold(), 5 + GetParam().income);
    const auto* event = w.game.analytics.Last("inventory_item_recycled");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Keys(event->params), (Strings{"name", "rank", "level", "recycle_income"}));
    EXPECT_EQ(As<std::string>(event->params, "level"), std::to_string(GetParam().level));
    EXPECT_EQ(As<int>(event->params, "recycle_income"), GetParam().income);
}

// The rank counts from 0, so Immortal at level 1 pays 3 x 10 x 6 = 180, with no upgrade to give
// back. Common at level 3 adds its two upgrades, 100 and 100 x 1.5 = 150, to its 30. Rare at level
// 2 pays 90 + 100 = 190.
INSTANTIATE_TEST_SUITE_P(Cases, RecycleIncome,
                         ::testing::Values(IncomeCase{Rank::Common, 1, 30}, IncomeCase{Rank::Common, 3, 30 + 100 + 150},
                                           IncomeCase{Rank::Immortal, 1, 180}, IncomeCase{Rank::Rare, 2, 90 + 100}));

TEST_F(Recycle, AWornPieceEmptiesItsSlotForTheSameIncomeAndOnlyOnce) {
    const int id = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 3);
    w.Inventory().OnSetItemClicked({id, ItemType::Armor, false});
    // Copied by value, because recycling empties the slot and the second call still needs the
    // piece. The last argument, true, says that the piece is worn; for a piece of the bag it is
    // false.
    const ArmorModel worn = *w.Progress().GetArmorByType(ArmorType::Body);
    w.SetWallet(0, 0);
    w.Inventory().OnRecycleComplete(worn, ArmorType::Body, true);
    w.Inventory().OnRecycleComplete(worn, ArmorType::Body, true);
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Body), nullptr);
    // 280 is what the same piece pays from the bag: 30 + 100 + 150. The second call finds the slot
    // already empty, so it must neither pay nor report.
    EXPECT_EQ(w.Progress().Gold(), 280) << "a second completion pays nothing";
    EXPECT_EQ(w.game.analytics.Count("inventory_item_recycled"), 1);
}

TEST_F(Recycle, TheLastPieceLeavesAnEmptyBagAndAGridOfEmptyCells) {
    const int id = w.Give(ArmorName::RING_GOLD, Rank::Common, 1);
    w.Bag().SetInventoryState(InventoryState::Armors);
    w.Inventory().OnRecycleComplete(w.Bag().Armors.at(id), ArmorType::Ring, false);
    EXPECT_TRUE(w.Bag().Armors.empty());
    EXPECT_TRUE(w.Bag().InventoryItemsArmors.empty());
    // ArmorsIdCounter is the id given last. An emptied bag must not set it back, or a new piece
    // could take the id of one that is gone.
    w.Give(ArmorName::RING_GOLD, Rank::Common, 1);
    EXPECT_EQ(w.Bag().ArmorsIdCounter, id + 1) << "ids are never given twice";
}

TEST_F(Recycle, ACrashRightAfterRecyclingKeepsTheGoldAndNotThePiece) {
    const int id = w.Give(ArmorName::HELMET_KNIGHT, Rank::Uncommon, 1);
    w.SetWallet(0, 0);
    // The empty wallet is saved first, so gold found after the restart can only have been stored
    // by the recycling itself. The 24 is 3 x 4 x 2 for an Uncommon helmet at level 1, with no
    // upgrades to pay back.
    w.Progress().SaveCurrentData();
    w.Inventory().OnRecycleComplete(w.Bag().Armors.at(id), ArmorType::Helmet, false);
    w.Crash();
    w.Start();
    EXPECT_FALSE(w.Bag().Armors.count(id));
    EXPECT_EQ(w.Progress().Gold(), 24) << "3 x 4 x 2: paid, and saved with the piece's end";
}

}  // namespace
