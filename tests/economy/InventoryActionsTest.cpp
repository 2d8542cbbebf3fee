// The inventory's actions: upgrades for gold with their costs by level and the level
// caps by rank, the weapons' rank-up for honour, buying and raising spells, wearing
// and taking off armour and spells, the unseen-armour badge, the refusal of pieces the
// catalogue does not know, and what a crash right after an action leaves in the store.
#include "EconomyGame.h"

#include "engine/log/Log.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/weapons/WeaponsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"
#include "support/AnalyticsParamsReading.h"

#include <gtest/gtest.h>

using economy_test::EconomyGame;
using test_support::As;
using test_support::Keys;

namespace {

using Strings = std::vector<std::string>;

// Gives a started game some items and a wallet, calls the inventory manager's click handlers, and
// reads the result from the bag, the worn slots, the progress data and the analytics. Armour and
// spells are named to the handlers by an id, a type and a worn flag, while weapons go by name
// through handlers of their own. The worn flag tells the handler that the piece sits in its slot
// and not in the bag. Crash followed by Start reloads the game from the store, so what is read
// afterwards had been saved by then.
InventoryItemParams Armor(int id, bool worn = false) { return {id, ItemType::Armor, worn}; }
InventoryItemParams Spell(int id, bool worn = false) { return {id, ItemType::Spell, worn}; }

class InventoryActions : public ::testing::Test {
protected:
    void SetUp() override { w.Start(); }
    // at() throws when the piece is not in the bag, so reading through it also proves the piece is
    // there. A worn piece has left the bag and has to be read with GetArmorByType.
    const ArmorModel& InBag(int id) { return w.Bag().Armors.at(id); }
    EconomyGame w;
};

// The level before the upgrade and its price. Level 9 gives 100 x 1.5 ^ 8 = 2562.89, which is cut
// to 2562, not rounded to 2563.
struct UpgradeCase {
    int level;
    int cost;  // 100 x 1.5 ^ (level - 1), truncated
};

class ArmourUpgrade : public InventoryActions, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(ArmourUpgrade, CostsItsLevelsPriceAndWithExactlyThatLeavesNoGold) {
    // Rare leaves room for the level 9 case; a Common piece stops at 5 and would be refused.
    const int id = w.Give(ArmorName::BODY_KNIGHT, Rank::Rare, GetParam().level);
    w.SetWallet(GetParam().cost, 0);
    w.Inventory().OnUpgradeItemClicked(Armor(id));
    EXPECT_EQ(InBag(id).Level, GetParam().level + 1);
    EXPECT_EQ(w.Progress().Gold(), 0);
    const auto* event = w.game.analytics.Last("inventory_item_upgrade_for_gold");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Keys(event->params), (Strings{"name", "level", "cost"}));
    EXPECT_EQ(As<std::string>(event->params, "name"), "BODY_KNIGHT");
    EXPECT_EQ(As<int>(event->params, "level"), GetParam().level + 1);
    EXPECT_EQ(As<int>(event->params, "cost"), GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArmourUpgrade,
                         ::testing::Values(UpgradeCase{1, 100}, UpgradeCase{2, 150}, UpgradeCase{3, 225},
                                           UpgradeCase{9, 2562}));

TEST_F(InventoryActions, AnUpgradeShortOfGoldOrAtTheRanksCapChangesNothing) {
    const int shortOne = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 2);
    const int capped = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 5);
    w.SetWallet(149, 0);
    w.Inventory().OnUpgradeItemClicked(Armor(shortOne));
    EXPECT_EQ(InBag(shortOne).Level, 2);
    // With this much gold the price cannot be the reason, so the refusal comes from the level cap
    // alone.
    w.SetWallet(1000000, 0);
    w.Inventory().OnUpgradeItemClicked(Armor(capped));
    EXPECT_EQ(InBag(capped).Level, 5) << "Common stops at level 5";
    EXPECT_EQ(w.Progress().Gold(), 1000000);
    EXPECT_EQ(w.game.analytics.Count("inventory_item_upgrade_for_gold"), 0);
}

