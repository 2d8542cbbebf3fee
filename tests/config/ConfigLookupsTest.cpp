// The lookups and formulas of the configuration assets, on small fixtures built here.
#include "engine/log/Log.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/PvPConfig.h"
#include "game/modes/TwoPlayersScenariosConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

// Takes the rank list by value and moves it in, so tests can pass a braced list directly. Without
// one, no rank adds anything.
UpgradableStat Stat(float base, float perLevel, std::vector<StatGainByRank> byRank = {}) {
    UpgradableStat s;
    s.BaseStat = base;
    s.StatGainByLevel = perLevel;
    s.StatGainByRank = std::move(byRank);
    return s;
}

// Sets the three fields these tests vary and leaves the rest at their defaults. The rank can be
// omitted where a test looks at the level alone.
ThrowObjectModel Weapon(ThrowObjectName name, int level, Rank rank = Rank::Common) {
    ThrowObjectModel m;
    m.Name = name;
    m.Level = level;
    m.Rank = rank;
    return m;
}

ArmorModel Piece(ArmorName name, int level, Rank rank) {
    ArmorModel m;
    m.Name = name;
    m.Level = level;
    m.Rank = rank;
    return m;
}

}  // namespace

// ---------------------------------------------------------------- stats by level and rank

TEST(UpgradableStatLookup, LevelAndFlatRankGain) {
    // Rare has no entry; Mythic appears twice (the first counts); a Common entry is ignored.
    const UpgradableStat stat = Stat(10.0f, 1.5f,
                                     {{Rank::Common, 100.0f}, {Rank::Uncommon, 4.0f}, {Rank::Mythic, 16.0f},
                                      {Rank::Mythic, 99.0f}, {Rank::Immortal, 36.0f}});
    // Both configs stay empty and Load() is not called: GetCurrentStat works from the stat handed
    // to it and needs no catalogue entry for the item.
    ThrowObjectsConfig weapons;
    ArmorConfig armor;
    // The expected value is BaseStat + StatGainByLevel x (level - 1) + the gain of the rank. Level
    // 10 Common gives 10 + 1.5 x 9 = 23.5, and level 3 Mythic gives 10 + 3 + 16 = 29. Level 1
    // therefore adds nothing.
    struct Case {
        int level;
        Rank rank;
        float expected;
    } cases[] = {
        {1, Rank::Common, 10.0f},           // exactly BaseStat
        {2, Rank::Common, 11.5f},
        {10, Rank::Common, 23.5f},
        {1, Rank::Uncommon, 14.0f},         // flat rank bonus, not scaled by level
        {10, Rank::Uncommon, 27.5f},
        {5, Rank::Rare, 16.0f},             // a rank without an entry gains nothing
        {3, Rank::Mythic, 29.0f},           // first entry of the rank
        {40, Rank::Immortal, 10.0f + 1.5f * 39 + 36.0f},
    };
    for (const auto& c : cases) {
        // Weapons and armour are held to the same expected number, so a change to one of the two
        // formulas has to be made in both.
        EXPECT_FLOAT_EQ(weapons.GetCurrentStat(stat, Weapon(ThrowObjectName::Stone, c.level, c.rank)), c.expected)
            << "weapon level " << c.level << " " << EnumName(c.rank);
        EXPECT_FLOAT_EQ(armor.GetCurrentStat(stat, Piece(ArmorName::BODY_KNIGHT, c.level, c.rank)), c.expected)
            << "armour level " << c.level << " " << EnumName(c.rank);
    }
}

// ---------------------------------------------------------------- weapons

namespace {

// A loaded catalogue of two weapons in three entries. Anvil is listed again at the end with a cost
// of 5, so a lookup that took the later entry would show up as a wrong price. WEAPON_POW_VALUE is
// not set, so the expected costs rest on its default of 1.15.
ThrowObjectsConfig WeaponFixture() {
    ThrowObjectsConfig cfg;
    ThrowObjectData anvil;
    anvil.Name = ThrowObjectName::Anvil;
    anvil.BaseUpgradeCost = 100;
    ThrowObjectData anvilAgain = anvil;
    anvilAgain.BaseUpgradeCost = 5;
    ThrowObjectData stone;
    stone.Name = ThrowObjectName::Stone;
    stone.BaseUpgradeCost = 40;
    cfg.ThrowObjects = {anvil, stone, anvilAgain};
    // Runs after the list is complete, because the by-name map is built from what the list holds
    // at this moment.
    cfg.Load();
    return cfg;
}

}  // namespace

