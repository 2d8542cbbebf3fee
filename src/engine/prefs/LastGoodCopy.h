#pragma once
// The database as it was at the last start-up that loaded cleanly: prefs.db.last-good
// beside it, a complete SQLite file of its own made with SQLite's online backup. When
// the store is later found damaged it comes back from this copy, so the damage costs
// at most the progress saved since that start.
//
// The copy is made on a thread of its own (a start-up must not wait for its fsync):
// the state it copies is pinned when it begins (a read transaction of a connection of
// its own; WAL lets the store write on meanwhile), and it goes into place through a
// temporary file and a rename, so an interrupted copy leaves the previous one whole.
#include <memory>
#include <string>
#include <thread>

namespace engine::prefs_files {

class LastGoodCopy {
public:
    static std::string PathFor(const std::string& dbPath);

    // Pins what dbPath (in dir) holds now and copies it on a thread; nullptr, with why,
    // when the database cannot be read.
    static std::unique_ptr<LastGoodCopy> Begin(const std::string& dbPath, const std::string& dir, std::string& why);
    // Waits for the copy: true when it is in place, else false with why.
    bool Wait(std::string& why);
    ~LastGoodCopy();
    LastGoodCopy(const LastGoodCopy&) = delete;
    LastGoodCopy& operator=(const LastGoodCopy&) = delete;

private:
    LastGoodCopy() = default;
    std::thread _thread;
    bool _ok = false;
    std::string _why;
};

// Puts the last-good copy in place as dbPath, which must not exist. False, with why,
// when there is no copy or it cannot be copied.
bool RestoreLastGood(const std::string& dbPath, const std::string& dir, std::string& why);

}  // namespace engine::prefs_files