TEST_F(InventoryActions, APieceTheCatalogueLacksIsRefusedWithALineAndCostsNothing) {
    // A damaged save can hold a name the catalogue has not: it would cost 0 and pay 0.
    ArmorModel stray;
    stray.Name = ArmorName::BOOTS_PUBG;
    stray.Type = ArmorType::Boots;
    const int id = w.Bag().AddNewArmor(stray);
    w.SetWallet(500, 0);
    engine::LogCapture log;
    w.Inventory().OnUpgradeItemClicked(Armor(id));
    w.Inventory().OnRecycleComplete(InBag(id), ArmorType::Boots, false);
    // InBag would throw here if the recycle had removed the piece.
    EXPECT_EQ(InBag(id).Level, 1);
    EXPECT_EQ(w.Progress().Gold(), 500);
    EXPECT_EQ(log.Count("upgrade refused: armour piece " + std::to_string(id)), 1);
    EXPECT_EQ(log.Count("recycle refused: armour piece " + std::to_string(id)), 1);
}

TEST_F(InventoryActions, AnUpgradeAndItsGoldReachTheStoreTogether) {
    const int id = w.Give(ArmorName::HELMET_KNIGHT, Rank::Common, 1);
    w.SetWallet(100, 0);
    // Stores level 1 with 100 gold first, so the level 2 and 60 gold found after the crash can
    // come only from a save made by the upgrade itself. The helmet's first level costs 40.
    w.Progress().SaveCurrentData();
    w.Inventory().OnUpgradeItemClicked(Armor(id));
    w.Crash();
    w.Start();
    EXPECT_EQ(InBag(id).Level, 2);
    EXPECT_EQ(w.Progress().Gold(), 60) << "not a free upgrade after a crash";
}

TEST_F(InventoryActions, WearingIntoAnEmptySlotReportsNothingIntoAFilledOneReportsThePieceTakenOff) {
    const int first = w.Give(ArmorName::BODY_KNIGHT, Rank::Common, 3);
    // Rank and level differ from the first piece's, so the event below shows which of the two it
    // describes: Common and 3 belong to the piece taken off.
    const int second = w.Give(ArmorName::BODY_KNIGHT, Rank::Rare, 1);
    w.Inventory().OnSetItemClicked(Armor(first));
    EXPECT_EQ(w.game.analytics.Count("inventory_armor_weared"), 0);
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Body)->ID, first);
    EXPECT_FALSE(w.Bag().Armors.count(first)) << "a worn piece lives in its slot only";
    w.Inventory().OnSetItemClicked(Armor(second));
    const auto* event = w.game.analytics.Last("inventory_armor_weared");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Keys(event->params), (Strings{"name", "rank", "level"}));
    EXPECT_EQ(As<std::string>(event->params, "name"), "BODY_KNIGHT");
    EXPECT_EQ(As<std::string>(event->params, "rank"), "Common");
    EXPECT_EQ(As<std::string>(event->params, "level"), "3");
    EXPECT_EQ(InBag(first).Level, 3) << "the piece taken off is back under its own id";
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Body)->ID, second);
}

TEST_F(InventoryActions, APieceTakenOffSurvivesACrashInTheBag) {
    const int id = w.Give(ArmorName::HELMET_KNIGHT, Rank::Rare, 2);
    w.Inventory().OnSetItemClicked(Armor(id));
    // The same handler takes a piece off when its worn flag is set.
    w.Inventory().OnSetItemClicked(Armor(id, true));
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Helmet), nullptr);
    w.Crash();
    w.Start();
    ASSERT_TRUE(w.Bag().Armors.count(id)) << "taking off never loses the piece";
    EXPECT_EQ(InBag(id).Level, 2);
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Helmet), nullptr);
}

TEST_F(InventoryActions, TenArrivalsWhileTheInventoryIsClosedShowTenOnTheBadgeUntilItOpens) {
    w.Frames(40);
    // The ten rings are alike, so the badge has to count pieces and not different names.
    for (int i = 0; i < 10; ++i) w.Give(ArmorName::RING_GOLD, Rank::Common, 1);
    EXPECT_EQ(w.Bag().UncheckedItemsCount(), 10);
    w.Ctx().StateMachine->SetState(State::Inventory);
    EXPECT_EQ(w.Bag().UncheckedItemsCount(), 0);
    w.Give(ArmorName::RING_GOLD, Rank::Common, 1);
    EXPECT_EQ(w.Bag().UncheckedItemsCount(), 0) << "a piece that arrives while it is open is seen";
}

