// How the store comes through damage and limits: a damaged database goes back to the
// last good copy, a database cut to nothing beside its key is a fault and not a fresh
// install, a key file others can read is tightened, a read-only open changes nothing
// in the folder, and one process at a time holds a data folder.
#include "PrefsTestUtil.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/PreferenceStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>

using engine::DataDirLock;
using engine::LogCapture;
using engine::PreferenceStore;
using engine::PrefVariant;
using prefs_test::ReadFileBytes;
using prefs_test::TempDir;
using prefs_test::WriteFileBytes;
namespace fs = std::filesystem;

namespace {

constexpr PrefVariant kProt = PrefVariant::Protected;

std::unique_ptr<PreferenceStore> OpenOk(const TempDir& dir) {
    auto s = PreferenceStore::Open(dir.Path());
    EXPECT_NE(s, nullptr);
    return s;
}

// Every file of the folder with its bytes and its change time: what "nothing
// changed" is checked against.
std::map<std::string, std::pair<std::string, int64_t>> Snapshot(const std::string& dir) {
    std::map<std::string, std::pair<std::string, int64_t>> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        struct stat st {};
        ::stat(e.path().c_str(), &st);
        // The change time in nanoseconds catches a file that was rewritten with the same bytes.
        // Seconds and nanoseconds are joined into one number: 2 s and 5 ns become 2000000005.
        files[e.path().filename().string()] = {ReadFileBytes(e.path().string()),
                                               int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    }
    return files;
}

// Breaks the file while keeping its size, so SQLite no longer knows it as a database. An SQLite
// header is 100 bytes long, so the size check makes sure there is a real database to damage.
void DamageHeader(const TempDir& dir) {
    std::string bytes = ReadFileBytes(dir.File("prefs.db"));
    ASSERT_GT(bytes.size(), 100u);
    for (int i = 0; i < 16; ++i) bytes[size_t(i)] = 'X';  // "SQLite format 3\0" gone
    WriteFileBytes(dir.File("prefs.db"), bytes);
}

int CountStartingWith(const TempDir& dir, const std::string& prefix) {
    int n = 0;
    // rfind with position 0 tests for a match at the start alone, so this is a "starts with"; the
    // result counts as 0 or 1.
    for (const auto& e : fs::directory_iterator(dir.Path())) n += e.path().filename().string().rfind(prefix, 0) == 0;
    return n;
}

// --- the last good copy --------------------------------------------------------

struct Damage {
    const char* name;
    // A plain function pointer: DamageHeader fits as it is, and the lambdas below convert because
    // they capture nothing.
    void (*apply)(const TempDir&);
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedStore : public ::testing::TestWithParam<Damage> {};

// The copy is kept while gold_ is 100, so the later 250 and the key "later" must be lost in the
// restore. The store closes without a call to LastGoodCopyWritten, and the copy must still be
// there for the next open. Reading 100 back from the protected variant also shows that the
// restored entries still fit the key file.
TEST_P(DamagedStore, ComesBackFromTheLastGoodCopyWithWhatItHeldThen) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("gold_", 100, kProt));
        ASSERT_TRUE(s->SetString("nick", "Ada"));
        ASSERT_TRUE(s->KeepLastGoodCopy());
        ASSERT_TRUE(s->SetInt("gold_", 250, kProt));  // progress after that start
        ASSERT_TRUE(s->SetInt("later", 1));
    }
    GetParam().apply(dir);
    LogCapture log;
    auto s = OpenOk(dir);
    EXPECT_TRUE(log.Contains("restored " + dir.File("prefs.db") + " from its last good copy")) << GetParam().name;
    EXPECT_EQ(s->GetInt("gold_", -1, kProt), 100);
    EXPECT_EQ(s->GetString("nick"), "Ada");
    EXPECT_FALSE(s->HasKey("later"));
    EXPECT_FALSE(s->OpenedCleanly());
    EXPECT_EQ(CountStartingWith(dir, "prefs.db.corrupt-"), 1) << "the damaged file is kept aside";
    EXPECT_TRUE(s->SetInt("gold_", 120, kProt));
    EXPECT_TRUE(s->IntegrityCheck());
    // Closed first, because the assignment alone would open the second store while the first is
    // still alive.
    s.reset();
    s = OpenOk(dir);
    EXPECT_EQ(s->GetInt("gold_", -1, kProt), 120) << "the restored store is the store from then on";
    EXPECT_TRUE(s->OpenedCleanly());
}

