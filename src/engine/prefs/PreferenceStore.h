#pragma once
// The game's key-value preference store (what a phone's platform preference store
// is on Android), backed on the desktop by SQLite in the data directory.
//
// - An entry has a key (any text), a kind (int, text or date-time) and a value.
// - Two variants are kept apart: Plain and Protected. The same key may exist in
//   both, independently.
// - Protected entries are sealed with XChaCha20-Poly1305 under a per-installation
//   key (the key file prefs.key beside the database, mode 0600). Neither their key
//   names nor their kinds nor their values are ever written in clear text: the row
//   id is a keyed hash of the key name. A protected entry that fails
//   authentication (tampered bytes, another key file) reads as missing and is
//   logged once per entry per process.
// - Reads are served from an in-memory cache loaded at Open; writes go to both
//   the database and the cache. Outside a group each write is one transaction; a
//   Group makes many writes one transaction (all-or-nothing).
// - Failures (cannot open, disk full, corrupt file, lock held by another
//   process) are logged with the file and the operation; the call returns false
//   or the caller's default and the game goes on.
// - A damaged prefs.db (not a database, a corrupt page, or cut to 0 bytes while
//   its key file exists) is moved aside (prefs.db.corrupt-<timestamp>) and the
//   last good copy (prefs.db.last-good, kept by KeepLastGoodCopy) takes its place;
//   without one, a fresh store starts with the entries that could still be read.
// - A data folder or database that cannot be written is opened read-only: the
//   saved entries read as usual and every write fails (logged once).
//
// Files in the data directory: prefs.db (+ prefs.db-wal, prefs.db-shm while open),
// prefs.db.last-good and prefs.key. Schema (version 1, PRAGMA user_version), for tools and tests:
//   plain(key TEXT PRIMARY KEY, kind INTEGER, value)   -- value INTEGER or TEXT
//   protected(id BLOB PRIMARY KEY, blob BLOB)          -- id: 32-byte keyed hash
//
// Threading: one store is used from one thread (the game thread). One process
// at a time owns a data directory (the cache does not see other writers).
#include "engine/time/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PrefVariant { Plain = 0, Protected = 1 };
enum class PrefKind { Int = 0, Text = 1, Date = 2 };

const char* PrefVariantName(PrefVariant v);  // "plain" / "protected"
const char* PrefKindName(PrefKind k);        // "int" / "text" / "date"

struct PrefEntry {
    PrefVariant variant = PrefVariant::Plain;
    std::string key;
    PrefKind kind = PrefKind::Int;
    int64_t intValue = 0;   // Int entries
    std::string textValue;  // Text entries; Date entries as their ISO "o" text
};

class PreferenceStore {
public:
    // Opens (creating as needed) the directory, prefs.db and prefs.key. Returns
    // nullptr, after logging why, when the store cannot be opened at all (the
    // directory cannot be made, the database cannot be created...).
    static std::unique_ptr<PreferenceStore> Open(const std::string& dataDir);
    // Reads what is there and never creates, moves or writes anything in dataDir (no
    // directory, key file, -wal or -shm): for looking at a store. nullptr, after
    // logging why, when there is no prefs.db or it is damaged. Every write fails.
    static std::unique_ptr<PreferenceStore> OpenReadOnly(const std::string& dataDir);
    // A store that lives in memory only, gone with the object: for a run whose data
    // directory is unusable, and for tests. Its protected entries are sealed under a
    // key made for it. nullptr (logged) only when SQLite or libsodium fail.
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key, PrefVariant v = PrefVariant::Plain) const;

    // Getters return def when the key is missing, when the entry is of another
    // kind (logged once per key), and GetInt also when the value does not fit
    // an int (use GetInt64).
    int GetInt(const std::string& key, int def = 0, PrefVariant v = PrefVariant::Plain) const;
    int64_t GetInt64(const std::string& key, int64_t def = 0, PrefVariant v = PrefVariant::Plain) const;
    std::string GetString(const std::string& key, const std::string& def = "",
                          PrefVariant v = PrefVariant::Plain) const;
    // The value keeps its kind (UTC / local / unspecified); a local time reads back
    // in this machine's current zone.
    DateTime GetDate(const std::string& key, DateTime def = DateTime::MinValue(),
                     PrefVariant v = PrefVariant::Plain) const;

    // Setters replace any entry of that key and variant, whatever its kind. They
    // return false (logged) when the write did not reach the database; the cache
    // then keeps the old value. Protected writes fail when no key file is usable.
    bool SetInt(const std::string& key, int64_t value, PrefVariant v = PrefVariant::Plain);
    bool SetString(const std::string& key, const std::string& value, PrefVariant v = PrefVariant::Plain);
    bool SetDate(const std::string& key, const DateTime& value, PrefVariant v = PrefVariant::Plain);
    // True when the key is gone (also when it was not there); false on a storage failure.
    bool DeleteKey(const std::string& key, PrefVariant v = PrefVariant::Plain);

    // Every readable entry, decoded, sorted by variant then key (byte order).
    std::vector<PrefEntry> AllEntries() const;
    // The keys of one variant that begin with prefix, in byte order (a walk over what
    // is stored, however large the numbers in the keys).
    std::vector<std::string> KeysWithPrefix(std::string_view prefix, PrefVariant v = PrefVariant::Plain) const;

    // A group of writes made one transaction:
    //     auto tx = store.BeginGroup();  ...sets / deletes...;  bool ok = tx.Commit();
    // Destruction without Commit rolls the whole group back (database and cache).
    // Groups nest by joining the outermost one: an inner Commit only reports that
    // nothing has failed so far, the outermost Commit writes. An inner group ended
    // without Commit, or any failed write inside a group, rolls the whole group
    // back at once; later writes in it are refused (false) and the outermost
    // Commit returns false. A Group must not outlive its store.
    class Group {
    public:
        Group(Group&& other) noexcept : _store(other._store) { other._store = nullptr; }
        Group& operator=(Group&&) = delete;
        Group(const Group&) = delete;
        ~Group();
        // True when the group's writes are (or, for an inner group, so far will be)
        // committed. A second Commit returns false.
        bool Commit();

    private:
        friend class PreferenceStore;
        explicit Group(PreferenceStore* store) : _store(store) {}
        PreferenceStore* _store;
    };
    Group BeginGroup();
    bool InGroup() const;

    // PRAGMA integrity_check says "ok" (for the reliability harness).
    bool IntegrityCheck();

    // Open found no damage and every protected entry authenticated.
    bool OpenedCleanly() const;
    // Saves the database as it is now as prefs.db.last-good (SQLite's online backup,
    // through a temporary file and a rename), on a thread of its own; the store goes
    // on meanwhile and waits for it when it closes. Called after a start-up that loaded
    // cleanly; false (logged) when the copy cannot begin.
    bool KeepLastGoodCopy();
    // Waits for the copy under way: true when it is in place; false when none was
    // begun since the last wait, or it failed (logged).
    bool LastGoodCopyWritten();
    // Writes are refused (OpenReadOnly, or a folder that cannot be written).
    bool ReadOnly() const;

    const std::string& DatabasePath() const;
    const std::string& KeyFilePath() const;
    // False when protected entries are unavailable (key file missing while
    // protected rows exist, or unreadable); plain entries work regardless.
    bool ProtectedAvailable() const;

private:
    struct Impl;
    explicit PreferenceStore(std::unique_ptr<Impl> impl);
    static std::unique_ptr<Impl> NewImpl(const std::string& dataDir);
    static std::unique_ptr<PreferenceStore> OpenReadOnly(const std::string& dataDir, bool othersMayWrite);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