// Spells of the known catalogue: MagicDome open from level 1 with three levels.
TEST_F(InventoryActions, BuyingASpellChargesTheFirstPriceAndKeepsLevelOneThenEachLevelItsOwn) {
    const int dome = static_cast<int>(SpellName::MagicDome);
    // 200 to buy, 200 from level 1 to 2 and 250 from 2 to 3: the purse of 650 goes to 450, 250 and
    // 0. The first click buys because the spell is not bought yet; the later ones raise it.
    w.SetWallet(200 + 200 + 250, 0);
    w.Inventory().OnUpgradeItemClicked(Spell(dome));
    EXPECT_TRUE(w.Bag().GetSpell(dome)->IsBought);
    EXPECT_EQ(w.Bag().GetSpell(dome)->Level, 1);
    EXPECT_EQ(w.Progress().Gold(), 450);
    w.Inventory().OnUpgradeItemClicked(Spell(dome));
    EXPECT_EQ(w.Bag().GetSpell(dome)->Level, 2);
    EXPECT_EQ(w.Progress().Gold(), 250);
    w.Inventory().OnUpgradeItemClicked(Spell(dome));
    EXPECT_EQ(w.Bag().GetSpell(dome)->Level, 3);
    EXPECT_EQ(w.Progress().Gold(), 0);
}

TEST_F(InventoryActions, ASpellPastItsLastLevelOrStillLockedIsNotRaised) {
    const int dome = static_cast<int>(SpellName::MagicDome);
    const int timeLord = static_cast<int>(SpellName::TimeLord);
    // The reference is to the bag's own model, so the state set here is what the handler sees, and
    // a change by the handler would show in it.
    SpellModel& spell = *w.Bag().GetSpell(dome);
    spell.IsBought = true;
    spell.Level = 3;
    w.SetWallet(100000, 0);
    w.Inventory().OnUpgradeItemClicked(Spell(dome));
    EXPECT_EQ(spell.Level, 3) << "its values end at level 3";
    w.Inventory().OnUpgradeItemClicked(Spell(timeLord));
    EXPECT_FALSE(w.Bag().GetSpell(timeLord)->IsBought) << "locked until player level 99";
    EXPECT_EQ(w.Progress().Gold(), 100000);
}

TEST_F(InventoryActions, AFourthSpellFindsTheSlotsFullAndTheWornOnesStayWornAfterACrash) {
    int infos = 0;
    w.Inventory().OnInformation.Add([&](int title, int text) {
        EXPECT_EQ(title, 63);
        EXPECT_EQ(text, 64);
        ++infos;
    });
    // The first three fill the slots in this order, which puts MagicDome in slot 0, and Berserk is
    // the one turned away.
    for (SpellName name : {SpellName::MagicDome, SpellName::HealingTotem, SpellName::Strongman, SpellName::Berserk}) {
        w.Bag().GetSpell(static_cast<int>(name))->IsBought = true;
        w.Inventory().OnSetItemClicked(Spell(static_cast<int>(name)));
    }
    EXPECT_EQ(infos, 1);
    EXPECT_FALSE(w.Bag().GetSpell(static_cast<int>(SpellName::Berserk))->IsWeared);
    // Spells are reported even when they go into an empty slot, unlike armour; the refused one is
    // not.
    EXPECT_EQ(w.game.analytics.Count("inventory_spell_weared"), 3);
    w.Crash();
    w.Start();
    EXPECT_TRUE(w.Bag().GetSpell(static_cast<int>(SpellName::MagicDome))->IsWeared);
    ASSERT_EQ(w.Progress().WearedSpells.size(), 3u);
    EXPECT_EQ(w.Progress().WearedSpells.at(0)->Name, SpellName::MagicDome);
}

TEST_F(InventoryActions, AWeaponsRankUpKeepsItsLevelAndTheNextCapLetsItGrow) {
    ThrowObjectModel& spear = *w.Bag().GetWeapon(ThrowObjectName::Spear);
    const int cap = 5;  // Common
    spear.Level = cap;
    // The third number is honour; 10 is exactly what the step from Common to Uncommon costs.
    w.SetWallet(1000000, 0, 10);
    w.Inventory().OnUpgradeWeaponItemClicked(ThrowObjectName::Spear);
    EXPECT_EQ(spear.Level, cap) << "at the Common cap";
    w.Inventory().OnUpRankItemClicked(ThrowObjectName::Spear);
    EXPECT_EQ(spear.Rank, Rank::Uncommon);
    EXPECT_EQ(spear.Level, cap);
    EXPECT_EQ(w.Progress().Honor(), 0);
    const auto* event = w.game.analytics.Last("inventory_item_upgrade_for_honor");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Keys(event->params), (Strings{"name", "rank", "cost_honor"}));
    EXPECT_EQ(As<std::string>(event->params, "rank"), "Uncommon");
    EXPECT_EQ(As<int>(event->params, "cost_honor"), 10);
    w.Inventory().OnUpgradeWeaponItemClicked(ThrowObjectName::Spear);
    EXPECT_EQ(spear.Level, cap + 1);
}

