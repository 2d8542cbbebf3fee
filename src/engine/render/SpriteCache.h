#pragma once
// Sprite textures by name. Sprites are SVG files under assets/sprites/<name>.svg,
// rasterized at the size they are drawn at, rounded up to a size bucket so a
// zooming camera does not re-rasterize every frame; each (name, bucket) is made
// once and kept until Clear(). A sprite that holds one size (GetSettled, GetExact)
// gets a texture of exactly that size besides, so copying it needs no scaling. A <name>.png is used when there is no SVG (PNG has
// one fixed resolution, so it has a single entry). A sprite that is missing or
// does not rasterize is logged once and reported as nullptr from then on; the
// caller draws a placeholder.
//
// A wait for sprites (Get, Preload, FinishPreloads) gives up after the wait limit
// passes with no sprite finished, or at a stop signal: what is not done by then is
// logged and reported as nullptr (a placeholder is drawn) until it arrives through
// Pump; the other sizes of such a sprite are made on the workers, never waited for.
// With workers, this thread rasterizes only SVGs of kMainThreadSvgBytes or less
// itself, so one it took cannot outlast the limit.
//
// Rasterizing is slow, so Preload and PreloadAsync hand it to worker threads;
// textures are only ever made on the thread that created the cache (the
// renderer's), because SDL renderers are single-threaded. With a disk cache set,
// rasterized pixels are also kept in files and read back on later starts.
// Everything here is called on the renderer's thread; other threads get nullptr
// and a log line.
#include "engine/core/Math.h"
#include "engine/render/FrameRun.h"
#include "engine/render/OpacityMap.h"
#include "engine/render/SpriteDiskCache.h"

#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

struct SpriteJob;
class SpriteJobInbox;
class WorkerPool;

// A sprite to preload and the world size it will be drawn at.
struct SpriteRequest {
    std::string name;
    Vec2 worldSize{1, 1};
    SpriteRequest(std::string n, Vec2 size = {1, 1}) : name(std::move(n)), worldSize(size) {}
    SpriteRequest(const char* n, Vec2 size = {1, 1}) : name(n), worldSize(size) {}
};

struct SpriteCacheStats {
    int textures = 0;        // textures currently held
    size_t bytes = 0;        // their pixel memory (4 bytes a pixel)
    int rasterizations = 0;  // SVG rasterizations and PNG loads since creation
    int diskLoads = 0;       // buckets read back from the disk cache since creation
    int failures = 0;        // names that could not be loaded
};

class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Longest drawn side in pixels -> the side the SVG is rasterized at: powers
    // of two up to 64, then multiples of 64, at most kMaxBucket.
    static int BucketFor(float pixels);
    static constexpr int kMaxBucket = 2048;

    // The texture for a sprite drawn at about widthPx x heightPx pixels, or nullptr.
    // Made on the spot when no preload has it (waiting for one that is under way).
    SDL_Texture* Get(std::string_view name, float widthPx, float heightPx);
    // For a sprite drawn at one size frame after frame (a backdrop, a still panel's
    // art): Get's texture at first, and once the size has held for kSettleFrames
    // calls, one rasterized at that very size on a worker, so that copying it
    // needs no stretching (on the software renderer a stretched full-screen copy
    // costs ~3.5 ms, a plain one ~0.3). Below kSettleMinPx: always Get's. The
    // settled texture of an older size is freed when a new one takes over.
    SDL_Texture* GetSettled(std::string_view name, float widthPx, float heightPx);
    static constexpr int kSettleFrames = 30;
    static constexpr int kSettleMinPx = 256;
    // For a world sprite: Get's texture at first, and once round(widthPx) x
    // round(heightPx) has been drawn in kSettleFrames frames in a row (EndFrame
    // counts them), a texture of exactly that size, the picture stretched to it
    // where its own shape differs, made on a worker. A copy of it onto whole pixels
    // needs no scaling: on the software renderer a stretched copy costs three to
    // four times a plain one. Sizes not drawn for kForgetFrames frames are freed.
    SDL_Texture* GetExact(std::string_view name, float widthPx, float heightPx);
    static constexpr int kForgetFrames = 120;
    // Once a frame, after drawing.
    void EndFrame();
    // Frames drawn one at a time far apart (a headless run's screenshots): GetExact
    // and GetSettled make their exact texture the first time, on this thread.
    void SetSettleAtOnce(bool on) { _settleAtOnce = on; }
    // Makes ahead of time what Get will ask for at this pixels-per-unit
    // (Camera::PixelsPerUnit), in parallel; returns when every texture is there.
    // Plain names stand for 1x1-unit sprites:
    // Preload({"anvil", {"torso", {1.2f, 2}}}, camera.PixelsPerUnit()).
    void Preload(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit);
    // The same, returning at once: workers rasterize while frames go on, and the
    // textures appear as Pump() collects them (Get waits for the one it needs).
    void PreloadAsync(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit);
    // Makes textures of the rasterizations that have finished; once a frame.
    void Pump();
    // Blocks until every preload is a texture, rasterizing alongside the workers.
    void FinishPreloads();
    int PendingPreloads() const { return _pendingCount; }

    // Worker threads for preloads (WorkerPool::DefaultSize() unless set); 0 runs
    // them all on the calling thread. Takes effect for the next preload.
    void SetWorkerCount(int workers);
    // How long a wait goes on without a sprite finishing (kWaitLimitSeconds unless set).
    void SetWaitLimit(double seconds);
    static constexpr double kWaitLimitSeconds = 10.0;
    static constexpr size_t kMainThreadSvgBytes = 64 * 1024;  // the shipped ones are a third of it
    // Keeps rasterized pixels in this folder (made when needed); empty turns it off.
    void SetDiskCache(std::string dir);
    std::string DiskCacheDir() const { return _disk ? _disk->Dir() : std::string(); }

    // Frees every texture and forgets failures (an asset may have been fixed).
    // Preloads under way are cancelled.
    void Clear();

    // Where a texture made here is fully opaque (an empty map for any other).
    const OpacityMap& OpacityOf(SDL_Texture* texture) const;
    // The pixel format of the textures made here (the renderer's own, with alpha).
    uint32_t TextureFormat() const { return _format; }

    SpriteCacheStats Stats() const;
    // True once the name has been found missing or broken (already logged).
    bool HasFailed(std::string_view name) const;

