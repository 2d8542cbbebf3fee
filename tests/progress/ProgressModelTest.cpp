// The progress model and its rules: events, the experience curve and grants, the
// currency of every mode, the next campaign level, weapon unlocks, battle spell slots,
// worn armour, new-item flags, the event gift and the background colour.
#include "ProgressTestWorld.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Vibration.h"
#include "engine/log/Log.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/RemoteConfig.h"
#include "game/core/GlobalConstants.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/league/PvPModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveKeys.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/services/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <climits>

using progress_test::ProgressWorld;

namespace {

// The variant named in this fixture's reads of the store; their fallback of -1 stands for an entry
// that is not there.
constexpr auto P = engine::PrefVariant::Protected;

// A started world for each test. M() is the progress model that holds the values and C() the rules
// that work on it; both are asked for on each call, so they follow the world through a restart.
class ProgressModelTest : public ::testing::Test {
protected:
    void SetUp() override { w.Start(); }
    GlobalDataModel& M() { return w.Progress(); }
    GlobalDataController& C() { return w.Manager().Controller; }
    ProgressWorld w{"progress_model"};
};

// Writes each property's current value back and expects one event each time. Listeners may
// therefore be called without a change, and a write by itself stores nothing.
TEST_F(ProgressModelTest, EveryWriteRaisesItsEventAlsoWhenUnchanged) {
    struct Prop {
        const char* name;
        // A reference, so that the handler is added to and removed from the model's own event.
        GuardedEvent<>& event;
        std::function<void()> writeSame;
    };
    const Prop props[] = {
        {"Gold", M().OnGoldChanged, [&] { M().SetGold(M().Gold()); }},
        {"Jewels", M().OnJewelsChanged, [&] { M().SetJewels(M().Jewels()); }},
        {"Honor", M().OnHonorChanged, [&] { M().SetHonor(M().Honor()); }},
        {"PvPScore", M().OnPvPScoreChanged, [&] { M().SetPvPScore(M().PvPScore()); }},
        {"Level", M().OnLevelChanged, [&] { M().SetLevel(M().Level()); }},
        {"Exp", M().OnExpChanged, [&] { M().SetExp(M().Exp()); }},
        {"Nickname", M().OnNicknameChanged, [&] { M().SetNickname(M().Nickname()); }},
    };
    // The number of entries before the writes, to compare with at the end.
    const auto stored = w.Prefs().AllEntries().size();
    for (const Prop& p : props) {
        SCOPED_TRACE(p.name);
        int raised = 0;
        auto h = p.event.Add([&] { ++raised; });
        p.writeSame();
        EXPECT_EQ(raised, 1);
        // The handler holds a reference to a counter that ends with this pass of the loop, so it
        // has to go before the next one.
        p.event.Remove(h);
    }
    M().SetGold(777);
    EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::GOLD_SAVE_KEY, -1, P), -1) << "a write does not save";
    EXPECT_EQ(w.Prefs().AllEntries().size(), stored);
}

// The initial curve: 100 x 1.15 ^ L in single precision, truncated (1.15f x 100 rounds
// to exactly 115 in float, where double arithmetic would give 114).
TEST_F(ProgressModelTest, ExperienceCurveWithTheInitialValues) {
    // The results are cut, not rounded: 100 x 1.15^4 is about 174.9 and gives 174.
    const std::pair<int, int> table[] = {{0, 100}, {1, 115}, {2, 132}, {3, 152}, {4, 174}, {5, 201}};
    for (auto [level, exp] : table) EXPECT_EQ(C().GetExpByLevel(level), exp) << "level " << level;
    // The value is held at INT_MAX, since converting a float beyond the int range is undefined in
    // C++.
    EXPECT_EQ(C().GetExpByLevel(1000), INT_MAX) << "past the int range the curve tops out";
}

// A starting level and experience, the amount granted, and the level and experience that should
// result.
struct GrantCase {
    const char* name;
    int level, exp, added;
    int resultLevel, resultExp;
};

