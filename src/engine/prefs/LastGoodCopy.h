#pragma once
// The database as it was at the last start-up that loaded cleanly: prefs.db.last-good
// beside it, a complete SQLite file of its own made with SQLite's online backup. When
// the store is later found damaged it comes back from this copy, so the damage costs
// at most the progress saved since that start.
#include <string>

struct sqlite3;

namespace engine::prefs_files {

std::string LastGoodPath(const std::string& dbPath);

// Copies the open database db (file dbPath in dir) to its last-good file, through a
// temporary file and a rename: an interrupted copy leaves the previous one whole.
bool WriteLastGood(sqlite3* db, const std::string& dbPath, const std::string& dir, std::string& why);

// Puts the last-good copy in place as dbPath, which must not exist. False, with why,
// when there is no copy or it cannot be copied.
bool RestoreLastGood(const std::string& dbPath, const std::string& dir, std::string& why);

}  // namespace engine::prefs_files