// Three kinds of damage: a broken header with the rest intact, a file of 0 bytes, and 8192 bytes
// that are no database at all. The empty file is the subtle one: SQLite takes it for a valid new
// database and reports no error, so the store has to notice the loss by itself.
INSTANTIATE_TEST_SUITE_P(PreferenceStore, DamagedStore,
                         ::testing::Values(Damage{"DamagedHeader", DamageHeader},
                                           Damage{"CutToNothing",
                                                  [](const TempDir& d) { WriteFileBytes(d.File("prefs.db"), ""); }},
                                           Damage{"Garbage",
                                                  [](const TempDir& d) {
                                                      WriteFileBytes(d.File("prefs.db"), std::string(8192, 'z'));
                                                  }}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(PreferenceStore, ALastGoodCopyThatIsDamagedTooLeavesTheSalvagedStore) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("coins", 5));
        ASSERT_TRUE(s->KeepLastGoodCopy());
    }
    // With the copy ruined as well, there is nothing to restore from. The open must still end in a
    // store that can be written, not in a failure.
    WriteFileBytes(dir.File("prefs.db.last-good"), std::string(4096, 'q'));
    DamageHeader(dir);
    LogCapture log;
    auto s = OpenOk(dir);
    EXPECT_TRUE(log.Contains("(the last good copy)"));
    EXPECT_TRUE(log.Contains("started a fresh store"));
    EXPECT_TRUE(s->SetInt("coins", 6));
    EXPECT_EQ(CountStartingWith(dir, "prefs.db.corrupt-"), 2) << "both damaged files are kept aside";
}

TEST(PreferenceStore, ADatabaseCutToNothingBesideItsKeyIsLoggedAndNotAFreshInstall) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        // A protected entry needs a key, so prefs.key lies in the folder when the database is cut.
        // That file is what tells a lost database from a first start, where neither exists and, as
        // the next test checks, nothing is logged.
        ASSERT_TRUE(s->SetInt("gold_", 100, kProt));
    }
    WriteFileBytes(dir.File("prefs.db"), "");
    LogCapture log;
    auto s = OpenOk(dir);
    EXPECT_TRUE(log.Contains(dir.File("prefs.db") + " is empty (0 bytes) while its key file"));
    EXPECT_TRUE(log.Contains("no last good copy"));
    EXPECT_EQ(CountStartingWith(dir, "prefs.db.corrupt-"), 1);
    EXPECT_FALSE(s->OpenedCleanly());
}

TEST(PreferenceStore, AnEmptyFolderIsAFreshInstallWithoutALogLine) {
    TempDir dir;
    LogCapture log;
    auto s = OpenOk(dir);
    EXPECT_TRUE(s->OpenedCleanly());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(dir.File("prefs.db.last-good"))) << "only a start keeps one";
}

TEST(PreferenceStore, TheLastGoodCopyIsACompleteDatabaseOfItsOwn) {
    TempDir dir;
    auto s = OpenOk(dir);
    ASSERT_TRUE(s->SetInt("coins", 7));
    // The copy holds the entries as they were when it was asked for, even if writes follow before
    // it is finished. The first request sees 7 and the second sees 8; the 9 set after the second
    // request must not get in. LastGoodCopyWritten comes before the file checks, so the copy is
    // complete by then.
    ASSERT_TRUE(s->KeepLastGoodCopy());
    ASSERT_TRUE(s->SetInt("coins", 8)) << "the store writes on while the copy is made";
    ASSERT_TRUE(s->LastGoodCopyWritten());
    ASSERT_TRUE(s->KeepLastGoodCopy()) << "a second copy replaces the first";
    ASSERT_TRUE(s->SetInt("coins", 9));
    ASSERT_TRUE(s->LastGoodCopyWritten());
    EXPECT_FALSE(fs::exists(dir.File("prefs.db.last-good-journal")));
    EXPECT_FALSE(fs::exists(dir.File("prefs.db.last-good.tmp")));
    // Opened with SQLite directly and not through the store, so the copy has to be readable
    // without any repair or restore by the store.
    prefs_test::RawDb copy(dir.File("prefs.db.last-good"));
    EXPECT_EQ(copy.Count("plain"), 1);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(copy.Handle(), "SELECT value FROM plain WHERE key = 'coins'", -1, &q, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(q, 0), 8);
    sqlite3_finalize(q);
}