// To leave level L the experience must exceed GetExpByLevel(L + 1), 132 at level 1, and that
// amount is then taken off. Granting 468 at level 1 leaves 336 after 132, 184 after 152 and 10
// after 174, which is level 4 with 10 experience.
TEST_F(ProgressModelTest, GrantsRaiseLevelsOnlyPastTheThreshold) {
    const GrantCase cases[] = {
        {"below the threshold", 1, 0, 100, 1, 100},
        {"exactly the threshold stays", 1, 0, 132, 1, 132},
        {"one past the threshold", 1, 0, 133, 2, 1},
        {"adds to the experience held", 1, 100, 40, 2, 8},
        {"several levels at once", 1, 0, 132 + 152 + 174 + 10, 4, 10},
        {"from a higher level", 4, 0, 202, 5, 1},
        {"nothing", 3, 7, 0, 3, 7},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so each sets its own start.
        M().SetLevel(c.level);
        M().SetExp(c.exp);
        // The calculation runs before the grant because both must start from the same state:
        // CalculateTargetExp leaves the model alone, while CalculateExpCampaign writes the result
        // into it.
        const ExpAddData pure = C().CalculateTargetExp(c.added);
        EXPECT_EQ(M().Level(), c.level) << "CalculateTargetExp changes nothing";
        EXPECT_EQ(M().Exp(), c.exp);
        // The experience granted is the fourth argument. The first three are arbitrary here and do
        // not show in the expected result.
        const ExpAddData d = C().CalculateExpCampaign(99, 2, 7, c.added);
        EXPECT_EQ(d.PreviousLevel, c.level);
        EXPECT_EQ(d.ResultLevel, c.resultLevel);
        EXPECT_EQ(d.ResultExp, c.resultExp);
        EXPECT_EQ(d.AddedExp, c.added);
        EXPECT_EQ(pure.ResultLevel, d.ResultLevel);
        EXPECT_EQ(pure.ResultExp, d.ResultExp);
        // The bar is the experience held over the next threshold, so its scale changes with the
        // level. Adding 40 to 100 at level 1 moves it from 100/132 to 8/152 at level 2.
        EXPECT_FLOAT_EQ(d.PreviousNormalizedExp, float(c.exp) / float(C().GetExpByLevel(c.level + 1)));
        EXPECT_FLOAT_EQ(d.ResultNormalizedExp, float(c.resultExp) / float(C().GetExpByLevel(c.resultLevel + 1)));
        EXPECT_EQ(M().Level(), c.resultLevel);
        EXPECT_EQ(M().Exp(), c.resultExp);
    }
}

// Ten experience does not lift level 1, yet the level event is raised as well: a grant writes both
// properties whatever the outcome.
TEST_F(ProgressModelTest, AGrantRaisesBothEvents) {
    int level = 0, exp = 0;
    M().OnLevelChanged.Add([&] { ++level; });
    M().OnExpChanged.Add([&] { ++exp; });
    C().CalculateExpCampaign(0, 0, 0, 10);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(exp, 1);
}

// With such a curve the threshold at level 2 is zero or below, so taking it off would never bring
// the experience under it. The grant must keep the level, hold the experience and return.
TEST_F(ProgressModelTest, ACurveOfZeroOrLessStopsGrantingLevelsAndSaysSoOnce) {
    struct CurveCase {
        const char* name;
        int start;
        float modifier;
    };
    const CurveCase curves[] = {{"zero start", 0, 1.15f}, {"negative start", -100, 1.15f}, {"vanishing", 100, 0.0f}};
    for (const CurveCase& c : curves) {
        SCOPED_TRACE(c.name);
        // A world of its own for each curve, because the values have to be in the configuration
        // before Start, and the fixture's world is already running.
        ProgressWorld local("zero_curve");
        local.catalogue.PlayerConfig->EXP_START_VALUE = c.start;
        local.catalogue.PlayerConfig->EXP_LEVEL_MODIFIER = c.modifier;
        local.Start();
        engine::LogCapture log;
        GlobalDataController& rules = local.Manager().Controller;
        const ExpAddData d = rules.CalculateExpCampaign(0, 0, 0, 500);  // would never return without the guard
        EXPECT_EQ(d.ResultLevel, 1);
        EXPECT_EQ(d.ResultExp, 500);
        // The bar reads 0 here, where dividing by the threshold would have no usable result.
        EXPECT_EQ(d.ResultNormalizedExp, 0.0f);
        EXPECT_EQ(local.Progress().Level(), 1);
        // A second grant on the same controller, which must not log the message again.
        rules.CalculateExpInfinity(3);
        EXPECT_EQ(log.Count("Zero level calculated"), 1);
    }
}