TEST(ThrowObjectsConfigLookup, UpgradeCostGrowsFromTheCurrentLevel) {
    const ThrowObjectsConfig cfg = WeaponFixture();
    // The cost is the base times 1.15 to the power of the level itself, cut down to a whole
    // number. Level 0 therefore pays the plain base of 100, and level 1 already pays 115. Armour
    // differs: there the power is the level minus one. At level 200 the product is around 1.4e14,
    // far beyond int.
    struct Case {
        ThrowObjectName name;
        int level;
        int expected;
    } cases[] = {
        {ThrowObjectName::Anvil, 3, 152},  // 100 x 1.15^3 = 152.09, truncated
        {ThrowObjectName::Anvil, 1, 115},  // 1.15f x 100 rounds to exactly 115 in single precision
        {ThrowObjectName::Anvil, 0, 100},
        {ThrowObjectName::Stone, 10, 161}, // 40 x 4.0456
        {ThrowObjectName::Anvil, 200, INT_MAX},  // saturates instead of overflowing
    };
    for (const auto& c : cases)
        EXPECT_EQ(cfg.GetUpgradeCost(Weapon(c.name, c.level)), c.expected) << EnumName(c.name) << " " << c.level;
}

TEST(ThrowObjectsConfigLookup, FirstEntryOfANameWinsAndUnknownWeaponsCostNothing) {
    const ThrowObjectsConfig cfg = WeaponFixture();
    EXPECT_EQ(cfg.ThrowObjectsByName.size(), 2u);
    EXPECT_EQ(cfg.ThrowObjectsByName.at(ThrowObjectName::Anvil).BaseUpgradeCost, 100);
    // Opened just before the failing lookup, so the line it finds comes from that call and not
    // from building the fixture.
    engine::LogCapture log;
    // Piano is a valid name that the fixture does not list. The price comes back as 0, so the log
    // line is what tells an unknown weapon from a free one.
    EXPECT_EQ(cfg.GetUpgradeCost(Weapon(ThrowObjectName::Piano, 3)), 0);
    EXPECT_TRUE(log.Contains("no catalogue entry for weapon Piano"));
}

TEST(ThrowObjectsConfigLookup, RankGainImportReplacesListsOfNamedWeapons) {
    ThrowObjectsConfig cfg = WeaponFixture();
    // An old gain of 1000 is planted first. If the import appended to the list, Rare would still
    // find this entry before the new one, since the first entry of a rank counts.
    cfg.ThrowObjects[1].TotalDamage.StatGainByRank = {{Rank::Rare, 1000.0f}};
    // The position in a row stands for the rank, starting with Common at 0. In the Stone row,
    // position 2 gives Rare a gain of 7 and position 5 gives Immortal 30. A row whose name matches
    // no weapon changes nothing in the list.
    cfg.ImportTotalDamageRankGains({{"Stone", {0, 3, 7, 12, 20, 30}}, {"NotAWeapon", {1}}});
    cfg.ImportPenetratingPowerRankGains({{"Anvil", {0, 1}}});  // a short row: missing ranks gain 0
    // The checks look at the ThrowObjects list, which the import changes. Load() is not run again
    // here, so the test says nothing about the entries already in ThrowObjectsByName.
    const auto& damage = cfg.ThrowObjects[1].TotalDamage.StatGainByRank;
    ASSERT_EQ(damage.size(), 6u);
    EXPECT_EQ(damage[2].Rank, Rank::Rare);
    EXPECT_FLOAT_EQ(damage[2].Stat, 7.0f);
    EXPECT_FLOAT_EQ(cfg.ThrowObjects[1].TotalDamage.RankGain(Rank::Immortal), 30.0f);
    EXPECT_TRUE(cfg.ThrowObjects[0].TotalDamage.StatGainByRank.empty());  // Anvil not in the damage table
    const auto& pen = cfg.ThrowObjects[0].PenetratingPower;
    // Two numbers were given, yet six entries are stored: the row is filled up with zeros, so
    // Legendary at position 4 finds an entry with a gain of 0.
    ASSERT_EQ(pen.StatGainByRank.size(), 6u);
    EXPECT_FLOAT_EQ(pen.RankGain(Rank::Uncommon), 1.0f);
    EXPECT_FLOAT_EQ(pen.RankGain(Rank::Legendary), 0.0f);
}

// ---------------------------------------------------------------- armour

namespace {

// One row of the rank table: the highest level for armour and the highest level for weapons at
// that rank.
RankData RankRow(Rank rank, int armor, int weapon) {
    RankData r;
    r.Rank = rank;
    r.LevelsArmor = armor;
    r.LevelsWeapon = weapon;
    return r;
}

ArmorConfig ArmorFixture() {
    ArmorConfig cfg;
    // Set here so that the prices worked out in the tests do not depend on the default of the
    // field.
    cfg.ARMOR_POW_VALUE = 1.065f;
    ArmorData knight;
    knight.ArmorName = ArmorName::BODY_KNIGHT;
    knight.BaseUpgradeCost = 100;
    knight.BaseRecycleCost = 20;
    // The second entry of the same piece costs 1, so a lookup that picked it would give prices far
    // from the expected ones.
    ArmorData knightAgain = knight;
    knightAgain.BaseUpgradeCost = 1;
    knightAgain.BaseRecycleCost = 1;
    cfg.ArmorDatas = {knight, knightAgain};
    // Uncommon first, so it is the fallback row; Rare's second row replaces its first.
    cfg.LevelsByRankList = {RankRow(Rank::Uncommon, 15, 16), RankRow(Rank::Common, 10, 11),
                            RankRow(Rank::Rare, 1, 1),       RankRow(Rank::Rare, 20, 21),
                            RankRow(Rank::Mythic, 25, 26),   RankRow(Rank::Legendary, 30, 31)};
    // Must follow both lists, since the lookups by piece and by rank are built from them.
    cfg.Load();
    return cfg;
}

}  // namespace

