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
            rc = rc == SQLITE_DONE ? finish : rc;
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) why = "back up into " + target + ": " + SqliteText(dest, rc);
    const int closed = sqlite3_close_v2(dest);
    if (rc == SQLITE_OK && closed != SQLITE_OK) {
        why = "close " + target + ": " + sqlite3_errstr(closed);
        rc = closed;
    }
    return rc == SQLITE_OK;
}

}  // namespace

std::string LastGoodPath(const std::string& dbPath) { return dbPath + ".last-good"; }

bool WriteLastGood(sqlite3* db, const std::string& dbPath, const std::string& dir, std::string& why) {
    const std::string target = LastGoodPath(dbPath);
    const std::string tmp = target + ".tmp-" + std::to_string(::getpid());
    std::error_code ec;
    std::filesystem::remove(tmp, ec);  // a leftover of this pid's crashed predecessor
    bool ok = BackUp(db, tmp, why) && SyncFile(tmp, why);
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        why = "rename " + tmp + ": " + ErrnoText(errno);
        ok = false;
    }
    if (!ok) {
        std::filesystem::remove(tmp, ec);
        std::filesystem::remove(tmp + "-journal", ec);
        return false;
    }
    SyncDirectory(dir);
    return true;
}

bool RestoreLastGood(const std::string& dbPath, const std::string& dir, std::string& why) {
    const std::string source = LastGoodPath(dbPath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) {
        why = "there is no last good copy (" + source + ")";
        return false;
    }
    const std::string tmp = dbPath + ".restoring";
    std::filesystem::copy_file(source, tmp, std::filesystem::copy_options::overwrite_existing, ec);
    bool ok = !ec && SyncFile(tmp, why);
    if (ec) why = "copy " + source + ": " + ec.message();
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
