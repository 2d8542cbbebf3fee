/*
 * Checks the dump and set commands for a preference folder by their exit code, their error text
 * and the files they leave behind. Set writes one entry, plain or protected; Dump reads the folder
 * back as a JSON array, and some tests open the same folder with PreferenceStore to compare or to
 * prepare it. Exit code 0 means done, 1 that the store could not be used, and 2 that the arguments
 * were refused before anything was created. Tests work in temporary folders of their own, so they
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "PrefsTestUtil.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsCommand.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::PreferenceStore;
using engine::PrefVariant;
using engine::RunPrefsDump;
using engine::RunPrefsSet;
using nlohmann::json;
using prefs_test::TempDir;
using prefs_test::WriteFileBytes;
namespace fs = std::filesystem;

namespace {

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. If the dump fails
// and prints nothing, parsing the empty text throws, and that fails the test too.
json Dump(const std::string& dir) {
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsDump(dir, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    return json::parse(out.str());
}

// errText is filled on success as well, so a string used for two calls ends up with the text of
// the second.
int Set(const std::string& dir, bool prot, const std::string& key, const std::string& kind, const std::string& value,
        std::string* errText = nullptr) {
    std::ostringstream err;
    int rc = RunPrefsSet(dir, prot, key, kind, value, err);
    if (errText) *errText = err.str();
    return rc;
}

}  // namespace

TEST(PrefsCommand, SetThenDumpRoundTrip) {
    TempDir dir;
    EXPECT_EQ(Set(dir.Path(), false, "coins", "int", "1500"), 0);
    EXPECT_EQ(Set(dir.Path(), false, "debt", "int", "-9223372036854775808"), 0);
    EXPECT_EQ(Set(dir.Path(), true, "nick", "text", "Bob \"the\" Builder"), 0);
    EXPECT_EQ(Set(dir.Path(), false, "last", "date", "2026-12-23T13:05:09.1234567Z"), 0);
    EXPECT_EQ(Set(dir.Path(), true, "bonus", "date", "2027-01-01T00:00:00"), 0);
    // The key is built to break out of a quoted SQL string. It must come back letter for letter,
    // and the plain entries must still be there, which shows that keys are treated as data.
    EXPECT_EQ(Set(dir.Path(), true, "'; DROP TABLE plain; --", "int", "7"), 0);
    EXPECT_EQ(Set(dir.Path(), false, "coins", "int", "1600"), 0);  // replaces

    // JSON arrays compare by position, so the order is part of the check: plain before protected,
    // and by key within a variant. The apostrophe sorts before the letters, which puts that key
    // first among the protected ones.
    json want = json::parse(R"([
      {"variant": "plain", "key": "coins", "kind": "int", "value": 1600},
      {"variant": "plain", "key": "debt", "kind": "int", "value": -9223372036854775808},
      {"variant": "plain", "key": "last", "kind": "date", "value": "2026-12-23T13:05:09.1234567Z"},
      {"variant": "protected", "key": "'; DROP TABLE plain; --", "kind": "int", "value": 7},
      {"variant": "protected", "key": "bonus", "kind": "date", "value": "2027-01-01T00:00:00.0000000"},
      {"variant": "protected", "key": "nick", "kind": "text", "value": "Bob \"the\" Builder"}
    ])");
    EXPECT_EQ(Dump(dir.Path()), want);

    // What the game reads.
    auto s = PreferenceStore::Open(dir.Path());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt("coins"), 1600);
    EXPECT_EQ(s->GetString("nick", "", PrefVariant::Protected), "Bob \"the\" Builder");
    // The seven decimals are kept in full, down to 100 ns. The trailing Z makes the date Utc; the
    // bonus date has none and stays Unspecified.
    EXPECT_EQ(s->GetDate("last"), DateTime::FromCivil(2026, 12, 23, 13, 5, 9, DateTimeKind::Utc).AddSeconds(0.1234567));
    EXPECT_EQ(s->GetDate("bonus", {}, PrefVariant::Protected).Kind(), DateTimeKind::Unspecified);
}

TEST(PrefsCommand, DumpOfAnEmptyStoreIsAnEmptyArray) {
    TempDir dir;
    EXPECT_EQ(Dump(dir.Path()), json::array());
    EXPECT_TRUE(fs::is_empty(dir.Path())) << "neither a store nor a key is made to show nothing";
}

TEST(PrefsCommand, DumpOfADamagedStoreFailsWithExitCode1AndMovesNothing) {
    TempDir dir;
    {
        // The block closes the store before its file is overwritten, so an open connection cannot
        // write over the damage.
        auto s = PreferenceStore::Open(dir.Path());
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->SetInt("coins", 5, PrefVariant::Protected));
    }
    std::string bytes = prefs_test::ReadFileBytes(dir.File("prefs.db"));
    for (int i = 0; i < 16; ++i) bytes[size_t(i)] = 'X';
    WriteFileBytes(dir.File("prefs.db"), bytes);
    std::vector<std::string> before;
    for (const auto& e : fs::directory_iterator(dir.Path())) before.push_back(e.path().filename().string());

    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsDump(dir.Path(), out, err), 1);
    EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    std::vector<std::string> after;
    for (const auto& e : fs::directory_iterator(dir.Path())) after.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so both lists are sorted before they are compared.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(prefs_test::ReadFileBytes(dir.File("prefs.db")), bytes);
}

TEST(PrefsCommand, SetRefusesWhileAGameHoldsTheDataFolder) {
    TempDir dir;
    std::string why;
    // The lock lasts as long as this object. Resetting it below lets the same Set call succeed, so
    // the lock alone caused the refusal.
    auto game = engine::DataDirLock::Acquire(dir.Path(), why);
    ASSERT_NE(game, nullptr) << why;
    std::string err;
    EXPECT_EQ(Set(dir.Path(), false, "k", "int", "1", &err), 1);
    EXPECT_NE(err.find("another game is running on " + dir.Path()), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    game.reset();
    EXPECT_EQ(Set(dir.Path(), false, "k", "int", "1", &err), 0) << err;
}

TEST(PrefsCommand, DumpShowsEntriesWrittenByTheGame) {
    TempDir dir;
    {
        auto s = PreferenceStore::Open(dir.Path());
        ASSERT_NE(s, nullptr);
        s->SetString("text", std::string("bad utf8 \xff\xfe"));
        s->SetInt("n", 3, PrefVariant::Protected);
    }
    json j = Dump(dir.Path());
    ASSERT_EQ(j.size(), 2u);
    // JSON text has to be valid UTF-8, so \xff and \xfe each turn into U+FFFD, the bytes ef bf bd.
    EXPECT_EQ(j[0]["value"], "bad utf8 \xef\xbf\xbd\xef\xbf\xbd");  // replaced, not thrown
    EXPECT_EQ(j[1]["value"], 3);
}

struct BadSet {
    const char* name;
    std::string kind, value, message;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const BadSet& c, std::ostream* os) { *os << c.name; }

class PrefsSetRejects : public ::testing::TestWithParam<BadSet> {};

TEST_P(PrefsSetRejects, WithExitCode2AndCreatesNothing) {
    TempDir dir;
    // A subfolder that does not exist yet, so even a folder made before the arguments were checked
    // would be noticed.
    std::string data = dir.Path() + "/data";
    std::string err;
    EXPECT_EQ(Set(data, false, "k", GetParam().kind, GetParam().value, &err), 2);
    EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data));
}

// The number must fill the whole text: a leading space or trailing letter is refused, though
// strtoll would accept both. The overflow case has twenty digits, beyond the 64-bit limit of about
// 9.22e18.
INSTANTIATE_TEST_SUITE_P(PrefsCommand, PrefsSetRejects,
                         ::testing::Values(BadSet{"IntWord", "int", "abc", "not a 64-bit integer"},
                                           BadSet{"IntTrailing", "int", "12x", "not a 64-bit integer"},
                                           BadSet{"IntEmpty", "int", "", "not a 64-bit integer"},
                                           BadSet{"IntSpace", "int", " 12", "not a 64-bit integer"},
                                           BadSet{"IntFloat", "int", "1.5", "not a 64-bit integer"},
                                           BadSet{"IntOverflow", "int", "99999999999999999999", "not a 64-bit integer"},
                                           BadSet{"DateWord", "date", "yesterday", "not an ISO date-time"},
                                           BadSet{"DateMonth13", "date", "2026-13-01T00:00:00", "not an ISO date-time"},
                                           BadSet{"DateEmpty", "date", "", "not an ISO date-time"},
                                           BadSet{"UnknownKind", "float", "1.5", "unknown kind"}),
                         [](const ::testing::TestParamInfo<BadSet>& info) { return std::string(info.param.name); });

TEST(PrefsCommand, DumpFailsWithExitCode1WhenTheStoreCannotBeOpened) {
    TempDir dir;
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsDump(dir.Path() + "/does-not-exist", out, err), 1);
    EXPECT_NE(err.str().find("does-not-exist"), std::string::npos);
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(fs::exists(dir.Path() + "/does-not-exist"));

    WriteFileBytes(dir.File("a-file"), "x");
    std::ostringstream out2, err2;
    EXPECT_EQ(RunPrefsDump(dir.File("a-file"), out2, err2), 1);
    EXPECT_FALSE(err2.str().empty());

    // prefs.db is a directory: the database cannot be opened.
    fs::create_directories(dir.Path() + "/d/prefs.db");
    std::ostringstream out3, err3;
    EXPECT_EQ(RunPrefsDump(dir.Path() + "/d", out3, err3), 1);
    EXPECT_NE(err3.str().find("cannot open"), std::string::npos);
}

TEST(PrefsCommand, SetFailsWithExitCode1WhenTheStoreCannotBeOpened) {
    TempDir dir;
    WriteFileBytes(dir.File("a-file"), "x");
    std::string err;
    // The parent is a regular file, so the folder cannot be made. The arguments are fine, hence
    // code 1 and not 2.
    EXPECT_EQ(Set(dir.File("a-file") + "/data", false, "k", "int", "1", &err), 1);
    EXPECT_NE(err.find("cannot open"), std::string::npos);
}

TEST(PrefsCommand, ProtectedSetFailsWithExitCode1WithoutAUsableKey) {
    TempDir dir;
    // A key file with unusable content blocks protected writes, while the plain write below needs
    // no key and succeeds.
    WriteFileBytes(dir.File("prefs.key"), "short");
    std::string err;
    EXPECT_EQ(Set(dir.Path(), true, "k", "text", "v", &err), 1);
    EXPECT_NE(err.find("could not write"), std::string::npos);
    EXPECT_EQ(Set(dir.Path(), false, "k", "text", "v", &err), 0);
}
