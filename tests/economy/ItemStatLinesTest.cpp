// The item window's and the forge's stat texts: which stats a piece shows, in what
// order, how a damage bonus reads as a percentage, and when the next level's gain is
// shown in green; a weapon's class line; a spell's values with the next level's change.
#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/ui/inventory/BasicListAdapter.h"
#include "game/ui/inventory/ItemStatLines.h"

#include <gtest/gtest.h>

namespace {

// Words as "#id", so a line shows which text it asked for.
std::string Word(int id) { return "#" + std::to_string(id); }

// Builds small configs by hand, asks the stat line functions for the texts of a piece, weapon or
// spell at a chosen rank and level, and compares them whole. Load has to run after the lists are
// filled and before anything is looked up by name. The expected colour tags and sprites come from
// StringExtentions itself, so the tests pin the numbers, their order and the layout, not the
// markup.
const std::string kGreen = StringExtentions::GetColorStartTag(TextColor::Green);
const std::string kEnd = StringExtentions::GetColorEndTag();
std::string Icon(Icons icon, int size = 140) { return StringExtentions::GetCurrencyTextSprite(icon, size); }

TEST(StatNumber, RoundsToTwoDecimalsWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // 4.326 goes up to 4.33 and 1.004 down to a bare 1. A tiny negative must read 0, not -0.
    for (const Case& c : {Case{12.0f, "12"}, Case{0.1f, "0.1"}, Case{4.326f, "4.33"}, Case{1.004f, "1"},
                          Case{-0.001f, "0"}, Case{250.5f, "250.5"}, Case{16.0f, "16"}})
        EXPECT_EQ(StatNumber(c.value), c.text) << c.value;
}

class ArmorLines : public ::testing::Test {
protected:
    void SetUp() override {
        ArmorData body;
        body.ArmorName = ArmorName::BODY_KNIGHT;
        body.Type = ArmorType::Body;
        // Value at level 1, gain per level, then extras by rank. A Common piece at level 3 has 70
        // + 2.5 x 2 = 75.
        body.Health = {70.0f, 2.5f, {{Rank::Rare, 10.0f}}};
        body.Armor = {4.0f, 0.0f, {}};
        // Stored as a fraction and shown times a hundred: at level 3, 0.16 + 0.005 x 2 = 0.17
        // reads 17%.
        body.TotalDamage = {0.16f, 0.005f, {}};
        config.ArmorDatas = {body};
        config.LevelsByRankList = {{Rank::Common, 10, 10, {}, 2450}, {Rank::Rare, 20, 20, {}, 2452}};
        config.Load();
    }
    ArmorModel Piece(Rank rank, int level) { return {ArmorName::BODY_KNIGHT, ArmorType::Body, rank, level, 1}; }
    ArmorConfig config;
};

TEST_F(ArmorLines, OnlyTheStatsThePieceHasInTheWindowsOrderWithTheNextLevelsGain) {
    const auto lines = ArmorStatLines(config.ArmorDatasByName.at(ArmorName::BODY_KNIGHT), Piece(Rank::Common, 3), config, Word);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Icon(Icons::Hp) + "#70: +75(" + kGreen + "+2.5" + kEnd + ")");
    // No gain per level: no gain shown.
    EXPECT_EQ(lines[1], Icon(Icons::Armor) + "#71: +4");
    // A damage bonus is a percentage, its gain too.
    EXPECT_EQ(lines[2], Icon(Icons::Damage) + "#72: +17%(" + kGreen + "+0.5%" + kEnd + ")");
}

TEST_F(ArmorLines, AtTheRanksLevelCapNoGainIsShownAndTheRankGainCounts) {
    const auto lines = ArmorStatLines(config.ArmorDatasByName.at(ArmorName::BODY_KNIGHT), Piece(Rank::Rare, 20), config, Word);
    ASSERT_EQ(lines.size(), 3u);
    // 70 + 2.5 x 19 + 10 for the rank.
    EXPECT_EQ(lines[0], Icon(Icons::Hp) + "#70: +127.5");
    // 16 + 0.5 x 19 = 25.5; damage has no extra for Rare.
    EXPECT_EQ(lines[2], Icon(Icons::Damage) + "#72: +25.5%");
}