TEST(ArmorConfigLookup, MaximumLevelByRankForArmourAndWeapons) {
    const ArmorConfig cfg = ArmorFixture();
    // Every weapon limit is one above the armour limit of its rank, so reading the wrong column
    // cannot go unnoticed. The fixture has no Immortal row, which makes that rank the test of the
    // fallback.
    struct Case {
        Rank rank;
        int armour;
        int weapon;
    } cases[] = {
        {Rank::Common, 10, 11},    {Rank::Uncommon, 15, 16},  {Rank::Rare, 20, 21},  // last Rare row
        {Rank::Mythic, 25, 26},    {Rank::Legendary, 30, 31},
        {Rank::Immortal, 15, 16},  // no row: the first row inserted (Uncommon)
    };
    for (const auto& c : cases) {
        // The type of the model picks the column: an armour piece reads LevelsArmor, and a weapon
        // in the next check reads LevelsWeapon.
        EXPECT_EQ(cfg.GetMaximulLevelByRank(Piece(ArmorName::BODY_KNIGHT, 1, c.rank)), c.armour) << EnumName(c.rank);
        EXPECT_EQ(cfg.GetMaximulLevelByRank(Weapon(ThrowObjectName::Spear, 1, c.rank)), c.weapon) << EnumName(c.rank);
    }
}

TEST(ArmorConfigLookup, MaximumLevelWithoutAnyRankRowIsZeroAndLogged) {
    ArmorConfig cfg;
    // Loaded with empty lists, so there is not even a first row to fall back on. That is the one
    // difference from the Immortal case above.
    cfg.Load();
    engine::LogCapture log;
    EXPECT_EQ(cfg.GetMaximulLevelByRank(Piece(ArmorName::BODY_KNIGHT, 1, Rank::Rare)), 0);
    EXPECT_TRUE(log.Contains("rank table is empty"));
}

TEST(ArmorConfigLookup, UpgradeCostAndRecycleIncome) {
    const ArmorConfig cfg = ArmorFixture();  // base upgrade 100, base recycle 20 (first entry wins)
    // The upgrade price is 100 x 1.065^(level - 1), cut to a whole number. Recycling pays the base
    // of 20 times a rank factor, 3 for Common, 9 for Rare and 18 for Immortal, plus the prices
    // already paid. Each price is cut before it is added: at level 10 the nine prices make 1169
    // and the income is 1229, while cutting the sum once would give 1173 and 1233.
    struct Case {
        int level;
        Rank rank;
        int upgrade;
        int recycle;
    } cases[] = {
        {1, Rank::Common, 100, 60},              // 3 x base recycle, no upgrades yet
        {2, Rank::Common, 106, 160},             // + the 100 paid for level 2
        {3, Rank::Rare, 113, 180 + 100 + 106},   // 3 x 3 x 20 + 100 + trunc(106.5)
        {1, Rank::Immortal, 100, 360},           // 18 x base recycle
        {10, Rank::Common, 176, 60 + 100 + 106 + 113 + 120 + 128 + 137 + 145 + 155 + 165},
    };
    for (const auto& c : cases) {
        const ArmorModel m = Piece(ArmorName::BODY_KNIGHT, c.level, c.rank);
        EXPECT_EQ(cfg.GetUpgradeCost(m), c.upgrade) << "level " << c.level;
        // The income has to follow the upgrade price: a change to the price formula also changes
        // what a piece pays back.
        EXPECT_EQ(cfg.GetRecycleIncome(m), c.recycle) << "level " << c.level << " " << EnumName(c.rank);
    }
}

TEST(ArmorConfigLookup, UnknownPieceIsLoggedAndPaysNothing) {
    const ArmorConfig cfg = ArmorFixture();
    engine::LogCapture log;
    EXPECT_EQ(cfg.GetUpgradeCost(Piece(ArmorName::RING_GOLD, 3, Rank::Rare)), 0);
    EXPECT_EQ(cfg.GetRecycleIncome(Piece(ArmorName::RING_GOLD, 3, Rank::Rare)), 0);
    // At level 3 two earlier upgrades would have to be added up, yet the missing entry is reported
    // once per call and not once per level.
    EXPECT_EQ(log.Count("no catalogue entry for RING_GOLD"), 2);
}

