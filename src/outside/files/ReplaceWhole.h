#pragma once
// Replaces a file whole or not at all: the bytes go to a temporary file beside it,
// reach the disk (fsync), and only then take the file's name (rename), so a crash or a
// full disk leaves the old file, never half of the new one.
#include <string>

namespace outside {

// False when any step failed (errno tells why); the temporary file is gone either way.
bool ReplaceWhole(const std::string& path, const std::string& data);

}  // namespace outside
