/*
 * Writes a string through POSIX calls, where a failed step skips the later ones but the descriptor
 * is still closed.
 */
#include "outside/files/ReplaceWhole.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace outside {

namespace {

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // One write may take only part of the data, so the loop continues from what is done.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReplaceWhole(const std::string& path, const std::string& data) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        // Removing the file may change errno, which callers report.
        const int why = errno;
        std::remove(temporary.c_str());
        errno = why;
    }
    return ok;
}

}  // namespace outside