TEST(ArmorConfigLookup, RankGainImportFillsSixRanksAndMarksTheConfigChanged) {
    ArmorConfig cfg = ArmorFixture();
    // Building the lookups with Load() does not count as a change; the flag is raised by the
    // import.
    EXPECT_FALSE(cfg.IsChanged);
    // The pointer to member selects which stat the rows go into, so the same import can serve
    // another stat. Armor has to stay empty here.
    cfg.ImportStatGainByRank(&ArmorData::Health, {{"BODY_KNIGHT", {0, 5, 10, 15, 20, 25}}});
    EXPECT_TRUE(cfg.IsChanged);
    // Both BODY_KNIGHT entries are filled, including the repeated one that the lookups pass over.
    // Legendary is position 4 of the row, hence 20.
    for (const auto& d : cfg.ArmorDatas) {
        ASSERT_EQ(d.Health.StatGainByRank.size(), 6u);
        EXPECT_FLOAT_EQ(d.Health.RankGain(Rank::Legendary), 20.0f);
        EXPECT_TRUE(d.Armor.StatGainByRank.empty());
    }
}

// ---------------------------------------------------------------- spells

TEST(SpellsConfigLookup, UpgradeCostBySpellAndLevel) {
    // The config is neither filled nor loaded, so these prices do not come from SpellDatas. They
    // depend on the spell and on the level: TimeLord costs 200 at level 1 and 250 at levels 2 and
    // 6, while Berserk costs 500 at both levels tried.
    SpellsConfig cfg;
    struct Case {
        SpellName name;
        int level;
        int cost;
    } cases[] = {
        {SpellName::TimeLord, 1, 200},     {SpellName::TimeLord, 2, 250},   {SpellName::TimeLord, 6, 250},
        {SpellName::MagicDome, 1, 200},    {SpellName::MagicDome, 4, 350},  {SpellName::HealingTotem, 1, 500},
        {SpellName::HealingTotem, 5, 500}, {SpellName::Strongman, 1, 250},  {SpellName::Strongman, 3, 350},
        {SpellName::Berserk, 1, 500},      {SpellName::Berserk, 6, 500},
    };
    for (const auto& c : cases) {
        SpellModel m;
        m.Name = c.name;
        m.Level = c.level;
        EXPECT_EQ(cfg.GetUpgradeCost(m), c.cost) << EnumName(c.name) << " " << c.level;
    }
    SpellModel bad;
    // A number outside the named spells, as damaged data could hold. The answer is INT_MAX, a
    // price out of reach, unlike weapons and armour, where an unknown item costs 0.
    bad.Name = static_cast<SpellName>(7);
    engine::LogCapture log;
    EXPECT_EQ(cfg.GetUpgradeCost(bad), INT_MAX);
    EXPECT_TRUE(log.Contains("no price for spell 7"));
}

namespace {

// Makes a row that can be recognised by its cooldown; the other stats stay at their defaults.
SpellStatPerLevel Row(int level, float cooldown) {
    SpellStatPerLevel r;
    r.Level = level;
    r.Cooldown = cooldown;
    return r;
}

}  // namespace

TEST(SpellsConfigLookup, StatsByLevelTakeTheLastRowOfAKey) {
    SpellsConfig cfg;
    SpellData dome;
    dome.Name = SpellName::MagicDome;
    // Level 2 appears twice with different cooldowns. This config cannot show which of them
    // counts, because the whole spell is replaced below; the second config at the end of the test
    // does.
    dome.Stats = {Row(1, 40), Row(2, 30), Row(2, 35)};
    SpellData domeAgain = dome;
    domeAgain.Stats = {Row(1, 45), Row(3, 20)};  // replaces the first spell entry, rows included
    SpellData totem;
    totem.Name = SpellName::HealingTotem;
    totem.Stats = {Row(1, 50)};
    // The repeated spell is not next to its first entry, so the replacement has to work by name
    // and leave the totem between them alone.
    cfg.SpellDatas = {dome, totem, domeAgain};
    cfg.Load();
    ASSERT_NE(cfg.GetStatsByLevel(SpellName::MagicDome, 1), nullptr);
    EXPECT_FLOAT_EQ(cfg.GetStatsByLevel(SpellName::MagicDome, 1)->Cooldown, 45);
    // The first MagicDome entry had a level 2 and the second has none. Finding nothing proves that
    // the rows of the two entries are not merged.
    EXPECT_EQ(cfg.GetStatsByLevel(SpellName::MagicDome, 2), nullptr);
    EXPECT_FLOAT_EQ(cfg.GetStatsByLevel(SpellName::MagicDome, 3)->Cooldown, 20);
    EXPECT_FLOAT_EQ(cfg.GetStatsByLevel(SpellName::HealingTotem, 1)->Cooldown, 50);
    // A level without a row gives null and not the nearest row, so callers have to check the
    // result before using it.
    EXPECT_EQ(cfg.GetStatsByLevel(SpellName::HealingTotem, 0), nullptr);
    EXPECT_EQ(cfg.GetStatsByLevel(SpellName::Berserk, 1), nullptr);

    // With a single MagicDome entry its repeated level 2 stays visible, and the later row wins
    // with 35.
    SpellsConfig lastRowWins;
    lastRowWins.SpellDatas = {dome};
    lastRowWins.Load();
    EXPECT_FLOAT_EQ(lastRowWins.GetStatsByLevel(SpellName::MagicDome, 2)->Cooldown, 35);
}