// At level 200 the threshold is held at INT_MAX. A grant of INT_MAX equals it without exceeding
// it, so no level is gained and nothing overflows.
TEST_F(ProgressModelTest, ACurveThatTopsOutStopsAtTheTop) {
    M().SetLevel(200);  // GetExpByLevel(201) is past the int range
    const ExpAddData d = C().CalculateExpCampaign(0, 0, 0, INT_MAX);
    EXPECT_EQ(d.ResultLevel, 200);
    EXPECT_EQ(d.ResultExp, INT_MAX);
}

// From level 0 the next threshold is 115, so a grant of 1 gains no level. The experience is still
// written; the level is reported in the log but not corrected.
TEST_F(ProgressModelTest, ALevelOfZeroIsLoggedAndLeftAlone) {
    M().SetLevel(0);
    engine::LogCapture log;
    // With level 0 and a small grant the result level stays 0.
    const ExpAddData d = C().CalculateExpCampaign(0, 0, 0, 1);
    EXPECT_EQ(d.ResultLevel, 0);
    EXPECT_TRUE(log.Contains("Zero level calculated"));
    EXPECT_EQ(M().Level(), 0);
    EXPECT_EQ(M().Exp(), 1);
}

// The two positive cases fit 40 + 10 a kill for experience and 10 + 2 a kill for gold: ten kills
// give 140 and 30. Zero and negative counts give nothing, so the fixed part is not paid without a
// kill.
TEST_F(ProgressModelTest, InfinityGrantsByKills) {
    struct Case {
        int kills, exp, gold;
    };
    const Case cases[] = {{0, 0, 0}, {1, 50, 12}, {10, 140, 30}, {-3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        // Reset in each pass, as the grant changes the model. At level 3 the threshold is 174, so
        // even 20 + 140 = 160 stays on the level.
        M().SetLevel(3);
        M().SetExp(20);
        int events = 0;
        auto h = M().OnExpChanged.Add([&] { ++events; });
        const ExpAddData d = C().CalculateExpInfinity(c.kills);
        M().OnExpChanged.Remove(h);
        EXPECT_EQ(d.AddedExp, c.exp);
        EXPECT_EQ(C().CalculateCurrencyInfinity(c.kills).Gold, c.gold);
        // Without a grant the result still describes the current state in full, so whoever shows
        // it needs no special case.
        if (c.exp == 0) {
            EXPECT_EQ(events, 0) << "no kills: the model is not touched";
            EXPECT_EQ(d.PreviousLevel, 3);
            EXPECT_EQ(d.ResultLevel, 3);
            EXPECT_EQ(d.ResultExp, 20);
            EXPECT_FLOAT_EQ(d.PreviousNormalizedExp, 20.0f / 174.0f);
            EXPECT_FLOAT_EQ(d.ResultNormalizedExp, 20.0f / 174.0f);
        } else {
            EXPECT_EQ(M().Exp(), d.ResultExp);
        }
    }
}

// Ten gold for each full ten of the level id, at least 10 and at most 100: level 55 gives 50,
// level 9 is raised to 10 and level 250 is held at 100. The last argument is added on top, after
// the limit, so level 250 with 25 gives 125.
TEST_F(ProgressModelTest, CampaignGoldByLevelId) {
    const std::pair<int, int> table[] = {{0, 10}, {9, 10}, {19, 10}, {20, 20}, {29, 20}, {55, 50},
                                         {99, 90}, {100, 100}, {250, 100}};
    for (auto [level, gold] : table) {
        EXPECT_EQ(C().CalculateCurrencyCampaign(3, 0, level, 0).Gold, gold) << "level " << level;
        EXPECT_EQ(C().CalculateCurrencyCampaign(3, 0, level, 25).Gold, gold + 25) << "level " << level;
    }
    const CurrecyAddData d = C().CalculateCurrencyCampaign(3, 0, 5, 0);
    EXPECT_EQ(d.Jewels + d.Honor + d.GoldChest + d.DiamondChest, 0);
}

// Rewards come from a range of ratings. A league names its range directly; without one the range
// is looked up from the player's rating.
TEST_F(ProgressModelTest, PvPUsesTheLeagueRangeOrTheRatingsRange) {
    // No league yet: the default rating (500) falls into range 0.
    EXPECT_EQ(C().GetCurrencyPvP(false).Gold, 7);
    const CurrecyAddData win = C().GetCurrencyPvP(true);
    EXPECT_EQ(win.Gold, 55) << "a later Gold entry overwrites the earlier one";
    EXPECT_EQ(win.Jewels, 2);
    EXPECT_EQ(win.Honor, 5);
    EXPECT_EQ(win.GoldChest, 0) << "chest rewards are skipped";
    EXPECT_EQ(C().CalculateExpPVP(true).AddedExp, 30);
    EXPECT_EQ(C().CalculateExpPVP(false).AddedExp, 10);

    PvPLeague league;
    league.RangeId = 1;
    // From here on the league's range counts, although the rating has not been touched.
    w.PvP().CurrentLeague = league;
    EXPECT_EQ(C().GetCurrencyPvP(false).Gold, 15);
    const CurrecyAddData highWin = C().GetCurrencyPvP(true);
    // The 55 gold of the earlier win must not carry over: each call starts its sums from zero.
    EXPECT_EQ(highWin.Gold, 0);
    EXPECT_EQ(highWin.Honor, 9);
    EXPECT_EQ(C().CalculateExpPVP(true).AddedExp, 60);
}

// World 0 has a gap at index 2 and gets 2. World 1 is finished, so it stays on its last index,
// also 2. The 4 set beforehand for world 2 shows that a world without levels is skipped and not
// reset.
TEST_F(ProgressModelTest, ActiveLevelIsTheFirstNotCompletedElseTheLast) {
    auto& worlds = M().CampaignWorldLevels;
    worlds[0][0].IsCompleted = worlds[0][1].IsCompleted = true;
    worlds[0][3].IsCompleted = true;  // a gap: level 2 is next
    for (auto& l : worlds[1]) l.IsCompleted = true;
    M().ActiveLevelByWorld = {0, 0, 4};
    C().RecalculateActiveLevel();
    EXPECT_EQ(M().ActiveLevelByWorld, (std::vector<int>{2, 2, 4})) << "world 2 has no levels: left as it was";
    EXPECT_EQ(M().CurrentActiveLevelId(), 2);
    EXPECT_EQ(M().CurrentLevels().size(), 5u);
}

// Each condition is tried just short of its limit and then at it, so reaching the number is
// enough. The answer is worked out from the current model on each call, with no step between the
// change and the check.
TEST_F(ProgressModelTest, WeaponUnlocksByEachCondition) {
    // The catalogue: Spear bought by default; Anvil by world 0 level index 2; Piano by
    // 3 PvP wins; Vase by 50 infinity kills; Fireball by level 5.
    EXPECT_TRUE(C().CheckWeaponAvailable(ThrowObjectName::Spear));
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Anvil));
    // Two is the index of the third level, so finishing index 1 opens nothing, and index 0 was
    // never needed.
    M().CampaignWorldLevels[0][1].IsCompleted = true;
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Anvil)) << "CountForComplete is a level index";
    M().CampaignWorldLevels[0][2].IsCompleted = true;
    EXPECT_TRUE(C().CheckWeaponAvailable(ThrowObjectName::Anvil));

    w.PvP().PvPWins = 2;
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Piano));
    w.PvP().PvPWins = 3;
    EXPECT_TRUE(C().CheckWeaponAvailable(ThrowObjectName::Piano));

    M().InfinityModeMaxKills = 49;
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Vase));
    M().InfinityModeMaxKills = 50;
    EXPECT_TRUE(C().CheckWeaponAvailable(ThrowObjectName::Vase));

    M().SetLevel(4);
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Fireball));
    M().SetLevel(5);
    EXPECT_TRUE(C().CheckWeaponAvailable(ThrowObjectName::Fireball));
}

