#pragma once
// One game at a time on a data folder. Each running game keeps its own copy of the
// saves in memory, so with two on one folder the last to save overwrites the other's
// progress. The lock is an advisory lock (flock) on the folder itself: it needs no
// file (a read-only folder can be locked too) and goes with the process however the
// process ends, so a crash never leaves a stale lock behind.
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
public:
    // The lock of dir, or nullptr with the reason in why: another holder has it
    // (*heldByAnother is then set), or the folder cannot be opened.
    static std::unique_ptr<DataDirLock> Acquire(const std::string& dir, std::string& why,
                                                bool* heldByAnother = nullptr);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace engine