TEST(SpellsConfigLookup, AvailableStateByOpenType) {
    SpellsConfig cfg;
    // Progress is set right at the limits the table tests, so each condition has a case that is
    // just met and one that is missed by one.
    UnlockProgress progress;
    progress.PvPWins = 10;
    progress.InfinityModeMaxKills = 39;
    progress.Level = 6;
    // Levels 0 to 14 of world 0 are completed. The world is part of the question, so level 0 of
    // world 1 is still locked.
    progress.IsCampaignLevelCompleted = [](int world, int level) { return world == 0 && level <= 14; };
    // A counter unlocks the spell once it reaches the required count: 10 wins satisfy 10 but not
    // 11. For campaign unlocks the count is the index of the level that must be completed. Meeting
    // the condition makes the spell available to buy, which is a different state from owning it.
    struct Case {
        bool bought;
        OpenType type;
        int world;
        int count;
        InventoryItemState expected;
    } cases[] = {
        {true, OpenType::PvPWins, 0, 1000, InventoryItemState::Spell},  // bought beats every condition
        {false, OpenType::PvPWins, 0, 10, InventoryItemState::NotBoughtSpell},
        {false, OpenType::PvPWins, 0, 11, InventoryItemState::LockedSpell},
        {false, OpenType::InfinityKills, 0, 40, InventoryItemState::LockedSpell},
        {false, OpenType::InfinityKills, 0, 39, InventoryItemState::NotBoughtSpell},
        {false, OpenType::PlayerLevel, 0, 6, InventoryItemState::NotBoughtSpell},
        {false, OpenType::PlayerLevel, 0, 7, InventoryItemState::LockedSpell},
        {false, OpenType::CampaignLevels, 0, 14, InventoryItemState::NotBoughtSpell},
        {false, OpenType::CampaignLevels, 0, 15, InventoryItemState::LockedSpell},
        {false, OpenType::CampaignLevels, 1, 0, InventoryItemState::LockedSpell},
        // An unknown open type is judged like a campaign unlock.
        {false, static_cast<OpenType>(9), 0, 3, InventoryItemState::NotBoughtSpell},
    };
    for (const auto& c : cases) {
        SpellData data;
        data.OpenType = c.type;
        data.CampaignWorldId = c.world;
        data.CountForComplete = c.count;
        EXPECT_EQ(cfg.CheckSpellAvailableState(c.bought, data, progress), c.expected)
            << EnumName(c.type) << " " << c.count;
    }
    // The test leaves IsCampaignLevelCompleted unassigned here, as a caller without campaign data
    // would. The spell has to come out as locked.
    SpellData campaign;
    campaign.OpenType = OpenType::CampaignLevels;
    EXPECT_EQ(cfg.CheckSpellAvailableState(false, campaign, UnlockProgress{}), InventoryItemState::LockedSpell);
}

TEST(SpellsConfigLookup, OpenConditionTextByOpenType) {
    SpellsConfig cfg;
    // The numbers are the word ids that GetSpellOpenCondition asks for, one text per open type.
    // Each text is worded differently, so a mix-up of ids shows in the result.
    const std::map<int, std::string> words = {{600, "Reach level {0}"}, {601, "Complete level {0}"},
                                              {602, "Win {0} PvP battles"}, {603, "Kill {0} in infinity mode"}};
    // Holds the map by reference, so the map has to outlive the lookup. An unknown id gives an
    // empty text where at() alone would throw.
    const WordLookup word = [&words](int id) { return words.count(id) ? words.at(id) : std::string(); };
    // Only the campaign count is shifted by one, because it is a level index from 0: 14 is shown
    // as 15. The other counts are real amounts and appear unchanged.
    struct Case {
        OpenType type;
        int count;
        std::string expected;
    } cases[] = {
        {OpenType::CampaignLevels, 14, "Complete level 15"},  // players count levels from 1
        {OpenType::CampaignLevels, 0, "Complete level 1"},
        {OpenType::PvPWins, 10, "Win 10 PvP battles"},
        {OpenType::InfinityKills, 40, "Kill 40 in infinity mode"},
        {OpenType::PlayerLevel, 6, "Reach level 6"},
    };
    for (const auto& c : cases) {
        SpellData data;
        data.OpenType = c.type;
        data.CountForComplete = c.count;
        EXPECT_EQ(cfg.GetSpellOpenCondition(data, word), c.expected);
    }
    SpellData bad;
    // An unknown open type has no text, so the result is empty and the error is logged. The
    // availability check is more lenient and treats such a type as a campaign unlock.
    bad.OpenType = static_cast<OpenType>(4);
    engine::LogCapture log;
    EXPECT_EQ(cfg.GetSpellOpenCondition(bad, word), "");
    EXPECT_TRUE(log.Contains("Invalid open type"));
}

