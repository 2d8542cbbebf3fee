/*
 * Keeps typed preferences (integers, text, dates) in an SQLite file and serves reads from two
 * in-memory caches, one for plain and one for protected entries. Opening reads the rows into raw
 * vectors, repairs or replaces a damaged file, loads the installation key and decodes the rows
 * into the caches. After that a change goes to the database first and reaches the cache only when
 * the statement succeeded. Groups nest over one SQLite transaction, with an undo list that takes
 * the caches back whenever the transaction is rolled back. A store that cannot be written is read
 * once, closed and served from the caches alone.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataDirLock.h"
#include "engine/prefs/KeyFile.h"
#include "engine/prefs/LastGoodCopy.h"
#include "engine/prefs/StoreFiles.h"

#include <sodium.h>
#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
using namespace prefs_files;

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 200;  // a second process holding the lock: fail fast, the game goes on
// Caps the single log lines for rows that fail authentication; TakeProtectedRows sums up the rest
// in one line, so a wrong key file does not flood the log.
constexpr int kMaxAuthLogsPerOpen = 20;
constexpr const char* kInMemoryPath = ":memory:";

// Protected entries. Both subkeys come from the 32-byte installation key (prefs.key)
// through crypto_kdf, so the lookup hash and the cipher never share a key.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "AnvPrefs";
// The two subkey numbers and the context are part of the stored format. With another value the
// derived keys change, and existing protected rows could be neither found nor decrypted.
constexpr uint64_t kSubkeyLookup = 1;
constexpr uint64_t kSubkeySeal = 2;
constexpr size_t kIdBytes = 32;                     // crypto_generichash output
constexpr unsigned char kBlobFormat = 1;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// blob     = format(1) | nonce(24) | ciphertext(plaintext + 16-byte tag)
// plain    = kind(1) | key length (4, LE) | key | value (int: 8 bytes LE; text/date: the bytes)
// assoc.   = format(1) | variant(1) | id(32): a blob moved to another row fails.

struct CachedValue {
    // An Int uses i and leaves text empty; Text and Date use text and leave i at 0. The comparison
    // covers both fields, so code that fills a value has to leave the unused one at its default,
    // or an unchanged value would look changed to Write.
    PrefKind kind = PrefKind::Int;
    int64_t i = 0;
    std::string text;
    bool operator==(const CachedValue& o) const { return kind == o.kind && i == o.i && text == o.text; }
};
using Cache = std::map<std::string, CachedValue, std::less<>>;

// Two lower-case digits per byte, high half first: 0x3f gives '3' from 0x3f >> 4 and 'f' from 0x3f
// & 15.
std::string Hex(const unsigned char* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// Once per token per process (auth failures are keyed by database and row id).
bool FirstTimeInProcess(const std::string& token) {
    // Shared by all stores of the process, which may be opened on different threads, hence the
    // mutex. The set is not cleared, so opening the same damaged store again does not repeat its
    // lines.
    static std::mutex mutex;
    static std::set<std::string> seen;
    std::lock_guard lock(mutex);
    return seen.insert(token).second;
}

// Writes the lowest byte first whatever the machine's byte order: 258 (0x102) becomes 02 01 00 00.
void PutU32(std::string& s, uint32_t v) {
    for (int b = 0; b < 4; ++b) s += char((v >> (8 * b)) & 0xff);
}
void PutI64(std::string& s, int64_t v) {
    // The shifts are done on the unsigned form, so negative numbers keep their two's complement
    // bits: -1 is stored as eight ff bytes, and the cast in Unseal turns them back into -1.
    uint64_t u = static_cast<uint64_t>(v);
    for (int b = 0; b < 8; ++b) s += char((u >> (8 * b)) & 0xff);
}
// Counterpart of PutU32 and PutI64. It starts at the last byte and shifts upwards: 02 01 00 00
// gives 0, 0, 1, then 1 * 256 + 2 = 258. bytes may be at most 8.
uint64_t GetLE(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int b = bytes - 1; b >= 0; --b) v = (v << 8) | p[b];
    return v;
}

bool IsCorruption(int rc) {
    // Extended result codes carry the primary code in the low byte, and they are switched on for
    // these connections. SQLITE_CORRUPT_INDEX, 779, is 3 * 256 + 11, and 779 & 0xff is 11,
    // SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A path as an SQLite URI ("file:" + the path with '%', '?' and '#' escaped).
std::string FileUri(const std::string& path) {
    static const char* digits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        // An unescaped '?' would start the URI's parameters and a '#' would end the path, so "a?b"
        // becomes "file:a%3Fb". Control bytes and bytes from 0x7f up are escaped too. c is
        // unsigned so that c >> 4 is a valid index into digits for high bytes.
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 15];
        } else {
            uri += char(c);
        }
    }
    return uri;
}

// When a file was last written, as UTC "2026-05-01 10:00:00" (or "?").
std::string FileTime(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "?";
    std::tm tm{};
    gmtime_r(&st.st_mtime, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

// A database and its -wal copied into a private temporary folder, removed with the
// object: a read of a store that SQLite could only read by making files beside it.
class PrivateCopy {
public:
    explicit PrivateCopy(const std::string& dbPath) {
        // mkdtemp replaces the XXXXXX in place and makes a folder that only this user can enter.
        // When it fails, _dir stays empty and the destructor has nothing to remove.
        std::string tmpl = (fs::temp_directory_path() / "anvilarc-prefs-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return;
        _dir = tmpl;
        _db = (fs::path(_dir) / "prefs.db").string();
        std::error_code ec;
        fs::copy_file(dbPath, _db, ec);
        // SQLite finds the log by name, so the copy must be called the database's name plus
        // "-wal". The -shm is not copied: it is only an index of the log, and SQLite builds a new
        // one in the private folder.
        fs::copy_file(dbPath + "-wal", _db + "-wal", ec);
    }
    ~PrivateCopy() {
        std::error_code ec;
        if (!_dir.empty()) fs::remove_all(_dir, ec);
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    const std::string& DatabasePath() const { return _db; }

private:
    std::string _dir, _db;
};

// A row as it is on disk, kept when a damaged database is salvaged.
struct RawPlainRow {
    // isInt records how SQLite stored the value, independently of what kind claims. TakePlainRows
    // compares the two, while Reinsert writes both back as they were found.
    std::string key;
    int kind;
    bool isInt;
    int64_t i;
    std::string text;
};
struct RawProtectedRow {
    std::string id;
    std::string blob;
};

}  // namespace

const char* PrefVariantName(PrefVariant v) { return v == PrefVariant::Protected ? "protected" : "plain"; }

const char* PrefKindName(PrefKind k) {
    switch (k) {
        case PrefKind::Int: return "int";
        case PrefKind::Text: return "text";
        case PrefKind::Date: return "date";
    }
    return "?";
}

// ---------------------------------------------------------------------------

struct PreferenceStore::Impl {
    // An in-memory store sets only dbPath, to ":memory:"; dataDir and keyPath then stay empty.
    std::string dataDir, dbPath, keyPath;
    // Null in a read-only store, because LoadReadOnly closes the connection once the rows are
    // read. Code that uses it, or the prepared statements below, must have ruled that case out
    // first.
    sqlite3* db = nullptr;

    // Kept for the store's life.
    sqlite3_stmt* plainUpsert = nullptr;
    sqlite3_stmt* plainDelete = nullptr;
    sqlite3_stmt* protUpsert = nullptr;
    sqlite3_stmt* protDelete = nullptr;
    sqlite3_stmt* beginStmt = nullptr;
    sqlite3_stmt* commitStmt = nullptr;
    sqlite3_stmt* rollbackStmt = nullptr;

    // Set last in SetMasterKey. Until then the two key arrays are uninitialised, so sealing,
    // unsealing and hashing names must wait for it. Write and TakeRows check it; a protected entry
    // found in the cache implies it.
    bool haveKey = false;
    unsigned char lookupKey[kIdBytes];
    unsigned char sealKey[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    bool loggedNoKeyWrite = false;

    bool readOnly = false;       // opened with OpenReadOnly, or fell back to it
    // Stays false for read-only and in-memory stores, since only Open sets it.
    bool openedCleanly = false;  // no damage found and every protected entry authenticated
    bool loggedReadOnlyWrite = false;

    // Every lookup is answered from here. prot is indexed by the readable key name, although the
    // database holds just a keyed hash of it.
    Cache plain, prot;
    // Remembers which mismatches were logged, so that a value read over and over is reported once
    // per store. Mutable because the getters that report are const.
    mutable std::set<std::string> mismatchLogged;

    // Group state.
    struct Undo {
        // One entry per successful write inside a group. old is empty when the key did not exist
        // before, and undoing the write then erases the key.
        PrefVariant variant;
        std::string key;
        std::optional<CachedValue> old;
    };
    // The number of groups open inside each other. The outermost alone sends BEGIN and COMMIT; the
    // inner ones just count.
    int depth = 0;
    // The open group has failed and its transaction is already rolled back. It stays set until the
    // outermost group ends, so later writes are refused and the final commit reports false.
    bool doomed = false;
    bool loggedRefusedWrite = false;
    std::vector<Undo> undo;

    std::unique_ptr<LastGoodCopy> lastGood;  // a copy under way

    // Waits for the copy under way; false when there is none or it did not get into
    // place (logged).
    bool FinishLastGoodCopy() {
        // A copy is waited for once and then dropped, so its outcome is reported to a single
        // caller; the next call finds none and returns false.
        if (!lastGood) return false;
        std::string why;
        const bool ok = lastGood->Wait(why);
        if (!ok) Log::Error("prefs: cannot keep a last good copy of " + dbPath + ": " + why);
        lastGood.reset();
        return ok;
    }

    // The order matters: rolling back an open group needs rollbackStmt, so it comes before the
    // statements are finalised, and they are finalised before the connection closes, because
    // sqlite3_close_v2 keeps a connection alive while statements remain. Statements that were not
    // prepared are null, which sqlite3_finalize ignores.
    ~Impl() {
        if (lastGood) FinishLastGoodCopy();
        if (depth > 0) {
            Log::Warning("prefs: store closed with an open group; rolling it back (" + dbPath + ")");
            RollbackTx();
        }
        for (sqlite3_stmt* s : {plainUpsert, plainDelete, protUpsert, protDelete, beginStmt, commitStmt, rollbackStmt})
            sqlite3_finalize(s);
        if (db) sqlite3_close_v2(db);
        sodium_memzero(lookupKey, sizeof lookupKey);
        sodium_memzero(sealKey, sizeof sealKey);
    }

    Cache& CacheOf(PrefVariant v) { return v == PrefVariant::Protected ? prot : plain; }
    const Cache& CacheOf(PrefVariant v) const { return v == PrefVariant::Protected ? prot : plain; }

    // With an open connection the text is that of its most recent failed call, so log before using
    // the connection again. After CloseDb only the general text for rc is left, which is what
    // LoadForWriting logs.
    void LogDbError(const std::string& op, int rc) const {
        Log::Error("prefs: " + op + " failed on " + dbPath + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
                   " (sqlite " + std::to_string(rc) + ")");
    }

    // --- database setup ---------------------------------------------------

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    // Opens the connection and makes the schema. On failure returns the sqlite code
    // and names the operation that failed.
    int OpenAndSetUp(std::string& failedOp) {
        // SQLite normally hands out a connection even when opening fails, so the caller has to
        // call CloseDb after any error from here.
        int rc = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            failedOp = "open";
            return rc;
        }
        // SQLite quietly opens a write-protected file for reading only.
        if (sqlite3_db_readonly(db, "main") == 1) {
            failedOp = "open for writing";
            return SQLITE_READONLY;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);

        // WAL with synchronous=NORMAL: a commit appends to the -wal file without an
        // fsync. An application crash never loses a committed transaction (the
        // frames are in the OS's file cache and the next open replays them); only
        // an OS crash or power loss can roll back the last commits, and the
        // database stays consistent even then.
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &s, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const char* mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (dbPath != kInMemoryPath && (!mode || std::strcmp(mode, "wal") != 0))
                Log::Warning(std::string("prefs: WAL journal mode unavailable for ") + dbPath + "; using " +
                             (mode ? mode : "?"));
            rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_OK) {
            failedOp = "open (journal mode)";
            return rc;
        }
        if ((rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) {
            failedOp = "set synchronous";
            return rc;
        }
        // Deleted content is overwritten on the page (cheap; no extra I/O).
        Exec("PRAGMA secure_delete=FAST");

        // The schema is made once; an existing store opens with reads only, so a
        // writer in another process cannot make the open fail.
        int tables = 0;
        const char* schemaQuery =
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('plain', 'protected')";
        rc = sqlite3_prepare_v2(db, schemaQuery, -1, &s, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            tables = sqlite3_column_int(s, 0);
            rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        if (rc != SQLITE_OK) {
            failedOp = "read schema";
            return rc;
        }
        // Covers a new file (0 tables) and one with a single table. Another process may create the
        // tables between the count and BEGIN IMMEDIATE; IF NOT EXISTS makes that harmless.
        if (tables != 2) {
            rc = Exec(
                "BEGIN IMMEDIATE;"
                "CREATE TABLE IF NOT EXISTS plain (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                " value NOT NULL) WITHOUT ROWID;"
                "CREATE TABLE IF NOT EXISTS protected (id BLOB PRIMARY KEY NOT NULL, blob BLOB NOT NULL)"
                " WITHOUT ROWID;"
                "PRAGMA user_version = 1;"
                "COMMIT;");
            if (rc != SQLITE_OK) {
                // When BEGIN IMMEDIATE itself failed, for example on a busy database, no
                // transaction is open and there is nothing to roll back.
                if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
                failedOp = "create schema";
                return rc;
            }
        }
        static_assert(kSchemaVersion == 1, "the CREATE statements above set user_version");
        // Serves the warning alone: if the version cannot be read it stays 0 and the store is used
        // as usual.
        int version = 0;
        rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) version = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        if (version > kSchemaVersion) {
            Log::Warning("prefs: " + dbPath + " has schema version " + std::to_string(version) +
                         ", newer than this build's " + std::to_string(kSchemaVersion) + "; using it as version " +
                         std::to_string(kSchemaVersion));
        }
        return SQLITE_OK;
    }

    // Reads every row of both tables. A table's scan stops at its first error; the
    // first error's code is returned (rows read are kept, for salvage).
    int LoadRaw(std::vector<RawPlainRow>& plainRows, std::vector<RawProtectedRow>& protRows, std::string& failedOp) {
        // The protected table is read even after the plain one failed, so a salvage gets what is
        // readable in both. rc is reused for the second scan, which is why the first result is
        // kept in firstError.
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM plain", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                RawPlainRow r;
                // Read as bytes with an explicit length, so a key containing a zero byte is not
                // cut short. SQLite returns null for an empty value, and "" with length 0 then
                // stands in for it.
                const char* k = reinterpret_cast<const char*>(sqlite3_column_blob(s, 0));
                r.key.assign(k ? k : "", size_t(sqlite3_column_bytes(s, 0)));
                r.kind = sqlite3_column_int(s, 1);
                r.isInt = sqlite3_column_type(s, 2) == SQLITE_INTEGER;
                if (r.isInt) {
                    r.i = sqlite3_column_int64(s, 2);
                } else {
                    r.i = 0;
                    const char* p = reinterpret_cast<const char*>(sqlite3_column_blob(s, 2));
                    r.text.assign(p ? p : "", size_t(sqlite3_column_bytes(s, 2)));
                }
                plainRows.push_back(std::move(r));
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        int firstError = rc;
        if (rc != SQLITE_OK) failedOp = "read plain entries";
        rc = sqlite3_prepare_v2(db, "SELECT id, blob FROM protected", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                RawProtectedRow r;
                const char* id = reinterpret_cast<const char*>(sqlite3_column_blob(s, 0));
                r.id.assign(id ? id : "", size_t(sqlite3_column_bytes(s, 0)));
                const char* b = reinterpret_cast<const char*>(sqlite3_column_blob(s, 1));
                r.blob.assign(b ? b : "", size_t(sqlite3_column_bytes(s, 1)));
                protRows.push_back(std::move(r));
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(s);
        if (firstError != SQLITE_OK) return firstError;
        if (rc != SQLITE_OK) failedOp = "read protected entries";
        return rc;
    }

    void CloseDb() {
        if (db) sqlite3_close_v2(db);
        // Cleared so that a second OpenAndSetUp can start over and LogDbError does not ask a
        // closed connection. The callers close before PrepareAll has run, so no lasting statement
        // is open on the connection.
        db = nullptr;
    }

    // Moves prefs.db (and its -wal / -shm, which belong to it and must not be
    // replayed into a fresh file) to prefs.db.corrupt-<timestamp>.
    bool MoveAside() {
        // Call it with the connection closed. If the name is taken, a number is added: "...", then
        // "...-2", then "...-3", so an earlier damaged file is not overwritten.
        std::string base = dbPath + ".corrupt-" + TimestampForFileName();
        std::string target = base;
        std::error_code ec;
        for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
        // The database goes first. If that rename fails, the other two files stay beside it and
        // the caller gives up, instead of building a new store over the damaged one.
        fs::rename(dbPath, target, ec);
        if (ec) {
            Log::Error("prefs: cannot move the damaged " + dbPath + " aside: " + ec.message());
            return false;
        }
        // The side files get the same new base name, so the set that was moved aside can still be
        // opened together.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code e2;
            if (fs::exists(dbPath + suffix, e2)) fs::rename(dbPath + suffix, target + suffix, e2);
        }
        Log::Error("prefs: " + dbPath + " is damaged; moved it to " + target);
        return true;
    }

    // --- opening -----------------------------------------------------------

    // prefs.db cut to nothing while its key exists: saves that are gone, not a first start.
    bool EmptyBesideKey() const {
        // SQLite takes a 0-byte file for a new, empty database and would open it without an error,
        // so the loss would pass for a first start. This has to be asked before the file is opened
        // for writing.
        std::error_code ec;
        const bool empty = fs::is_regular_file(dbPath, ec) && fs::file_size(dbPath, ec) == 0 && !ec;
        if (!empty || !fs::exists(keyPath, ec)) return false;
        Log::Error("prefs: " + dbPath + " is empty (0 bytes) while its key file " + keyPath +
                   " exists: the saved progress was cut to nothing");
        return true;
    }

    // Opens the database for writing and reads every row. A damaged one is moved aside
    // and replaced by its last good copy, else by a fresh store holding the rows that
    // could still be read. False when there is no store to use; *readOnly then says
    // that the file or the folder cannot be written (so it may be read instead).
    bool LoadForWriting(std::vector<RawPlainRow>& plainRows, std::vector<RawProtectedRow>& protRows,
                        bool& damaged, bool& readOnly) {
        std::string failedOp;
        int rc = SQLITE_OK;
        damaged = EmptyBesideKey();
        if (!damaged) {
            rc = OpenAndSetUp(failedOp);
            if (rc == SQLITE_OK) rc = LoadRaw(plainRows, protRows, failedOp);
            if (rc == SQLITE_OK) return true;
            // Closed before anything else, because MoveAside may rename these files next.
            CloseDb();
            readOnly = (rc & 0xff) == SQLITE_READONLY;
            // Returned without an error line: Open logs its own warning and then reads the store
            // read-only.
            if (readOnly) return false;
            LogDbError(failedOp, rc);
            // Only damage lets the file be moved. A busy database, a full disk or an I/O error
            // leaves it where it is, and the store does not open.
            if (!IsCorruption(rc)) return false;
            damaged = true;
        }
        if (!MoveAside()) return false;
        // On success the copy's rows replace those salvaged from the damaged file; the two sets
        // are not merged. On failure the salvaged rows are still in the vectors for the fresh
        // store below. Either way damaged stays true, so Open does not report a clean opening.
        if (RestoreFromLastGood(plainRows, protRows)) return true;
        rc = OpenAndSetUp(failedOp);
        if (rc != SQLITE_OK) {
            LogDbError(failedOp + " (fresh store)", rc);
            CloseDb();
            return false;
        }
        Log::Error("prefs: started a fresh store in " + dbPath + " with the " +
                   std::to_string(plainRows.size() + protRows.size()) + " rows that could still be read");
        // The rows stay in the vectors as well, and TakeRows decodes them from there. After a
        // 0-byte file there are none and nothing is inserted.
        Reinsert(plainRows, protRows);
        return true;
    }

    // The last good copy in place of a damaged database (already moved aside), read.
    bool RestoreFromLastGood(std::vector<RawPlainRow>& plainRows, std::vector<RawProtectedRow>& protRows) {
        const std::string copy = LastGoodCopy::PathFor(dbPath);
        const std::string saved = FileTime(copy);
        std::string why;
        if (!RestoreLastGood(dbPath, dataDir, why)) {
            Log::Warning("prefs: no last good copy to restore " + dbPath + " from: " + why);
            return false;
        }
        // Read into vectors of their own, so that a copy which fails halfway does not spoil the
        // rows the caller has salvaged.
        std::vector<RawPlainRow> restoredPlain;
        std::vector<RawProtectedRow> restoredProt;
        std::string failedOp;
        int rc = OpenAndSetUp(failedOp);
        if (rc == SQLITE_OK) rc = LoadRaw(restoredPlain, restoredProt, failedOp);
        if (rc != SQLITE_OK) {
            LogDbError(failedOp + " (the last good copy)", rc);
            CloseDb();
            // dbPath has to be free again, since the caller creates a fresh store there next.
            MoveAside();  // the copy is damaged too
            return false;
        }
        Log::Warning("prefs: restored " + dbPath + " from its last good copy " + copy + " (made " + saved +
                     "); what was saved after that start is lost");
        plainRows = std::move(restoredPlain);
        protRows = std::move(restoredProt);
        return true;
    }

    // Reads the database as it is and closes it again (the caches keep every entry):
    // nothing in the data folder is created, moved or written. Committed entries may
    // still sit in the -wal: while a game runs (othersMayWrite) they are read as SQLite
    // shares them between processes, through the game's -shm; otherwise (a game that
    // was killed) from a private copy of the two files, since reading them in place
    // would make or rewrite the -shm.
    bool LoadReadOnly(std::vector<RawPlainRow>& plainRows, std::vector<RawProtectedRow>& protRows,
                      bool othersMayWrite) {
        std::error_code ec;
        if (!fs::is_regular_file(dbPath, ec)) {
            Log::Error("prefs: there is no preference store in " + dataDir + " (no " + dbPath + ")");
            return false;
        }
        if (EmptyBesideKey()) return false;
        // Declared ahead of the connection's use so that the private folder lasts until CloseDb
        // below; it is removed when this function returns.
        std::optional<PrivateCopy> copy;
        std::string uri = FileUri(dbPath) + "?mode=ro";
        // Without a -wal, immutable=1 tells SQLite that the file will not change, so it takes no
        // locks and makes no side files. With a -wal and a running game the file is opened in
        // place; with a -wal and no game the URI points at the private copy instead.
        if (!fs::exists(dbPath + "-wal", ec)) uri += "&immutable=1";
        else if (!othersMayWrite) uri = FileUri(copy.emplace(dbPath).DatabasePath()) + "?mode=ro";
        std::string failedOp = "open (read-only)";
        int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            rc = LoadRaw(plainRows, protRows, failedOp);
        }
        if (rc != SQLITE_OK) LogDbError(failedOp + "; nothing was changed", rc);
        CloseDb();
        return rc == SQLITE_OK;
    }

    // Decodes the rows into the caches, with the installation key (made here only for
    // a writable store without protected rows). Returns how many protected rows failed
    // authentication.
    int TakeRows(std::vector<RawPlainRow>& plainRows, const std::vector<RawProtectedRow>& protRows, bool writable) {
        // LoadKey runs even when there are no protected rows, so a first start creates its key
        // here. A result of 0 can also mean that there was no key to check the rows with, which is
        // why Open tests haveKey as well.
        TakePlainRows(plainRows);
        LoadKey(protRows.size(), writable);
        return haveKey ? TakeProtectedRows(protRows) : 0;
    }

    void TakePlainRows(std::vector<RawPlainRow>& rows) {
        for (auto& r : rows) {
            // An Int must be stored as an SQLite integer and the other kinds must not be. A row
            // that breaks this is left out of the cache but stays in the database. The range check
            // relies on Date being the highest PrefKind.
            bool kindOk = r.kind >= 0 && r.kind <= int(PrefKind::Date) && (r.isInt == (r.kind == int(PrefKind::Int)));
            if (!kindOk) {
                Log::Warning("prefs: plain entry '" + r.key + "' has an unknown kind or value type; ignored (" +
                             dbPath + ")");
                continue;
            }
            CachedValue v;
            v.kind = PrefKind(r.kind);
            v.i = r.i;
            // Moves the text out of the raw row, so the vector is of no use for Reinsert
            // afterwards; salvaging has to come first.
            v.text = std::move(r.text);
            plain[r.key] = std::move(v);
        }
    }

    // The installation key: created only while no protected rows exist, never replaced.
    void LoadKey(size_t protectedRows, bool writable) {
        unsigned char master[kKeyBytes];
        std::string why;
        KeyFileState ks = ReadKeyFile(keyPath, master, writable, why);
        // A new key could not open rows sealed with the old one, so it is made only when no
        // protected row was read. A read-only store makes none at all.
        if (ks == KeyFileState::Missing && protectedRows == 0 && writable) {
            randombytes_buf(master, sizeof master);
            if (WriteNewKeyFile(keyPath, dataDir, master, why)) {
                ks = KeyFileState::Loaded;
            } else {
                // Lost a race with another process, most likely: read what it wrote.
                ks = ReadKeyFile(keyPath, master, writable, why);
                // Still no file after a failed attempt to write one: turned into Unusable so that
                // the branch below logs it. Missing without any protected rows is not logged.
                if (ks == KeyFileState::Missing) {
                    ks = KeyFileState::Unusable;
                    why = "cannot create it";
                }
            }
        }
        if (ks == KeyFileState::Loaded) {
            SetMasterKey(master);
        } else if (ks == KeyFileState::Missing && protectedRows > 0) {
            Log::Error("prefs: key file " + keyPath + " is missing while " + std::to_string(protectedRows) +
                       " protected entries exist; they are treated as missing and no new key is made");
        } else if (ks == KeyFileState::Unusable) {
            Log::Error("prefs: key file " + keyPath + " is unusable (" + why + "); protected entries (" +
                       std::to_string(protectedRows) + " stored) are unavailable and the key file is left as it is");
        }
        // The subkeys are all that is needed from here on, so the installation key does not stay
        // on the stack.
        sodium_memzero(master, sizeof master);
    }

    int TakeProtectedRows(const std::vector<RawProtectedRow>& rows) {
        // failures counts each bad row, logged only those not yet reported in this process. With
        // 25 new failures, 20 get a line of their own and the last line says 5 more. On a second
        // open nothing is logged, yet 25 is still returned and the opening is not clean.
        int failures = 0, logged = 0;
        for (const auto& r : rows) {
            auto decoded = Unseal(r.id, r.blob);
            if (decoded) {
                prot[decoded->first] = std::move(decoded->second);
                continue;
            }
            ++failures;
            std::string idHex = Hex(reinterpret_cast<const unsigned char*>(r.id.data()), r.id.size());
            if (!FirstTimeInProcess(dbPath + "#" + idHex)) continue;
            if (++logged <= kMaxAuthLogsPerOpen)
                Log::Error("prefs: protected entry failed authentication; treated as missing (" + dbPath + ", entry " +
                           idHex.substr(0, 16) + ")");
        }
        if (logged > kMaxAuthLogsPerOpen)
            Log::Error("prefs: protected entry failed authentication; treated as missing: " +
                       std::to_string(logged - kMaxAuthLogsPerOpen) + " more entries (" + dbPath + ")");
        return failures;
    }

    void Reinsert(const std::vector<RawPlainRow>& plainRows, const std::vector<RawProtectedRow>& protRows) {
        if (plainRows.empty() && protRows.empty()) return;
        // A single transaction, so thousands of rows do not each need a commit. The protected
        // blobs are copied still sealed, which is why this can run before any key is loaded. OR
        // REPLACE lets a key that the damaged scan returned twice through.
        Exec("BEGIN IMMEDIATE");
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO plain(key, kind, value) VALUES(?1, ?2, ?3)", -1, &s, nullptr);
        for (auto& r : plainRows) {
            sqlite3_bind_text(s, 1, r.key.data(), int(r.key.size()), SQLITE_STATIC);
            sqlite3_bind_int(s, 2, r.kind);
            if (r.isInt) sqlite3_bind_int64(s, 3, r.i);
            else sqlite3_bind_text(s, 3, r.text.data(), int(r.text.size()), SQLITE_STATIC);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO protected(id, blob) VALUES(?1, ?2)", -1, &s, nullptr);
        for (auto& r : protRows) {
            sqlite3_bind_blob(s, 1, r.id.data(), int(r.id.size()), SQLITE_STATIC);
            sqlite3_bind_blob(s, 2, r.blob.data(), int(r.blob.size()), SQLITE_STATIC);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        if (Exec("COMMIT") != SQLITE_OK) {
            // Logged ahead of the ROLLBACK, whose own result would replace the connection's error
            // text.
            LogDbError("save salvaged entries", sqlite3_errcode(db));
            Exec("ROLLBACK");
        } else {
            Log::Warning("prefs: salvaged " + std::to_string(plainRows.size() + protRows.size()) +
                         " readable rows of the damaged database into " + dbPath);
        }
    }

    bool Prepare(sqlite3_stmt** s, const char* sql) {
        // The PERSISTENT flag tells SQLite that the statement will be kept for long, so it avoids
        // using up the small memory pool meant for short-lived ones.
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, s, nullptr);
        if (rc != SQLITE_OK) LogDbError(std::string("prepare \"") + sql + "\"", rc);
        return rc == SQLITE_OK;
    }

    bool PrepareAll() {
        // Stops at the first failure. Open and OpenInMemory then drop the Impl, and its destructor
        // finalises the statements made so far.
        return Prepare(&plainUpsert, "INSERT OR REPLACE INTO plain(key, kind, value) VALUES(?1, ?2, ?3)") &&
               Prepare(&plainDelete, "DELETE FROM plain WHERE key = ?1") &&
               Prepare(&protUpsert, "INSERT OR REPLACE INTO protected(id, blob) VALUES(?1, ?2)") &&
               Prepare(&protDelete, "DELETE FROM protected WHERE id = ?1") &&
               Prepare(&beginStmt, "BEGIN IMMEDIATE") && Prepare(&commitStmt, "COMMIT") &&
               Prepare(&rollbackStmt, "ROLLBACK");
    }

    // --- protection --------------------------------------------------------

    void SetMasterKey(const unsigned char master[kKeyBytes]) {
        crypto_kdf_derive_from_key(lookupKey, sizeof lookupKey, kSubkeyLookup, kKdfContext, master);
        crypto_kdf_derive_from_key(sealKey, sizeof sealKey, kSubkeySeal, kKdfContext, master);
        haveKey = true;
    }

    void LookupId(const std::string& key, unsigned char id[kIdBytes]) const {
        // A keyed hash: the same name always gives the same id under one installation key, so an
        // upsert or delete finds its row, while the name itself does not appear in the id column.
        crypto_generichash(id, kIdBytes, reinterpret_cast<const unsigned char*>(key.data()), key.size(), lookupKey,
                           sizeof lookupKey);
    }

    static void AssociatedData(const unsigned char id[kIdBytes], unsigned char ad[2 + kIdBytes]) {
        // Seal and Unseal must build exactly the same 34 bytes (1 + 1 + 32), otherwise decryption
        // fails. They are authenticated but not stored as part of the blob.
        ad[0] = kBlobFormat;
        ad[1] = static_cast<unsigned char>(PrefVariant::Protected);
        std::memcpy(ad + 2, id, kIdBytes);
    }

    // Unique nonces without a system call per write (a full save seals thousands of
    // entries): 16 random bytes drawn once per store, then a 64-bit counter. Random
    // prefixes of different runs collide with negligible odds, and the counter never
    // repeats within one.
    void NextNonce(unsigned char nonce[kNonceBytes]) const {
        static_assert(kNonceBytes == 24, "XChaCha20 nonces are 24 bytes");
        if (!noncePrefixReady) {
            randombytes_buf(noncePrefix, sizeof noncePrefix);
            noncePrefixReady = true;
        }
        std::memcpy(nonce, noncePrefix, sizeof noncePrefix);
        // Counts from 1 and goes into bytes 16 to 23, lowest first: write 258 gives nonce[16] = 2
        // and nonce[17] = 1. Using a nonce twice with the same key would break the cipher's
        // secrecy, so the counter must not be reset while the prefix stays.
        uint64_t n = ++nonceCounter;
        for (int i = 0; i < 8; ++i) nonce[16 + i] = static_cast<unsigned char>(n >> (8 * i));
    }
    mutable unsigned char noncePrefix[16] = {};
    mutable bool noncePrefixReady = false;
    mutable uint64_t nonceCounter = 0;

    std::string Seal(const unsigned char id[kIdBytes], const std::string& key, const CachedValue& v) const {
        std::string plaintext;
        // Reserves the largest size needed, so the string does not grow midway and leave an
        // unwiped piece of plaintext in a freed buffer.
        plaintext.reserve(1 + 4 + key.size() + 8 + v.text.size());
        plaintext += char(v.kind);
        PutU32(plaintext, uint32_t(key.size()));
        plaintext += key;
        if (v.kind == PrefKind::Int) PutI64(plaintext, v.i);
        else plaintext += v.text;

        // For the key "gold" with an integer, the plaintext is 1 + 4 + 4 + 8 = 17 bytes and the
        // blob is 1 + 24 + 17 + 16 = 58.
        std::string blob(1 + kNonceBytes + plaintext.size() + kTagBytes, '\0');
        auto* out = reinterpret_cast<unsigned char*>(blob.data());
        out[0] = kBlobFormat;
        // Written straight into its place in the blob; the encrypt call below reads it from the
        // same out + 1.
        NextNonce(out + 1);
        unsigned char ad[2 + kIdBytes];
        AssociatedData(id, ad);
        unsigned long long clen = 0;
        crypto_aead_xchacha20poly1305_ietf_encrypt(out + 1 + kNonceBytes, &clen,
                                                   reinterpret_cast<const unsigned char*>(plaintext.data()),
                                                   plaintext.size(), ad, sizeof ad, nullptr, out + 1, sealKey);
        sodium_memzero(plaintext.data(), plaintext.size());
        return blob;
    }

    // Authenticates and decodes a row; nullopt when anything is off.
    std::optional<std::pair<std::string, CachedValue>> Unseal(const std::string& idBytes,
                                                              const std::string& blob) const {
        // The shortest possible blob is 1 + 24 + 16 = 41 bytes. Checking this first keeps the
        // subtractions below from wrapping around.
        if (idBytes.size() != kIdBytes || blob.size() < 1 + kNonceBytes + kTagBytes) return std::nullopt;
        auto* in = reinterpret_cast<const unsigned char*>(blob.data());
        if (in[0] != kBlobFormat) return std::nullopt;
        auto* id = reinterpret_cast<const unsigned char*>(idBytes.data());
        unsigned char ad[2 + kIdBytes];
        AssociatedData(id, ad);
        // Ciphertext and tag together. For the 58-byte blob of "gold" that is 33, which leaves 33
        // - 16 = 17 bytes of plaintext.
        size_t clen = blob.size() - 1 - kNonceBytes;
        std::string plaintext(clen - kTagBytes, '\0');
        unsigned long long plen = 0;
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plaintext.data()), &plen,
                                                       nullptr, in + 1 + kNonceBytes, clen, ad, sizeof ad, in + 1,
                                                       sealKey) != 0)
            return std::nullopt;
        auto* p = reinterpret_cast<const unsigned char*>(plaintext.data());
        // Five bytes are the least a plaintext can have: the kind and the key length. The length
        // is tested first because p[0] does not exist in an empty plaintext.
        if (plen < 5 || p[0] > uint8_t(PrefKind::Date)) return std::nullopt;
        CachedValue v;
        v.kind = PrefKind(p[0]);
        uint64_t klen = GetLE(p + 1, 4);
        // Compared with what is left rather than added to 5, so a huge length cannot run past the
        // buffer.
        if (klen > plen - 5) return std::nullopt;
        std::string key(plaintext, 5, size_t(klen));
        // What follows the key is the value: 17 - 5 - 4 = 8 bytes for "gold". An integer must fill
        // exactly 8; text may have any length, including 0.
        size_t rest = size_t(plen - 5 - klen);
        if (v.kind == PrefKind::Int) {
            if (rest != 8) return std::nullopt;
            v.i = static_cast<int64_t>(GetLE(p + 5 + klen, 8));
        } else {
            v.text.assign(plaintext, size_t(5 + klen), rest);
        }
        sodium_memzero(plaintext.data(), plaintext.size());
        // Defence in depth: the sealed name must hash to the row's id.
        unsigned char expect[kIdBytes];
        LookupId(key, expect);
        if (sodium_memcmp(expect, id, kIdBytes) != 0) return std::nullopt;
        return std::make_pair(std::move(key), std::move(v));
    }

    // --- statements ----------------------------------------------------------

    // Steps a prepared statement to completion; logs and returns false on an error.
    // The operation's text is only built for the log.
    template <class OpText>
    bool Run(sqlite3_stmt* s, OpText&& op) {
        int rc = sqlite3_step(s);
        bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
        // Logged before the reset, while the connection still holds this error's text.
        if (!ok) LogDbError(std::string(op()), rc);
        // The reset ends the statement so that it can run again and no longer holds the database.
        // Clearing the bindings drops the SQLITE_STATIC pointers, whose buffers belong to the
        // caller and may be gone by the next run.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return ok;
    }
    bool Run(sqlite3_stmt* s, const char* op) {
        // Lets fixed operation names be passed directly; the template would try to call the
        // literal as a function.
        return Run(s, [op] { return op; });
    }

    bool WriteRow(PrefVariant v, const std::string& key, const CachedValue* value, const char* op) {
        // Protected: the key name stays out of the log too.
        auto what = [op, v, &key] {
            std::string t = std::string(op) + " " + PrefVariantName(v) + " entry";
            if (v == PrefVariant::Plain) t += " '" + key + "'";
            return t;
        };
        // Changes the database alone; Write brings the cache into line afterwards. The buffers are
        // bound with SQLITE_STATIC, that is without copying, so they must stay alive until Run
        // returns. For protected rows these are the local id and blob.
        if (v == PrefVariant::Plain) {
            if (value) {
                sqlite3_bind_text(plainUpsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
                sqlite3_bind_int(plainUpsert, 2, int(value->kind));
                if (value->kind == PrefKind::Int) sqlite3_bind_int64(plainUpsert, 3, value->i);
                else sqlite3_bind_text(plainUpsert, 3, value->text.data(), int(value->text.size()), SQLITE_STATIC);
                return Run(plainUpsert, what);
            }
            sqlite3_bind_text(plainDelete, 1, key.data(), int(key.size()), SQLITE_STATIC);
            return Run(plainDelete, what);
        }
        unsigned char id[kIdBytes];
        LookupId(key, id);
        if (value) {
            std::string blob = Seal(id, key, *value);
            sqlite3_bind_blob(protUpsert, 1, id, int(kIdBytes), SQLITE_STATIC);
            sqlite3_bind_blob(protUpsert, 2, blob.data(), int(blob.size()), SQLITE_STATIC);
            return Run(protUpsert, what);
        }
        sqlite3_bind_blob(protDelete, 1, id, int(kIdBytes), SQLITE_STATIC);
        return Run(protDelete, what);
    }

    // value == nullptr deletes.
    bool Write(PrefVariant v, const std::string& key, const CachedValue* value) {
        const char* op = value ? "write" : "delete";
        if (readOnly) {
            if (!loggedReadOnlyWrite) {
                loggedReadOnlyWrite = true;
                Log::Warning("prefs: " + std::string(op) + " refused: the store in " + dataDir +
                             " is open read-only; nothing is saved");
            }
            return false;
        }
        // After the rollback SQLite is back in autocommit mode, so a write let through here would
        // be committed on its own and leave part of a failed group on disk.
        if (depth > 0 && doomed) {
            if (!loggedRefusedWrite) {
                loggedRefusedWrite = true;
                Log::Warning("prefs: writes refused: their group has already failed and was rolled back (" + dbPath +
                             ")");
            }
            return false;
        }
        if (v == PrefVariant::Protected && !haveKey) {
            if (!loggedNoKeyWrite) {
                loggedNoKeyWrite = true;
                Log::Error("prefs: protected " + std::string(op) + " refused: no usable key file " + keyPath);
            }
            // A group holding a protected write that cannot be stored fails as a whole, instead of
            // committing the rest without it.
            if (depth > 0) Doom();
            return false;
        }
        Cache& cache = CacheOf(v);
        auto it = cache.find(key);
        // Relies on the cache matching the database. A row that failed authentication is not in
        // the cache, so setting its key does write and replaces that row. Deletes skip this test
        // and always reach the database, which also removes rows that could not be loaded.
        if (value && it != cache.end() && it->second == *value) return true;  // unchanged
        // The database goes first: on failure the cache still shows the stored value. Doom changes
        // the caches, so the iterator must not be used after it.
        if (!WriteRow(v, key, value, op)) {
            if (depth > 0) Doom();
            return false;
        }
        std::optional<CachedValue> old;
        if (it != cache.end()) old = it->second;
        // Recorded only after a successful write, and before the cache changes. Outside a group
        // SQLite commits each statement by itself and there is nothing to undo.
        if (depth > 0) undo.push_back({v, key, old});
        if (value) {
            if (it != cache.end()) it->second = *value;
            else cache.emplace(key, *value);
        } else if (it != cache.end()) {
            cache.erase(it);
        }
        return true;
    }

    // --- groups ----------------------------------------------------------------

    void RollbackTx() {
        // SQLite ends the transaction by itself on some errors, such as a full disk; a ROLLBACK
        // after that would only add an error.
        if (db && !sqlite3_get_autocommit(db)) Run(rollbackStmt, "roll back group");
        // Newest first, because a key may occur more than once. If a went from 1 to 2 to 3, the
        // list holds 1 and 2; going backwards sets 2 and then 1, while going forwards would end at
        // 2.
        for (auto u = undo.rbegin(); u != undo.rend(); ++u) {
            Cache& cache = CacheOf(u->variant);
            if (u->old) cache[u->key] = *u->old;
            else cache.erase(u->key);
        }
        undo.clear();
    }

    void Doom() {
        // A group can fail repeatedly, through several writes or inner groups, but its transaction
        // is rolled back once.
        if (doomed) return;
        RollbackTx();
        doomed = true;
        Log::Warning("prefs: group rolled back (" + dbPath + ")");
    }

    void Begin() {
        // Every call must be matched by one End, even when the transaction could not start,
        // because the depth is raised first.
        if (depth++ > 0) return;
        doomed = false;
        loggedRefusedWrite = false;
        undo.clear();
        // The failure is not returned here: writes in the group are refused and the final Commit
        // returns false. A read-only store has no beginStmt, so it must not get as far as Run.
        if (readOnly || !Run(beginStmt, "begin group")) doomed = true;  // nothing of it can be written
    }

    bool End(bool commit) {
        if (depth == 0) return false;
        // An inner group cannot be undone alone, so giving it up rolls back the outer one too.
        // With depth 2, End(false) dooms the group, and the outer End(true) then returns false.
        // True from an inner group means only that nothing has failed so far; the data is
        // committed by the outermost one.
        if (--depth > 0) {
            if (!commit) Doom();
            return commit && !doomed;
        }
        // The transaction and the caches were already put back when the group failed, or it never
        // started, so only the state is cleared.
        if (doomed) {
            doomed = false;
            undo.clear();
            return false;
        }
        if (!commit) {
            RollbackTx();
            return false;
        }
        // A commit that fails, for example on a busy database, can leave the transaction open. It
        // is rolled back so that the disk and the caches agree again.
        if (!Run(commitStmt, "commit group")) {
            RollbackTx();
            return false;
        }
        undo.clear();
        return true;
    }

    // --- reads -----------------------------------------------------------------

    const CachedValue* Find(PrefVariant v, const std::string& key) const {
        // The pointer leads into the cache. It survives inserts of other keys but not the removal
        // of its own entry, so the getters copy the value out at once.
        const Cache& cache = CacheOf(v);
        auto it = cache.find(key);
        return it == cache.end() ? nullptr : &it->second;
    }

    void LogMismatch(PrefVariant v, const std::string& key, PrefKind stored, const char* wanted) const {
        std::string token = std::string(PrefVariantName(v)) + ":" + key + ":" + wanted;
        if (!mismatchLogged.insert(token).second) return;
        std::string name = "'" + key + "'";
        if (v == PrefVariant::Protected) {
            unsigned char id[kIdBytes];
            LookupId(key, id);
            // Eight bytes make 16 hex digits, the same part of the id that TakeProtectedRows logs,
            // so both messages about one entry can be matched without showing its name.
            name = "(protected, " + Hex(id, 8) + ")";
        }
        Log::Warning("prefs: entry " + name + " is " + PrefKindName(stored) + ", read as " + wanted +
                     "; returning the default (" + dbPath + ")");
    }
};

// ---------------------------------------------------------------------------

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore::Impl> PreferenceStore::NewImpl(const std::string& dataDir) {
    // Has to succeed before any other libsodium call. It returns 1 when the library was already
    // initialised, so only a negative result is a failure.
    if (sodium_init() < 0) {
        Log::Error("prefs: libsodium failed to initialise; cannot open the store in " + dataDir);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->dataDir = dataDir.empty() ? std::string(".") : dataDir;
    impl->dbPath = (fs::path(impl->dataDir) / "prefs.db").string();
    impl->keyPath = (fs::path(impl->dataDir) / "prefs.key").string();
    return impl;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& dataDir) {
    auto impl = NewImpl(dataDir);
    if (!impl) return nullptr;
    std::error_code ec;
    fs::create_directories(impl->dataDir, ec);
    if (ec || !fs::is_directory(impl->dataDir, ec)) {
        Log::Error("prefs: cannot create the data directory " + impl->dataDir + ": " +
                   (ec ? ec.message() : std::string("not a directory")));
        return nullptr;
    }
    // A folder (or a database file) that cannot be written still holds the player's
    // saves: they are read, not replaced by a fresh profile.
    bool readOnly = ::access(impl->dataDir.c_str(), W_OK) != 0 && fs::exists(impl->dbPath, ec);
    std::vector<RawPlainRow> plainRows;
    std::vector<RawProtectedRow> protRows;
    bool damaged = false;
    // readOnly goes in as false and may come back true when SQLite finds the file unwritable; only
    // then does the code below fall back to reading. Any other failure returns null.
    if (!readOnly && impl->LoadForWriting(plainRows, protRows, damaged, readOnly)) {
        if (!impl->PrepareAll()) return nullptr;
        const int failures = impl->TakeRows(plainRows, protRows, true);
        // Without the key the protected rows were not checked, so 0 failures alone would not prove
        // that the store is whole.
        impl->openedCleanly = !damaged && failures == 0 && impl->haveKey;
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
    }
    if (!readOnly) return nullptr;
    Log::Warning("prefs: " + impl->dbPath + " cannot be written; the saved progress is used read-only and " +
                 "nothing is saved this run");
    return OpenReadOnly(dataDir, false);  // this process is the one that would write
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenReadOnly(const std::string& dataDir) {
    std::string why;
    bool held = false;
    auto lock = DataDirLock::Acquire(dataDir, why, &held);
    // The lock object lives until the inner call has read everything, so a lock obtained here is
    // kept for the whole read.
    return OpenReadOnly(dataDir, held);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenReadOnly(const std::string& dataDir, bool othersMayWrite) {
    auto impl = NewImpl(dataDir);
    if (!impl) return nullptr;
    std::vector<RawPlainRow> plainRows;
    std::vector<RawProtectedRow> protRows;
    if (!impl->LoadReadOnly(plainRows, protRows, othersMayWrite)) return nullptr;
    impl->readOnly = true;
    // The number of failed rows is not needed, as openedCleanly stays false here. PrepareAll is
    // not called either, so the statements are null and Write has to refuse before it reaches
    // them.
    impl->TakeRows(plainRows, protRows, false);
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    if (sodium_init() < 0) {
        Log::Error("prefs: libsodium failed to initialise; cannot open an in-memory store");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->dbPath = kInMemoryPath;
    std::string failedOp;
    if (int rc = impl->OpenAndSetUp(failedOp); rc != SQLITE_OK) {
        impl->LogDbError(failedOp, rc);
        impl->CloseDb();
        return nullptr;
    }
    if (!impl->PrepareAll()) return nullptr;
    unsigned char master[kKeyBytes];
    // A random key that is not written anywhere: protected entries work as in a stored profile,
    // but end with this object.
    randombytes_buf(master, sizeof master);
    impl->SetMasterKey(master);
    sodium_memzero(master, sizeof master);
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
}

bool PreferenceStore::HasKey(const std::string& key, PrefVariant v) const { return _impl->Find(v, key) != nullptr; }

int64_t PreferenceStore::GetInt64(const std::string& key, int64_t def, PrefVariant v) const {
    const CachedValue* c = _impl->Find(v, key);
    if (!c) return def;
    if (c->kind != PrefKind::Int) {
        _impl->LogMismatch(v, key, c->kind, "int");
        return def;
    }
    return c->i;
}

int PreferenceStore::GetInt(const std::string& key, int def, PrefVariant v) const {
    const CachedValue* c = _impl->Find(v, key);
    if (!c) return def;
    if (c->kind != PrefKind::Int) {
        _impl->LogMismatch(v, key, c->kind, "int");
        return def;
    }
    // Returns the default rather than a number with its upper bits cut off: a stored 3000000000 is
    // above 2147483647, so it is logged and def comes back, while GetInt64 returns it in full.
    if (c->i < INT_MIN || c->i > INT_MAX) {
        _impl->LogMismatch(v, key, c->kind, "32-bit int (out of range)");
        return def;
    }
    return int(c->i);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def, PrefVariant v) const {
    const CachedValue* c = _impl->Find(v, key);
    if (!c) return def;
    // Kinds are not converted: a Date is stored as text too, but reading it here gives the
    // default.
    if (c->kind != PrefKind::Text) {
        _impl->LogMismatch(v, key, c->kind, "text");
        return def;
    }
    return c->text;
}

DateTime PreferenceStore::GetDate(const std::string& key, DateTime def, PrefVariant v) const {
    const CachedValue* c = _impl->Find(v, key);
    if (!c) return def;
    if (c->kind != PrefKind::Date) {
        _impl->LogMismatch(v, key, c->kind, "date");
        return def;
    }
    // Dates are kept as ISO text and parsed on each read, so unparsable text shows up here and not
    // when the store is opened.
    auto parsed = DateTime::ParseIso(c->text);
    if (!parsed) {
        _impl->LogMismatch(v, key, c->kind, "date (unparsable text)");
        return def;
    }
    return *parsed;
}

bool PreferenceStore::SetInt(const std::string& key, int64_t value, PrefVariant v) {
    CachedValue c;
    c.kind = PrefKind::Int;
    // Replaces an entry of another kind too, since the kind is stored with the value.
    c.i = value;
    return _impl->Write(v, key, &c);
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value, PrefVariant v) {
    CachedValue c;
    c.kind = PrefKind::Text;
    c.text = value;
    return _impl->Write(v, key, &c);
}

bool PreferenceStore::SetDate(const std::string& key, const DateTime& value, PrefVariant v) {
    CachedValue c;
    c.kind = PrefKind::Date;
    c.text = value.ToIsoString();
    return _impl->Write(v, key, &c);
}

// Also returns true when the key does not exist, because a DELETE that matches no row succeeds.
bool PreferenceStore::DeleteKey(const std::string& key, PrefVariant v) { return _impl->Write(v, key, nullptr); }

std::vector<PrefEntry> PreferenceStore::AllEntries() const {
    std::vector<PrefEntry> out;
    out.reserve(_impl->plain.size() + _impl->prot.size());
    // Plain entries come first, then the protected ones, each sorted by key. intValue is 0 for
    // text and dates, and textValue is empty for integers.
    for (PrefVariant v : {PrefVariant::Plain, PrefVariant::Protected}) {
        for (auto& [key, c] : _impl->CacheOf(v)) {
            PrefEntry e;
            e.variant = v;
            e.key = key;
            e.kind = c.kind;
            e.intValue = c.i;
            e.textValue = c.text;
            out.push_back(std::move(e));
        }
    }
    return out;
}

std::vector<std::string> PreferenceStore::KeysWithPrefix(std::string_view prefix, PrefVariant v) const {
    std::vector<std::string> keys;
    const Cache& cache = _impl->CacheOf(v);
    // The cache is sorted, so matching keys lie side by side: with "a", "lvl.1", "lvl.2" and "z",
    // the prefix "lvl." starts at "lvl.1" and stops at "z". An empty prefix matches every key. The
    // result holds copies, so the caller may delete those keys while going through it.
    for (auto it = cache.lower_bound(prefix); it != cache.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

PreferenceStore::Group PreferenceStore::BeginGroup() {
    _impl->Begin();
    return Group(this);
}

bool PreferenceStore::InGroup() const { return _impl->depth > 0; }

PreferenceStore::Group::~Group() {
    // A group left without Commit, by an early return or an exception, is rolled back. The group
    // points at the store, so the store has to outlive it.
    if (_store) _store->_impl->End(false);
}

bool PreferenceStore::Group::Commit() {
    if (!_store) return false;
    PreferenceStore* s = _store;
    // Cleared before End so that the destructor does not end the group a second time; a repeated
    // Commit returns false.
    _store = nullptr;
    return s->_impl->End(true);
}

bool PreferenceStore::KeepLastGoodCopy() {
    // The copy reads through a connection of its own, which would not see the uncommitted writes
    // of an open group. Whether the store opened cleanly is not tested here; the caller can ask
    // OpenedCleanly first.
    if (_impl->readOnly || !_impl->db || _impl->depth > 0) return false;
    // Waits for an earlier copy, so that two do not run at once for the same target. True below
    // means that the new copy has begun, not that it is in place.
    _impl->FinishLastGoodCopy();
    std::string why;
    _impl->lastGood = LastGoodCopy::Begin(_impl->dbPath, _impl->dataDir, why);
    if (_impl->lastGood) return true;
    Log::Error("prefs: cannot keep a last good copy of " + _impl->dbPath + ": " + why);
    return false;
}

// Blocks until the copy is finished. It answers once per KeepLastGoodCopy: a second call finds no
// copy and returns false.
bool PreferenceStore::LastGoodCopyWritten() { return _impl->FinishLastGoodCopy(); }

bool PreferenceStore::OpenedCleanly() const { return _impl->openedCleanly; }
bool PreferenceStore::ReadOnly() const { return _impl->readOnly; }

bool PreferenceStore::IntegrityCheck() {
    if (!_impl->db) return false;  // read-only: the file was closed after reading
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(_impl->db, "PRAGMA integrity_check", -1, &s, nullptr);
    if (rc != SQLITE_OK) {
        _impl->LogDbError("integrity check", rc);
        return false;
    }
    bool ok = false;
    int rows = 0;
    std::string report;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string line = t ? t : "";
        // A sound database yields the single row "ok", and a damaged one yields a row per problem.
        // Hence both the text of the first row and, further down, the row count are tested. The
        // report keeps the first five rows.
        if (rows++ == 0) ok = line == "ok";
        if (rows <= 5) report += (rows > 1 ? "; " : "") + line;
    }
    if (rc != SQLITE_DONE) {
        _impl->LogDbError("integrity check", rc);
        ok = false;
    }
    sqlite3_finalize(s);
    ok = ok && rows == 1;
    // Logged only when the check ran to its end; an error while stepping was already logged above.
    if (!ok && rc == SQLITE_DONE) Log::Error("prefs: integrity check of " + _impl->dbPath + " failed: " + report);
    return ok;
}

const std::string& PreferenceStore::DatabasePath() const { return _impl->dbPath; }
const std::string& PreferenceStore::KeyFilePath() const { return _impl->keyPath; }
// When false, protected reads give their defaults and protected writes are refused, while plain
// entries work as usual.
bool PreferenceStore::ProtectedAvailable() const { return _impl->haveKey; }

}  // namespace engine
