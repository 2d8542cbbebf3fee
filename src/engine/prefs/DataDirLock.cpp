/*
 * Opens the folder, takes an exclusive flock on that descriptor without waiting, and hands the
 * descriptor to an object whose destructor closes it, which drops the lock.
 */
#include "engine/prefs/DataDirLock.h"

#include "engine/prefs/StoreFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::string& dir, std::string& why, bool* heldByAnother) {
    if (heldByAnother) *heldByAnother = false;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open " + dir + ": " + prefs_files::ErrnoText(errno);
        return nullptr;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
    // errno is read before the close below, which could change it; EWOULDBLOCK means a holder
    // exists, and other errors leave the flag false.
    const bool held = errno == EWOULDBLOCK;
    if (heldByAnother) *heldByAnother = held;
    why = held ? "another game is running on " + dir : "cannot lock " + dir + ": " + prefs_files::ErrnoText(errno);
    ::close(fd);
    return nullptr;
}

DataDirLock::~DataDirLock() { ::close(_fd); }

}  // namespace engine