TEST_F(ArmorLines, TheForgeComparesTheBestInputWithTheForgedPiece) {
    // Both pieces are level 7, so health differs only by Rare's 10: 70 + 2.5 x 6 = 85 against 95.
    // The damage has no rank extra, and its unchanged 19% is still shown on both sides.
    const auto lines = ForgeStatLines(config.ArmorDatasByName.at(ArmorName::BODY_KNIGHT), Piece(Rank::Common, 7),
                                      Piece(Rank::Rare, 7), config);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Icon(Icons::Hp, 130) + "85" + Icon(Icons::Arrow, 80) + kGreen + "95" + kEnd);
    EXPECT_EQ(lines[2], Icon(Icons::Damage, 130) + "19%" + Icon(Icons::Arrow, 80) + kGreen + "19%" + kEnd);
}

TEST(WeaponLines, TheClassLineThenDamageAndPiercingWhereTheWeaponHasThem) {
    ThrowObjectsConfig config;
    ThrowObjectData spear;
    spear.Name = ThrowObjectName::Spear;
    spear.HeavyType = ThrowObjectHeavyType::Light;
    spear.TotalDamage = {10.0f, 1.5f, {}};
    ThrowObjectData anvil = spear;
    anvil.Name = ThrowObjectName::Anvil;
    anvil.HeavyType = ThrowObjectHeavyType::Heavy;
    anvil.PenetratingPower = {2.0f, 0.0f, {}};
    config.ThrowObjects = {spear, anvil};
    config.Load();
    ThrowObjectModel weapon{ThrowObjectName::Spear, true, true, Rank::Common, 2};
    // The number after the config is the level cap. At level 2 the damage is 10 + 1.5 = 11.5, with
    // a gain shown under a cap of 10 and none under the cap of 2 further down.
    auto lines = WeaponStatLines(config.ThrowObjectsByName.at(ThrowObjectName::Spear), weapon, config, 10, Word);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Icon(Icons::Damagelight) + "#55: #110");
    EXPECT_EQ(lines[1], Icon(Icons::Damage) + "#72: 11.5(" + kGreen + "+1.5" + kEnd + ")");
    weapon.Name = ThrowObjectName::Anvil;
    lines = WeaponStatLines(config.ThrowObjectsByName.at(ThrowObjectName::Anvil), weapon, config, 2, Word);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Icon(Icons::Damageheavy) + "#55: #111");
    EXPECT_EQ(lines[1], Icon(Icons::Damage) + "#72: 11.5") << "at the cap: no gain";
    EXPECT_EQ(lines[2], Icon(Icons::PenetrationPower) + "#78: 2");
}

TEST(SpellText, TheValuesOfTheLevelWithTheNextLevelsChangeWhileOneDiffers) {
    SpellsConfig config;
    SpellData strongman;
    strongman.Name = SpellName::Strongman;
    strongman.LocalizationDescriptionStatsID = 2307;
    // From row 1 to 2 only the value for {0} changes, and from 2 to 3 only the one for {1}, so
    // each gain is seen alone next to an unchanged number.
    strongman.Stats = {{1, 0, 30.0f, 5.0f, {1.5f}}, {2, 0, 30.0f, 5.0f, {1.75f}}, {3, 0, 30.0f, 6.0f, {1.75f}}};
    config.SpellDatas = {strongman};
    config.Load();
    auto text = [&](int level) {
        SpellModel spell{3, SpellName::Strongman, level, true};
        return SpellStatsText(strongman, spell, config, [](int) { return std::string("x{0} for {1} s"); });
    };
    EXPECT_EQ(text(1), "x1.5(" + kGreen + "+0.25" + kEnd + ") for 5 s");
    EXPECT_EQ(text(2), "x1.75 for 5(" + kGreen + "+1" + kEnd + ") s");
    EXPECT_EQ(text(3), "x1.75 for 6 s") << "the last level has nothing next";
    EXPECT_EQ(text(4), "") << "a level past the last row has no values";
}

TEST(GridRows, FourLinesAtLeastAndTheArmourTabsGrowALinePerThreePieces) {
    struct Case {
        InventoryState tab;
        int entries;
        int rows;
    };
    // An armour tab has entries / 3 + 1 lines, with 4 as the least: 9 gives 4, 12 gives 5 and 500
    // gives 167. Twelve pieces fill four lines and still get a fifth, empty one. The weapon tab
    // stays at 4 even with 30 entries.
    for (const Case& c : {Case{InventoryState::Armors, 0, 4}, Case{InventoryState::Armors, 8, 4},
                          Case{InventoryState::Armors, 9, 4}, Case{InventoryState::Armors, 12, 5},
                          Case{InventoryState::Forge, 500, 167}, Case{InventoryState::Weapons, 30, 4},
                          Case{InventoryState::Spells, 5, 4}})
        EXPECT_EQ(BasicListAdapter::RowCount(c.tab, c.entries), c.rows)
            << EnumName(c.tab) << " with " << c.entries;
}

}  // namespace