// --- the key file --------------------------------------------------------------

TEST(PreferenceStore, AKeyFileOthersCanReadIsTightenedAndLogged) {
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("secret", 9, kProt));
    }
    ASSERT_EQ(::chmod(dir.File("prefs.key").c_str(), 0644), 0);
    LogCapture log;
    auto s = OpenOk(dir);
    EXPECT_TRUE(log.Contains("key file " + dir.File("prefs.key") + " could be read by other users (mode 0644)"));
    EXPECT_EQ(s->GetInt("secret", -1, kProt), 9) << "the key stays: the saves stay readable";
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("prefs.key").c_str(), &st), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits: 0644 has
    // become 0600, readable and writable by the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PreferenceStore, AKeyFileOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    TempDir dir;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("secret", 9, kProt));
    }
    ASSERT_EQ(::chown(dir.File("prefs.key").c_str(), 65534, 65534), 0);
    LogCapture log;
    // A foreign key file closes the protected variant but not the store: OpenOk still expects one,
    // and the entry written above is reported as absent.
    auto s = OpenOk(dir);
    EXPECT_TRUE(log.Contains("belongs to another user (uid 65534)"));
    EXPECT_FALSE(s->ProtectedAvailable());
    EXPECT_FALSE(s->HasKey("secret", kProt));
    EXPECT_FALSE(s->OpenedCleanly());
}

// --- read-only ------------------------------------------------------------------

// The three shapes a folder is found in: closed cleanly, open (or killed) with its
// -wal and -shm, and a -wal without its -shm.
struct Folder {
    const char* name;
    bool keepWal, keepShm;
};
void PrintTo(const Folder& f, std::ostream* os) { *os << f.name; }

class ReadOnlyOpen : public ::testing::TestWithParam<Folder> {};

