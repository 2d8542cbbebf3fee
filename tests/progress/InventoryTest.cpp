// The inventory model: ids, the bag, the display lists and their order, and the
// stored entries of pieces that leave the bag.
#include "ProgressTestWorld.h"

#include "engine/log/Log.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/StringExtentions.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"

#include <gtest/gtest.h>

using progress_test::ProgressWorld;

namespace {

// The variant named in this fixture's reads of the store. Those reads pass -1 as the fallback, a
// value none of them expects, so a missing entry fails its check.
constexpr auto P = engine::PrefVariant::Protected;

// Builds a piece with id 0, a placeholder: AddNewArmor hands out the real id and returns it.
ArmorModel Piece(ArmorName name, ArmorType type, Rank rank, int level) { return ArmorModel{name, type, rank, level, 0}; }

// Each test gets its own started world. Inv() asks the world on each call, so a call after
// w.Restart() reaches the model the world holds by then.
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override { w.Start(); }
    InventoryModel& Inv() { return w.Inventory(); }
    ProgressWorld w{"inventory"};
};

// Ten pieces take ids 1 to 10, all are removed, and the next piece after a restart gets 11. Ids
// come from a stored counter, not from the size or the highest id of the bag.
TEST_F(InventoryTest, IdsStartAtOneAndAreNeverReused) {
    EXPECT_EQ(Inv().AddNewArmor(Piece(ArmorName::RING_GOLD, ArmorType::Ring, Rank::Common, 1)), 1);
    for (int i = 0; i < 9; ++i) Inv().AddNewArmor(Piece(ArmorName::RING_GOLD, ArmorType::Ring, Rank::Common, 1));
    EXPECT_EQ(Inv().ArmorsIdCounter, 10);
    // Removes from a copy, because RemoveArmor takes entries out of Armors and would upset a loop
    // running over that map.
    std::vector<ArmorModel> all;
    for (const auto& [id, a] : Inv().Armors) all.push_back(a);
    for (const ArmorModel& a : all) Inv().RemoveArmor(a);
    EXPECT_TRUE(Inv().Armors.empty());
    w.Restart();
    EXPECT_EQ(Inv().AddNewArmor(Piece(ArmorName::RING_GOLD, ArmorType::Ring, Rank::Common, 1)), 11)
        << "the counter is stored and survives a restart";
}

TEST_F(InventoryTest, ANewPieceIsSavedAtOnceAndRaisesTheEvent) {
    int raised = 0;
    Inv().OnArmorsItemsChanged.Add([&] { ++raised; });
    const int id = Inv().AddNewArmor(Piece(ArmorName::BODY_KNIGHT, ArmorType::Body, Rank::Mythic, 3));
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(Inv().InventoryItemsArmors.size(), 1u);
    EXPECT_EQ(Inv().InventoryItemsArmors[0].ID, id);
    EXPECT_EQ(Inv().InventoryItemsArmors[0].Icon, "armor_BODY_KNIGHT");
    // No save was called in this test: AddNewArmor itself wrote the piece and the raised counter.
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorInventoryItemId(id), -1, P), id);
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorInventoryItemLevel(id), -1, P), 3);
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorInventoryItemRank(id), -1, P), static_cast<int>(Rank::Mythic));
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorIdCounterInventory, -1, P), id);
}

// AddArmor is the way back into the bag for a piece that already has an id. It raises the event
// like AddNewArmor, but leaves the counter and the store alone, so a later save has to write the
// piece.
TEST_F(InventoryTest, APieceTakenOffKeepsItsIdAndIsNotSavedByItself) {
    ArmorModel worn{ArmorName::HELMET_BIKER, ArmorType::Helmet, Rank::Rare, 2, 7};
    int raised = 0;
    Inv().OnArmorsItemsChanged.Add([&] { ++raised; });
    Inv().AddArmor(worn);
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(Inv().Armors.count(7), 1u);
    EXPECT_EQ(Inv().Armors.at(7).Name, ArmorName::HELMET_BIKER);
    EXPECT_EQ(Inv().ArmorsIdCounter, 0) << "no new id";
    EXPECT_FALSE(w.Prefs().HasKey(SaveKeys::ArmorInventoryItemId(7), P));
}

