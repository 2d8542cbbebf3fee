/*
 * Stores rasterized pixels in files and reads them back, giving up on an entry at the first check
 * it fails. The path and the source key must be made from the same size; both go to Read, and to
 * Write once the pixels had to be rasterized. Nothing is logged here: each outcome travels back as
 * a note. The only state calls share is Write's atomic counter for temporary names.
 */
#include "engine/render/SpriteDiskCache.h"

#include <SDL_image.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace engine {
namespace {

constexpr char kMagic[8] = {'A', 'A', 'S', 'P', 'R', 'I', 'T', 'E'};

// Fields in file order; written and read as one little-endian block.
struct Header {
    char magic[8];
    uint32_t version;
    uint32_t pixelFormat;
    uint32_t width;
    uint32_t height;
    uint64_t sourceKey;
    uint64_t pixelHash;
};
// 8 magic bytes, four 4-byte fields and two 8-byte ones make 40, with no padding since sourceKey
// starts at offset 24. A changed layout needs a new kFormatVersion, or old files would be read
// with their fields in the wrong places.
static_assert(sizeof(Header) == SpriteDiskCache::kHeaderSize);
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the cache header is written in the machine's byte order");

constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;

// Each step can be undone, so different inputs give different results; 0 stays 0.
uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return x;
}

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

FilePtr Open(const std::string& path, const char* mode) { return FilePtr(std::fopen(path.c_str(), mode), &std::fclose); }

DiskCacheNote Bad(const std::string& path, const std::string& why) {
    return {LogLevel::Warning, "sprite cache " + path + ": " + why + "; rasterizing it again"};
}

// Goes row by row, each hash seeding the next, because pitch may exceed width * 4 and the padding
// bytes are neither written to the file nor defined.
uint64_t PixelHash(const SDL_Surface& s) {
    uint64_t h = 0;
    const auto* row = static_cast<const unsigned char*>(s.pixels);
    for (int y = 0; y < s.h; ++y, row += s.pitch) h = Hash64(row, size_t(s.w) * 4, h);
    return h;
}

}  // namespace

// Takes 8 bytes at a time, then the rest padded with zeros: 20 bytes are two words and a 4-byte
// tail. The size is mixed in as well, so a tail that ends in zero bytes differs from a shorter
// one. Changing any step makes existing files miss or fail their checksum.
uint64_t Hash64(const void* data, size_t size, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = Mix(seed ^ (size * kMul));
    size_t words = size / 8;
    for (size_t i = 0; i < words; ++i, p += 8) {
        uint64_t w;
        // memcpy because the data need not be aligned for a uint64_t.
        std::memcpy(&w, p, 8);
        h = (h ^ Mix(w)) * kMul;
        // Multiplying only carries upwards, so the rotation brings the high bits back down for the
        // next round.
        h = (h << 27) | (h >> 37);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, size % 8);
    return Mix(h ^ Mix(tail ^ size));
}

// With the folder "cache", "ui\panel" at bucket 128 becomes cache/ui/panel.128.rgba, and at
// exactly 300 by 200 cache/ui/panel.300x200.rgba.
std::string SpriteDiskCache::PathWith(std::string_view spriteName, const std::string& size) const {
    std::string name(spriteName);
    for (char& c : name)
        if (c == '\\') c = '/';
    return _dir + "/" + name + "." + size + ".rgba";
}

std::string SpriteDiskCache::PathFor(std::string_view spriteName, int bucket) const {
    return PathWith(spriteName, std::to_string(bucket));
}

std::string SpriteDiskCache::PathFor(std::string_view spriteName, int width, int height) const {
    return PathWith(spriteName, std::to_string(width) + "x" + std::to_string(height));
}

uint64_t SpriteDiskCache::SourceKey(std::string_view svg, int width, int height) {
    // A different seed from any bucket's: the stretched picture is another raster.
    return SourceKey(svg, width) ^ Mix(uint64_t(height) + 1);
}

uint64_t SpriteDiskCache::SourceKey(std::string_view svg, int bucket) {
    const SDL_version* v = IMG_Linked_Version();
    uint64_t rasterizer = (uint64_t(v->major) << 16) | (uint64_t(v->minor) << 8) | v->patch;
    return Hash64(svg.data(), svg.size(), (uint64_t(bucket) << 32) ^ rasterizer);
}