TEST_F(ProgressModelTest, AnUnknownUnlockTypeOrAWeaponOutsideTheCatalogueIsLocked) {
    // A reference to the catalogue the running game reads, so the edits below take effect at once.
    ThrowObjectsConfig& catalogue = *w.Ctx().ThrowObjectsConfig;
    // A value the unlock check has no case for; it has to answer locked and log the message.
    catalogue.ThrowObjectsByName[ThrowObjectName::Chest].OpenWeaponType = static_cast<OpenType>(9);
    engine::LogCapture log;
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Chest));
    EXPECT_TRUE(log.Contains("Polomalos tyt vse"));
    catalogue.ThrowObjectsByName.erase(ThrowObjectName::Bow);
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Bow));
    // A campaign unlock pointing past the levels is locked, not a crash.
    auto& anvil = catalogue.ThrowObjectsByName[ThrowObjectName::Anvil];
    // No such world exists in the model, so the check has to test the range before it indexes.
    anvil.CampaignWorldId = 7;
    EXPECT_FALSE(C().CheckWeaponAvailable(ThrowObjectName::Anvil));
}

// The worn spells sit in a map from slot number to record. A refused spell raises no event, which
// is why four attempts count three changes.
TEST_F(ProgressModelTest, SpellSlotsFillInOrderAndAFourthIsRefused) {
    auto spell = [&](int id) { return w.Store().Spells[static_cast<size_t>(id)]; };
    int changed = 0;
    M().OnSpellsChanged.Add([&] { ++changed; });
    EXPECT_TRUE(M().TrySetSpell(spell(0)));
    EXPECT_TRUE(M().TrySetSpell(spell(1)));
    EXPECT_TRUE(M().TrySetSpell(spell(2)));
    EXPECT_FALSE(M().TrySetSpell(spell(3)));
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(M().WearedSpells.size(), 3u);
    EXPECT_EQ(M().WearedSpells[2], spell(2));

    // Set by hand, so that the clearing done by RemoveSpell can be seen below.
    spell(1)->IsWeared = true;
    M().RemoveSpell(1);
    EXPECT_EQ(changed, 4);
    // Because the key stays, the size of the map says how many slots were ever used, not how many
    // spells are worn. Code that walks the slots has to expect null.
    EXPECT_EQ(M().WearedSpells.size(), 3u) << "an emptied slot keeps its key";
    EXPECT_EQ(M().WearedSpells[1], nullptr);
    EXPECT_FALSE(spell(1)->IsWeared);
    // The removal is also reported to analytics, with the spell's name as the one parameter.
    const auto* event = w.analytics.Last("inventory_spell_remove");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->params.size(), 1u);
    EXPECT_EQ(event->params[0].first, "name");
    EXPECT_EQ(std::get<std::string>(event->params[0].second), "MagicDome");

    // The map already has three keys, so a free slot must be recognised by its null value and not
    // by the size.
    EXPECT_TRUE(M().TrySetSpell(spell(4)));
    EXPECT_EQ(M().WearedSpells[1], spell(4)) << "the freed slot is reused";
}

