// Loading configuration assets by name, and what a bad file does: it is logged with
// the file and the field, the default stays, and the game goes on.
#include "AssetCopy.h"

#include "engine/log/Log.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/ThrowObjectsConfig.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigValues.h"
#include "game/config/ScenesConfig.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/SpellsConfig.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/PlayersNicknames.h"
#include "game/modes/PvPConfig.h"
#include "game/modes/TwoPlayersScenariosConfig.h"

#include <gtest/gtest.h>

#include <set>

using nlohmann::json;

namespace {

// Runs a field reader over `doc` and returns what was logged.
template <class Fill>
std::vector<std::string> ReadLogged(const json& doc, Fill fill) {
    // The inner block ends the reader's life before the lines are collected, so anything it logs
    // on destruction is in the result too. The capture has to exist first and outlive the reader.
    engine::LogCapture log;
    {
        engine::FieldReader r(doc, "test.json");
        fill(r);
    }
    return log.Lines();
}

// Matches part of a line, so callers can leave out the file name in front and any detail that
// follows. An empty list gives false.
bool AnyContains(const std::vector<std::string>& lines, const std::string& needle) {
    for (const auto& l : lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(ConfigLoader, EveryShippedConfigLoadsWithoutAComplaint) {
    // Opened before the first load, so a complaint from any of the twelve assets ends up in the
    // same capture and fails the last check.
    engine::LogCapture log;
    EXPECT_NE(LoadConfigAsset<ScenesConfig>("ScenesConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<PlayerConfig>("PlayerConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<ThrowObjectsConfig>("ThrowObjectsConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<EnemyConfig>("EnemyConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<ArmorConfig>("ArmorConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<SpellsConfig>("SpellsConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<InfinityModeConfig>("InfinityModeConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<CampaignConfig>("CampaignConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<ChestsConfig>("ChestsConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<PvPConfig>("PvPConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<ShopConfig>("ShopConfig"), nullptr);
    EXPECT_NE(LoadConfigAsset<TwoPlayersScenariosConfig>("TwoPlayersScenariosConfig"), nullptr);
    // The message after << is evaluated only when the check fails, so front() is not reached while
    // the list is empty.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(ConfigLoader, ShippedCatalogueReadsIntoTheRecords) {
    auto weapons = LoadConfigAsset<ThrowObjectsConfig>("ThrowObjectsConfig");
    ASSERT_NE(weapons, nullptr);
    // Load() builds ThrowObjectsByName from the ThrowObjects list, so it has to run before the
    // lookups by name.
    weapons->Load();
    // A repeated name collapses into one map entry, so ten entries mean ten distinct weapon names
    // and not just ten records.
    ASSERT_EQ(weapons->ThrowObjectsByName.size(), 10u);
    const ThrowObjectData& stone = weapons->ThrowObjectsByName.at(ThrowObjectName::Stone);
    const ThrowObjectData& spear = weapons->ThrowObjectsByName.at(ThrowObjectName::Spear);
    EXPECT_TRUE(stone.IsBuyedByDefault);
    EXPECT_TRUE(spear.IsBuyedByDefault);
    EXPECT_EQ(spear.Type, ThrowObjectType::RightHand);
    EXPECT_EQ(weapons->ThrowObjectsByName.at(ThrowObjectName::Bow).Type, ThrowObjectType::Bow);
    EXPECT_EQ(stone.RankData.size(), 6u);

    auto campaign = LoadConfigAsset<CampaignConfig>("CampaignConfig");
    ASSERT_NE(campaign, nullptr);
    campaign->Load();
    const CampaignWorld* world = campaign->FindWorld(0);
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->CampaignGameLevels.size(), 60u);
    // Level indices count from 0, so the boss levels are 9, 19 and so on up to 59, six in all.
    // GetLevelType also answers Common for a world it cannot find, so the boss positions are what
    // prove that real data was read.
    for (int level = 0; level < 60; ++level)
        EXPECT_EQ(campaign->GetLevelType(0, level), level % 10 == 9 ? CampaignType::Boss : CampaignType::Common) << level;
    EXPECT_TRUE(campaign->FindWorld(1)->IsComingSoon);
    EXPECT_TRUE(campaign->FindWorld(2)->IsComingSoon);
    // Dressing states are ints in the records but names in the file.
    EXPECT_EQ(world->CampaignGameLevels[59].HelmetChance, 2);
}

TEST(ConfigLoader, MissingMalformedOrForeignFilesCountAsMissing) {
    AssetCopy assets;
    // The class tag is correct here and the doubled comma is the one thing wrong, so the refusal
    // has to come from the JSON syntax.
    assets.WriteText("config/Broken.json", "{\"Config\": \"ArmorConfig\", \"ARMOR_POW_VALUE\": 1.1,, }");
    assets.WriteText("config/Listed.json", "[1, 2, 3]");
    // A valid object with a field ArmorConfig knows, but without the 'Config' tag that says which
    // class the file belongs to. The tag is required, not assumed from the file name.
    assets.Write("config/Untagged.json", json{{"ARMOR_POW_VALUE", 1.2}});
    // The logged text is a part of the expected line. For the malformed file it stops before the
    // byte offset, which would change with the text. The last case asks for a shipped, well-formed
    // file as the wrong class.
    struct Case {
        std::string name;
        std::string logged;
    } cases[] = {
        {"NoSuchConfig", "config/NoSuchConfig.json: missing"},
        {"Broken", "config/Broken.json: malformed JSON at byte"},
        {"Listed", "not of class ArmorConfig (the document is not a JSON object)"},
        {"Untagged", "not of class ArmorConfig (field 'Config' is missing)"},
        {"ThrowObjectsConfig", "not of class ArmorConfig (it is a ThrowObjectsConfig)"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a line logged for one file cannot satisfy the check for
        // the next.
        engine::LogCapture log;
        EXPECT_EQ(LoadConfigAsset<ArmorConfig>(c.name), nullptr) << c.name;
        // This check can fail with nothing logged at all, so the message tests for an empty list
        // before it calls front().
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << (log.Lines().empty() ? "" : log.Lines().front());
    }
}

TEST(ConfigLoader, BadFieldsAreLoggedWithFileAndPathAndKeepDefaults) {
    AssetCopy assets;
    // One kind of damage per place: a top-level field, then elements 0 to 5 of the list. Every
    // edit can then be matched to one path in the log, and the neighbouring fields show that the
    // damage does not spread.
    assets.Edit("config/ThrowObjectsConfig.json", [](json& j) {
        j.erase("WEAPON_POW_VALUE");
        j["ThrowObjects"][0].erase("Weight");
        j["ThrowObjects"][1]["Chance"] = "many";
        j["ThrowObjects"][2]["HeavyType"] = "Squishy";
        j["ThrowObjects"][3]["TotalDamage"]["BaseStat"] = true;
        j["ThrowObjects"][4]["Wieght"] = 2.0;  // a typo next to the real field
        j["ThrowObjects"][5]["RankData"][1] = 17;  // one bad element of a list
    });
    engine::LogCapture log;
    auto cfg = LoadConfigAsset<ThrowObjectsConfig>("ThrowObjectsConfig");
    // Bad fields do not reject the asset. A null result is kept for files that are missing,
    // malformed or of another class.
    ASSERT_NE(cfg, nullptr);
    // The messages carry the path of the file that was really read, so the expected lines are
    // built from the path AssetCopy gives and not from the asset name.
    const std::string file = assets.Path("config/ThrowObjectsConfig.json").string();
    const std::string expected[] = {
        file + ": field 'WEAPON_POW_VALUE' is missing",
        file + ": field 'ThrowObjects[0].Weight' is missing",
        file + ": field 'ThrowObjects[1].Chance' has the wrong type",
        file + ": field 'ThrowObjects[2].HeavyType' has an unknown value \"Squishy\"",
        file + ": field 'ThrowObjects[3].TotalDamage.BaseStat' has the wrong type",
        file + ": field 'ThrowObjects[4].Wieght' is not a known field",
        file + ": field 'ThrowObjects[5].RankData[1]' has the wrong type",
    };
    for (const auto& line : expected) EXPECT_TRUE(log.Contains(line)) << line;
    // Seven edits, seven lines: together with the loop above, this shows that no complaint is
    // repeated and that no intact field is reported.
    EXPECT_EQ(log.Lines().size(), std::size(expected));

    // Defaults where the data was bad, the data everywhere else.
    EXPECT_FLOAT_EQ(cfg->WEAPON_POW_VALUE, 1.15f);
    ASSERT_EQ(cfg->ThrowObjects.size(), 10u);
    EXPECT_FLOAT_EQ(cfg->ThrowObjects[0].Weight, 1.0f);
    // The name of element 0 is still read although its weight was missing, so a default replaces
    // one field and not the whole record.
    EXPECT_EQ(cfg->ThrowObjects[0].Name, ThrowObjectName::Anvil);
    EXPECT_GT(cfg->ThrowObjects[0].TotalDamage.BaseStat, 0.0f);
    EXPECT_EQ(cfg->ThrowObjects[1].Chance, 0);
    EXPECT_EQ(cfg->ThrowObjects[2].HeavyType, ThrowObjectHeavyType::Light);
    EXPECT_FLOAT_EQ(cfg->ThrowObjects[3].TotalDamage.BaseStat, 0.0f);
    // The number 17 is not a rank record, so that element is left out and the list comes out one
    // shorter, 5 instead of 6. No default record takes its place, so later elements move up by
    // one.
    EXPECT_EQ(cfg->ThrowObjects[5].RankData.size(), 5u);
    cfg->Load();
    // None of the edits touched a name, so all ten weapons still get their map entry.
    EXPECT_EQ(cfg->ThrowObjectsByName.size(), 10u);
}

// Numbers no field can hold: a literal past a double (which the JSON parser itself
// refuses), a whole number past int, a float past float. Each costs its field and a
// log line naming the file and the field; the asset still loads.
TEST(ConfigLoader, NumbersOutOfRangeForTheirTypeKeepTheDefault) {
    AssetCopy assets;
    assets.Edit("config/ThrowObjectsConfig.json", [](json& j) {
        // 3e9 has no fraction, so it passes as a whole number and fails on range alone: int ends
        // at 2147483647.
        j["ThrowObjects"][0]["Chance"] = 3e9;
        // A double holds 1e300, so the parser accepts it. The field is a float, which ends near
        // 3.4e38, so the reader has to refuse it.
        j["ThrowObjects"][1]["Weight"] = 1e300;
        // The same range check on the negative side, where int ends at -2147483648.
        j["ThrowObjects"][2]["BaseUpgradeCost"] = -5000000000LL;
    });
    // nlohmann cannot hold -1e999, so it goes in as text.
    std::string text = assets.Read("config/ThrowObjectsConfig.json").dump(2);
    const std::string pow = "\"WEAPON_POW_VALUE\": 1.15";
    // The search text must match the dump exactly, spacing included. If the shipped value changes,
    // the test stops here with a clear failure instead of calling replace() with npos, which
    // throws.
    ASSERT_NE(text.find(pow), std::string::npos);
    text.replace(text.find(pow), pow.size(), "\"WEAPON_POW_VALUE\": -1e999");
    // The text was read back after Edit, so this write keeps the three changes above and adds the
    // fourth.
    assets.WriteText("config/ThrowObjectsConfig.json", text);

    engine::LogCapture log;
    auto cfg = LoadConfigAsset<ThrowObjectsConfig>("ThrowObjectsConfig");
    ASSERT_NE(cfg, nullptr);
    const std::string file = assets.Path("config/ThrowObjectsConfig.json").string();
    // The comparison ends after the field name, so it fixes the file and the path but leaves the
    // wording of the reason open.
    for (const std::string field : {"WEAPON_POW_VALUE", "ThrowObjects[0].Chance", "ThrowObjects[1].Weight",
                                    "ThrowObjects[2].BaseUpgradeCost"})
        EXPECT_TRUE(log.Contains(file + ": field '" + field + "'")) << field;
    EXPECT_TRUE(log.Contains("-1e999")) << "the parser's line quotes the number as written";
    EXPECT_FLOAT_EQ(cfg->WEAPON_POW_VALUE, 1.15f);
    // The value is dropped and not clamped: 3e9 leaves the default 0, not 2147483647.
    EXPECT_EQ(cfg->ThrowObjects[0].Chance, 0);
    EXPECT_FLOAT_EQ(cfg->ThrowObjects[1].Weight, 1.0f);
    EXPECT_EQ(cfg->ThrowObjects[2].BaseUpgradeCost, 0);
    EXPECT_EQ(cfg->ThrowObjects[3].Name, ThrowObjectName::Spear) << "the rest of the file is read as written";
}

TEST(ConfigLoader, EnemyShieldsResolveByName) {
    AssetCopy assets;
    // Both edits are needed. One enemy is pointed at MegaShield, then the record for that name is
    // removed, which leaves a valid shield name with no data behind it. The erase goes by
    // position, so it depends on the order of ShieldDatas in the shipped file.
    assets.Edit("config/EnemyConfig.json", [](json& j) {
        for (auto& e : j["EnemyDatas"])
            if (e["Name"] == "MeleeSwordsmanWithBigShied") e["Shield"] = "MegaShield";
        j["ShieldDatas"].erase(2);  // MegaShield no longer exists
    });
    // The capture covers both the read and Load(), so the check holds whichever of the two reports
    // the unresolved name.
    engine::LogCapture log;
    auto cfg = LoadConfigAsset<EnemyConfig>("EnemyConfig");
    ASSERT_NE(cfg, nullptr);
    cfg->Load();
    EXPECT_TRUE(log.Contains("EnemyDatas[4].Shield' names a shield that ShieldDatas does not have"));
    // The enemy itself survives; what it loses is the shield, which becomes an empty optional.
    EXPECT_FALSE(cfg->FindEnemy(EnemyName::MeleeSwordsmanWithBigShied)->Shield.has_value());
    const auto* shielded = cfg->FindEnemy(EnemyName::MeleeSwordsmanWithShied);
    ASSERT_TRUE(shielded->Shield.has_value());
    // A resolved shield carries the data of its ShieldDatas record, health included, and not just
    // the name written in the enemy's entry.
    EXPECT_EQ(shielded->Shield->Name, ShieldName::CommonShield);
    EXPECT_GT(shielded->Shield->Health, 0.0f);
    EXPECT_FALSE(cfg->FindEnemy(EnemyName::Thrower)->Shield.has_value());
}

// The game's own value types as the tuning data spells them, next to the reader's own.
TEST(ConfigValues, ValueShapes) {
    const json doc = json::parse(R"({
        "whole": 3.0, "fraction": 3.5, "big": 5000000000,
        "hex": "#10203040", "rgb": [1, 2, 3], "badHex": "#12", "over": [300, 0, 0],
        "xy": [1, 2], "xyz": [1, 2, 3], "shortXyz": [4, 5], "longXy": [1, 2, 3],
        "rank": "Mythic", "rankNumber": 4, "rankBad": 9, "rankFloat": 1.5,
        "nothing": null, "_designer note": "ignored"
    })");
    // Targets whose read should fail start from values such as 7, 8, 9 or Rare. A refused read can
    // then be told apart from one that wrote a zero or a default.
    int whole = 0, fraction = 7, big = 7;
    engine::Color hex, rgb, badHex{9, 9, 9, 9}, over;
    engine::Vec2 xy, longXy{8, 8};
    Vector3 xyz, shortXyz;
    Rank rank{}, rankNumber{}, rankBad = Rank::Rare, rankFloat = Rank::Rare;
    // Starts filled, so the test can see that a JSON null clears an optional and does not merely
    // leave it alone.
    std::optional<ShieldName> nothing = ShieldName::MegaShield;
    FloatColor floatHex;
    auto lines = ReadLogged(doc, [&](engine::FieldReader& r) {
        r.Req("whole", whole);
        r.Req("fraction", fraction);
        r.Req("big", big);
        r.Req("hex", hex);
        // The same key is read a second time into another type, which shows that the target
        // decides how the text is converted.
        r.Opt("hex", floatHex);
        r.Req("rgb", rgb);
        r.Req("badHex", badHex);
        r.Req("over", over);
        r.Req("xy", xy);
        r.Req("longXy", longXy);
        r.Req("xyz", xyz);
        r.Req("shortXyz", shortXyz);
        r.Req("rank", rank);
        r.Req("rankNumber", rankNumber);
        r.Req("rankBad", rankBad);
        r.Req("rankFloat", rankFloat);
        r.Req("nothing", nothing);
    });
    EXPECT_EQ(whole, 3);
    EXPECT_EQ(fraction, 7);
    EXPECT_EQ(big, 7);
    EXPECT_EQ(hex, (engine::Color{0x10, 0x20, 0x30, 0x40}));
    // The float colour scales each byte to the range 0 to 1: 0x20 is 32, and 32 / 255 is about
    // 0.125.
    EXPECT_FLOAT_EQ(floatHex.g, 0x20 / 255.0f);
    // Three numbers are enough for a colour; the alpha left out becomes 255, fully opaque.
    EXPECT_EQ(rgb, (engine::Color{1, 2, 3, 255}));
    EXPECT_EQ(badHex, (engine::Color{9, 9, 9, 9}));
    EXPECT_EQ(xy, (engine::Vec2{1, 2}));
    // The two vector types differ on length. A Vec2 refuses three numbers and stays untouched,
    // while a Vector3 accepts two and sets z to 0.
    EXPECT_EQ(longXy, (engine::Vec2{8, 8}));
    EXPECT_EQ(xyz, (Vector3{1, 2, 3}));
    EXPECT_EQ(shortXyz, (Vector3{4, 5, 0}));
    EXPECT_EQ(rank, Rank::Mythic);
    // A rank may be given as its number, 4 for Legendary. The number 9 matches no rank and 1.5 is
    // not whole, so both leave Rare in place, with different messages.
    EXPECT_EQ(rankNumber, Rank::Legendary);
    EXPECT_EQ(rankBad, Rank::Rare);
    EXPECT_EQ(rankFloat, Rank::Rare);
    EXPECT_FALSE(nothing.has_value());
    for (const char* field : {"fraction", "badHex", "over", "longXy", "rankFloat"})
        EXPECT_TRUE(AnyContains(lines, std::string("'") + field + "' has the wrong type")) << field;
    EXPECT_TRUE(AnyContains(lines, "'big' is out of range"));
    EXPECT_TRUE(AnyContains(lines, "'rankBad' has an unknown value 9"));
    // Five wrong types, one value out of range and one unknown value make the seven.
    EXPECT_EQ(lines.size(), 7u);  // the comment key is not reported as unknown
}

TEST(ConfigValues, OptionalFieldsMayBeAbsentButNotWrong) {
    const json doc = json::parse(R"({"present": "text"})");
    int absent = 5;
    int present = 5;
    auto lines = ReadLogged(doc, [&](engine::FieldReader& r) {
        // Opt returns whether a value was stored. Absence and a wrong type both give false and
        // keep the old value; the difference is that the wrong type is logged.
        EXPECT_FALSE(r.Opt("absent", absent)) << "nothing read";
        EXPECT_FALSE(r.Opt("present", present));
    });
    EXPECT_EQ(absent, 5);
    EXPECT_EQ(present, 5);
    // Stops the test here if nothing was logged, because the next line indexes the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("test.json: field 'present' has the wrong type"), std::string::npos);
}

TEST(PlayersNicknames, ShippedListIsLargeAndDistinct) {
    engine::LogCapture log;
    const auto names = LoadPlayersNicknames();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GE(names.size(), 300u);
    const std::set<std::string> distinct(names.begin(), names.end());
    // The set drops repeats, so equal sizes mean that no nickname occurs twice.
    EXPECT_EQ(distinct.size(), names.size());
    // The loader keeps empty entries, as the next test shows, so this is a demand on the shipped
    // list and not on the loader.
    EXPECT_EQ(distinct.count(""), 0u);
}

TEST(PlayersNicknames, BadEntriesAreSkippedEmptyOnesKeptMissingFileGivesNothing) {
    AssetCopy assets;
    assets.WriteText("pvp/playersNicknames.json", R"({"Nicknames": ["Alpha", "", 42, "Omega"]})");
    {
        // Each step has its own block, so its capture ends before the file is changed for the next
        // one.
        engine::LogCapture log;
        const auto names = LoadPlayersNicknames();
        EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "", "Omega"}));
        // The index in the message is the position in the file. In the result, Omega takes
        // position 2 because the number was skipped.
        EXPECT_TRUE(log.Contains("field 'Nicknames[2]' has the wrong type"));
    }
    // One misspelt key costs two complaints: the required field is missing and the key that is
    // there is unknown.
    assets.WriteText("pvp/playersNicknames.json", R"({"Names": []})");
    {
        engine::LogCapture log;
        EXPECT_TRUE(LoadPlayersNicknames().empty());
        EXPECT_TRUE(log.Contains("field 'Nicknames' is missing"));
        EXPECT_TRUE(log.Contains("field 'Names' is not a known field"));
    }
    assets.Remove("pvp/playersNicknames.json");
    {
        engine::LogCapture log;
        // A missing file gives an empty list and a log line, so callers have to cope with having
        // no nicknames.
        EXPECT_TRUE(LoadPlayersNicknames().empty());
        EXPECT_TRUE(log.Contains("pvp/playersNicknames.json: missing"));
    }
}