TEST_P(ReadOnlyOpen, ReadsEverythingAndChangesNothingInTheFolder) {
    TempDir dir, frozen;
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("coins", 3));
        ASSERT_TRUE(s->SetString("name", "Bo", kProt));
        // A copy of the files while the store is open, as a kill would leave them.
        for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm", "prefs.key"})
            if (fs::exists(dir.File(f))) fs::copy_file(dir.File(f), frozen.File(f));
    }
    ASSERT_TRUE(fs::exists(frozen.File("prefs.db-wal")));
    // While the store is open, new entries may sit in the -wal alone, so removing it from the
    // frozen copy would lose them. When the last connection closes, SQLite moves them into
    // prefs.db; that is why this case takes the database from dir after the block has closed it.
    if (!GetParam().keepWal) {
        fs::remove(frozen.File("prefs.db"));
        fs::remove(frozen.File("prefs.db-wal"));
        fs::copy_file(dir.File("prefs.db"), frozen.File("prefs.db"));  // the closed store's whole file
    }
    if (!GetParam().keepShm) fs::remove(frozen.File("prefs.db-shm"));
    // Taken after the folder has its final shape and before the open, so that later differences
    // come from the read-only store.
    const auto before = Snapshot(frozen.Path());

    auto s = PreferenceStore::OpenReadOnly(frozen.Path());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetInt("coins"), 3);
    EXPECT_EQ(s->GetString("name", "", kProt), "Bo");
    EXPECT_TRUE(s->ReadOnly());
    LogCapture log;
    EXPECT_FALSE(s->SetInt("coins", 4));
    EXPECT_FALSE(s->DeleteKey("coins"));
    auto tx = s->BeginGroup();
    EXPECT_FALSE(s->SetInt("coins", 5));
    EXPECT_FALSE(tx.Commit());
    EXPECT_FALSE(s->KeepLastGoodCopy());
    // Five refused calls, two of them within the group, leave a single log line between them, so a
    // game that goes on saving does not flood the log.
    EXPECT_EQ(log.Count("is open read-only; nothing is saved"), 1);
    EXPECT_EQ(s->GetInt("coins"), 3);
    // The store is closed before the second snapshot, so changes made on closing would show up
    // too.
    s.reset();
    EXPECT_EQ(Snapshot(frozen.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(PreferenceStore, ReadOnlyOpen,
                         ::testing::Values(Folder{"ClosedCleanly", false, false}, Folder{"LeftOpen", true, true},
                                           Folder{"WalWithoutShm", true, false}),
                         [](const ::testing::TestParamInfo<Folder>& info) { return std::string(info.param.name); });

TEST(PreferenceStore, AReadOnlyOpenReadsTheStoreOfARunningGameAsItStands) {
    TempDir dir;
    std::string why;
    auto game = DataDirLock::Acquire(dir.Path(), why);
    ASSERT_NE(game, nullptr) << why;
    auto running = OpenOk(dir);
    ASSERT_TRUE(running->SetInt("coins", 11));
    ASSERT_TRUE(fs::exists(dir.File("prefs.db-wal"))) << "the entry is still in the -wal";
    // The lock is still held by game, and the read-only open succeeds all the same: looking at a
    // folder does not need the lock that a game holds. It must also find the entry that is still
    // in the -wal.
    auto look = PreferenceStore::OpenReadOnly(dir.Path());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->GetInt("coins"), 11);
    EXPECT_TRUE(running->SetInt("coins", 12)) << "the reader is gone and holds up nothing";
}

TEST(PreferenceStore, AReadOnlyOpenOfADamagedOrMissingStoreFailsAndMovesNothing) {
    TempDir dir;
    LogCapture log;
    EXPECT_EQ(PreferenceStore::OpenReadOnly(dir.Path()), nullptr);
    EXPECT_TRUE(log.Contains("there is no preference store in " + dir.Path()));
    EXPECT_TRUE(fs::is_empty(dir.Path())) << "no key file, no database";
    {
        auto s = OpenOk(dir);
        ASSERT_TRUE(s->SetInt("coins", 3));
    }
    DamageHeader(dir);
    // The snapshot follows the damage, so it is the damaged folder that must stay as it is: a
    // read-only open neither restores a copy nor moves the broken file aside, as a normal open
    // does.
    const auto before = Snapshot(dir.Path());
    EXPECT_EQ(PreferenceStore::OpenReadOnly(dir.Path()), nullptr);
    EXPECT_TRUE(log.Contains("nothing was changed"));
    EXPECT_EQ(Snapshot(dir.Path()), before);
}

// --- the folder's lock -------------------------------------------------------------

TEST(DataDirLock, OneHolderAtATimeAndFreeAgainWhenLetGo) {
    TempDir dir;
    std::string why;
    auto first = DataDirLock::Acquire(dir.Path(), why);
    ASSERT_NE(first, nullptr) << why;
    // The second attempt comes from the same process and is refused too, so the lock belongs to
    // the holder object and not to the process.
    EXPECT_EQ(DataDirLock::Acquire(dir.Path(), why), nullptr);
    EXPECT_EQ(why, "another game is running on " + dir.Path());
    first.reset();
    // The handle returned here is a temporary that is destroyed at the end of the statement, which
    // frees the folder again.
    EXPECT_NE(DataDirLock::Acquire(dir.Path(), why), nullptr);
    EXPECT_TRUE(fs::is_empty(dir.Path())) << "the lock needs no file";
    // A folder that is missing gives another reason than one that is taken, so a caller can tell
    // the two apart by the text in why.
    EXPECT_EQ(DataDirLock::Acquire(dir.File("missing"), why), nullptr);
    EXPECT_NE(why.find("cannot open"), std::string::npos);
}

TEST(PreferenceStore, KeysWithAPrefixComeInByteOrderFromOneVariant) {
    TempDir dir;
    auto s = OpenOk(dir);
    // Byte order is not number order: Item12 comes before Item3 because '1' is less than '3', and
    // Items comes last because letters follow digits. Iteb misses the prefix in its last letter,
    // and item1 shows that upper and lower case differ.
    for (const char* k : {"Item3", "Item12", "Items", "Iteb", "item1"}) ASSERT_TRUE(s->SetInt(k, 1, kProt));
    ASSERT_TRUE(s->SetInt("Item9", 1));  // plain: another variant
    EXPECT_EQ(s->KeysWithPrefix("Item", kProt), (std::vector<std::string>{"Item12", "Item3", "Items"}));
    EXPECT_TRUE(s->KeysWithPrefix("Nothing", kProt).empty());
}

}  // namespace