private:
    struct ExactSize {
        FrameRun run;
        SDL_Texture* texture = nullptr;
        std::shared_ptr<SpriteJob> job;  // being made
        bool broken = false;             // did not rasterize (logged): the bucket stands in
    };
    struct Entry {
        std::map<int, SDL_Texture*> byBucket;  // bucket 0 holds a PNG
        std::shared_ptr<const std::string> svg;  // file text, kept for other buckets
        std::map<int, std::shared_ptr<SpriteJob>> pending;  // buckets being made
        bool png = false;
        bool failed = false;
        bool loaded = false;  // file looked up and read
        int settleBox = 0, settleCount = 0;  // GetSettled: the size asked for, how many times in a row
        int exactBox = 0;                    // the settled texture handed out (0: none)
        std::map<std::pair<int, int>, ExactSize> exact;  // GetExact's, by width and height
        bool slow = false;  // a wait gave up on one of its sizes: the others are not waited for
    };
    using Jobs = std::vector<std::shared_ptr<SpriteJob>>;

    bool OnOwnerThread(std::string_view what) const;
    Entry& Lookup(std::string_view name);
    SDL_Texture* Upload(SDL_Surface* surface, std::string_view what, OpacityMap opacity);
    std::shared_ptr<SpriteJob> MakeJob(std::string_view name, const Entry& e, int bucket) const;
    std::shared_ptr<SpriteJob> MakeExactJob(std::string_view name, const Entry& e, int width, int height) const;
    // Runs it here when nobody else would, or when the frame needs it now.
    void Start(const std::shared_ptr<SpriteJob>& job);
    void ForgetUnusedExact();
    // Jobs for the requests' buckets, new ones handed to the workers.
    Jobs Queue(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit);
    // Runs unclaimed ones here, collects the rest, until all are settled or the wait
    // gives up on them (GiveUp).
    void WaitFor(const Jobs& jobs);
    // The next job, from the small end, this thread rasterizes itself (claimed).
    SpriteJob* TakeHere(const Jobs& jobs, size_t& next);
    void GiveUp(const Jobs& jobs);
    void MarkOverdue(SpriteJob& job);
    bool SlowSprite(const std::string& name) const;
    void DropPool();
    void Dispatch(const Jobs& jobs);  // to the workers
    void ForgetExact(Entry& e);
    SDL_Texture* Settle(SpriteJob& job);
    SDL_Texture* SettleExact(SpriteJob& job, Entry& e, SurfacePtr surface);
    // The texture of a finished job's pixels; nullptr (logged) when there are none.
    SDL_Texture* MakeTexture(SpriteJob& job, SurfacePtr surface);
    void Release();

    SDL_Renderer* _renderer;
    std::thread::id _owner;
    uint32_t _format;  // pixel format of the textures made here
    std::map<std::string, Entry, std::less<>> _entries;
    std::unordered_map<SDL_Texture*, OpacityMap> _opacity;
    std::optional<SpriteDiskCache> _disk;
    int _rasterizations = 0;
    int _diskLoads = 0;
    int _pendingCount = 0;
    uint64_t _frame = 1;
    bool _settleAtOnce = false;
    int _workers;
    double _waitLimit = kWaitLimitSeconds;
    int _overdueCount = 0;  // jobs a wait gave up on
    std::shared_ptr<SpriteJobInbox> _inbox;
    std::unique_ptr<WorkerPool> _pool;  // made at the first preload
};

}  // namespace engine