// In the last case the replacement contains the placeholder itself. A loop that searched from the
// start again after each replacement would not end.
TEST(SpellsConfigLookup, FormatWordReplacesEveryPlaceholder) {
    EXPECT_EQ(FormatWord("{0} of {0}", "3"), "3 of 3");
    EXPECT_EQ(FormatWord("no placeholder", "3"), "no placeholder");
    EXPECT_EQ(FormatWord("{0}", "{0}"), "{0}");  // the argument is not scanned again
}

// ---------------------------------------------------------------- scenes

TEST(ScenesConfigLookup, FirstEntryOfEveryKeyWins) {
    // Each of the three larger lists and the font list repeats a key with a different value, so
    // taking the later entry in any of the four maps would fail a check below.
    ScenesConfig cfg;
    cfg.BackgroundColorInfo = {{BackgroundColor::color_1, {10, 20, 30, 255}},
                               {BackgroundColor::color_1, {99, 99, 99, 255}},
                               {BackgroundColor::color_2, {1, 2, 3, 255}}};
    cfg.EnemyPositionsData = {{EnemyPositionName::Range1, {12, -6, 0}}, {EnemyPositionName::Range1, {0, 0, 0}}};
    cfg.LocalizationItemsData = {{Language::en, LanguageFontType::european, "English"},
                                 {Language::en, LanguageFontType::asian_thai, "Other"}};
    cfg.FontInfos = {{LanguageFontType::european, "<a>"}, {LanguageFontType::european, "<b>"}};
    cfg.Load();
    ASSERT_EQ(cfg.BackgroundColorByName.size(), 2u);
    EXPECT_EQ(cfg.BackgroundColorByName.at(BackgroundColor::color_1).Color, (engine::Color{10, 20, 30, 255}));
    EXPECT_EQ(cfg.EnemyPositionsByName.at(EnemyPositionName::Range1).Position, (Vector3{12, -6, 0}));
    EXPECT_EQ(cfg.LocalizationItemsDataByName.at(Language::en).LocalizationName, "English");
    EXPECT_EQ(cfg.FontInfo.at(LanguageFontType::european), "<a>");
}

TEST(ScenesConfigLookup, LevelColourBandsFirstMatchElseLast) {
    ScenesConfig cfg;
    const engine::Color white{255, 255, 255, 255}, green{0, 200, 0, 255}, red{200, 0, 0, 255};
    // Both bounds belong to a band, and the second and third bands overlap from 15 to 19. The
    // order of the list decides there, so reordering the bands changes colours.
    cfg.LevelColors = {{{1, 9}, white}, {{10, 19}, green}, {{15, 30}, red}};
    struct Case {
        int level;
        engine::Color expected;
    } cases[] = {
        {0, red},     // below the first band: the last band
        {1, white},   {9, white},  // an upper bound belongs to its band
        {10, green},  {15, green},  // overlapping bands: the first match
        {20, red},    {31, red},    // above every band: the last band
    };
    for (const auto& c : cases) EXPECT_EQ(cfg.GetLevelColor(c.level), c.expected) << c.level;
    // Without bands there is no last one to fall back on, and the answer is plain white.
    EXPECT_EQ(ScenesConfig{}.GetLevelColor(5), engine::Color::White());
}

// ---------------------------------------------------------------- infinity bands

namespace {

// Three bands of ten spawns: 0 to 9, 10 to 19 and 20 to 29. MaxEnemyCountAtScene is set to the
// band's index plus one so that tests can tell which band they were given.
InfinityModeConfig InfinityFixture() {
    InfinityModeConfig cfg;
    for (int b = 0; b < 3; ++b) {
        InfinityModeEnemyList band;
        band.SpawnedEnemiesFrom = 10 * b;
        band.SpawnedEnemiesTo = 10 * b + 9;
        band.MaxEnemyCountAtScene = b + 1;
        // Band 0 runs from 1.0 to 1.5 and band 1 from 2.0 to 2.5. The ranges do not touch, so a
        // multiplier reveals the band it came from.
        band.DamageModifierRange = {1.0f + b, 1.5f + b};
        band.PenetratingPowerModifierRange = {2.0f, 2.0f};
        cfg.InfinityModeEnemyList.push_back(band);
    }
    // The helmet bands have their own limits, separate from the enemy bands, and end at 9. A count
    // of 300 therefore gets the last one, with a chance of 50.
    cfg.EnemyHelmetsData = {{0, 4, 0, {}}, {5, 9, 50, {ArmorName::HELMET_KNIGHT}}};
    cfg.EnemyDressData = {{0, 99, {ArmorSetName::Biker}}};
    return cfg;
}

}  // namespace

