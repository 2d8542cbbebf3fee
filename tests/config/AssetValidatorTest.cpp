// validate-assets: quiet and 0 on the shipped data, one clear line per problem and 1
// on copies that are broken in one place each.
#include "AssetCopy.h"

#include "game/config/AssetValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using nlohmann::json;

namespace {

struct Result {
    int code;
    std::string text;
};

// Reads whatever asset root is current, so calling it without an AssetCopy in scope would judge
// the real assets.
Result Validate() {
    std::ostringstream out;
    int code = ValidateAssets(out);
    return {code, out.str()};
}

// Counts line ends, so a last line without one would not be included.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Returns a reference into the list, so a change made through it edits the document; it holds
// until the list itself changes. Entries should carry the key, because operator[] on a non-const
// object adds a null for a missing one.
json& FindBy(json& list, const char* key, const char* value) {
    for (auto& e : list)
        if (e[key] == value) return e;
    // Stops the test if the shipped data no longer has the entry, instead of letting it go on with
    // an edit that did nothing.
    throw std::runtime_error(std::string("fixture: no ") + value);
}

}  // namespace

// The shipped data as shipped, the merged translation (Translations/en.json) with it.
TEST(AssetValidator, ShippedDataIsConsistent) {
    AssetCopy assets;
    const Result r = Validate();
    EXPECT_EQ(r.code, 0) << r.text;
    // An exact match, so even a harmless extra line in the report fails the test.
    EXPECT_EQ(r.text, "validate-assets: all assets are consistent\n");
}

// The text in what also becomes the test's name, with spaces turned into underscores, so no two
// rows may end up with the same one.
struct Breakage {
    const char* what;
    std::function<void(const AssetCopy&)> apply;
    std::vector<std::string> expected;  // each must appear in the report
};

void PrintTo(const Breakage& b, std::ostream* os) { *os << b.what; }

class AssetValidatorBroken : public ::testing::TestWithParam<Breakage> {};

// These judge the text ids against the catalogue itself, with en.json out of the way
// (which the file checks report too: one more line).
TEST_P(AssetValidatorBroken, ReportsTheProblem) {
    AssetCopy assets;
    // Goes before the edit, so that a row can write an en.json of its own, as the merged
    // translation row does.
    assets.Remove("Translations/en.json");
    GetParam().apply(assets);
    const Result r = Validate();
    EXPECT_EQ(r.code, 1) << r.text;
    // Code 1 can come from the missing en.json alone, so these matches are what tie the report to
    // the edit. They are substrings and may cover only part of a line.
    for (const auto& line : GetParam().expected) EXPECT_NE(r.text.find(line), std::string::npos) << line << "\n" << r.text;
    // The last line counts the problems, one line each.
    const std::string summary = "validate-assets: " + std::to_string(Lines(r.text) - 1) + " problem";
    // The summary is itself a line, hence the minus one: three problems make four lines and "3
    // problem". Leaving off the ending fits both singular and plural.
    EXPECT_NE(r.text.find(summary), std::string::npos) << r.text;
}

