#pragma once
// Rasterized sprites kept on disk so a later start reads pixels instead of
// rasterizing SVGs again. One file per sprite and size bucket,
// <dir>/<sprite name>.<bucket>.rgba (an exact size: <sprite name>.<w>x<h>.rgba): a fixed header (magic, format version, pixel
// format, size, source key, pixel checksum) and then the rows, 4 bytes a pixel.
// The source key hashes the SVG text, the bucket and the SDL_image version, so an
// edited sprite or a new rasterizer misses the entry and it is rewritten in place.
// Files are written to a temporary name and renamed, so a reader never sees half
// a file; a damaged one is reported and rasterized again. Safe on any thread.
#include "engine/log/Log.h"
#include "engine/render/SvgRaster.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A fast 64-bit hash (not cryptographic), for cache keys and checksums.
uint64_t Hash64(const void* data, size_t size, uint64_t seed = 0);

struct DiskCacheNote {
    LogLevel level = LogLevel::Debug;
    std::string text;  // empty: nothing to say
};

struct DiskCacheRead {
    SurfacePtr surface;  // nullptr: rasterize instead
    DiskCacheNote note;  // why not, when that is worth a log line
};

class SpriteDiskCache {
public:
    static constexpr uint32_t kFormatVersion = 1;
    static constexpr size_t kHeaderSize = 40;

    explicit SpriteDiskCache(std::string dir) : _dir(std::move(dir)) {}
    const std::string& Dir() const { return _dir; }

    // Where a sprite's bucket lives; the name's folders become folders (the name
    // is one the sprite cache has already accepted as an asset name).
    std::string PathFor(std::string_view spriteName, int bucket) const;
    std::string PathFor(std::string_view spriteName, int width, int height) const;
    static uint64_t SourceKey(std::string_view svg, int bucket);
    static uint64_t SourceKey(std::string_view svg, int width, int height);

    static DiskCacheRead Read(const std::string& path, uint64_t sourceKey);
    // A Warning note when the file could not be written.
    static DiskCacheNote Write(const std::string& path, uint64_t sourceKey, const SDL_Surface& surface);

private:
    std::string PathWith(std::string_view spriteName, const std::string& size) const;

    std::string _dir;
};

}  // namespace engine
