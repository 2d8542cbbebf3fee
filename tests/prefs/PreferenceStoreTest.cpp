/*
 * Drives a PreferenceStore through its public calls and checks what lands on disk. Many tests
 * write with one store object, destroy it, and open the same temporary directory again, so the
 * second half sees just what was persisted. Where a test needs a state the store would not produce
 * itself, it closes the store, edits prefs.db or prefs.key directly through RawDb or the file
 * helpers, and then reopens. Log output is checked through a LogCapture, which has to exist before
 * the call whose message is counted. Almost every case is run against the plain and the protected
 * variant, because the two share key names but keep separate entries.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <set>

#include "PrefsTestUtil.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
// For GoogleTest's parameter names.
void PrintTo(PrefVariant v, std::ostream* os) { *os << PrefVariantName(v); }
}  // namespace engine

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogCapture;
using engine::PrefEntry;
using engine::PreferenceStore;
using engine::PrefKind;
using engine::PrefVariant;
using prefs_test::RawDb;
using prefs_test::ReadFileBytes;
using prefs_test::TempDir;
using prefs_test::WriteFileBytes;
namespace fs = std::filesystem;

namespace {

constexpr PrefVariant kPlain = PrefVariant::Plain;
constexpr PrefVariant kProt = PrefVariant::Protected;
// Tests count this exact text in the captured log, so it has to change together with the message
// the store writes.
const char* kAuthFailed = "prefs: protected entry failed authentication; treated as missing";

// The ASSERT_ macros need a function returning void, so a failed open is recorded with EXPECT_NE
// and the pointer is handed back as it is, null included.
std::unique_ptr<PreferenceStore> OpenOk(const TempDir& dir) {
    auto s = PreferenceStore::Open(dir.Path());
    EXPECT_NE(s, nullptr);
    return s;
}

// Sets TZ for a test (a POSIX rule, so no tz database is needed) and restores it.
class ScopedTz {
public:
    // The tzset call is what makes the C library reread TZ; without it local times could still be
    // converted with the previous zone.
    explicit ScopedTz(const char* tz) {
        const char* old = std::getenv("TZ");
        // Copied into a string because the setenv below may change or release the storage getenv
        // pointed to.
        if (old) _old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // Unsetting TZ is different from setting it to an empty string, so the two earlier states are
    // restored by separate calls, followed by another tzset.
    ~ScopedTz() {
        if (_old)
            ::setenv("TZ", _old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Holds nullopt when TZ was not set at all.
    std::optional<std::string> _old;
};

// Goes by length and not by a terminating NUL, so it can search raw file bytes as well as text.
bool Contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------------------
// Variants

TEST(PreferenceStore, PlainAndProtectedAreKeptApart) {
    // The same key gets a different value in each variant (5 and 7), and two further keys exist in
    // one variant each, so a lookup that crosses over shows up as a wrong value or a wrong HasKey.
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("coins", 5, kPlain));
        ASSERT_TRUE(s->SetInt("coins", 7, kProt));
        ASSERT_TRUE(s->SetString("onlyPlain", "p", kPlain));
        ASSERT_TRUE(s->SetString("onlyProtected", "q", kProt));
        EXPECT_EQ(s->GetInt("coins", -1, kPlain), 5);
        EXPECT_EQ(s->GetInt("coins", -1, kProt), 7);
        EXPECT_TRUE(s->HasKey("onlyPlain", kPlain));
        EXPECT_FALSE(s->HasKey("onlyPlain", kProt));
        EXPECT_TRUE(s->HasKey("onlyProtected", kProt));
        EXPECT_FALSE(s->HasKey("onlyProtected", kPlain));
        // The default variant is plain.
        EXPECT_EQ(s->GetInt("coins"), 5);
        // HasKey also defaults to plain, so a key that exists just as a protected entry is not
        // found without naming the variant.
        EXPECT_FALSE(s->HasKey("onlyProtected"));
    }
    auto s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("coins", -1, kPlain), 5);
    EXPECT_EQ(s->GetInt("coins", -1, kProt), 7);
    // Deleting the protected entry must leave the plain one with the same name in place.
    ASSERT_TRUE(s->DeleteKey("coins", kProt));
    EXPECT_EQ(s->GetInt("coins", -1, kPlain), 5);
    EXPECT_FALSE(s->HasKey("coins", kProt));
}

TEST(PreferenceStore, AllEntriesDecodedAndSortedByVariantThenKey) {
    TempDir dir;
    auto s = OpenOk(dir);
    // Written out of order on purpose: plain b comes before a, and protected z before a. Plain
    // insertion order would therefore not match the expected sequence.
    s->SetString("b", "bee", kPlain);
    s->SetInt("a", 1, kPlain);
    s->SetDate("c", DateTime::FromCivil(2030, 1, 2, 3, 4, 5, DateTimeKind::Utc), kPlain);
    s->SetString("z", "zed", kProt);
    s->SetInt("a", -2, kProt);
    // Closed explicitly first; a bare assignment would open the second store while the first was
    // still alive.
    s.reset();
    s = OpenOk(dir);
    auto all = s->AllEntries();
    ASSERT_EQ(all.size(), 5u);
    // Variant and key are compared as pairs in one go, so a failure prints the whole order; the
    // indexes used below depend on it.
    std::vector<std::pair<PrefVariant, std::string>> order;
    for (auto& e : all) order.emplace_back(e.variant, e.key);
    std::vector<std::pair<PrefVariant, std::string>> want = {
        {kPlain, "a"}, {kPlain, "b"}, {kPlain, "c"}, {kProt, "a"}, {kProt, "z"}};
    EXPECT_EQ(order, want);
    EXPECT_EQ(all[0].kind, PrefKind::Int);
    EXPECT_EQ(all[0].intValue, 1);
    EXPECT_EQ(all[1].kind, PrefKind::Text);
    EXPECT_EQ(all[1].textValue, "bee");
    EXPECT_EQ(all[2].kind, PrefKind::Date);
    // A date is reported through textValue, with seven fraction digits even when the fraction is
    // zero.
    EXPECT_EQ(all[2].textValue, "2030-01-02T03:04:05.0000000Z");
    EXPECT_EQ(all[3].intValue, -2);
    EXPECT_EQ(all[4].textValue, "zed");
}

// ---------------------------------------------------------------------------
// Kinds and defaults, table-driven, in both variants, before and after a reopen.

struct KindCase {
    // Becomes part of the generated test name and of the key, so it must be unique in the table
    // and use only letters, digits and underscores.
    std::string name;
    std::optional<PrefKind> stored;  // nullopt: the key is missing
    // Just the one of intValue, text and date that matches stored is written; the other two are
    // placeholders.
    int64_t intValue = 0;
    std::string text;
    DateTime date;
    // What each getter returns (with the defaults below).
    bool has = false;
    // Kept apart from getInt64 because a stored value outside the range of int is readable through
    // one getter and not through the other.
    int getInt = 0;
    int64_t getInt64 = 0;
    std::string getString;
    DateTime getDate;
};
// GoogleTest finds this by argument type; without it a failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Each default differs from the stored values in the table, and -7 differs from -77, so a getter
// that falls back to the wrong default cannot pass by accident.
const int kDefInt = -7;
const int64_t kDefInt64 = -77;
const std::string kDefString = "dflt";
const DateTime kDefDate = DateTime::FromCivil(1999, 9, 9, 9, 9, 9, DateTimeKind::Utc);
// 0.1234567 s uses all seven fraction digits of the stored text, so a loss of precision on the way
// to disk would show.
const DateTime kSomeDate = DateTime::FromCivil(2026, 12, 23, 13, 5, 9, DateTimeKind::Utc).AddSeconds(0.1234567);

// With nothing stored, HasKey is false and the four getters hand back their own defaults.
KindCase Missing() { return {"Missing", std::nullopt, 0, "", {}, false, kDefInt, kDefInt64, kDefString, kDefDate}; }
// With fitsInt false, GetInt is expected to return its default and not a truncated number:
// INT64_MAX cut to 32 bits would read as -1, while the test wants -7.
KindCase Int(std::string name, int64_t v, bool fitsInt = true) {
    return {name, PrefKind::Int, v, "", {}, true, fitsInt ? int(v) : kDefInt, v, kDefString, kDefDate};
}
// Text does not convert to other kinds, so both integer getters and GetDate give their defaults,
// even for "123".
KindCase Text(std::string name, std::string v) {
    return {name, PrefKind::Text, 0, v, {}, true, kDefInt, kDefInt64, v, kDefDate};
}
// GetString is expected to return its default here although a date is kept as text, because the
// entry's kind decides and not the way it is stored.
KindCase Date(std::string name, DateTime v) {
    return {name, PrefKind::Date, 0, "", v, true, kDefInt, kDefInt64, kDefString, v};
}

// INT_MAX and INT_MIN are the outermost values GetInt must still return. TextWithNul passes its
// length of 5 explicitly, since a string built from the bare literal would end at the first NUL
// and hold just "a". The empty string is a stored value and must not be taken for a missing one.
std::vector<KindCase> KindCases() {
    return {
        Missing(),
        Int("IntPositive", 42),
        Int("IntZero", 0),
        Int("IntNegative", -123456),
        Int("IntMaxOfInt", INT_MAX),
        Int("IntMinOfInt", INT_MIN),
        Int("Int64Max", INT64_MAX, false),
        Int("Int64Min", INT64_MIN, false),
        Text("Text", "hello"),
        Text("TextEmpty", ""),
        Text("TextLooksNumeric", "123"),  // stays text: no type affinity games
        Text("TextUnicode", "h\xc3\xa9llo \xe2\x9c\x93 \xe6\x97\xa5\xe6\x9c\xac"),
        Text("TextWithNul", std::string("a\0b\0c", 5)),
        Text("TextLarge", std::string(100000, 'x')),
        Text("TextJson", R"({"inventory":[1,2,3],"q":"'\""})"),
        Date("DateUtc", kSomeDate),
        Date("DateMin", DateTime::MinValue()),
    };
}

// The parameter is the variant first and the case second; 2 variants times 17 cases make 34 tests.
class KindsAndDefaults : public ::testing::TestWithParam<std::tuple<PrefVariant, KindCase>> {};

// Calls all four getters on one entry whatever its kind, so each case checks the matching getter
// and the fallbacks of the others together. It runs once on the store that wrote the entry and
// once after a reopen, which covers both the live view and the stored one.
void CheckCase(const PreferenceStore& s, const std::string& key, PrefVariant v, const KindCase& c) {
    EXPECT_EQ(s.HasKey(key, v), c.has);
    EXPECT_EQ(s.GetInt(key, kDefInt, v), c.getInt);
    EXPECT_EQ(s.GetInt64(key, kDefInt64, v), c.getInt64);
    EXPECT_EQ(s.GetString(key, kDefString, v), c.getString);
    EXPECT_EQ(s.GetDate(key, kDefDate, v), c.getDate);
    // The other variant never sees it.
    PrefVariant other = v == kPlain ? kProt : kPlain;
    EXPECT_FALSE(s.HasKey(key, other));
}

TEST_P(KindsAndDefaults, GettersReturnValueOrDefault) {
    auto [variant, c] = GetParam();
    TempDir dir;
    const std::string key = "key_" + c.name;
    {
        auto s = OpenOk(dir);
        // Comparing an empty optional with a value gives false, so for the Missing case none of
        // the three writes runs.
        if (c.stored == PrefKind::Int) {
            ASSERT_TRUE(s->SetInt(key, c.intValue, variant));
        }
        if (c.stored == PrefKind::Text) {
            ASSERT_TRUE(s->SetString(key, c.text, variant));
        }
        if (c.stored == PrefKind::Date) {
            ASSERT_TRUE(s->SetDate(key, c.date, variant));
        }
        CheckCase(*s, key, variant, c);
    }
    auto s = OpenOk(dir);
    // The first store is gone here, so these answers come from what was stored on disk.
    CheckCase(*s, key, variant, c);
}

INSTANTIATE_TEST_SUITE_P(PreferenceStore, KindsAndDefaults,
                         ::testing::Combine(::testing::Values(kPlain, kProt), ::testing::ValuesIn(KindCases())),
                         [](const ::testing::TestParamInfo<KindsAndDefaults::ParamType>& info) {
                             // Gives names such as Plain_IntZero and Protected_TextJson;
                             // GoogleTest requires them to be unique within the suite.
                             return std::string(std::get<0>(info.param) == kPlain ? "Plain_" : "Protected_") +
                                    std::get<1>(info.param).name;
                         });

TEST(PreferenceStore, KindMismatchReturnsDefaultAndLogsOnce) {
    TempDir dir;
    auto s = OpenOk(dir);
    s->SetString("name", "Bob");
    LogCapture log;
    // Three identical mismatched reads follow: each returns the default, but the log gets one line
    // for all of them, so a getter polled in a loop does not flood it.
    EXPECT_EQ(s->GetInt("name", 9), 9);
    EXPECT_EQ(s->GetInt("name", 9), 9);
    EXPECT_EQ(s->GetInt("name", 9), 9);
    EXPECT_EQ(log.Count("read as int"), 1);
    // For a plain entry the key is named in the message; protected names are kept out, as a later
    // test checks.
    EXPECT_EQ(log.Count("'name'"), 1);
    // The failed reads leave the entry as it was.
    EXPECT_EQ(s->GetString("name", "x"), "Bob");
}

TEST(PreferenceStore, SetReplacesEntryOfAnotherKind) {
    TempDir dir;
    auto s = OpenOk(dir);
    // A key has one entry per variant whatever its kind, so each Set has to replace the entry the
    // previous one left.
    for (PrefVariant v : {kPlain, kProt}) {
        ASSERT_TRUE(s->SetString("k", "text", v));
        ASSERT_TRUE(s->SetInt("k", 3, v));
        EXPECT_EQ(s->GetInt("k", 0, v), 3);
        ASSERT_TRUE(s->SetDate("k", kSomeDate, v));
        EXPECT_EQ(s->GetDate("k", kDefDate, v), kSomeDate);
        // If the date had been stored beside the integer, this would still return 3.
        EXPECT_EQ(s->GetInt("k", -1, v), -1);
    }
    s.reset();
    s = OpenOk(dir);
    EXPECT_EQ(s->GetDate("k", kDefDate, kPlain), kSomeDate);
    EXPECT_EQ(s->GetDate("k", kDefDate, kProt), kSomeDate);
}

// ---------------------------------------------------------------------------
// Dates keep their kind

TEST(PreferenceStore, DateKindsSurviveReopen) {
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");  // a zone with an offset, and DST
    TempDir dir;
    const DateTime utc = DateTime::FromCivil(2026, 12, 23, 13, 5, 9, DateTimeKind::Utc).AddSeconds(0.1234567);
    const DateTime localWinter = DateTime::FromCivil(2026, 1, 15, 8, 30, 0, DateTimeKind::Local).AddSeconds(0.5);
    const DateTime localSummer = DateTime::FromCivil(2026, 7, 15, 23, 59, 59, DateTimeKind::Local);
    const DateTime unspecified = DateTime::FromCivil(2027, 3, 1, 0, 0, 1, DateTimeKind::Unspecified);
    // Checks the premise before anything is stored: the zone is in effect, with +01:00 in January
    // and +02:00 in July. If TZ had not been picked up, the local cases below would prove little.
    ASSERT_EQ(localWinter.ToIsoString(), "2026-01-15T08:30:00.5000000+01:00");
    ASSERT_EQ(localSummer.ToIsoString(), "2026-07-15T23:59:59.0000000+02:00");
    for (PrefVariant v : {kPlain, kProt}) {
        // Opened anew for each variant, so the protected pass works on a database that already
        // holds the plain dates.
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetDate("utc", utc, v));
        ASSERT_TRUE(s->SetDate("localWinter", localWinter, v));
        ASSERT_TRUE(s->SetDate("localSummer", localSummer, v));
        ASSERT_TRUE(s->SetDate("unspecified", unspecified, v));
    }
    auto s = OpenOk(dir);
    for (PrefVariant v : {kPlain, kProt}) {
        SCOPED_TRACE(engine::PrefVariantName(v));
        DateTime u = s->GetDate("utc", kDefDate, v);
        EXPECT_EQ(u, utc);
        // The kind is checked on its own as well, so the test does not depend on whether equality
        // takes it into account.
        EXPECT_EQ(u.Kind(), DateTimeKind::Utc);
        DateTime lw = s->GetDate("localWinter", kDefDate, v);
        EXPECT_EQ(lw, localWinter);
        EXPECT_EQ(lw.Kind(), DateTimeKind::Local);
        EXPECT_EQ(s->GetDate("localSummer", kDefDate, v), localSummer);
        DateTime un = s->GetDate("unspecified", kDefDate, v);
        EXPECT_EQ(un, unspecified);
        EXPECT_EQ(un.Kind(), DateTimeKind::Unspecified);
    }
    // Stored as the ISO "o" text.
    for (auto& e : s->AllEntries())
        if (e.key == "utc") {
            // Reached twice, once for each variant, so the decoded protected entry must give the
            // same text as the plain one.
            EXPECT_EQ(e.textValue, "2026-12-23T13:05:09.1234567Z");
        }
}

// ---------------------------------------------------------------------------
// Persistence

TEST(PreferenceStore, PersistsAcrossCloseAndReopen) {
    TempDir dir;
    std::vector<PrefEntry> before;
    {
        auto s = OpenOk(dir);
        // 50 integers, 50 texts and one date make the 101 entries expected below.
        for (int i = 0; i < 50; ++i) {
            s->SetInt("int" + std::to_string(i), i * 1000, kPlain);
            s->SetString("text" + std::to_string(i), "value " + std::to_string(i), kProt);
        }
        s->SetDate("when", kSomeDate, kProt);
        // Taken from the store that wrote the entries, so the later comparison also covers their
        // order.
        before = s->AllEntries();
        EXPECT_EQ(before.size(), 101u);
    }
    // Repeated opening and closing must not change the contents, so each round is compared with
    // the same snapshot.
    for (int round = 0; round < 3; ++round) {
        auto s = OpenOk(dir);
        auto after = s->AllEntries();
        // Has to stop the test on a mismatch, because the loop below indexes both vectors with one
        // counter.
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].variant, before[i].variant);
            EXPECT_EQ(after[i].key, before[i].key);
            EXPECT_EQ(after[i].kind, before[i].kind);
            EXPECT_EQ(after[i].intValue, before[i].intValue);
            EXPECT_EQ(after[i].textValue, before[i].textValue);
        }
        EXPECT_TRUE(s->IntegrityCheck());
    }
    EXPECT_TRUE(fs::exists(dir.File("prefs.db")));
}

TEST(PreferenceStore, CreatesTheDataDirectory) {
    TempDir dir;
    // None of the three levels exists yet, so Open has to create the parents as well.
    std::string nested = dir.Path() + "/a/b/c";
    auto s = PreferenceStore::Open(nested);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DatabasePath(), nested + "/prefs.db");
    EXPECT_TRUE(s->SetInt("x", 1));
    EXPECT_TRUE(fs::exists(nested + "/prefs.db"));
    // The key file is there although nothing protected has been written: opening the store creates
    // it.
    EXPECT_TRUE(fs::exists(nested + "/prefs.key"));
}

TEST(PreferenceStore, UsesWalJournal) {
    TempDir dir;
    auto s = OpenOk(dir);
    s->SetInt("x", 1);
    RawDb raw(s->DatabasePath());
    sqlite3_stmt* st = nullptr;
    // WAL mode is recorded in the database file, so a second, independent connection reports what
    // the store chose.
    ASSERT_EQ(sqlite3_prepare_v2(raw.Handle(), "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    // Comes after the comparison because the text belongs to the statement and is gone once it is
    // finalized; it must also happen before raw closes its connection.
    sqlite3_finalize(st);
}

TEST(PreferenceStore, CannotOpenWhenTheDataDirectoryIsAFile) {
    TempDir dir;
    // A regular file takes the place where the data directory would have to be.
    WriteFileBytes(dir.File("file"), "x");
    LogCapture log;
    EXPECT_EQ(PreferenceStore::Open(dir.File("file")), nullptr);
    EXPECT_TRUE(log.Contains(dir.File("file")));
}

// ---------------------------------------------------------------------------
// Protection

TEST(PreferenceStore, KeyFileIsCreatedWithMode0600) {
    TempDir dir;
    // With the mask cleared, the mode passed at creation is what the file gets, so a mode wider
    // than 0600 would not be hidden by the user's own umask.
    mode_t oldMask = ::umask(0);  // even a permissive umask gives 0600
    auto s = PreferenceStore::Open(dir.Path());
    ::umask(oldMask);
    // The mask belongs to the whole process, so it was put back before this first check that can
    // leave the test early.
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ProtectedAvailable());
    struct stat st {};
    ASSERT_EQ(::stat(s->KeyFilePath().c_str(), &st), 0);
    // 07777 drops the file type bits but keeps setuid, setgid and sticky, so those must be clear
    // too.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, 32);
    EXPECT_EQ(s->KeyFilePath(), dir.File("prefs.key"));
    // No temporary file left behind.
    int files = 0;
    // A search from the end limited to position 0 is a prefix test, so prefs.key followed by any
    // suffix would be counted as well.
    for (auto& e : fs::directory_iterator(dir.Path()))
        if (e.path().filename().string().rfind("prefs.key", 0) == 0) ++files;
    EXPECT_EQ(files, 1);
}

TEST(PreferenceStore, KeyIsPerInstallation) {
    TempDir a, b;
    { auto s = OpenOk(a); }
    { auto s = OpenOk(b); }
    // Two stores that share nothing but the code must end up with different 32-byte keys.
    std::string ka = ReadFileBytes(a.File("prefs.key")), kb = ReadFileBytes(b.File("prefs.key"));
    EXPECT_EQ(ka.size(), 32u);
    EXPECT_NE(ka, kb);
    // Reopening keeps the key.
    { auto s = OpenOk(a); }
    EXPECT_EQ(ReadFileBytes(a.File("prefs.key")), ka);
}

TEST(PreferenceStore, ProtectedKeysAndValuesNeverInClearInTheFiles) {
    TempDir dir;
    // Long, unusual strings are used so that a hit in the raw bytes cannot be chance.
    const std::string plainKey = "plainVisibleKey_51";
    const std::string plainValue = "plainVisibleValue_51";
    const std::string secretKey = "secretGemBalanceKey";
    const std::string secretValue = "TOPSECRET-VALUE-9f3a";
    const std::string secretDateKey = "secretLastBonusAt";
    const DateTime secretDate = DateTime::FromCivil(2031, 7, 4, 1, 2, 3, DateTimeKind::Utc);
    // Ends before the fraction and the zone, so the search would find the date whatever follows
    // the seconds.
    const std::string secretDateText = "2031-07-04T01:02:03";
    const std::string secretIntKey = "secretIntKey";

    // Reads whatever is in the directory at the time of the call, so side files are covered
    // without being named.
    auto allFiles = [&] {
        std::string bytes;
        for (auto& e : fs::directory_iterator(dir.Path())) bytes += ReadFileBytes(e.path().string());
        return bytes;
    };
    auto expectNoSecrets = [&](const std::string& bytes, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(Contains(bytes, secretKey));
        EXPECT_FALSE(Contains(bytes, secretValue));
        EXPECT_FALSE(Contains(bytes, secretDateKey));
        EXPECT_FALSE(Contains(bytes, secretDateText));
        EXPECT_FALSE(Contains(bytes, secretIntKey));
    };

    auto s = OpenOk(dir);
    ASSERT_TRUE(s->SetString(plainKey, plainValue, kPlain));
    ASSERT_TRUE(s->SetString(secretKey, secretValue, kProt));
    ASSERT_TRUE(s->SetDate(secretDateKey, secretDate, kProt));
    ASSERT_TRUE(s->SetInt(secretIntKey, 0x1122334455667788LL, kProt));
    // Several versions of the same entry, and a deleted one.
    ASSERT_TRUE(s->SetString(secretKey + "2", secretValue + "2", kProt));
    // Deleted and overwritten rows can leave old copies in the log or in free pages, so the
    // searches below must come up empty for those as well.
    ASSERT_TRUE(s->DeleteKey(secretKey + "2", kProt));
    ASSERT_TRUE(s->SetString(secretKey, secretValue + "_v2", kProt));
    ASSERT_TRUE(s->SetString(secretKey, secretValue, kProt));

    // While open: the pages are in prefs.db-wal.
    ASSERT_TRUE(fs::exists(dir.File("prefs.db-wal")));
    // Both files are searched for the plain text together, because a page may be in either one
    // until a checkpoint has run.
    std::string db = ReadFileBytes(dir.File("prefs.db"));
    std::string wal = ReadFileBytes(dir.File("prefs.db-wal"));
    EXPECT_TRUE(Contains(db + wal, plainKey)) << "the search itself must find clear text";
    EXPECT_TRUE(Contains(db + wal, plainValue));
    expectNoSecrets(db, "prefs.db while open");
    expectNoSecrets(wal, "prefs.db-wal while open");

    // After a checkpoint the pages are in prefs.db.
    {
        RawDb raw(dir.File("prefs.db"));
        // TRUNCATE copies the logged pages into prefs.db and cuts the log to zero bytes, so from
        // here on the main file alone must contain the plain key.
        ASSERT_EQ(raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    }
    db = ReadFileBytes(dir.File("prefs.db"));
    EXPECT_TRUE(Contains(db, plainKey));
    expectNoSecrets(db, "prefs.db after checkpoint");
    expectNoSecrets(allFiles(), "every file after checkpoint");

    // After close.
    s.reset();
    db = ReadFileBytes(dir.File("prefs.db"));
    EXPECT_TRUE(Contains(db, plainKey));
    expectNoSecrets(allFiles(), "every file after close");

    // And they read back.
    s = OpenOk(dir);
    // Reading the values back rules out that they were absent from the files simply because they
    // were lost.
    EXPECT_EQ(s->GetString(secretKey, "", kProt), secretValue);
    EXPECT_EQ(s->GetDate(secretDateKey, kDefDate, kProt), secretDate);
    EXPECT_EQ(s->GetInt64(secretIntKey, 0, kProt), 0x1122334455667788LL);
}

TEST(PreferenceStore, EachWriteUsesAFreshNonce) {
    TempDir dir;
    auto s = OpenOk(dir);
    ASSERT_TRUE(s->SetString("k", "same", kProt));
    // The temporary RawDb lives until the end of the statement, long enough for the blob to be
    // copied out; at(0) throws if the row is missing.
    std::string first = RawDb(s->DatabasePath()).ProtectedRows().at(0).blob;
    ASSERT_TRUE(s->SetString("k", "other", kProt));
    // Back to the first text, so the two blobs compared below seal the same key and value and can
    // differ through the nonce.
    ASSERT_TRUE(s->SetString("k", "same", kProt));
    std::string second = RawDb(s->DatabasePath()).ProtectedRows().at(0).blob;
    EXPECT_EQ(first.size(), second.size());
    // The nonce is the 24 bytes after the leading format byte, so offset 1 and length 24.
    EXPECT_NE(first.substr(1, 24), second.substr(1, 24));
    EXPECT_NE(first, second);
}

// Nonces count up within a run from a random start; a new run must not reuse the
// previous run's nonces under the same key file.
TEST(PreferenceStore, NoncesDoNotRepeatAcrossRuns) {
    TempDir dir;
    std::string first;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetString("k", "same", kProt));
        first = RawDb(s->DatabasePath()).ProtectedRows().at(0).blob;
    }
    auto s = OpenOk(dir);
    ASSERT_TRUE(s->SetString("k", "changed", kProt));  // the first write of this run, like "first"
    std::string later = RawDb(s->DatabasePath()).ProtectedRows().at(0).blob;
    // A counter that started at a fixed value in each run would give both first writes the same 24
    // bytes.
    EXPECT_NE(first.substr(1, 24), later.substr(1, 24));
    EXPECT_EQ(s->GetString("k", "", kProt), "changed");
}

struct TamperCase {
    const char* name;
    // Changes the sealed blob in place and may change its length too.
    std::function<void(std::string&)> tamper;
};
void PrintTo(const TamperCase& c, std::ostream* os) { *os << c.name; }

class TamperedProtectedEntry : public ::testing::TestWithParam<TamperCase> {};

TEST_P(TamperedProtectedEntry, ReadsAsMissingAndIsLoggedOnce) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        // The same key is stored in both variants, so the plain copy can show that damage to the
        // protected table stays there.
        ASSERT_TRUE(s->SetInt("gems", 100, kProt));
        ASSERT_TRUE(s->SetInt("gems", 100, kPlain));
    }
    {
        // The store is closed before this connection edits the row, and this connection is closed
        // before the store opens again.
        RawDb raw(dir.File("prefs.db"));
        auto rows = raw.ProtectedRows();
        ASSERT_EQ(rows.size(), 1u);
        std::string blob = rows[0].blob;
        GetParam().tamper(blob);
        raw.SetBlob(rows[0].id, blob);
    }
    LogCapture log;
    // Two store objects are opened in turn under one LogCapture. The single message expected
    // afterwards means the record of what was already logged outlives a store object.
    for (int open = 0; open < 2; ++open) {
        auto s = OpenOk(dir);
        EXPECT_FALSE(s->HasKey("gems", kProt));
        EXPECT_EQ(s->GetInt("gems", -1, kProt), -1);
        EXPECT_EQ(s->GetInt("gems", -1, kProt), -1);
        EXPECT_EQ(s->GetInt("gems", -1, kPlain), 100);  // plain untouched
        // The damaged entry is left out of the listing too, which leaves the plain one.
        EXPECT_TRUE(s->AllEntries().size() == 1u);
    }
    EXPECT_EQ(log.Count(kAuthFailed), 1) << "once per entry per process";
    EXPECT_TRUE(log.Contains(dir.File("prefs.db")));
    EXPECT_FALSE(log.Contains("gems"));  // the protected name is not logged

    // Writing the entry again repairs it.
    {
        auto s = OpenOk(dir);
        // Seals a new blob for the same key; the message count below stays at 1 because this one
        // authenticates.
        ASSERT_TRUE(s->SetInt("gems", 5, kProt));
    }
    auto s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("gems", -1, kProt), 5);
    EXPECT_EQ(log.Count(kAuthFailed), 1);
}

// The eight cases touch each part of the blob and its length: byte 0 is the format, byte 5 lies in
// the nonce, the last byte in the tag. Each flip changes a single bit. Cutting to 10 bytes leaves
// less than the 25 that format and nonce need, so the store must check the length before it takes
// the parts out.
INSTANTIATE_TEST_SUITE_P(PreferenceStore, TamperedProtectedEntry,
                         ::testing::Values(TamperCase{"FlipCiphertextByte",
                                                      [](std::string& b) { b[b.size() / 2 + 10] ^= 0x01; }},
                                           TamperCase{"FlipNonceByte", [](std::string& b) { b[5] ^= 0x80; }},
                                           TamperCase{"FlipTagByte", [](std::string& b) { b.back() ^= 0x40; }},
                                           TamperCase{"FlipFormatByte", [](std::string& b) { b[0] ^= 0x02; }},
                                           TamperCase{"Truncate", [](std::string& b) { b.resize(b.size() - 3); }},
                                           TamperCase{"TooShort", [](std::string& b) { b.resize(10); }},
                                           TamperCase{"Empty", [](std::string& b) { b.clear(); }},
                                           TamperCase{"Extend", [](std::string& b) { b += "x"; }}),
                         [](const ::testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.name); });

// Both blobs were sealed by this store with the right key, so the copy can be rejected only if a
// sealed entry is tied to its own row.
TEST(PreferenceStore, BlobCopiedToAnotherProtectedRowFailsAuthentication) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetString("alpha", "alpha-value", kProt));
        ASSERT_TRUE(s->SetString("beta", "beta-value", kProt));
    }
    {
        RawDb raw(dir.File("prefs.db"));
        auto rows = raw.ProtectedRows();
        ASSERT_EQ(rows.size(), 2u);
        raw.SetBlob(rows[1].id, rows[0].blob);  // row 1 now holds row 0's sealed entry
    }
    LogCapture log;
    auto s = OpenOk(dir);
    // The order in which the raw rows come back is not tied to the keys, so the test does not
    // assume which of the two survived, just that exactly one did.
    int readable = int(s->HasKey("alpha", kProt)) + int(s->HasKey("beta", kProt));
    EXPECT_EQ(readable, 1);
    // The survivor keeps its own value; the other is missing, not the copied value.
    if (s->HasKey("alpha", kProt)) {
        EXPECT_EQ(s->GetString("alpha", "", kProt), "alpha-value");
    }
    if (s->HasKey("beta", kProt)) {
        EXPECT_EQ(s->GetString("beta", "", kProt), "beta-value");
    }
    // Asks for whichever key was lost; returning the other entry's value here would mean the
    // copied blob had been accepted.
    EXPECT_EQ(s->GetString(s->HasKey("alpha", kProt) ? "beta" : "alpha", "missing", kProt), "missing");
    EXPECT_EQ(s->AllEntries().size(), 1u);
    EXPECT_EQ(log.Count(kAuthFailed), 1);
}

TEST(PreferenceStore, SwappedBlobsBothFail) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("alpha", 1, kProt));
        ASSERT_TRUE(s->SetInt("beta", 2, kProt));
    }
    {
        RawDb raw(dir.File("prefs.db"));
        auto rows = raw.ProtectedRows();
        ASSERT_EQ(rows.size(), 2u);
        // The blobs were read into rows before either update, so the second call still writes the
        // original content of row 0.
        raw.SetBlob(rows[0].id, rows[1].blob);
        raw.SetBlob(rows[1].id, rows[0].blob);
    }
    LogCapture log;
    auto s = OpenOk(dir);
    EXPECT_FALSE(s->HasKey("alpha", kProt));
    EXPECT_FALSE(s->HasKey("beta", kProt));
    // Messages are counted per entry, so two damaged rows give two.
    EXPECT_EQ(log.Count(kAuthFailed), 2);
}

TEST(PreferenceStore, WrongKeyFileMakesProtectedEntriesMissingAndIsNotReplaced) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("gems", 100, kProt));
        ASSERT_TRUE(s->SetString("nick", "n", kProt));
        ASSERT_TRUE(s->SetInt("level", 3, kPlain));
    }
    const std::string goodKey = ReadFileBytes(dir.File("prefs.key"));
    std::string otherKey = goodKey;
    // Inverting each byte gives a key that differs everywhere but keeps its length, so the file
    // still loads as a key and the failure comes later, when entries are opened.
    for (auto& c : otherKey) c = char(~c);
    WriteFileBytes(dir.File("prefs.key"), otherKey);
    {
        LogCapture log;
        auto s = OpenOk(dir);
        EXPECT_FALSE(s->HasKey("gems", kProt));
        EXPECT_FALSE(s->HasKey("nick", kProt));
        EXPECT_EQ(s->GetInt("level", 0), 3);
        EXPECT_EQ(log.Count(kAuthFailed), 2);
    }
    // Replacing the key file after a failure would lose the entries for good, so it must be byte
    // for byte what was put there.
    EXPECT_EQ(ReadFileBytes(dir.File("prefs.key")), otherKey);
    // The right key brings them back: nothing was destroyed.
    WriteFileBytes(dir.File("prefs.key"), goodKey);
    auto s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("gems", 0, kProt), 100);
    EXPECT_EQ(s->GetString("nick", "", kProt), "n");
}

TEST(PreferenceStore, MissingKeyFileWithProtectedRowsIsNotRecreated) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("gems", 100, kProt));
        ASSERT_TRUE(s->SetInt("level", 3, kPlain));
    }
    const std::string goodKey = ReadFileBytes(dir.File("prefs.key"));
    fs::remove(dir.File("prefs.key"));
    {
        LogCapture log;
        auto s = OpenOk(dir);
        // A fresh key could not open the existing protected row, so the store runs without
        // protection and does not make one.
        EXPECT_FALSE(s->ProtectedAvailable());
        EXPECT_TRUE(log.Contains("key file " + dir.File("prefs.key") + " is missing"));
        EXPECT_FALSE(s->HasKey("gems", kProt));
        EXPECT_EQ(s->GetInt("gems", -1, kProt), -1);
        EXPECT_FALSE(s->SetInt("gems", 1, kProt));  // cannot seal without the key
        EXPECT_FALSE(s->HasKey("gems", kProt));
        EXPECT_TRUE(s->SetInt("level", 4, kPlain));  // plain goes on
        EXPECT_EQ(s->GetInt("level", 0), 4);
        // Mixes a write that works with one that cannot, to check that the failure takes the plain
        // write down with it: level goes from 4 to 5 and must come back as 4.
        auto tx = s->BeginGroup();
        EXPECT_TRUE(s->SetInt("level", 5, kPlain));
        EXPECT_FALSE(s->SetInt("gems", 1, kProt));  // dooms the group
        EXPECT_FALSE(tx.Commit());
        EXPECT_EQ(s->GetInt("level", 0), 4);
    }
    EXPECT_FALSE(fs::exists(dir.File("prefs.key")));
    // The refused writes and the reopen leave the sealed row in the table, which is why restoring
    // the key is enough to read 100 again.
    EXPECT_EQ(RawDb(dir.File("prefs.db")).Count("protected"), 1);
    WriteFileBytes(dir.File("prefs.key"), goodKey);
    auto s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("gems", 0, kProt), 100);
}

TEST(PreferenceStore, MissingKeyFileWithoutProtectedRowsIsCreated) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("level", 3, kPlain));
    }
    // No sealed row depends on the lost key here, so unlike in the previous test a new one may be
    // created.
    fs::remove(dir.File("prefs.key"));
    auto s = OpenOk(dir);
    EXPECT_TRUE(s->ProtectedAvailable());
    EXPECT_TRUE(fs::exists(dir.File("prefs.key")));
    EXPECT_TRUE(s->SetInt("gems", 1, kProt));
    EXPECT_EQ(s->GetInt("level", 0), 3);
}

TEST(PreferenceStore, UnusableKeyFileIsLeftAlone) {
    TempDir dir;
    // Five bytes where a key has 32.
    WriteFileBytes(dir.File("prefs.key"), "short");
    LogCapture log;
    auto s = OpenOk(dir);
    EXPECT_FALSE(s->ProtectedAvailable());
    EXPECT_TRUE(log.Contains("is unusable"));
    EXPECT_FALSE(s->SetString("x", "y", kProt));
    EXPECT_TRUE(s->SetString("x", "y", kPlain));
    // The file is kept as found, so whoever owns it can still restore or inspect it.
    EXPECT_EQ(ReadFileBytes(dir.File("prefs.key")), "short");
}

// ---------------------------------------------------------------------------
// Deletion

TEST(PreferenceStore, DeletionInBothVariants) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        // Six entries are written and four deleted, which leaves a in protected and b in plain.
        for (PrefVariant v : {kPlain, kProt}) {
            ASSERT_TRUE(s->SetInt("a", 1, v));
            ASSERT_TRUE(s->SetString("b", "two", v));
            ASSERT_TRUE(s->SetDate("c", kSomeDate, v));
        }
        EXPECT_TRUE(s->DeleteKey("a", kPlain));
        EXPECT_TRUE(s->DeleteKey("b", kProt));
        EXPECT_TRUE(s->DeleteKey("c", kPlain));
        EXPECT_TRUE(s->DeleteKey("c", kProt));
        // Deleting a key that does not exist counts as success in both variants.
        EXPECT_TRUE(s->DeleteKey("never-there", kPlain));
        EXPECT_TRUE(s->DeleteKey("never-there", kProt));
        EXPECT_FALSE(s->HasKey("a", kPlain));
        EXPECT_TRUE(s->HasKey("a", kProt));
        EXPECT_TRUE(s->HasKey("b", kPlain));
        EXPECT_FALSE(s->HasKey("b", kProt));
    }
    auto s = OpenOk(dir);
    EXPECT_FALSE(s->HasKey("a", kPlain));
    EXPECT_EQ(s->GetInt("a", 0, kProt), 1);
    EXPECT_EQ(s->GetString("b", "", kPlain), "two");
    EXPECT_FALSE(s->HasKey("b", kProt));
    EXPECT_FALSE(s->HasKey("c", kPlain));
    EXPECT_FALSE(s->HasKey("c", kProt));
    EXPECT_EQ(s->AllEntries().size(), 2u);
    RawDb raw(s->DatabasePath());
    // Counting the table rows directly shows that deleted entries are gone from the tables and are
    // not just hidden by the store.
    EXPECT_EQ(raw.Count("plain"), 1);
    EXPECT_EQ(raw.Count("protected"), 1);
}

TEST(PreferenceStore, DeletingATamperedProtectedEntryRemovesItsRow) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("gems", 100, kProt));
    }
    {
        RawDb raw(dir.File("prefs.db"));
        auto rows = raw.ProtectedRows();
        std::string blob = rows.at(0).blob;
        // Format and nonce take the first 25 bytes, so index 30 falls in the part behind them.
        blob[30] ^= 1;
        raw.SetBlob(rows[0].id, blob);
    }
    auto s = OpenOk(dir);
    EXPECT_FALSE(s->HasKey("gems", kProt));
    // The row has to be found although its blob no longer opens; otherwise a damaged entry could
    // not be removed.
    EXPECT_TRUE(s->DeleteKey("gems", kProt));
    EXPECT_EQ(RawDb(s->DatabasePath()).Count("protected"), 0);
}

// ---------------------------------------------------------------------------
// Groups

TEST(PreferenceStore, GroupCommitsAllTogether) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        // Outside a group each write is a transaction of its own, so these three are in place
        // before the group starts.
        s->SetInt("coins", 1);
        s->SetInt("gems", 1, kProt);
        s->SetString("old", "x");
        auto tx = s->BeginGroup();
        EXPECT_TRUE(s->InGroup());
        EXPECT_TRUE(s->SetInt("coins", 2));
        EXPECT_TRUE(s->SetInt("gems", 2, kProt));
        EXPECT_TRUE(s->SetString("inventory", "[sword]"));
        EXPECT_TRUE(s->DeleteKey("old"));
        EXPECT_EQ(s->GetInt("coins"), 2);  // reads see the group's writes
        EXPECT_TRUE(tx.Commit());
        EXPECT_FALSE(s->InGroup());
        // A group that has ended reports failure and does not commit a second time.
        EXPECT_FALSE(tx.Commit());  // only once
    }
    auto s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("coins"), 2);
    EXPECT_EQ(s->GetInt("gems", 0, kProt), 2);
    EXPECT_EQ(s->GetString("inventory"), "[sword]");
    EXPECT_FALSE(s->HasKey("old"));
}

TEST(PreferenceStore, GroupDestroyedWithoutCommitRollsBack) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        s->SetInt("coins", 1);
        s->SetInt("gems", 1, kProt);
        s->SetString("old", "x");
        {
            // Leaving the inner block without a Commit is what rolls the group back.
            auto tx = s->BeginGroup();
            s->SetInt("coins", 2);
            s->SetInt("gems", 2, kProt);
            // Rolling back has to return to the state before the group, not to the previous write:
            // coins goes 1, 2, 3 and must be 1 again, and old is deleted, rewritten as z and
            // deleted once more but must read x.
            s->SetInt("coins", 3);  // twice in one group
            s->SetString("new", "y");
            s->DeleteKey("old");
            s->SetString("old", "z");
            s->DeleteKey("old");
        }
        EXPECT_FALSE(s->InGroup());
        // Checked on the same store object as well as after the reopen, since the values it
        // answers with must be rolled back along with the database.
        EXPECT_EQ(s->GetInt("coins"), 1);
        EXPECT_EQ(s->GetInt("gems", 0, kProt), 1);
        EXPECT_FALSE(s->HasKey("new"));
        EXPECT_EQ(s->GetString("old"), "x");
        // Writes after the group are their own transactions again.
        EXPECT_TRUE(s->SetInt("after", 1));
    }
    auto s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("coins"), 1);
    EXPECT_EQ(s->GetInt("gems", 0, kProt), 1);
    EXPECT_FALSE(s->HasKey("new"));
    EXPECT_EQ(s->GetString("old"), "x");
    EXPECT_EQ(s->GetInt("after"), 1);
}

TEST(PreferenceStore, NestedGroupsJoinTheOuterOne) {
    TempDir dir;
    auto s = OpenOk(dir);
    // Inner committed, outer not: nothing.
    {
        auto outer = s->BeginGroup();
        // The values 1, 2 and 3 mark the three stages, so a wrong result tells which stage leaked
        // through.
        s->SetInt("a", 1);
        {
            auto inner = s->BeginGroup();
            s->SetInt("b", 1);
            // Returns true although nothing is final yet: the inner commit just agrees to the
            // outer group, which decides.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(s->InGroup());
        EXPECT_EQ(s->GetInt("b"), 1);
    }
    // The outer group ended without a commit, so the write that the inner one had committed is
    // undone as well.
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_FALSE(s->HasKey("b"));

    // Both committed: everything.
    {
        auto outer = s->BeginGroup();
        s->SetInt("a", 2);
        {
            auto inner = s->BeginGroup();
            s->SetInt("b", 2);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(s->GetInt("a"), 2);
    EXPECT_EQ(s->GetInt("b"), 2);

    // Inner not committed: the whole group rolls back, later writes are refused.
    {
        auto outer = s->BeginGroup();
        s->SetInt("a", 3);
        {
            auto inner = s->BeginGroup();
            s->SetInt("b", 3);
        }
        // The old value is back as soon as the inner group is destroyed, while the outer one is
        // still open.
        EXPECT_EQ(s->GetInt("a"), 2);
        // Accepting this write would store part of a group that has already failed, so it is
        // refused until the outer group ends.
        EXPECT_FALSE(s->SetInt("c", 3));
        EXPECT_FALSE(s->HasKey("c"));
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(s->GetInt("a"), 2);
    EXPECT_EQ(s->GetInt("b"), 2);
    // The failed state ends with the outer group; later writes work again.
    EXPECT_TRUE(s->SetInt("c", 4));

    s.reset();
    s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("a"), 2);
    EXPECT_EQ(s->GetInt("b"), 2);
    EXPECT_EQ(s->GetInt("c"), 4);
}

TEST(PreferenceStore, GroupCanBeMoved) {
    TempDir dir;
    auto s = OpenOk(dir);
    // Returning the group from a function must not end it, so it is still open when the caller
    // gets it.
    auto make = [&] {
        auto tx = s->BeginGroup();
        s->SetInt("a", 1);
        return tx;
    };
    auto tx = make();
    EXPECT_TRUE(s->InGroup());
    PreferenceStore::Group moved(std::move(tx));
    // The moved-from object no longer owns the group: its Commit fails, and it must not roll back
    // what moved now holds.
    EXPECT_FALSE(tx.Commit());
    EXPECT_TRUE(s->InGroup());
    EXPECT_TRUE(moved.Commit());
    EXPECT_FALSE(s->InGroup());
    EXPECT_EQ(s->GetInt("a"), 1);
}

// A process that dies in the middle of a group leaves the old values; one that dies
// right after a commit (no close, no checkpoint) leaves the new ones.
TEST(PreferenceStore, CrashLeavesAGroupOldOrNewNeverMixed) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        auto tx = s->BeginGroup();
        // Even keys are plain and odd ones protected, so the group spans both tables.
        for (int i = 0; i < 100; ++i) s->SetInt("k" + std::to_string(i), 1, i % 2 ? kProt : kPlain);
        ASSERT_TRUE(tx.Commit());
    }
    auto crashChild = [&](bool commit) {
        // Empties the stdio buffers before the fork, so that the child does not inherit pending
        // output and print it again.
        std::fflush(nullptr);
        // No store is open in the parent at this point; an SQLite connection must not be carried
        // across a fork.
        pid_t pid = ::fork();
        if (pid == 0) {
            // The child reports by exit code and not through test macros: 3 means the store did
            // not open, 4 that the commit failed.
            auto s = PreferenceStore::Open(dir.Path());
            if (!s) ::_exit(3);
            auto tx = s->BeginGroup();
            for (int i = 0; i < 100; ++i) s->SetInt("k" + std::to_string(i), 2, i % 2 ? kProt : kPlain);
            if (commit && !tx.Commit()) ::_exit(4);
            ::_exit(0);  // no destructors: the process just dies
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Rules out death by a signal before the exit code is read.
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    };
    auto values = [&] {
        auto s = OpenOk(dir);
        // Collects distinct values: one element means all 100 entries agree, a mixed group would
        // give two, and a missing entry would add -1.
        std::set<int64_t> seen;
        for (int i = 0; i < 100; ++i) seen.insert(s->GetInt64("k" + std::to_string(i), -1, i % 2 ? kProt : kPlain));
        EXPECT_TRUE(s->IntegrityCheck());
        return seen;
    };
    // The order matters: the uncommitted run must leave the 1s in place before the committed run
    // turns them into 2s.
    crashChild(false);
    EXPECT_EQ(values(), std::set<int64_t>{1});
    crashChild(true);
    EXPECT_EQ(values(), std::set<int64_t>{2});
}

// ---------------------------------------------------------------------------
// Failures

TEST(PreferenceStore, WriteFailureIsLoggedAndKeepsTheOldValue) {
    TempDir dir;
    auto s = OpenOk(dir);
    ASSERT_TRUE(s->SetInt("coins", 1));
    RawDb other(s->DatabasePath());
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another process holds the write lock
    {
        LogCapture log;
        // In WAL mode readers are not blocked by a writer, so the write fails while the read below
        // still works.
        EXPECT_FALSE(s->SetInt("coins", 2));
        EXPECT_EQ(s->GetInt("coins"), 1);
        EXPECT_TRUE(log.Contains(s->DatabasePath()));
        EXPECT_TRUE(log.Contains("write plain entry 'coins'"));
        // A group that cannot start fails as a whole.
        auto tx = s->BeginGroup();
        // The group could not get the write lock when it began, so the write is refused and Commit
        // reports the failure.
        EXPECT_FALSE(s->SetInt("coins", 3));
        EXPECT_FALSE(tx.Commit());
        EXPECT_TRUE(log.Contains("begin group"));
    }
    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    // Once the lock is released the same store object writes again without a reopen.
    EXPECT_TRUE(s->SetInt("coins", 4));
    s.reset();
    s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("coins"), 4);
}

struct GarbageCase {
    const char* name;
    // Written as the whole content of prefs.db and later compared with the file that was moved
    // aside.
    std::string bytes;
};
void PrintTo(const GarbageCase& c, std::ostream* os) { *os << c.name; }

// The three contents are a text of 4600 bytes, 8192 equal bytes, and 8 bytes, which is less than
// the 100 of an SQLite header.
class NonDatabaseFile : public ::testing::TestWithParam<GarbageCase> {};

TEST_P(NonDatabaseFile, IsMovedAsideAndAFreshStoreWorks) {
    TempDir dir;
    const std::string garbage = GetParam().bytes;
    WriteFileBytes(dir.File("prefs.db"), garbage);
    {
        LogCapture log;
        auto s = PreferenceStore::Open(dir.Path());
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(log.Contains(dir.File("prefs.db")));
        EXPECT_TRUE(log.Contains("moved it to"));
        EXPECT_TRUE(s->AllEntries().empty());
        // A protected write follows too, so both tables must exist in the replacement.
        EXPECT_TRUE(s->SetInt("coins", 5));
        EXPECT_TRUE(s->SetString("secret", "s", kProt));
        EXPECT_TRUE(s->IntegrityCheck());
    }
    int moved = 0;
    for (auto& e : fs::directory_iterator(dir.Path())) {
        std::string name = e.path().filename().string();
        if (name.rfind("prefs.db.corrupt-", 0) == 0) {
            ++moved;
            // The old file is renamed and not rewritten, so its bytes must be unchanged.
            EXPECT_EQ(ReadFileBytes(e.path().string()), garbage);
        }
    }
    EXPECT_EQ(moved, 1);
    // Reads the replacement from disk, which shows that the values went to the new file.
    auto s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("coins"), 5);
    EXPECT_EQ(s->GetString("secret", "", kProt), "s");
}

INSTANTIATE_TEST_SUITE_P(PreferenceStore, NonDatabaseFile,
                         ::testing::Values(GarbageCase{"Text",
                                                       [] {
                                                           std::string s;
                                                           for (int i = 0; i < 200; ++i)
                                                               s += "this is not a database\n";
                                                           return s;
                                                       }()},
                                           GarbageCase{"Binary", std::string(8192, '\x5a')},
                                           GarbageCase{"ShortText", "not a db"}),
                         [](const ::testing::TestParamInfo<GarbageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PreferenceStore, DamagedHeaderOfARealDatabaseIsMovedAside) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("coins", 5));
    }
    std::string bytes = ReadFileBytes(dir.File("prefs.db"));
    // Makes sure there is a full header, so that the bytes overwritten below exist.
    ASSERT_GT(bytes.size(), 100u);
    for (int i = 0; i < 16; ++i) bytes[i] = 'X';  // "SQLite format 3\0" gone
    // The pages behind the header are still as SQLite wrote them; the damaged first 16 bytes are
    // enough to make the file unreadable as a database.
    WriteFileBytes(dir.File("prefs.db"), bytes);
    auto s = OpenOk(dir);
    EXPECT_TRUE(s->SetInt("coins", 6));
    EXPECT_TRUE(s->IntegrityCheck());
}

TEST(PreferenceStore, IntegrityCheckOnAHealthyStore) {
    TempDir dir;
    auto s = OpenOk(dir);
    EXPECT_TRUE(s->IntegrityCheck());
    // Lengths run from 0 to 1990 bytes, about 199 KB in all, so the check has many pages to walk
    // and not just an almost empty file.
    for (int i = 0; i < 200; ++i) s->SetString("k" + std::to_string(i), std::string(size_t(i) * 10, 'v'));
    EXPECT_TRUE(s->IntegrityCheck());
}

// ---------------------------------------------------------------------------
// Keys are data

TEST(PreferenceStore, InjectionShapedKeysAndValuesRoundTrip) {
    // Keys with quotes would break out of SQL put together from strings, ?1 and :name look like
    // bound parameters, and % and _ are LIKE wildcards. The empty key is a valid key, and the NUL
    // key is 7 bytes long and must not be cut to "nul".
    const std::vector<std::string> keys = {
        "'; DROP TABLE plain; --",
        "'; DROP TABLE protected; --",
        "Robert'); DROP TABLE plain;--",
        "x' OR '1'='1",
        "\"quoted\"",
        "back\\slash",
        "semi;colon",
        "?1",
        ":name",
        "%_wild_%",
        "",
        std::string("nul\0key", 7),
        "new\nline",
    };
    TempDir dir;
    {
        auto s = OpenOk(dir);
        for (auto& k : keys) {
            // The prefixes v: and p: make the values differ between variants, so a mix-up cannot
            // pass.
            ASSERT_TRUE(s->SetString(k, "v:" + k, kPlain));
            ASSERT_TRUE(s->SetString(k, "p:" + k, kProt));
        }
        ASSERT_TRUE(s->SetString("value", "'); DELETE FROM plain; --"));
    }
    auto s = OpenOk(dir);
    for (auto& k : keys) {
        EXPECT_EQ(s->GetString(k, "missing", kPlain), "v:" + k);
        EXPECT_EQ(s->GetString(k, "missing", kProt), "p:" + k);
    }
    EXPECT_EQ(s->GetString("value"), "'); DELETE FROM plain; --");
    // 13 keys in two variants and the extra value entry make 27.
    EXPECT_EQ(s->AllEntries().size(), 2 * keys.size() + 1);
    RawDb raw(s->DatabasePath());
    EXPECT_EQ(raw.Count("plain"), int64_t(keys.size() + 1));
    EXPECT_EQ(raw.Count("protected"), int64_t(keys.size()));
    for (auto& k : keys) {
        ASSERT_TRUE(s->DeleteKey(k, kPlain));
        ASSERT_TRUE(s->DeleteKey(k, kProt));
    }
    // The entry named value must be what remains; a key treated as a condition or a pattern would
    // have deleted it along with the others.
    EXPECT_EQ(raw.Count("plain"), 1);
    EXPECT_EQ(raw.Count("protected"), 0);
}

// ---------------------------------------------------------------------------
// A large group (the size of a full save) commits whole and survives a reopen;
// its cost is measured in bench/prefs, not here.

TEST(PreferenceStore, ALargeGroupCommitsWholeAndReadsBackAfterReopen) {
    TempDir dir;
    auto s = OpenOk(dir);
    // Each round writes the same 1000 + 250 + 250 keys with new values, so the count stays at 1500
    // and the last round's values must win.
    for (int round = 0; round < 3; ++round) {
        auto tx = s->BeginGroup();
        for (int i = 0; i < 1000; ++i) s->SetInt("currency." + std::to_string(i), round * 100000 + i);
        for (int i = 0; i < 250; ++i)
            s->SetString("inventory." + std::to_string(i), "item-" + std::to_string(i) + "-r" + std::to_string(round));
        for (int i = 0; i < 250; ++i) s->SetInt("gems." + std::to_string(i), round * 7 + i, kProt);
        ASSERT_TRUE(tx.Commit());
        ASSERT_EQ(s->AllEntries().size(), 1500u);
    }
    s.reset();
    s = OpenOk(dir);
    ASSERT_EQ(s->AllEntries().size(), 1500u);
    // Expected values are those of round 2, for example 200999 here.
    EXPECT_EQ(s->GetInt64("currency.999"), 2 * 100000 + 999);
    EXPECT_EQ(s->GetString("inventory.249"), "item-249-r2");
    EXPECT_EQ(s->GetInt("gems.249", 0, kProt), 2 * 7 + 249);
}

// ---------------------------------------------------------------------------
// More failure paths

TEST(PreferenceStore, OpensWhileAnotherConnectionHoldsTheWriteLock) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("coins", 1));
    }
    RawDb other(dir.File("prefs.db"));
    // The lock is held during Open, so opening an existing database must not depend on being able
    // to write.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    auto s = PreferenceStore::Open(dir.Path());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt("coins"), 1);
    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    EXPECT_TRUE(s->SetInt("coins", 2));
}

TEST(PreferenceStore, DatabaseWithACorruptPageIsSalvagedIntoAFreshOne) {
    TempDir dir;
    const int kRows = 2000;
    // Key and value both follow from the index, so any row that survives can be checked without a
    // copy of the original data.
    auto valueOf = [](int i) { return "value-" + std::to_string(i) + std::string(100, 'v'); };
    // Zero padding, as in k00042, makes text order the same as number order, which the choice of
    // the damaged page relies on.
    auto keyOf = [](int i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "k%05d", i);
        return std::string(buf);
    };
    {
        auto s = OpenOk(dir);
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(s->SetInt("gems" + std::to_string(i), i, kProt));
        // One group for all 2000 rows, so they are written in a single transaction.
        auto tx = s->BeginGroup();
        for (int i = 0; i < kRows; ++i) s->SetString(keyOf(i), valueOf(i));
        ASSERT_TRUE(tx.Commit());
    }
    ASSERT_FALSE(fs::exists(dir.File("prefs.db-wal")));  // checkpointed at close
    std::string bytes = ReadFileBytes(dir.File("prefs.db"));
    const size_t page = 4096;
    // The rows hold over 200 KB, which gives more than 40 pages; the check below makes sure the
    // page picked near the end lies well inside the data.
    size_t pages = bytes.size() / page;
    ASSERT_GT(pages, 40u);
    size_t victim = pages - 3;  // a leaf of the plain table near its end (key order = page order here)
    // The entire page is overwritten, page header included, so none of its rows can be read any
    // more.
    for (size_t i = 0; i < page; ++i) bytes[victim * page + i] = '\xff';
    WriteFileBytes(dir.File("prefs.db"), bytes);

    LogCapture log;
    auto s = PreferenceStore::Open(dir.Path());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.Contains("moved it to"));
    EXPECT_TRUE(log.Contains("salvaged"));
    // The protected table is intact and read even though the plain one is damaged.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(s->GetInt("gems" + std::to_string(i), -1, kProt), i);
    // Protected entries are filtered out, leaving the plain rows that were salvaged.
    auto all = s->AllEntries();
    all.erase(std::remove_if(all.begin(), all.end(), [](const PrefEntry& e) { return e.variant == kProt; }),
              all.end());
    // How many rows one page holds is not fixed here, so the test asks just that some were saved
    // and some were lost.
    EXPECT_GT(all.size(), 0u);
    EXPECT_LT(all.size(), size_t(kRows));
    // Dropping the k leaves a decimal number, so k00042 gives 42, and the value is rebuilt from
    // it. A salvaged row must be whole, not merely present.
    for (auto& e : all) EXPECT_EQ(e.textValue, valueOf(std::stoi(e.key.substr(1))));
    EXPECT_TRUE(s->IntegrityCheck());
    EXPECT_TRUE(s->SetInt("after", 1));
    s.reset();
    s = OpenOk(dir);
    // The plain survivors, the entry written afterwards and the 20 protected ones.
    EXPECT_EQ(s->AllEntries().size(), all.size() + 1 + 20);
}

TEST(PreferenceStore, ProtectedKeyNamesStayOutOfTheLog) {
    TempDir dir;
    // Created before the store, so that messages from opening and writing are searched too.
    LogCapture log;
    auto s = OpenOk(dir);
    s->SetString("secretName", "v", kProt);
    EXPECT_EQ(s->GetInt("secretName", 3, kProt), 3);  // kind mismatch: logged
    // Confirms that a message was written; without it the missing name below would prove nothing.
    EXPECT_EQ(log.Count("read as int"), 1);
    EXPECT_FALSE(log.Contains("secretName"));
}

TEST(PreferenceStore, WritesInAFailedGroupAreRefusedAndLoggedOnce) {
    TempDir dir;
    auto s = OpenOk(dir);
    LogCapture log;
    {
        auto outer = s->BeginGroup();
        { auto inner = s->BeginGroup(); }  // not committed: the whole group is rolled back
        // A hundred refused writes follow, and the single message expected below shows they are
        // reported per group and not per write.
        for (int i = 0; i < 100; ++i) EXPECT_FALSE(s->SetInt("k" + std::to_string(i), i));
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(log.Count("writes refused"), 1);
    EXPECT_TRUE(s->AllEntries().empty());
    // The refusal ended with the outer group, so the same key can be written now.
    EXPECT_TRUE(s->SetInt("k", 1));
}

TEST(PreferenceStore, StoreClosedWithAnOpenGroupRollsItBack) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        s->SetInt("coins", 1);
        // The group is never ended (built in place, never destroyed): the store must
        // not commit it when closed.
        alignas(PreferenceStore::Group) unsigned char storage[sizeof(PreferenceStore::Group)];
        // A byte array has no destructor that would end the group at the closing brace, so the
        // rollback has to come from closing the store. The alignas makes the bytes fit for holding
        // the object.
        new (storage) PreferenceStore::Group(s->BeginGroup());
        s->SetInt("coins", 2);
        EXPECT_TRUE(s->InGroup());
    }
    auto s = OpenOk(dir);
    // The value written before the group, not the 2 left pending when the store closed.
    EXPECT_EQ(s->GetInt("coins"), 1);
}
