/*
 * Reads and creates the file that holds a fixed-length key. Reading opens the file once and does
 * both its checks and its reads on that descriptor, so they concern the same file even if the path
 * is replaced meanwhile; the caller's buffer is filled only after the length proves right. Writing
 * builds a synced temporary file and links it to the final name, falling back to creating that
 * name directly when linking fails for a reason other than an existing file.
 */
#include "engine/prefs/KeyFile.h"

#include "engine/core/WholeFile.h"
#include "engine/log/Log.h"
#include "engine/prefs/StoreFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::prefs_files {
namespace {

// Keeps the permission bits plus setuid, setgid and sticky, and drops the file type: a regular
// file with mode 0644 gives "0644".
std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

// Whether the open key file may serve: a regular file of this user, readable by
// nobody else (tightened here when allowed).
bool Trustworthy(int fd, const std::string& path, bool mayFix, std::string& why) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = "stat: " + ErrnoText(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        why = "it belongs to another user (uid " + std::to_string(st.st_uid) + ")";
        return false;
    }
    // 077 covers the group and other bits: 0600 & 077 is 0, while 0640 & 077 is 040 and goes on to
    // the warning.
    if ((st.st_mode & 077) == 0) return true;
    const std::string was = Octal(st.st_mode);
    if (mayFix && ::fchmod(fd, 0600) == 0) {
        Log::Warning("prefs: key file " + path + " could be read by other users (mode " + was +
                     "); its mode is now 0600");
    } else {
        Log::Warning("prefs: key file " + path + " can be read by other users (mode " + was +
                     "); left as it is (" + (mayFix ? "chmod: " + ErrnoText(errno) : std::string("read-only")) +
                     "): run chmod 600 on it");
    }
    return true;
}

}  // namespace

KeyFileState ReadKeyFile(const std::string& path, unsigned char out[kKeyBytes], bool mayFix, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return KeyFileState::Missing;
        why = ErrnoText(errno);
        return KeyFileState::Unusable;
    }
    if (!Trustworthy(fd, path, mayFix, why)) {
        ::close(fd);
        return KeyFileState::Unusable;
    }
    // One byte more than a key, so that a file that is too long is noticed: 33 bytes read fail the
    // length test below, as do 31.
    unsigned char buf[kKeyBytes + 1];
    size_t got = 0;
    while (got < sizeof buf) {
        ssize_t r = ::read(fd, buf + got, sizeof buf - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            why = "read: " + ErrnoText(errno);
            ::close(fd);
            sodium_memzero(buf, sizeof buf);
            return KeyFileState::Unusable;
        }
        if (r == 0) break;
        got += size_t(r);
    }
    ::close(fd);
    if (got != kKeyBytes) {
        why = "it is not a " + std::to_string(kKeyBytes) + "-byte key";
        sodium_memzero(buf, sizeof buf);
        return KeyFileState::Unusable;
    }
    std::memcpy(out, buf, kKeyBytes);
    sodium_memzero(buf, sizeof buf);
    return KeyFileState::Loaded;
}

bool WriteNewKeyFile(const std::string& path, const std::string& dir, const unsigned char key[kKeyBytes],
                     std::string& why) {
    auto writeFile = [&](const std::string& p) -> bool {
        int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            why = "create " + p + ": " + ErrnoText(errno);
            return false;
        }
        ::fchmod(fd, 0600);  // whatever the umask
        bool ok = WriteAll(fd, key, kKeyBytes) && ::fsync(fd) == 0;
        if (!ok) why = "write " + p + ": " + ErrnoText(errno);
        ok = (::close(fd) == 0) && ok;
        // A partial file is removed, so that O_EXCL doesn't trip over it on the next try.
        if (!ok) ::unlink(p.c_str());
        return ok;
    };
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    ::unlink(tmp.c_str());  // a leftover of this pid's crashed predecessor
    if (!writeFile(tmp)) return false;
    // link fails with EEXIST when the name is taken, whereas rename would replace the file there.
    if (::link(tmp.c_str(), path.c_str()) == 0) {
        ::unlink(tmp.c_str());
        SyncDirectory(dir);
        return true;
    }
    // Saved before unlink, which may overwrite errno.
    int e = errno;
    ::unlink(tmp.c_str());
    if (e == EEXIST) {
        why = "it appeared meanwhile";
        return false;
    }
    // No hard links on this file system: create the key file itself.
    if (!writeFile(path)) return false;
    SyncDirectory(dir);
    return true;
}

}  // namespace engine::prefs_files
