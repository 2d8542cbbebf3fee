// validate-assets' whole-file checks: translations (present, parsed, complete, sound
// markup), templates, animations and SVG sprites, each on a copy of the shipped assets
// broken in one place.
#include "AssetCopy.h"

#include "game/config/AssetFileChecks.h"
#include "game/config/AssetValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using nlohmann::json;

namespace {

// Breaks one thing at a time in a scratch copy of the assets and checks that the report names it.
// Each FileBreakage carries an edit and the text it must produce; the parameterized test applies
// the edit, runs the file checks, then runs the whole validator over the same copy. AssetCopy
// redirects the asset root while it lives, so it has to exist before the edit and outlast both
// runs. A last test runs the file checks on an unbroken copy.
struct FileBreakage {
    const char* name;
    std::function<void(const AssetCopy&)> apply;
    std::string expected;  // a line of the report, after the file's path
};
// GoogleTest finds this by argument lookup, so it has to stay in the struct's namespace. Without
// it a failure would print the parameter as raw bytes.
void PrintTo(const FileBreakage& b, std::ostream* os) { *os << b.name; }

class AssetFilesBroken : public ::testing::TestWithParam<FileBreakage> {};

TEST_P(AssetFilesBroken, AreReportedWithTheFile) {
    AssetCopy assets;
    GetParam().apply(assets);
    std::ostringstream out;
    // One edit may lead to several problems, so the count is only a lower bound and the expected
    // text does the exact matching.
    EXPECT_GE(CheckAssetFiles(out), 1);
    EXPECT_NE(out.str().find(GetParam().expected), std::string::npos) << out.str();
    std::ostringstream all;
    EXPECT_EQ(ValidateAssets(all), 1) << "validate-assets fails on it";
}

// Returns the first half of a file, which leaves a JSON document without its closing bracket.
// Callers pass the result to WriteText for the same file; that works because the argument is read
// in full before WriteText empties the file.
std::string Truncated(const AssetCopy& a, const std::string& file) {
    std::ifstream in(a.Path(file));
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.substr(0, text.size() / 2);
}

// The names contain only letters, so they can serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(
    Breakages, AssetFilesBroken,
    ::testing::Values(
        FileBreakage{"MissingEnglish", [](const AssetCopy& a) { a.Remove("Translations/en.json"); },
                     "Translations/en.json: missing: en has no texts"},
        FileBreakage{"MissingLanguage", [](const AssetCopy& a) { a.Remove("Translations/th.json"); },
                     "Translations/th.json: missing: th has no texts"},
        FileBreakage{"TruncatedTranslation",
                     [](const AssetCopy& a) { a.WriteText("Translations/ko.json", Truncated(a, "Translations/ko.json")); },
                     "Translations/ko.json is not valid JSON"},
        FileBreakage{"IdsMissingFromALanguage",
                     [](const AssetCopy& a) {
                         // The first erase moves the second item to index 0, so the two calls
                         // remove ids 40 and 41.
                         a.Edit("Translations/fr.json", [](json& j) { j["items"].erase(0); j["items"].erase(0); });
                     },
                     "Translations/fr.json: 2 text ids of en.json are missing: 40, 41"},
        FileBreakage{"TagLeftOpen",
                     [](const AssetCopy& a) {
                         a.Edit("Translations/ja.json", [](json& j) { j["items"][0]["value"] = "<color=red>x"; });
                     },
                     "Translations/ja.json: text 40: <color> is not closed"},
        FileBreakage{"TagClosingNothing",
                     [](const AssetCopy& a) {
                         // Index 1 is text 41, while the unclosed tag above sits in index 0, text
                         // 40.
                         a.Edit("Translations/en.json", [](json& j) { j["items"][1]["value"] = "x</size>"; });
                     },
                     "Translations/en.json: text 41: '</size>' closes nothing that is open"},
        FileBreakage{"TruncatedTemplate",
                     [](const AssetCopy& a) {
                         a.WriteText("templates/throw/Anvil.json", Truncated(a, "templates/throw/Anvil.json"));
                     },
                     "templates/throw/Anvil.json: does not parse as a template"},
        FileBreakage{"TruncatedClip",
                     [](const AssetCopy& a) {
                         a.WriteText("animations/hero_idle.json", Truncated(a, "animations/hero_idle.json"));
                     },
                     "animations/hero_idle.json: does not parse as an animation"},
        FileBreakage{"ControllerOfAnotherShape",
                     [](const AssetCopy& a) {
                         // Still valid JSON, so the parser accepts it and only a check of the
                         // structure can object.
                         a.Edit("animations/fighter_controller.json", [](json& j) { j["states"] = 5; });
                     },
                     "animations/fighter_controller.json: field 'states' must be an array of states"},
        FileBreakage{"GarbageSvg", [](const AssetCopy& a) { a.WriteText("sprites/backdrops/night.svg", "<<<garbage"); },
                     "sprites/backdrops/night.svg: does not rasterize"},
        FileBreakage{"EmptySvg",
                     [](const AssetCopy& a) {
                         // Well-formed and 10 by 10 in size but with nothing drawn, so it gets
                         // past rasterizing and fails for having no visible content.
                         a.WriteText("sprites/ui/empty.svg",
                                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"></svg>");
                     },
                     "sprites/ui/empty.svg: rasterizes to nothing visible"}),
    [](const ::testing::TestParamInfo<FileBreakage>& info) { return std::string(info.param.name); });

// The counterpart to the breakages: an unedited copy gives 0, so the lines reported above come
// from the edits.
TEST(AssetFiles, TheShippedFilesPass) {
    AssetCopy assets;
    std::ostringstream out;
    EXPECT_EQ(CheckAssetFiles(out), 0) << out.str();
}

}  // namespace