TEST(InfinityModeConfigLookup, BandsFirstMatchElseLast) {
    const InfinityModeConfig cfg = InfinityFixture();
    struct Case {
        // The second number is the expected band index. Both 35, past the end, and -1, before the
        // start, land in band 2, because the fallback is the last band and not the nearest.
        int spawned;
        int band;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {35, 2}, {-1, 2}};
    for (const auto& c : cases) {
        const auto* band = cfg.GetCurrentRange(c.spawned);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->MaxEnemyCountAtScene, c.band + 1) << "spawned " << c.spawned;
    }
    EXPECT_EQ(cfg.GetCurrentHelmets(7)->Chance, 50);
    EXPECT_EQ(cfg.GetCurrentHelmets(300)->Chance, 50);
    EXPECT_EQ(cfg.GetCurrentDress(1000)->AvailableSets.size(), 1u);
    // With no bands at all the result is null, so callers need a check although every count finds
    // a band once the list is filled.
    EXPECT_EQ(InfinityModeConfig{}.GetCurrentRange(0), nullptr);
    EXPECT_EQ(InfinityModeConfig{}.GetCurrentHelmets(0), nullptr);
}

TEST(InfinityModeConfigLookup, ModifiersAreDrawnFromTheBandsRange) {
    const InfinityModeConfig cfg = InfinityFixture();
    bool varied = false;
    // 15 spawns fall in band 1, so every draw has to lie between 2.0 and 2.5. This first draw is
    // kept as the reference for the question of whether the value changes.
    const float first = cfg.GetDamageMultiplierBySpawns(15);
    // The multiplier is drawn again on each call. A single draw could look right by chance, while
    // 200 draws test both limits and make it practically certain that at least one differs from
    // the first.
    for (int i = 0; i < 200; ++i) {
        float damage = cfg.GetDamageMultiplierBySpawns(15);
        EXPECT_GE(damage, 2.0f);
        EXPECT_LE(damage, 2.5f);
        varied = varied || damage != first;
        EXPECT_FLOAT_EQ(cfg.GetpenetrationPowerMultiplierBySpawns(15), 2.0f);  // a one-point range
    }
    EXPECT_TRUE(varied);
    // An empty config gives a multiplier of 1, which leaves damage and penetration as they are.
    EXPECT_FLOAT_EQ(InfinityModeConfig{}.GetDamageMultiplierBySpawns(3), 1.0f);
    EXPECT_FLOAT_EQ(InfinityModeConfig{}.GetpenetrationPowerMultiplierBySpawns(3), 1.0f);
}

// ---------------------------------------------------------------- pvp leagues

TEST(PvPConfigLookup, LeagueOfARatingFirstMatchElseLast) {
    PvPConfig cfg;
    for (int i = 0; i < 3; ++i) {
        LeagueRange r;
        r.RangeId = i;
        // Neighbouring leagues share a limit: 0 to 1000, 1000 to 2000, 2000 to 3000.
        r.Rating = {1000.0f * i, 1000.0f * (i + 1)};
        cfg.LeagueRanges.push_back(r);
    }
    // The upper limit is not part of a league, so 1000 belongs to range 1, unlike the colour and
    // infinity bands, whose upper limit counts. A rating of 3000 matches no range and gets the
    // last one as a fallback, and so does -5.
    struct Case {
        int rating;
        int range;
    } cases[] = {{0, 0}, {999, 0}, {1000, 1}, {2999, 2}, {3000, 2}, {50000, 2}, {-5, 2}};
    for (const auto& c : cases) EXPECT_EQ(cfg.GetLeagueRange(c.rating)->RangeId, c.range) << c.rating;
    EXPECT_EQ(cfg.GetLeagueRangeById(1)->RangeId, 1);
    // Looking up by id has no fallback: an id outside the list gives null, whereas a rating finds
    // a league whenever the list is not empty.
    EXPECT_EQ(cfg.GetLeagueRangeById(3), nullptr);
    EXPECT_EQ(cfg.GetLeagueRangeById(-1), nullptr);
    EXPECT_EQ(PvPConfig{}.GetLeagueRange(100), nullptr);
}

TEST(PvPConfigLookup, PortraitMaps) {
    PvPConfig cfg;
    // The position in this list is the icon id, so inserting a name in the middle would shift the
    // ids that the helmets refer to.
    cfg.PlayersIcons = {"plain", "knight", "biker"};
    cfg.PvPIconsHelmets = {{ArmorName::HELMET_KNIGHT, 1}, {ArmorName::HELMET_BIKER, 2}, {ArmorName::HELMET_KNIGHT, 2}};
    cfg.Load();
    EXPECT_EQ(cfg.PlayersIconsByIconId.at(2), "biker");
    EXPECT_EQ(cfg.PvPIconsByHelmets.size(), 2u);
    EXPECT_EQ(cfg.GetIconIdByHelmet(ArmorName::HELMET_KNIGHT), 1);  // the first entry of a helmet
    // A helmet without an entry gets icon 0, the first icon in the list.
    EXPECT_EQ(cfg.GetIconIdByHelmet(ArmorName::HELMET_ADIK), 0);
}

// ---------------------------------------------------------------- the other Load() rules