TEST_F(ProgressModelTest, SpellSlotChangesAreSavedAndWornSpellsComeBackInTheirSlots) {
    auto spell = [&](int id) { return w.Store().Spells[static_cast<size_t>(id)]; };
    // Strongman goes in first and takes slot 0, MagicDome slot 1. The worn flag is set separately,
    // and that flag is what the save keeps.
    for (int id : {3, 1}) {
        ASSERT_TRUE(M().TrySetSpell(spell(id)));
        spell(id)->IsWeared = true;
    }
    M().RemoveSpell(1);  // saves the spells: MagicDome off, Strongman on
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::SpellIsWeared(SpellName::Strongman), -1, P), 1);
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::SpellIsWeared(SpellName::MagicDome), -1, P), 0);
    w.Restart();
    ASSERT_EQ(M().WearedSpells.size(), 1u) << "rebuilt from the worn records, in list order";
    EXPECT_EQ(M().WearedSpells[0]->Name, SpellName::Strongman);
    // Compares addresses: a copy in the slot would miss later changes to the inventory's record.
    EXPECT_EQ(M().WearedSpells[0].get(), w.Inventory().GetSpell(3)) << "the slot holds the inventory's own record";
}

// The flags are written straight into the store to make a state that TrySetSpell would refuse.
// Loading fills three slots and clears the flag of the other two, so records and slots agree
// again.
TEST_F(ProgressModelTest, MoreThanThreeWornSpellsInASaveAreTakenOff) {
    for (SpellName n : EnumValues<SpellName>()) w.Prefs().SetInt(SaveKeys::SpellIsWeared(n), 1, P);
    w.Restart();
    EXPECT_EQ(M().WearedSpells.size(), 3u);
    int worn = 0;
    for (const auto& [id, s] : w.Inventory().Spells) worn += s->IsWeared ? 1 : 0;
    EXPECT_EQ(worn, 3);
    EXPECT_EQ(w.Inventory().InventoryItemsSpells.size(), 2u) << "the two taken off show in the spell tab";
}

