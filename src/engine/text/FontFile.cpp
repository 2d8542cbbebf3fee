/*
 * Maps a font file into memory on its first request and hands out read-only SDL streams over that
 * mapping. A mutex guards the table of mappings by path, and nothing unmaps an entry, so the
 * memory outlives the streams that read it.
 */
#include "engine/text/FontFile.h"

#include <map>
#include <mutex>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define GAME_FONT_MMAP 1
#endif

namespace engine::text {
namespace {

struct Mapping {
    const void* base = nullptr;
    size_t size = 0;
};

Mapping Map(const std::string& path) {
#ifdef GAME_FONT_MMAP
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    Mapping m;
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && S_ISREG(st.st_mode)) {
        void* base = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (base != MAP_FAILED) m = {base, size_t(st.st_size)};
    }
    ::close(fd);  // the mapping keeps the file
    return m;
#else
    (void)path;
    return {};
#endif
}

}  // namespace

SDL_RWops* MappedFontFile(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, Mapping> mappings;  // failures too: not tried again
    Mapping m;
    {
        std::lock_guard lock(mutex);
        auto it = mappings.find(path);
        if (it == mappings.end()) it = mappings.emplace(path, Map(path)).first;
        m = it->second;
    }
    // SDL takes the size as an int, so a larger mapping is refused here instead of being cut short
    // by the cast.
    if (!m.base || m.size > size_t(INT32_MAX)) return nullptr;
    return SDL_RWFromConstMem(m.base, int(m.size));
}

}  // namespace engine::text
