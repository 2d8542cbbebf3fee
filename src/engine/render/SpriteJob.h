#pragma once
// One sprite bucket to make off the main thread: read from the disk cache, or
// rasterize (and write the cache). Whoever claims the job first runs it, a worker
// or the main thread when it needs the result now; a finished job a worker ran
// goes to the inbox, where the main thread picks it up and makes the texture.
#include "engine/render/OpacityMap.h"
#include "engine/render/SpriteDiskCache.h"
#include "engine/render/SvgRaster.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct SpriteJob {
    // Inputs, fixed before the job is shared.
    std::string name;
    int bucket = 0;  // the box the SVG is fitted into, keeping its shape
    int width = 0, height = 0;  // instead, when set: exactly this size, stretched
    std::shared_ptr<const std::string> svg;
    std::string cachePath;  // empty: no disk cache
    uint64_t sourceKey = 0;
    uint32_t format = 0;  // pixels are converted to it here; 0 keeps the rasterizer's

    // Results, written by the thread that claimed the job.
    SurfacePtr surface;
    OpacityMap opacity;  // of the surface, measured here rather than on the main thread
    bool fromDisk = false;
    std::string error;               // why rasterizing failed
    std::vector<DiskCacheNote> notes;  // for the log, written on the main thread

    bool TryClaim() { return !_claimed.exchange(true); }
    void Run();

    // Main thread only.
    bool settled = false;     // turned into a texture, or dropped
    bool dispatched = false;  // handed to the workers
    bool overdue = false;     // a wait gave up on it (logged); it settles when it is done

private:
    void Make();

    std::atomic<bool> _claimed{false};
};

// Jobs that workers finished, waiting for the main thread.
class SpriteJobInbox {
public:
    void Push(std::shared_ptr<SpriteJob> job);
    std::vector<std::shared_ptr<SpriteJob>> TakeAll();
    // Blocks until something is there (returns at once when it already is), or until
    // the time given; false when that time came first.
    bool WaitForAny(std::chrono::steady_clock::time_point until);

private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<std::shared_ptr<SpriteJob>> _done;
};

}  // namespace engine