// An unknown number must end before the analytics call, as there is no name to report.
TEST_F(ProgressModelTest, RemovingASpellNobodyHasDoesNothing) {
    EXPECT_NO_FATAL_FAILURE(M().RemoveSpell(42));
    EXPECT_EQ(w.analytics.Count("inventory_spell_remove"), 0);
}

// Goes through the six slots to tie each armour type to its own event and its own entries.
// SetArmor saves by itself, unlike the plain value setters.
TEST_F(ProgressModelTest, SetArmorRaisesTheSlotsEventAndSaves) {
    struct Slot {
        ArmorType type;
        GuardedEvent<>* event;
    };
    const Slot slots[] = {{ArmorType::Helmet, &M().OnHelmetArmorChanged}, {ArmorType::Body, &M().OnBodyArmorChanged},
                          {ArmorType::Legs, &M().OnLegsArmorChanged},     {ArmorType::Boots, &M().OnBootsArmorChanged},
                          {ArmorType::Neck, &M().OnNeckChanged},          {ArmorType::Ring, &M().OnRingChanged}};
    for (const Slot& s : slots) {
        SCOPED_TRACE(EnumName(s.type));
        int raised = 0;
        auto h = s.event->Add([&] { ++raised; });
        // The id is different for each slot, so a piece stored under another slot's key would
        // show. The name is the same throughout and plays no part in choosing the slot.
        M().SetArmor(s.type, ArmorModel{ArmorName::RING_SILVER, s.type, Rank::Common, 1, 50 + static_cast<int>(s.type)});
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorWearedItemId(s.type), -1, P), 50 + static_cast<int>(s.type));
        s.event->Remove(h);
    }
}

// The ring stays on as a control: five entries must go with the helmet and none of the ring's.
TEST_F(ProgressModelTest, EmptyingASlotDeletesExactlyItsFiveEntries) {
    M().SetArmor(ArmorType::Helmet, ArmorModel{ArmorName::HELMET_PUBG, ArmorType::Helmet, Rank::Rare, 2, 4});
    M().SetArmor(ArmorType::Ring, ArmorModel{ArmorName::RING_GOLD, ArmorType::Ring, Rank::Rare, 2, 5});
    const size_t before = w.Prefs().AllEntries().size();
    M().SetArmor(ArmorType::Helmet, std::nullopt);
    EXPECT_EQ(w.Prefs().AllEntries().size(), before - 5);
    EXPECT_FALSE(w.Prefs().HasKey(SaveKeys::ArmorWearedItemId(ArmorType::Helmet), P));
    EXPECT_FALSE(w.Prefs().HasKey(SaveKeys::ArmorWearedItemRank(ArmorType::Helmet), P));
    EXPECT_TRUE(w.Prefs().HasKey(SaveKeys::ArmorWearedItemId(ArmorType::Ring), P));
    EXPECT_EQ(M().GetArmorByType(ArmorType::Helmet), nullptr);
    // An emptied slot keeps its key without a piece, so a test with count() does not say whether
    // armour is worn; GetArmorByType returning null does.
    EXPECT_EQ(M().WearedArmor.count(ArmorType::Helmet), 1u) << "present and empty";
    // Emptying an empty slot deletes nothing and still saves.
    M().SetGold(3);
    // Setting gold does not store it, so finding 3 in the store shows that SetArmor ran a save of
    // the progress even with nothing to delete.
    M().SetArmor(ArmorType::Legs, std::nullopt);
    EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::GOLD_SAVE_KEY, -1, P), 3);
}

