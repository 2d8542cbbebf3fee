#pragma once
// The installation key of the store's protected entries (prefs.key, 32 random bytes,
// mode 0600). A key file others can read is a leaked secret: one of this user's is
// tightened to 0600 and logged (the key itself stays, or every saved entry would be
// lost); one owned by another user, or that is not a regular file, is refused.
#include <sodium.h>

#include <cstddef>
#include <string>

namespace engine::prefs_files {

constexpr size_t kKeyBytes = crypto_kdf_KEYBYTES;  // 32

enum class KeyFileState { Loaded, Missing, Unusable };

// Reads the key into out. mayFix: permissions that are too open are tightened (a
// read-only store only logs them). On Unusable, why says what is wrong.
KeyFileState ReadKeyFile(const std::string& path, unsigned char out[kKeyBytes], bool mayFix, std::string& why);

// Writes a fresh random key as a new file (O_CREAT|O_EXCL, mode 0600): into a
// temporary file first, then hard-linked into place, so no crash can leave a
// partial prefs.key and an existing key file is never replaced.
bool WriteNewKeyFile(const std::string& path, const std::string& dir, const unsigned char key[kKeyBytes],
                     std::string& why);

}  // namespace engine::prefs_files
