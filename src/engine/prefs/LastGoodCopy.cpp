/*
 * Copies a SQLite database into a file beside it on a background thread, and puts that copy back
 * on request. Begin opens the source and its read transaction on the caller's thread; the worker
 * then takes over that connection, backs up into a temporary file, syncs it and renames it over
 * the previous copy. The worker writes _ok and _why without a lock, so they are to be read only
 * after a join, as Wait does. Restoring goes the other way by the same steps: copy to a temporary
 * file, sync, rename.
 */
#include "engine/prefs/LastGoodCopy.h"

#include "engine/prefs/StoreFiles.h"

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine::prefs_files {
namespace {

std::string SqliteText(sqlite3* db, int rc) {
    return std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + " (sqlite " + std::to_string(rc) + ")";
}

bool SyncFile(const std::string& path, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok) why = "sync " + path + ": " + ErrnoText(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

// The backup into a file of its own, in rollback-journal mode: one self-contained file.
bool BackUp(sqlite3* source, const std::string& target, std::string& why) {
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
        if (!backup) {
            rc = sqlite3_errcode(dest);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            // The step returns SQLITE_DONE, not SQLITE_OK, once everything is copied; then the
            // result of finish decides, otherwise the step's own error is kept.
            rc = rc == SQLITE_DONE ? finish : rc;
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) why = "back up into " + target + ": " + SqliteText(dest, rc);
    // Closed even if the open failed, since SQLite usually hands back a handle then too; the
    // message above comes first because it reads from dest.
    const int closed = sqlite3_close_v2(dest);
    if (rc == SQLITE_OK && closed != SQLITE_OK) {
        why = "close " + target + ": " + sqlite3_errstr(closed);
        rc = closed;
    }
    return rc == SQLITE_OK;
}

// The source: a connection of its own with a read transaction open, so the copy is of
// this moment whatever the store writes after it.
sqlite3* PinnedSource(const std::string& dbPath, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // BEGIN alone is deferred and takes no snapshot; the SELECT makes the first read, which starts
    // the read transaction.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    why = "read " + dbPath + ": " + SqliteText(db, rc);
    sqlite3_close_v2(db);
    return nullptr;
}

}  // namespace

std::string LastGoodCopy::PathFor(const std::string& dbPath) { return dbPath + ".last-good"; }

std::unique_ptr<LastGoodCopy> LastGoodCopy::Begin(const std::string& dbPath, const std::string& dir, std::string& why) {
    sqlite3* source = PinnedSource(dbPath, why);
    if (!source) return nullptr;
    std::unique_ptr<LastGoodCopy> copy(new LastGoodCopy());
    // The raw pointer stays valid because the destructor joins the thread before the object goes
    // away.
    copy->_thread = std::thread([copy = copy.get(), source, dbPath, dir] {
        const std::string target = PathFor(dbPath);
        const std::string tmp = target + ".tmp";  // one game per folder: one copy at a time
        std::error_code ec;
        std::filesystem::remove(tmp, ec);  // a leftover of a copy cut short
        bool ok = BackUp(source, tmp, copy->_why) && SyncFile(tmp, copy->_why);
        sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(source);
        // rename swaps the name in one step, so the earlier copy stays in place until the new one
        // is complete and synced.
        if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
            copy->_why = "rename " + tmp + ": " + ErrnoText(errno);
            ok = false;
        }
        if (ok) {
            SyncDirectory(dir);
        } else {
            std::filesystem::remove(tmp, ec);
            std::filesystem::remove(tmp + "-journal", ec);
        }
        copy->_ok = ok;
    });
    return copy;
}

bool LastGoodCopy::Wait(std::string& why) {
    // joinable is false after the first join, so Wait can be called again and gives the same
    // result.
    if (_thread.joinable()) _thread.join();
    if (!_ok) why = _why;
    return _ok;
}

LastGoodCopy::~LastGoodCopy() {
    if (_thread.joinable()) _thread.join();
}

bool RestoreLastGood(const std::string& dbPath, const std::string& dir, std::string& why) {
    const std::string source = LastGoodCopy::PathFor(dbPath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) {
        why = "there is no last good copy (" + source + ")";
        return false;
    }
    const std::string tmp = dbPath + ".restoring";
    std::filesystem::copy_file(source, tmp, std::filesystem::copy_options::overwrite_existing, ec);
    bool ok = !ec && SyncFile(tmp, why);
    if (ec) why = "copy " + source + ": " + ec.message();
    // Until this rename succeeds dbPath is untouched, so a failed copy or sync leaves the database
    // file as it was.
    if (ok && ::rename(tmp.c_str(), dbPath.c_str()) != 0) {
        why = "rename " + tmp + ": " + ErrnoText(errno);
        ok = false;
    }
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    SyncDirectory(dir);
    return true;
}

}  // namespace engine::prefs_files