TEST(ConfigLoadRules, CampaignWorldsByPositionAndBackdropsLastWins) {
    CampaignConfig cfg;
    CampaignWorld first, second;
    // The localization ids are there to tell the two worlds apart. A world is found by its
    // position in the list, so FindWorld(1) is the second one.
    first.LocalizationID = 2400;
    second.LocalizationID = 2401;
    // The type of a level and its spawn data sit in two separate lists with the same index. The
    // second world has neither, which is the case GetGameLevel(1, 0) tests.
    first.Levels = {{CampaignType::Common}, {CampaignType::Boss}};
    first.CampaignGameLevels.resize(2);
    first.CampaignGameLevels[1].MaxEnemyCountAtScene = 3;
    cfg.CampaignWorlds = {first, second};
    cfg.BackgroundsData = {{CampaignBackgroundType::WoodlandsWater_0, "a"}, {CampaignBackgroundType::WoodlandsWater_0, "b"}};
    cfg.Load();
    EXPECT_EQ(cfg.FindWorld(1)->LocalizationID, 2401);
    EXPECT_EQ(cfg.FindWorld(2), nullptr);
    EXPECT_EQ(cfg.BackgroundsDataByType.at(CampaignBackgroundType::WoodlandsWater_0).Sprite, "b");
    EXPECT_EQ(cfg.GetGameLevel(0, 1)->MaxEnemyCountAtScene, 3);
    EXPECT_EQ(cfg.GetGameLevel(0, 2), nullptr);
    EXPECT_EQ(cfg.GetGameLevel(0, -1), nullptr);
    EXPECT_EQ(cfg.GetGameLevel(1, 0), nullptr);
    EXPECT_EQ(cfg.GetLevelType(0, 1), CampaignType::Boss);
    // The type lookup answers Common for a world that does not exist, while the level lookup gives
    // null. A Common result is therefore no proof that the level is there.
    EXPECT_EQ(cfg.GetLevelType(5, 1), CampaignType::Common);
}

// The repeat rule is not the same for all configs: chests and shop items keep the last entry,
// scenarios, enemies and melee weapons the first. Reordering repeated entries in the data
// therefore has a different effect in each.
TEST(ConfigLoadRules, ChestsAndShopsLastWinsScenariosEnemiesFirstWins) {
    ChestsConfig chests;
    ChestData a, b;
    a.ItemType = b.ItemType = ChestItem::GoldChest;
    a.JewelsCost = 1;
    b.JewelsCost = 2;
    chests.ChestDatas = {a, b};
    chests.Load();
    EXPECT_EQ(chests.FindChest(ChestItem::GoldChest)->JewelsCost, 2);
    EXPECT_EQ(chests.FindChest(ChestItem::DiamondChest), nullptr);

    ShopConfig shop;
    shop.Items = {{GoldShopPurchases::gold_shop_big_item_1, 100, 1, "", 0},
                  {GoldShopPurchases::gold_shop_big_item_1, 200, 2, "", 0}};
    DonateShopItemModel pack;
    pack.Key = PurchasesList::zelvansmoney1;
    pack.JewelsCount = 10;
    DonateShopItemModel packAgain = pack;
    packAgain.JewelsCount = 20;
    // Goes into the mini list alone. The regular donate map must stay empty, which shows that the
    // two lists feed separate maps.
    shop.DonateItemsMini = {pack, packAgain};
    shop.Load();
    EXPECT_EQ(shop.GoldShopItemsByKey.at(GoldShopPurchases::gold_shop_big_item_1).Count, 200);
    EXPECT_EQ(shop.DonateShopItemsMiniByKey.at(PurchasesList::zelvansmoney1).JewelsCount, 20);
    EXPECT_TRUE(shop.DonateShopItemsByKey.empty());

    TwoPlayersScenariosConfig two;
    TwoPlayersModeScenario s1, s2;
    s1.Name = s2.Name = TwoPlayerScenarioName::Heavy;
    s1.Lives = 1;
    s2.Lives = 9;
    // Both scenarios share one name, and 1 life against 9 tells which of them was kept.
    two.Scenarios = {s1, s2};
    two.Load();
    EXPECT_EQ(two.FindScenario(TwoPlayerScenarioName::Heavy)->Lives, 1);
    EXPECT_EQ(two.FindScenario(TwoPlayerScenarioName::StoneAge), nullptr);

    EnemyConfig enemies;
    EnemyData e1, e2;
    e1.Name = e2.Name = EnemyName::Thrower;
    e1.HealthDefault = 30;
    e2.HealthDefault = 99;
    enemies.EnemyDatas = {e1, e2};
    // The melee weapon models follow the same first-entry rule as the enemies, within the same
    // Load().
    enemies.MeleeWeaponModels = {{MeleeWeapon::Sword, "first"}, {MeleeWeapon::Sword, "second"}};
    enemies.Load();
    EXPECT_EQ(enemies.FindEnemy(EnemyName::Thrower)->HealthDefault, 30);
    EXPECT_EQ(enemies.FindMeleeWeapon(MeleeWeapon::Sword)->Template, "first");
    // A weapon without a model gives null, as the chest and scenario lookups do for a missing key.
    EXPECT_EQ(enemies.FindMeleeWeapon(MeleeWeapon::Hammer), nullptr);
}