// The second piece is the control: its entries must outlive the removal of the first, both in the
// store and through a restart.
TEST_F(InventoryTest, RemovingAPieceDeletesItsFiveEntriesAndKeepsTheOthers) {
    const int a = Inv().AddNewArmor(Piece(ArmorName::LEGS_ADIK, ArmorType::Legs, Rank::Common, 1));
    const int b = Inv().AddNewArmor(Piece(ArmorName::LEGS_PUBG, ArmorType::Legs, Rank::Rare, 4));
    // Counted after both pieces were stored, so the difference below comes from the removal alone.
    const size_t before = w.Prefs().AllEntries().size();
    int raised = 0;
    Inv().OnArmorsItemsChanged.Add([&] { ++raised; });
    Inv().RemoveArmor(Inv().Armors.at(a));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(w.Prefs().AllEntries().size(), before - 5);
    for (const std::string& key : {SaveKeys::ArmorInventoryItemId(a), SaveKeys::ArmorInventoryItemLevel(a),
                                   SaveKeys::ArmorInventoryItemName(a), SaveKeys::ArmorInventoryItemType(a),
                                   SaveKeys::ArmorInventoryItemRank(a)})
        EXPECT_FALSE(w.Prefs().HasKey(key, P)) << key;
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorInventoryItemLevel(b), -1, P), 4);
    ASSERT_EQ(Inv().InventoryItemsArmors.size(), 1u) << "the list is rebuilt";
    EXPECT_EQ(Inv().InventoryItemsArmors[0].ID, b);
    // The bag is rebuilt from the stored entries, so an entry left behind by the removed piece
    // could bring it back here.
    w.Restart();
    EXPECT_EQ(Inv().Armors.size(), 1u);
    EXPECT_EQ(Inv().Armors.count(b), 1u);
}

TEST_F(InventoryTest, ArmourListSortsByRankTypeNameAndLevel) {
    // id: what it is
    Inv().Armors = {
        {1, {ArmorName::RING_SILVER, ArmorType::Ring, Rank::Common, 1, 1}},
        {2, {ArmorName::HELMET_ADIK, ArmorType::Helmet, Rank::Rare, 1, 2}},
        {3, {ArmorName::HELMET_PUBG, ArmorType::Helmet, Rank::Rare, 1, 3}},
        {4, {ArmorName::HELMET_PUBG, ArmorType::Helmet, Rank::Rare, 5, 4}},
        {5, {ArmorName::BODY_ADIK, ArmorType::Body, Rank::Rare, 9, 5}},
        {6, {ArmorName::BOOTS_ADIK, ArmorType::Boots, Rank::Immortal, 1, 6}},
        {7, {ArmorName::HELMET_PUBG, ArmorType::Helmet, Rank::Rare, 5, 7}},
    };
    // Assigning the map directly goes past AddArmor and its rebuild, so the display list has to be
    // rebuilt by hand.
    Inv().UpdateArmorInventoryItems();
    std::vector<int> order;
    for (const auto& cell : Inv().InventoryItemsArmors) order.push_back(cell.ID);
    // Immortal first; the Rare helmets by name (PUBG 4 > ADIK 0) then level (5, 5, 1:
    // equal pieces 4 and 7 keep id order); the Rare body after the helmets; Common last.
    EXPECT_EQ(order, (std::vector<int>{6, 4, 7, 3, 2, 5, 1}));
}

TEST_F(InventoryTest, WeaponCellsAreLockedAtLoadAndOpenAfterARebuildOnceUnlocked) {
    // Finds a weapon's cell through the id it shares with the weapon record. ZeroItem means no
    // cell was found, and none of the checks below expects it.
    auto stateOf = [&](ThrowObjectName name) {
        for (const auto& cell : Inv().InventoryItemsWeapons)
            if (Inv().GetWeapon(cell.ID)->Name == name) return cell.State;
        return InventoryItemState::ZeroItem;
    };
    w.Progress().SetLevel(6);  // Fireball opens at level 5
    // The level has to be in the store before the restart, or the new run would start below
    // Fireball's unlock.
    w.Progress().SaveCurrentData();
    w.Restart();
    ASSERT_EQ(Inv().InventoryItemsWeapons.size(), 10u);
    EXPECT_EQ(stateOf(ThrowObjectName::Spear), InventoryItemState::Normal) << "owned";
    EXPECT_EQ(stateOf(ThrowObjectName::Fireball), InventoryItemState::Locked) << "right after loading";
    // Loading leaves an unowned weapon locked whatever the player's level; this rebuild is what
    // applies the unlock rules.
    Inv().UpdateWeaponsInventoryItems();
    EXPECT_EQ(stateOf(ThrowObjectName::Fireball), InventoryItemState::Normal);
    EXPECT_EQ(stateOf(ThrowObjectName::Bow), InventoryItemState::Locked);
    const auto& first = Inv().InventoryItemsWeapons[0];
    EXPECT_EQ(first.Type, ItemType::Weapon);
    EXPECT_EQ(first.Icon, "icon_Anvil");
    EXPECT_EQ(first.Rank, Rank::Common);
}