DiskCacheRead SpriteDiskCache::Read(const std::string& path, uint64_t sourceKey) {
    DiskCacheRead r;
    FilePtr f = Open(path, "rb");
    if (!f) {  // not there (or its folder cannot be): simply no entry yet
        if (errno != ENOENT && errno != ENOTDIR) r.note = Bad(path, std::string("cannot open: ") + std::strerror(errno));
        return r;
    }
    Header h;
    if (std::fread(&h, sizeof h, 1, f.get()) != 1) {
        r.note = Bad(path, "truncated header");
        return r;
    }
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
        r.note = Bad(path, "not a sprite cache file");
        return r;
    }
    if (h.version != kFormatVersion) {
        r.note = Bad(path, "cache format " + std::to_string(h.version) + ", this build reads " +
                               std::to_string(kFormatVersion));
        return r;
    }
    // Checked before anything is allocated, so a damaged header cannot ask for a huge surface. The
    // cap also keeps the length below within a 32-bit long: 16384 x 16384 x 4 + 40 is just over 1
    // GiB.
    if (h.width == 0 || h.height == 0 || h.width > 16384 || h.height > 16384 ||
        SDL_BYTESPERPIXEL(h.pixelFormat) != 4 || SDL_ISPIXELFORMAT_FOURCC(h.pixelFormat)) {
        r.note = Bad(path, "bad size or pixel format in the header");
        return r;
    }
    // A 64 x 64 sprite must be exactly 40 + 16384 = 16424 bytes long.
    long expected = long(kHeaderSize + size_t(h.width) * h.height * 4);
    std::fseek(f.get(), 0, SEEK_END);
    long actual = std::ftell(f.get());
    if (actual != expected) {
        r.note = Bad(path, (actual < expected ? "truncated: " : "trailing bytes: ") + std::to_string(actual) +
                               " bytes, expected " + std::to_string(expected));
        return r;
    }
    // An edited sprite is an ordinary miss, hence Debug where damage gets a Warning.
    if (h.sourceKey != sourceKey) {
        r.note = {LogLevel::Debug, "sprite cache " + path + ": the sprite changed; rasterizing it again"};
        return r;
    }
    std::fseek(f.get(), long(kHeaderSize), SEEK_SET);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, int(h.width), int(h.height), 32, h.pixelFormat));
    if (!s) {
        r.note = Bad(path, std::string("cannot make a surface: ") + SDL_GetError());
        return r;
    }
    auto* row = static_cast<unsigned char*>(s->pixels);
    for (int y = 0; y < s->h; ++y, row += s->pitch)
        if (std::fread(row, size_t(s->w) * 4, 1, f.get()) != 1) {
            r.note = Bad(path, "read error");
            return r;
        }
    if (PixelHash(*s) != h.pixelHash) {
        r.note = Bad(path, "pixel checksum mismatch");
        return r;
    }
    // Set only here, after every check, so a surface in the result means the whole entry was good.
    r.surface = std::move(s);
    return r;
}

DiskCacheNote SpriteDiskCache::Write(const std::string& path, uint64_t sourceKey, const SDL_Surface& s) {
    if (SDL_BYTESPERPIXEL(s.format->format) != 4) return {};  // only what the rasterizer makes
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    // A failure here is not reported by itself; opening the temporary file then fails and gives
    // the reason.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The process id keeps two running programs apart and the counter two threads of one, so no
    // two writers share a temporary file. It sits beside the target because a rename cannot cross
    // file systems.
    std::string temp = path + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    auto fail = [&](const std::string& why) {
        std::filesystem::remove(temp, ec);
        return DiskCacheNote{LogLevel::Warning, "sprite cache " + path + ": cannot write: " + why};
    };
    Header h;
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kFormatVersion;
    h.pixelFormat = s.format->format;
    h.width = uint32_t(s.w);
    h.height = uint32_t(s.h);
    h.sourceKey = sourceKey;
    h.pixelHash = PixelHash(s);
    {
        FilePtr f = Open(temp, "wb");
        if (!f) return fail(std::strerror(errno));
        bool ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1;
        const auto* row = static_cast<const unsigned char*>(s.pixels);
        for (int y = 0; ok && y < s.h; ++y, row += s.pitch) ok = std::fwrite(row, size_t(s.w) * 4, 1, f.get()) == 1;
        ok = ok && std::fflush(f.get()) == 0;
        if (!ok) return fail(std::strerror(errno));
        // Closed by hand because an error can still surface at this point and FilePtr would drop
        // it; release() prevents a second close.
        if (std::fclose(f.release()) != 0) return fail(std::strerror(errno));
    }
    // Replaces an existing entry in one step; of two writers for the same path, the last one wins.
    std::filesystem::rename(temp, path, ec);
    if (ec) return fail(ec.message());
    return {};
}

}  // namespace engine
