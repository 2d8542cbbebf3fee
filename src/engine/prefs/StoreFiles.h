#pragma once
// Small file operations the preference store's files share (the database and its
// copies, the key file): system error texts, durable renames, names of moved files.
#include <string>

namespace engine::prefs_files {

// "No space left on device (errno 28)".
std::string ErrnoText(int e);
// Makes a rename or a new file in dir survive a power loss.
void SyncDirectory(const std::string& dir);
// UTC now as "20260501-100000", for the names of files moved aside.
std::string TimestampForFileName();

}  // namespace engine::prefs_files