// CheckNewItemsOpen compares every unlock with the current level and marks what is open. Anvil
// waits for a campaign level and MagicDome for level 99, so both stay unmarked. The marks are
// stored by the same call.
TEST_F(ProgressModelTest, NewItemsAreMarkedShownOnceAvailableAndSaved) {
    M().SetLevel(5);  // Fireball (weapon) and TimeLord (spell, level 3) open
    C().CheckNewItemsOpen();
    EXPECT_TRUE(w.Inventory().GetWeapon(ThrowObjectName::Fireball)->IsShowNewItem);
    EXPECT_FALSE(w.Inventory().GetWeapon(ThrowObjectName::Anvil)->IsShowNewItem);
    EXPECT_TRUE(w.Inventory().GetSpell(0)->IsShowNewItem);
    EXPECT_FALSE(w.Inventory().GetSpell(1)->IsShowNewItem);
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::WeaponIsShown(ThrowObjectName::Fireball), -1, P), 1);
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::SpellIsShown(SpellName::TimeLord), -1, P), 1)
        << "a spell's flag lives in the spell entries";
}

// A notice goes out for each item that has just opened, and the shown flag set along with it keeps
// the second call silent.
TEST_F(ProgressModelTest, EachNewItemIsNoticedOnceWeaponsFirst) {
    std::vector<NewItemData> notices;
    // The handler copies each notice into the list, so their order can be checked after the call.
    auto h = C().OnNewItemOpened.Add([&](const NewItemData& d) { notices.push_back(d); });
    M().SetLevel(5);  // Fireball (weapon) and TimeLord (spell, level 3) open
    C().CheckNewItemsOpen();
    ASSERT_EQ(notices.size(), 2u);
    const ThrowObjectData& fireball = w.Ctx().ThrowObjectsConfig->ThrowObjectsByName.at(ThrowObjectName::Fireball);
    EXPECT_EQ(notices[0].Sprite, fireball.Icon);
    EXPECT_EQ(notices[0].InventoryState, InventoryState::Weapons);
    // The rank shown is that of the player's own weapon record, which is not the catalogue's data.
    EXPECT_EQ(notices[0].Rank, w.Inventory().GetWeapon(ThrowObjectName::Fireball)->Rank);
    EXPECT_EQ(notices[0].ItemName, w.Ctx().LM->Word(fireball.LocalizationNameID));
    const SpellData* timeLord = w.Ctx().SpellsConfig->FindSpell(SpellName::TimeLord);
    ASSERT_NE(timeLord, nullptr);
    EXPECT_EQ(notices[1].Sprite, timeLord->Icon);
    EXPECT_EQ(notices[1].InventoryState, InventoryState::Spells);
    EXPECT_FALSE(notices[1].Rank.has_value()) << "a spell has no rank";
    EXPECT_EQ(notices[1].ItemName, w.Ctx().LM->Word(timeLord->LocalizationNameID));
    C().CheckNewItemsOpen();
    EXPECT_EQ(notices.size(), 2u) << "an item is noticed once";
    C().OnNewItemOpened.Remove(h);
}

// One event carries all three pieces, so the listener can show them together. Their names are left
// empty, unlike in the notices for weapons and spells.
TEST_F(ProgressModelTest, TheGiftShowsItsThreePieces) {
    std::vector<std::vector<NewItemData>> shown;
    auto h = C().OnGiftGiven.Add([&](const std::vector<NewItemData>& pieces) { shown.push_back(pieces); });
    // Grants without asking for the season or the flag; those checks belong to GiveTheSquidGift.
    C().GrantSquidGift();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 3u);
    const ArmorName pieces[] = {ArmorName::BODY_SQUID, ArmorName::LEGS_SQUID, ArmorName::BOOTS_SQUID};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[0][i].Sprite, w.Ctx().ArmorConfig->FindArmor(pieces[i])->Icon);
        EXPECT_EQ(shown[0][i].InventoryState, InventoryState::Armors);
        EXPECT_EQ(shown[0][i].Rank, Rank::Common);
        EXPECT_TRUE(shown[0][i].ItemName.empty());
    }
    C().OnGiftGiven.Remove(h);
}

// With no season set in the remote configuration the call must change neither the flag nor the
// bag.
TEST_F(ProgressModelTest, TheSquidGiftIsNotGivenOutsideItsSeason) {
    C().GiveTheSquidGift();
    EXPECT_FALSE(w.Settings().IsSquidGiftGiven);
    EXPECT_TRUE(w.Inventory().Armors.empty());
}