// An id is the position in the catalogue, counted from 0: ten weapons have ids 0 to 9 and five
// spells 0 to 4, so 10 and 5 are the first ids that give null. Reordering the catalogue changes
// the ids.
TEST_F(InventoryTest, IdsFollowTheCatalogueOrder) {
    for (const auto& [id, weapon] : Inv().Weapons)
        EXPECT_EQ(weapon->Name, w.catalogue.ThrowObjectsConfig->ThrowObjects[static_cast<size_t>(id)].Name);
    for (const auto& [id, spell] : Inv().Spells) EXPECT_EQ(spell->ID, id);
    // Compares pointers: looking up by name and by id must give the same record, not equal copies.
    EXPECT_EQ(Inv().GetWeapon(ThrowObjectName::Bow), Inv().GetWeapon(9));
    EXPECT_EQ(Inv().GetWeapon(10), nullptr);
    EXPECT_EQ(Inv().GetSpell(5), nullptr);
}

TEST_F(InventoryTest, AWornSpellHasNoCellUntilItIsTakenOff) {
    SpellModel* timeLord = Inv().GetSpell(0);
    timeLord->IsBought = true;
    // Flags set on the record do not touch the list, so each change here is followed by a rebuild.
    timeLord->IsWeared = true;
    Inv().UpdateSpellInventoryItems();
    // Five spells less the worn one.
    EXPECT_EQ(Inv().InventoryItemsSpells.size(), 4u);
    for (const auto& cell : Inv().InventoryItemsSpells) EXPECT_NE(cell.ID, 0);
    timeLord->IsWeared = false;
    Inv().UpdateSpellInventoryItems();
    ASSERT_EQ(Inv().InventoryItemsSpells.size(), 5u);
    const auto& cell = Inv().InventoryItemsSpells[0];
    EXPECT_EQ(cell.State, InventoryItemState::Spell) << "bought";
    EXPECT_FALSE(cell.Rank.has_value());
    EXPECT_EQ(cell.Icon, "spell_TimeLord");
    // TimeLord at level 1 costs 200.
    EXPECT_EQ(cell.CurrencyAndCost, StringExtentions::GetCurrencyTextSprite(Icons::Gold, 150) + "200");
    // MagicDome opens at level 99: locked for a level-1 player.
    EXPECT_EQ(Inv().InventoryItemsSpells[1].State, InventoryItemState::LockedSpell);
}

// The two tab setters raise the same event, hence 2. The badge setter is given the count it
// already has and still raises, so listeners can't take an event as proof of a change.
TEST_F(InventoryTest, TabAndBadgeSettersAlwaysRaise) {
    int tab = 0, badge = 0;
    Inv().OnInventoryStateChanged.Add([&] { ++tab; });
    Inv().OnItemsUncheckedChanged.Add([&] { ++badge; });
    Inv().SetInventoryState(InventoryState::Weapons);
    Inv().SetCurrentInventoryState(InventoryState::Forge);
    Inv().SetUncheckedItemsCount(Inv().UncheckedItemsCount());
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(badge, 1);
    EXPECT_EQ(Inv().CurrentInventoryState(), InventoryState::Forge);
}

// The level is changed on the live record and reaches the store through the manager's own save,
// without a full save of the game.
TEST_F(InventoryTest, TheInventoryManagerSavesTheWeaponRecords) {
    Inv().GetWeapon(ThrowObjectName::Chest)->Level = 8;
    w.Ctx().InventoryManager->SaveCurrentData();
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::WeaponLevel(ThrowObjectName::Chest), -1, P), 8);
}

}  // namespace
