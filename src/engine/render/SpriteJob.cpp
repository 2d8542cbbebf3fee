/*
 * Makes one sprite's pixels, from the disk cache or by rasterizing, and passes finished jobs
 * between threads. Run must be called only by the thread whose TryClaim succeeded, since the
 * results are written without a lock. The inbox's mutex then makes them visible to whoever takes
 * the job.
 */
#include "engine/render/SpriteJob.h"

#include <utility>

namespace engine {

void SpriteJob::Run() {
    Make();
    if (!surface) return;
    // Converted after Make, so the file keeps the rasterizer's format. If converting fails, the
    // unconverted surface stays.
    if (format && surface->format->format != format)
        if (SurfacePtr converted{SDL_ConvertSurfaceFormat(surface.get(), format, 0)}) surface = std::move(converted);
    opacity = OpacityMap::Of(*surface);
}

void SpriteJob::Make() {
    if (!cachePath.empty()) {
        DiskCacheRead read = SpriteDiskCache::Read(cachePath, sourceKey);
        if (!read.note.text.empty()) notes.push_back(std::move(read.note));
        if (read.surface) {
            surface = std::move(read.surface);
            fromDisk = true;
            return;
        }
    }
    surface = width > 0 ? RasterizeSvgAt(*svg, width, height, &error) : RasterizeSvg(*svg, bucket, &error);
    if (surface && !cachePath.empty()) {
        // A failed write costs only a note; the surface is still used.
        DiskCacheNote wrote = SpriteDiskCache::Write(cachePath, sourceKey, *surface);
        if (!wrote.text.empty()) notes.push_back(std::move(wrote));
    }
}

void SpriteJobInbox::Push(std::shared_ptr<SpriteJob> job) {
    {
        std::lock_guard lock(_mutex);
        _done.push_back(std::move(job));
    }
    _arrived.notify_all();
}

std::vector<std::shared_ptr<SpriteJob>> SpriteJobInbox::TakeAll() {
    std::lock_guard lock(_mutex);
    // Leaves an empty list behind, so each job is handed out once.
    return std::exchange(_done, {});
}

bool SpriteJobInbox::WaitForAny(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(_mutex);
    return _arrived.wait_until(lock, until, [this] { return !_done.empty(); });
}

}  // namespace engine
