/*
 * Opens the target truncated, pushes the bytes through a retry loop, then closes it, keeping the
 * first failure's reason so that later calls cannot replace it.
 */
#include "engine/core/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so call it before anything else that could change it.
std::string Reason(const char* op) { return std::string(op) + ": " + std::strerror(errno); }

}  // namespace

bool WriteAll(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A write that returns 0 sets no errno; EIO gives the caller a reason to report.
            if (w == 0) errno = EIO;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = Reason("open");
        return false;
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::string why;
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (!ok) why = Reason("write");
    // The close runs even after a failed write, but its error counts only if the writes succeeded.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Reason("close");
    }
    if (ok) return true;
    if (regular) ::unlink(path.c_str());  // never a device such as /dev/full
    if (error) *error = why;
    return false;
}

}  // namespace engine