TEST_F(ProgressModelTest, AFreshSquidSettingOffersTheGiftOnceAndItIsGivenOnce) {
    ASSERT_NE(Media::Instance, nullptr);
    EXPECT_FALSE(C().IsSquidGiftAvailable());
    // This setting opens the season; the offer also needs the gift not to have been given yet.
    Media::Instance->RemoteConfig()->SetData("Squid");
    EXPECT_TRUE(C().IsSquidGiftAvailable());
    C().GiveTheSquidGift();
    // The second call finds the flag set and adds nothing, so the bag holds 3 pieces and not 6.
    C().GiveTheSquidGift();
    EXPECT_EQ(w.Inventory().Armors.size(), 3u);
    EXPECT_TRUE(w.Settings().IsSquidGiftGiven);
    EXPECT_FALSE(C().IsSquidGiftAvailable());
    // Given once for good: a later run in the season offers nothing.
    w.Restart();
    // The season is opened again after the restart, so the stored flag is the one thing left that
    // can hold the gift back.
    Media::Instance->RemoteConfig()->SetData("Squid");
    EXPECT_FALSE(C().IsSquidGiftAvailable());
    C().GiveTheSquidGift();
    EXPECT_EQ(w.Inventory().Armors.size(), 3u);
}

// Checks what the grant leaves behind: the bag, the flag and the id counter, the last two already
// in the store without a separate save.
TEST_F(ProgressModelTest, TheSquidGiftIsThreeCommonPiecesAndTheFlag) {
    C().GrantSquidGift();
    const auto& bag = w.Inventory().Armors;
    ASSERT_EQ(bag.size(), 3u);
    const std::pair<ArmorName, ArmorType> expect[] = {
        {ArmorName::BODY_SQUID, ArmorType::Body}, {ArmorName::LEGS_SQUID, ArmorType::Legs}, {ArmorName::BOOTS_SQUID, ArmorType::Boots}};
    int id = 1;
    for (auto [name, type] : expect) {
        // The pieces are added in the order of the table, so in an empty bag body, legs and boots
        // get ids 1, 2 and 3.
        const ArmorModel& a = bag.at(id++);
        EXPECT_EQ(a.Name, name);
        EXPECT_EQ(a.Type, type);
        EXPECT_EQ(a.Rank, Rank::Common);
        EXPECT_EQ(a.Level, 1);
    }
    EXPECT_EQ(w.Prefs().GetInt(GlobalConstants::SETTINGS_IS_SQUID_GIFT_GIVEN, -1, P), 1);
    EXPECT_EQ(w.Prefs().GetInt(SaveKeys::ArmorIdCounterInventory, -1, P), 3);
}

TEST_F(ProgressModelTest, VibrationTapsOnlyWithVibrationsOn) {
    std::vector<engine::VibrationPattern>& requests = w.game.vibration.requests;
    // Drops whatever the start-up may have requested, so that the list holds this test's taps
    // alone.
    requests.clear();
    C().VibrationPop();
    C().VibrationPeek();
    w.Settings().SetIsVibrationsOn(false);
    C().VibrationPop();
    C().VibrationPeek();
    // One comparison covers both halves: the first pair is recorded in order, and the pair made
    // with vibrations off has added nothing.
    EXPECT_EQ(requests, (std::vector<engine::VibrationPattern>{engine::VibrationPattern::Pop, engine::VibrationPattern::Peek}));
}

// The colour is an index into a table of three that starts at 0 and wraps, so four changes give 1,
// 2, 0, 1. The handler reads the setting during the event, which means the new value is in place
// before the event is raised.
TEST_F(ProgressModelTest, BackgroundColourCyclesThroughTheTable) {
    std::vector<int> seen;
    w.Settings().OnBackgroundColorChanged.Add([&] { seen.push_back(w.Settings().BackgroundColor()); });
    for (int i = 0; i < 4; ++i) C().ChangeBackgroundColor();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

// At level 1, 182 experience passes the threshold of 132 and leaves 50 at level 2. The save keeps
// the level but not those 50, so a new run begins level 2 from zero.
TEST_F(ProgressModelTest, AfterARestartTheLevelSurvivesAndExperienceStartsAtZero) {
    C().CalculateExpCampaign(0, 0, 0, 132 + 50);
    ASSERT_EQ(M().Level(), 2);
    ASSERT_EQ(M().Exp(), 50);
    M().SaveCurrentData();
    w.Restart();
    EXPECT_EQ(M().Level(), 2);
    EXPECT_EQ(M().Exp(), 0);
}

}  // namespace