// The indices in the expected texts are positions in the shipped lists, so reordering a config
// means updating them here. Where a message is split into pieces, what stands between the pieces
// is not compared.
const Breakage kBreakages[] = {
    {"helmet without destroy effect",
     [](const AssetCopy& a) {
         // The entry is found by name, but the report gives its position too, which is why the
         // expected text has index 16.
         a.Edit("config/ArmorConfig.json",
                [](json& j) { FindBy(j["ArmorDatas"], "ArmorName", "HELMET_KNIGHT").erase("DestroyEffect"); });
     },
     {"ArmorConfig: ArmorDatas[16] (HELMET_KNIGHT) is a helmet without a DestroyEffect template"}},
    {"destroy effect template missing",
     [](const AssetCopy& a) { a.Remove("templates/effects/LooseHelmet_knight.json"); },
     {"ArmorConfig: template 'effects/LooseHelmet_knight' (ArmorConfig ArmorDatas[16].DestroyEffect) "
      "is missing under templates/"}},
    {"league out of place",
     [](const AssetCopy& a) { a.Edit("config/PvPConfig.json", [](json& j) { j["LeagueRanges"][3]["RangeId"] = 4; }); },
     {"PvPConfig: LeagueRanges[3] has RangeId 4; leagues find their band by position, so it must be 3"}},
    {"armour piece without data",
     [](const AssetCopy& a) {
         // One missing piece is reported three times: by the armour list, and by the chest and the
         // shop set that still name it.
         a.Edit("config/ArmorConfig.json", [](json& j) {
             auto& list = j["ArmorDatas"];
             for (size_t i = 0; i < list.size(); ++i)
                 if (list[i]["ArmorName"] == "BOOTS_KNIGHT") list.erase(i);
         });
     },
     {"ArmorConfig: ArmorDatas has no entry for BOOTS_KNIGHT",
      "ChestsConfig: ChestDatas[0] (GoldChest) DropsAvailable[1] names BOOTS_KNIGHT, which ArmorConfig does not have",
      "ShopConfig: DonateItems[1] (zelvansset2) Armors[3] names BOOTS_KNIGHT, which ArmorConfig does not have"}},
    {"eleven campaign worlds",
     [](const AssetCopy& a) {
         a.Edit("config/CampaignConfig.json", [](json& j) {
             // A copy, not a reference, because push_back may move the array's elements while the
             // loop runs. Filling up to 11 goes just one past the limit of 10.
             json soon = j["CampaignWorlds"][2];
             while (j["CampaignWorlds"].size() < 11) j["CampaignWorlds"].push_back(soon);
         });
     },
     {"CampaignConfig: has 11 worlds; at most 10 fit the saved level keys"}},
    {"weightless weapon and a weapon that never comes up",
     [](const AssetCopy& a) {
         a.Edit("config/ThrowObjectsConfig.json", [](json& j) {
             // Zero is the boundary itself: the allowed range starts above it. The reader reports
             // the field and keeps the default of 1, so loading goes on and both fields show up in
             // one run.
             j["ThrowObjects"][0]["Weight"] = 0;
             j["ThrowObjects"][1]["Chance"] = 0;
         });
     },
     {"ThrowObjectsConfig: ", "field 'ThrowObjects[0].Weight' is out of range: it must be above 0, not 0; it keeps its default 1",
      "field 'ThrowObjects[1].Chance' is out of range: it must be above 0, not 0"}},
    {"weapon left out of the catalogue",
     [](const AssetCopy& a) {
         // Index 1 is Piano. The enemy that throws it and the scenario that offers it are reported
         // along with the catalogue.
         a.Edit("config/ThrowObjectsConfig.json", [](json& j) { j["ThrowObjects"].erase(1); });
     },
     {"ThrowObjectsConfig: ThrowObjects has no entry for Piano",
      "EnemyConfig: EnemyDatas[19] (BossHard) throws Piano, which ThrowObjectsConfig does not have",
      "TwoPlayersScenariosConfig: Scenarios[1] (Heavy) AvailableWeapons names Piano"}},
    {"sprite that was never drawn",
     [](const AssetCopy& a) {
         // The name is well formed, but no such file exists under sprites, so only the lookup of
         // the file can catch it.
         a.Edit("config/ThrowObjectsConfig.json", [](json& j) { j["ThrowObjects"][4]["Icon"] = "weapons/pebble"; });
     },
     {"ThrowObjectsConfig: sprite 'weapons/pebble' (ThrowObjectsConfig ThrowObjects[4].Icon) is missing under sprites/"}},
    {"sprite drawn by a template",
     [](const AssetCopy& a) { a.Remove("sprites/shields/riot.svg"); },
     {"EnemyConfig: sprite 'shields/riot' (EnemyConfig templates/shields/MegaShield) is missing under sprites/"}},
    {"text id without a text",
     [](const AssetCopy& a) {
         // The first item is text 2000, the name of the first weapon. With en.json gone the
         // catalogue is the source of texts, so the report names that file.
         a.Edit("Translations/catalogue_en.json", [](json& j) { j["items"].erase(0); });
     },
     {"ThrowObjectsConfig: text id 2000 (ThrowObjectsConfig ThrowObjects[0].LocalizationNameID) is missing "
      "from Translations/catalogue_en.json"}},
    {"merged translation takes over from the catalogue",
     [](const AssetCopy& a) { a.Write("Translations/en.json", json{{"items", json::array({{{"key", "40"}, {"value", "Play"}}})}}); },
     {"text id 2000 (ThrowObjectsConfig ThrowObjects[0].LocalizationNameID) is missing from Translations/en.json",
      "text id 2466 (ChestsConfig ChestDatas[2].LocalizationNameId) is missing from Translations/en.json"}},
    {"text id outside its range",
     [](const AssetCopy& a) {
         // Text 2000 exists, as a weapon's name, so a check for missing texts would let it
         // through. Only the range kept for spells, 2300 to 2399, shows the mistake.
         a.Edit("config/SpellsConfig.json", [](json& j) { j["SpellDatas"][0]["LocalizationNameID"] = 2000; });
     },
     {"SpellsConfig: ", "field 'SpellDatas[0].LocalizationNameID' is out of range: it must be from 2300 to 2399, not 2000"}},
    {"experience curve that never grows",
     [](const AssetCopy& a) { a.Edit("config/PlayerConfig.json", [](json& j) { j["EXP_START_VALUE"] = 0; }); },
     {"PlayerConfig: the experience curve gives 0 for level 2"}},
    {"spell without level rows",
     [](const AssetCopy& a) { a.Edit("config/SpellsConfig.json", [](json& j) { j["SpellDatas"][4]["Stats"] = json::array(); }); },
     {"SpellsConfig: ", "field 'SpellDatas[4].Stats' has 0 entries; it must have at least 1"}},
    {"unknown enemy in a level, reported by the reader",
     [](const AssetCopy& a) {
         // The reader rejects the unknown name while loading, so the message gives the field's
         // full path and the value found.
         a.Edit("config/CampaignConfig.json",
                [](json& j) { j["CampaignWorlds"][0]["CampaignGameLevels"][0]["EnemiesList"][1] = "Dragon"; });
     },
     {"CampaignConfig: ", "field 'CampaignWorlds[0].CampaignGameLevels[0].EnemiesList[1]' has an unknown value \"Dragon\""}},
    {"boss level without a boss and a level without enemies",
     [](const AssetCopy& a) {
         // Two separate faults in one world: index 9 is a boss level that now holds only a
         // Thrower, and index 3 has nobody left. They come from different checks, so both must
         // appear in the same report.
         a.Edit("config/CampaignConfig.json", [](json& j) {
             auto& levels = j["CampaignWorlds"][0]["CampaignGameLevels"];
             levels[9]["EnemiesList"] = json::array({"Thrower"});
             levels[3]["EnemiesList"] = json::array();
         });
     },
     {"CampaignConfig: CampaignWorlds[0].CampaignGameLevels[9] is a boss level without a boss",
      "field 'CampaignWorlds[0].CampaignGameLevels[3].EnemiesList' has 0 entries; it must have at least 1"}},
    {"malformed config",
     [](const AssetCopy& a) { a.WriteText("config/ChestsConfig.json", "{\"Config\": \"ChestsConfig\", "); },
     {"ChestsConfig: asset ", "ChestsConfig.json: malformed JSON at byte",
      "ChestsConfig: cannot be loaded, so nothing that depends on it can be checked"}},
    {"gap between infinity bands",
     [](const AssetCopy& a) {
         // The band before ends at 24, so this one should start at 25. Starting at 27 leaves 25
         // and 26 in no band.
         a.Edit("config/InfinityModeConfig.json", [](json& j) { j["InfinityModeEnemyList"][2]["SpawnedEnemiesFrom"] = 27; });
     },
     {"InfinityModeConfig: InfinityModeEnemyList[2] starts at 27 but the band before ends at 24"}},
    {"chest that rewards cannot open",
     [](const AssetCopy& a) { a.Edit("config/ChestsConfig.json", [](json& j) { j["ChestDatas"][1]["CanBeGivenForFree"] = false; }); },
     {"ChestsConfig: ChestDatas[1] (DiamondChest) must have CanBeGivenForFree"}},
    {"missing background colour and language",
     [](const AssetCopy& a) {
         // The erases touch two different lists, so neither shifts the index used by the other.
         a.Edit("config/ScenesConfig.json", [](json& j) {
             j["BackgroundColorInfo"].erase(4);
             j["LocalizationItemsData"].erase(13);
         });
     },
     {"ScenesConfig: BackgroundColorInfo has no entry for color_5", "ScenesConfig: LocalizationItemsData has no entry for hi"}},
    {"jewel pack among the sets and a missing shop key",
     [](const AssetCopy& a) {
         // Renaming one key causes two problems: a jewel pack now stands among the sets, and the
         // set that had the place is missing. The erase adds a third, in the other list.
         a.Edit("config/ShopConfig.json", [](json& j) {
             j["DonateItems"][0]["Key"] = "zelvansmoney1";
             j["Items"].erase(5);
         });
     },
     {"ShopConfig: DonateItems[0] (zelvansmoney1) is a jewel pack among the sets",
      "ShopConfig: DonateItems has no entry for zelvansset1", "ShopConfig: Items has no entry for gold_shop_mini_item_4"}},
    {"too few nicknames",
     [](const AssetCopy& a) { a.Write("pvp/playersNicknames.json", json{{"Nicknames", {"Solo", "Solo", ""}}}); },
     {"pvp\\playersNicknames: has 1 distinct names; a league needs 9"}},
    {"number too large to read",
     [](const AssetCopy& a) {
         // Edited as text, because 1e999 is beyond the range of a double and could not be stored
         // in a json value. Writing the parsed file out again gives a fixed layout, with one space
         // after the colon, for the search below to match.
         std::string text = a.Read("config/PlayerConfig.json").dump(2);
         const std::string from = "\"ForceMax\": ";
         const size_t at = text.find(from);
         // Replaces everything between the prefix and the next comma, so the field must not be the
         // last in its object. The prefix is 12 characters long; with the comma 14 after its
         // start, 14 - 12 = 2 characters are replaced.
         text.replace(at + from.size(), text.find(',', at) - at - from.size(), "1e999");
         a.WriteText("config/PlayerConfig.json", text);
     },
     {"PlayerConfig: ", "1e999", "field 'ForceMax'"}},
    {"typo in a field name",
     [](const AssetCopy& a) { a.Edit("config/EnemyConfig.json", [](json& j) { j["EnemyDatas"][1]["Armour"] = 3; }); },
     {"EnemyConfig: ", "field 'EnemyDatas[1].Armour' is not a known field and is ignored"}},
};

// The instantiation reads the whole table, so a new row becomes a test without further changes.
INSTANTIATE_TEST_SUITE_P(Breakages, AssetValidatorBroken, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                             std::string name;
                             // GoogleTest allows only letters, digits and underscores here:
                             // "league out of place" becomes "league_out_of_place". The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