TEST_F(InventoryActions, ARankWithoutAnHonourRowCostsNineThousandNineHundredNinetyNineAndImmortalStops) {
    ThrowObjectModel& spear = *w.Bag().GetWeapon(ThrowObjectName::Spear);
    spear.Rank = Rank::Rare;  // the spear has rows for Common and Uncommon only
    EXPECT_EQ(w.Ctx().WeaponsManager->GetHonorCost(ThrowObjectName::Spear, Rank::Rare), 9999);
    // One honour under the fallback price leaves the rank alone; exactly 9999 below buys the next
    // rank, Mythic.
    w.SetWallet(0, 0, 9998);
    w.Inventory().OnUpRankItemClicked(ThrowObjectName::Spear);
    EXPECT_EQ(spear.Rank, Rank::Rare);
    w.SetWallet(0, 0, 9999);
    w.Inventory().OnUpRankItemClicked(ThrowObjectName::Spear);
    EXPECT_EQ(spear.Rank, Rank::Mythic);
    // Immortal is the last rank, so even 100000 honour buys nothing and none is taken.
    spear.Rank = Rank::Immortal;
    w.SetWallet(0, 0, 100000);
    w.Inventory().OnUpRankItemClicked(ThrowObjectName::Spear);
    EXPECT_EQ(spear.Rank, Rank::Immortal);
    EXPECT_EQ(w.Progress().Honor(), 100000);
}

TEST_F(InventoryActions, ALockedWeaponIsNeitherUpgradedNorRankedUp) {
    ThrowObjectModel& bow = *w.Bag().GetWeapon(ThrowObjectName::Bow);
    // The test means something only while the bow is locked, so this stops it if the bow ever
    // starts out bought.
    ASSERT_FALSE(bow.IsBought);
    w.SetWallet(1000000, 0, 1000000);
    w.Inventory().OnUpgradeWeaponItemClicked(ThrowObjectName::Bow);
    w.Inventory().OnUpRankItemClicked(ThrowObjectName::Bow);
    EXPECT_EQ(bow.Level, 1);
    EXPECT_EQ(w.Progress().Gold(), 1000000);
    EXPECT_EQ(w.Progress().Honor(), 1000000);
}

// The fighter of the main menu wears what the player wears.
class WornOnTheFighter : public ::testing::Test {
protected:
    void SetUp() override { w.Start(true); }
    // Needs PlayerOne to exist. It returns a reference to the live model, so each call reads the
    // stats as they are after the last recount.
    const PlayerModel& Fighter() { return *w.Ctx().PlayerManager->PlayerOne->Model; }
    EconomyGame w;
};

TEST_F(WornOnTheFighter, WearingAndUpgradingAWornPieceRecountsTheFightersStatsAtOnce) {
    // Measured first, so the checks compare gains and do not depend on the fighter's own health.
    const float bare = Fighter().FullHealth();
    const int id = w.Give(ArmorName::BODY_KNIGHT, Rank::Rare, 1);
    w.Inventory().OnSetItemClicked(Armor(id));
    EXPECT_FLOAT_EQ(Fighter().FullHealth(), bare + 70.0f) << "50 and 20 for the rank";
    w.SetWallet(100, 0);
    // The worn flag leads the upgrade to the piece in the slot. Level 2 adds 5 health, so 70
    // becomes 75.
    w.Inventory().OnUpgradeItemClicked(Armor(id, true));
    EXPECT_EQ(w.Progress().GetArmorByType(ArmorType::Body)->Level, 2);
    EXPECT_FLOAT_EQ(Fighter().FullHealth(), bare + 75.0f);
    w.Inventory().OnSetItemClicked(Armor(id, true));
    // Back to the bare value, so the rank's 20 and the level's 5 go with the piece.
    EXPECT_FLOAT_EQ(Fighter().FullHealth(), bare);
}

}  // namespace
