/*
 * Turns sprite names and pixel sizes into textures, from an SVG rasterized per size or a PNG
 * loaded once. Lookup reads the source on first use; a request then makes a job, which a worker or
 * the owner thread claims and runs. Finished workers push to the inbox, and the owner thread takes
 * results out in WaitFor or Pump and passes them to Settle, which makes the texture and files it
 * under its entry. Textures and entries are touched on the owner thread alone; a job carries its
 * own copy or shared reference of what it needs.
 */
#include "engine/render/SpriteCache.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/StopSignal.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteJob.h"
#include "engine/render/WorkerPool.h"

#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The renderer's own 32-bit format with alpha. SDL_image hands out ABGR8888; drawn
// as such on a software target of ARGB8888, every copy converts each pixel on the
// slow path (a stretched panel centre took 2.7 ms whether it blended or not).
uint32_t PreferredFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        for (uint32_t i = 0; i < info.num_texture_formats; ++i) {
            uint32_t f = info.texture_formats[i];
            // FOURCC formats (YUV and the like) are ruled out first, since the alpha test is meant
            // for packed and array formats.
            if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BYTESPERPIXEL(f) == 4) return f;
        }
    return SDL_PIXELFORMAT_ARGB8888;
}

// 10, 0.5: the shortest text that reads back as the number.
std::string SecondsText(double seconds) {
    char text[32];
    // The error code needs no check: the shortest form of a double takes at most 24 characters.
    const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    return std::string(text, end);
}

}  // namespace

// The constructing thread becomes the owner. The inbox is shared with the jobs' closures, so a job
// that outlives this cache still has somewhere to push its result.
SpriteCache::SpriteCache(SDL_Renderer* renderer)
    : _renderer(renderer), _owner(std::this_thread::get_id()), _format(PreferredFormat(renderer)),
      _workers(WorkerPool::DefaultSize()), _inbox(std::make_shared<SpriteJobInbox>()) {}

SpriteCache::~SpriteCache() {
    DropPool();  // running jobs finish (or, given up on, run on alone); none settles after this
    Release();
}

// Sizes up to 64 round up to a power of two, larger ones to a multiple of 64, so a slowly growing
// sprite needs few textures: 20 gives 32, 65 gives 128, 130 gives 192.
int SpriteCache::BucketFor(float pixels) {
    if (!(pixels > 8.0f)) return 8;  // also catches NaN
    if (pixels <= 64.0f) {
        int b = 8;
        while (float(b) < pixels) b *= 2;
        return b;
    }
    // Tested before the conversion to int below, which a huge or infinite size would overflow.
    if (pixels >= float(kMaxBucket)) return kMaxBucket;
    return int(std::ceil(pixels / 64.0f)) * 64;
}

bool SpriteCache::OnOwnerThread(std::string_view what) const {
    if (std::this_thread::get_id() == _owner) return true;
    Log::Error("sprite cache: " + std::string(what) +
               " called off the renderer's thread; textures are only made on that thread");
    return false;
}

SpriteCache::Entry& SpriteCache::Lookup(std::string_view name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) it = _entries.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    if (e.loaded) return e;
    // Set before any attempt, so a missing or broken source is read and logged once; later calls
    // see failed.
    e.loaded = true;

    std::string svgPath = AssetStore::PathOf("sprites/" + std::string(name), ".svg");
    if (svgPath.empty()) {
        Log::Error("sprite '" + std::string(name) + "': not a valid asset name");
        e.failed = true;
        return e;
    }
    // An SVG wins over a PNG of the same name.
    if (std::filesystem::is_regular_file(svgPath)) {
        std::ifstream in(svgPath, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        if (text.empty()) {
            Log::Error("sprite " + svgPath + ": empty or unreadable");
            e.failed = true;
        } else if (text.find("<svg") == std::string::npos) {
            // Caught here: SDL_image leaks its parse result on such files.
            Log::Error("sprite " + svgPath + ": cannot rasterize: no <svg> element");
            e.failed = true;
        } else {
            // Shared and immutable, so jobs on other threads can read the text without a copy,
            // even after the entry has dropped it.
            e.svg = std::make_shared<const std::string>(std::move(text));
        }
        return e;
    }
    std::string pngPath = AssetStore::PathOf("sprites/" + std::string(name), ".png");
    if (std::filesystem::is_regular_file(pngPath)) {
        e.png = true;
        SurfacePtr s(IMG_Load(pngPath.c_str()));
        ++_rasterizations;
        SDL_Texture* t = s ? Upload(s.get(), pngPath, OpacityMap::Of(*s)) : nullptr;
        if (!s) Log::Error("sprite " + pngPath + ": cannot load: " + IMG_GetError());
        // A PNG has one texture for all sizes, under key 0. Callers take byBucket.begin() without
        // a check, which holds because a PNG without a texture is marked failed and they test that
        // first.
        if (t) e.byBucket[0] = t;
        else e.failed = true;
        return e;
    }
    Log::Error("sprite " + svgPath + ": missing");
    e.failed = true;
    return e;
}

SDL_Texture* SpriteCache::Upload(SDL_Surface* surface, std::string_view what, OpacityMap opacity) {
    // Every texture is made here; SDL renderers must not be used from other threads.
    assert(std::this_thread::get_id() == _owner);
    SurfacePtr converted;
    if (surface->format->format != _format) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, _format, 0));
        // If the conversion fails, the surface is uploaded in the format it came in.
        if (converted) surface = converted.get();
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!t) {
        Log::Error("sprite " + std::string(what) + ": cannot make a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Buckets are larger than the drawn size; linear filtering keeps edges smooth.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Keyed by the texture's address, which SDL may hand out again, so whoever destroys a texture
    // must erase this record too.
    _opacity[t] = std::move(opacity);
    return t;
}

// Gathers all that a worker will need here on the owner thread, including the disk cache's path
// and key. The width is left unset; Settle tells an exact job from a bucket job by width > 0.
std::shared_ptr<SpriteJob> SpriteCache::MakeJob(std::string_view name, const Entry& e, int bucket) const {
    auto job = std::make_shared<SpriteJob>();
    job->name = std::string(name);
    job->bucket = bucket;
    job->svg = e.svg;
    job->format = _format;
    if (_disk) {
        job->cachePath = _disk->PathFor(name, bucket);
        job->sourceKey = SpriteDiskCache::SourceKey(*e.svg, bucket);
    }
    return job;
}

std::shared_ptr<SpriteJob> SpriteCache::MakeExactJob(std::string_view name, const Entry& e, int width,
                                                     int height) const {
    auto job = std::make_shared<SpriteJob>();
    job->name = std::string(name);
    job->width = width;
    job->height = height;
    job->svg = e.svg;
    job->format = _format;
    if (_disk) {
        job->cachePath = _disk->PathFor(name, width, height);
        job->sourceKey = SpriteDiskCache::SourceKey(*e.svg, width, height);
    }
    return job;
}

// May settle the job before returning, so callers must have stored it in its entry and raised
// _pendingCount first. Settle looks for it there and lowers the count.
void SpriteCache::Start(const std::shared_ptr<SpriteJob>& job) {
    if (_workers == 0 || _settleAtOnce) WaitFor({job});
    else Dispatch({job});
}

SDL_Texture* SpriteCache::GetExact(std::string_view name, float widthPx, float heightPx) {
    // Rounded to the nearest pixel, so 99.6 by 40.2 asks for 100 by 40. Sizes that round to 0 or
    // exceed kMaxBucket are served from buckets.
    const long w = std::lround(std::abs(widthPx)), h = std::lround(std::abs(heightPx));
    if (!(w >= 1 && h >= 1 && w <= kMaxBucket && h <= kMaxBucket)) return Get(name, widthPx, heightPx);
    if (!OnOwnerThread("GetExact")) return nullptr;
    Entry& e = Lookup(name);
    if (e.failed) return nullptr;
    if (e.png) return e.byBucket.begin()->second;
    ExactSize& x = e.exact[{int(w), int(h)}];
    x.run.Note(_frame);
    if (x.texture) return x.texture;
    // One job per size: none is started while another is pending or after this size has failed.
    // Until a texture is there, the bucket's stands in.
    if (!x.job && !x.broken && (_settleAtOnce || x.run.frames >= kSettleFrames)) {
        x.job = MakeExactJob(name, e, int(w), int(h));
        ++_pendingCount;
        Start(x.job);
        // Start may have run the job on this thread, in which case the texture can be used in this
        // very frame.
        if (x.texture) return x.texture;
    }
    return Get(name, widthPx, heightPx);
}

void SpriteCache::EndFrame() {
    ++_frame;
    if (_frame % kForgetFrames == 0) ForgetUnusedExact();
}

void SpriteCache::ForgetUnusedExact() {
    for (auto& [name, e] : _entries)
        for (auto it = e.exact.begin(); it != e.exact.end();) {
            ExactSize& x = it->second;
            // A job's result still comes here.
            if (x.job || !x.run.UnusedFor(_frame, kForgetFrames)) {
                ++it;
                continue;
            }
            if (x.texture) {
                // The opacity record goes with its texture, before the address can be reused.
                _opacity.erase(x.texture);
                SDL_DestroyTexture(x.texture);
            }
            it = e.exact.erase(it);
        }
}

SDL_Texture* SpriteCache::Get(std::string_view name, float widthPx, float heightPx) {
    if (!OnOwnerThread("Get")) return nullptr;
    Entry& e = Lookup(name);
    if (e.failed) return nullptr;
    if (e.png) return e.byBucket.begin()->second;

    int bucket = BucketFor(std::max(std::abs(widthPx), std::abs(heightPx)));
    if (auto it = e.byBucket.find(bucket); it != e.byBucket.end()) return it->second;

    // A preload may have queued this bucket already; then its job is waited for instead of making
    // a second one.
    auto [pending, added] = e.pending.try_emplace(bucket);
    if (added) {
        pending->second = MakeJob(name, e, bucket);
        ++_pendingCount;
    }
    WaitFor({pending->second});
    // Looked up again, because waiting may have filled the bucket, failed, or run out of time. In
    // the last case this gives nullptr, and later calls do so without a new wait until the result
    // is settled.
    auto it = e.byBucket.find(bucket);
    return it != e.byBucket.end() ? it->second : nullptr;
}

SpriteCache::Jobs SpriteCache::Queue(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit) {
    // all holds every job the request depends on, including those an earlier call queued; fresh
    // holds just the ones made here. A duplicate request repeats a job in all but not in fresh, so
    // it is dispatched once.
    Jobs all, fresh;
    for (const auto& s : sprites) {
        Entry& e = Lookup(s.name);
        if (e.failed || e.png) continue;
        float w = s.worldSize.x * pixelsPerUnit, h = s.worldSize.y * pixelsPerUnit;
        // The longer side picks the bucket: 2 by 1 units at 50 pixels per unit is 100 by 50
        // pixels, bucket 128.
        int bucket = BucketFor(std::max(std::abs(w), std::abs(h)));
        if (e.byBucket.count(bucket)) continue;
        auto [it, added] = e.pending.try_emplace(bucket);
        if (added) {
            it->second = MakeJob(s.name, e, bucket);
            ++_pendingCount;
            fresh.push_back(it->second);
        }
        all.push_back(it->second);
    }
    if (_workers == 0 || fresh.empty()) return all;
    // The biggest first: the longest jobs start early and the small ones fill the gaps.
    std::stable_sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) { return a->bucket > b->bucket; });
    Dispatch(fresh);
    return all;
}

void SpriteCache::Dispatch(const Jobs& jobs) {
    // The pool starts with the first job that needs it, so changing the worker count just has to
    // drop the old one.
    if (!_pool) _pool = std::make_unique<WorkerPool>(_workers);
    for (const auto& job : jobs) {
        job->dispatched = true;
        // Captures the job and the inbox but not the cache, so the closure can outlive it.
        // TryClaim decides between this worker and the owner thread, and the loser leaves the job
        // alone.
        _pool->Submit([job, inbox = _inbox] {
            if (!job->TryClaim()) return;  // the main thread took it, or it was cancelled
            job->Run();
            inbox->Push(job);
        });
    }
}

SDL_Texture* SpriteCache::GetSettled(std::string_view name, float widthPx, float heightPx) {
    SDL_Texture* bucketTexture = Get(name, widthPx, heightPx);
    // The 0.01 absorbs float noise: 100.005 gives a box of 100, while 100.5 gives 101.
    const int box = int(std::ceil(std::max(std::abs(widthPx), std::abs(heightPx)) - 0.01f));
    if (!bucketTexture || box < kSettleMinPx || box > kMaxBucket) return bucketTexture;
    Entry& e = Lookup(name);
    if (e.png) return bucketTexture;
    if (!e.byBucket.count(box)) {
        // A new size restarts the count, so a sprite whose size keeps changing stays on its
        // bucket.
        if (e.settleBox != box) {
            e.settleBox = box;
            e.settleCount = 0;
        }
        // Equality rather than >= starts the job once per steady run, not on each call after it.
        if ((++e.settleCount == kSettleFrames || _settleAtOnce) && !e.pending.count(box)) {
            auto job = MakeJob(name, e, box);
            e.pending.emplace(box, job);
            ++_pendingCount;
            Start(job);
        }
    }
    auto it = e.byBucket.find(box);
    if (it == e.byBucket.end()) return bucketTexture;
    // The earlier settled size is destroyed only when the new one is ready; meanwhile the bucket's
    // texture is drawn.
    if (e.exactBox != box) {
        ForgetExact(e);  // the size it had before (a resized window)
        e.exactBox = box;
    }
    return it->second;
}

void SpriteCache::ForgetExact(Entry& e) {
    // A size that is also a bucket stays: Get hands it out too.
    if (e.exactBox == 0 || BucketFor(float(e.exactBox)) == e.exactBox) return;
    if (auto it = e.byBucket.find(e.exactBox); it != e.byBucket.end()) {
        _opacity.erase(it->second);
        SDL_DestroyTexture(it->second);
        e.byBucket.erase(it);
    }
    e.exactBox = 0;
}

// Settles whatever has arrived, runs one job here if it can, and otherwise sleeps until a worker
// is done. The deadline is checked only when nothing is left to run here, so even a limit of 0
// lets this thread finish the jobs it can claim. An empty list still settles what is in the inbox.
void SpriteCache::WaitFor(const Jobs& jobs) {
    using Clock = std::chrono::steady_clock;
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_waitLimit));
    auto deadline = Clock::now() + limit;  // moves on whenever a sprite is done
    size_t next = jobs.size();  // the workers start at the big end; this thread takes the small one
    for (;;) {
        const Jobs done = _inbox->TakeAll();
        for (const auto& job : done) Settle(*job);
        if (!done.empty()) deadline = Clock::now() + limit;
        if (SpriteJob* job = TakeHere(jobs, next)) {
            job->Run();
            Settle(*job);
            deadline = Clock::now() + limit;
            continue;
        }
        // Another size of a sprite given up on would be as slow: it is not waited for.
        for (const auto& job : jobs)
            if (!job->settled && !job->overdue && SlowSprite(job->name)) MarkOverdue(*job);
        if (std::all_of(jobs.begin(), jobs.end(), [](const auto& j) { return j->settled || j->overdue; })) return;
        if (PendingStopSignal() || Clock::now() >= deadline) return GiveUp(jobs);
        // The rest are running on workers; a stop signal is looked at now and then.
        _inbox->WaitForAny(std::min(deadline, Clock::now() + std::chrono::milliseconds(50)));
    }
}

// next moves down only and is kept by the caller between calls, so each job is considered once per
// wait. A job a worker has already claimed is passed over. The returned pointer is owned by the
// list.
SpriteJob* SpriteCache::TakeHere(const Jobs& jobs, size_t& next) {
    while (next > 0) {
        const std::shared_ptr<SpriteJob>& job = jobs[--next];
        // One rasterization here must not outlast the wait's limit: big ones (and sprites
        // found slow) go to the workers.
        if (_workers > 0 && ((job->svg && job->svg->size() > kMainThreadSvgBytes) || SlowSprite(job->name))) {
            // Get makes its job without dispatching it, so a big one has to be handed to the
            // workers here or nobody would run it.
            if (!job->dispatched) Dispatch({job});
            continue;
        }
        if (job->TryClaim()) return job.get();
    }
    return nullptr;
}

// Ends the waiting, not the job: its result is still settled when it arrives. The slow mark sits
// on the sprite's entry, so its other sizes also go to the workers and are not waited for, and the
// count tells DropPool to abandon the pool.
void SpriteCache::MarkOverdue(SpriteJob& job) {
    job.overdue = true;
    ++_overdueCount;
    if (auto it = _entries.find(job.name); it != _entries.end()) it->second.slow = true;
}

bool SpriteCache::SlowSprite(const std::string& name) const {
    auto it = _entries.find(name);
    return it != _entries.end() && it->second.slow;
}

void SpriteCache::GiveUp(const Jobs& jobs) {
    // Read once, so all the jobs given up on here are logged with the same reason.
    const int signal = PendingStopSignal();
    for (const auto& job : jobs) {
        if (job->settled || job->overdue) continue;
        MarkOverdue(*job);
        const std::string path = AssetStore::PathOf("sprites/" + job->name, ".svg");
        if (signal)
            Log::Warning("sprite " + path + ": not waited for, the run is stopping");
        else
            Log::Warning("sprite " + path + ": not ready after " + SecondsText(_waitLimit) +
                         " s; drawn as a placeholder until it is");
    }
}

// Negative limits become 0, and so does NaN, because std::max returns its first argument when the
// comparison is false.
void SpriteCache::SetWaitLimit(double seconds) { _waitLimit = std::max(0.0, seconds); }

void SpriteCache::DropPool() {
    // A rasterization given up on may run for minutes: nobody waits for it.
    if (_pool && _overdueCount > 0) _pool->Abandon();
    _pool.reset();
}

// The owner thread's half of a job: it writes the log lines the job collected and turns its
// surface into a texture. A second call for the same job does nothing, and the surface is freed on
// each early return.
SDL_Texture* SpriteCache::Settle(SpriteJob& job) {
    if (job.settled) return nullptr;
    job.settled = true;
    SurfacePtr surface = std::move(job.surface);
    for (const auto& note : job.notes) Log::Write(note.level, note.text);

    // A job that Clear() cancelled belongs to no entry any more.
    auto it = _entries.find(job.name);
    if (it == _entries.end()) return nullptr;
    Entry& e = it->second;
    if (job.width > 0) return SettleExact(job, e, std::move(surface));
    auto pending = e.pending.find(job.bucket);
    // After a Clear, the same name and bucket may have a new job pending. Comparing addresses
    // keeps the old result from taking its place.
    if (pending == e.pending.end() || pending->second.get() != &job) return nullptr;
    // Removed and counted off before the failure test, so the pending count stays right for failed
    // sprites too.
    e.pending.erase(pending);
    --_pendingCount;
    if (e.failed) return nullptr;  // another bucket failed and was logged

    SDL_Texture* t = MakeTexture(job, std::move(surface));
    if (!t) {
        // One bad bucket fails the whole sprite, since all its sizes come from the same text. Jobs
        // still running hold their own reference to it.
        e.failed = true;
        e.svg.reset();
        return nullptr;
    }
    e.byBucket[job.bucket] = t;
    return t;
}

SDL_Texture* SpriteCache::SettleExact(SpriteJob& job, Entry& e, SurfacePtr surface) {
    auto it = e.exact.find({job.width, job.height});
    if (it == e.exact.end() || it->second.job.get() != &job) return nullptr;
    ExactSize& x = it->second;
    // Drops the entry's reference only; the list the caller is walking still owns the job.
    x.job.reset();
    --_pendingCount;
    if (e.failed) return nullptr;
    x.texture = MakeTexture(job, std::move(surface));
    // The sprite is fine at its buckets; only this size stays theirs.
    x.broken = x.texture == nullptr;
    return x.texture;
}

SDL_Texture* SpriteCache::MakeTexture(SpriteJob& job, SurfacePtr surface) {
    // Counted before the surface is checked, so failed attempts are included.
    if (job.fromDisk) ++_diskLoads;
    else ++_rasterizations;
    std::string path = AssetStore::PathOf("sprites/" + job.name, ".svg");
    if (!surface) {
        Log::Error("sprite " + path + ": cannot rasterize: " + job.error);
        return nullptr;
    }
    return Upload(surface.get(), path, std::move(job.opacity));
}

void SpriteCache::Preload(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit) {
    if (!OnOwnerThread("Preload")) return;
    WaitFor(Queue(sprites, pixelsPerUnit));
}

void SpriteCache::PreloadAsync(const std::vector<SpriteRequest>& sprites, float pixelsPerUnit) {
    if (!OnOwnerThread("PreloadAsync")) return;
    Jobs jobs = Queue(sprites, pixelsPerUnit);
    if (_workers == 0) WaitFor(jobs);  // nobody else would run them
}

// Does not wait. Results of PreloadAsync become textures here, or in any wait that happens to come
// first.
void SpriteCache::Pump() {
    if (!OnOwnerThread("Pump")) return;
    for (auto& job : _inbox->TakeAll()) Settle(*job);
}

void SpriteCache::FinishPreloads() {
    if (!OnOwnerThread("FinishPreloads")) return;
    // Collected before waiting, because Settle erases from the very maps these loops walk.
    Jobs jobs;
    for (auto& [name, e] : _entries) {
        for (auto& [bucket, job] : e.pending) jobs.push_back(job);
        for (auto& [size, x] : e.exact)
            if (x.job) jobs.push_back(x.job);
    }
    WaitFor(jobs);
}

void SpriteCache::SetWorkerCount(int workers) {
    if (!OnOwnerThread("SetWorkerCount")) return;
    FinishPreloads();  // the old pool's queue is dropped with it
    // Zero or less means no workers: jobs then run on the owner thread, and PreloadAsync blocks.
    _workers = std::max(0, workers);
    DropPool();
}

// Affects jobs made from now on; those already made keep the path and key they were given.
void SpriteCache::SetDiskCache(std::string dir) {
    if (dir.empty()) _disk.reset();
    else _disk.emplace(std::move(dir));
}

void SpriteCache::Clear() {
    if (OnOwnerThread("Clear")) Release();
}

// Claiming a job here makes a worker's own TryClaim fail, so it is skipped. One already running
// finds no entry, or another job in its place, when it is settled.
void SpriteCache::Release() {
    // Jobs not started yet never will; running ones finish and are dropped by Settle.
    for (auto& [name, e] : _entries) {
        for (auto& [bucket, job] : e.pending)
            if (job->TryClaim()) job->settled = true;
        for (auto& [bucket, t] : e.byBucket) SDL_DestroyTexture(t);
        for (auto& [size, x] : e.exact) {
            if (x.job && x.job->TryClaim()) x.job->settled = true;
            if (x.texture) SDL_DestroyTexture(x.texture);
        }
    }
    // Failures and slow marks go too, so sources are read from disk again at the next request.
    _entries.clear();
    _opacity.clear();
    _pendingCount = 0;
}

const OpacityMap& SpriteCache::OpacityOf(SDL_Texture* texture) const {
    // Stands in for textures this cache does not know, so the caller gets a valid reference either
    // way.
    static const OpacityMap unknown;
    auto it = _opacity.find(texture);
    return it == _opacity.end() ? unknown : it->second;
}

SpriteCacheStats SpriteCache::Stats() const {
    SpriteCacheStats st;
    st.rasterizations = _rasterizations;
    st.diskLoads = _diskLoads;
    for (const auto& [name, e] : _entries) {
        if (e.failed) ++st.failures;
        auto count = [&st](SDL_Texture* t) {
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            ++st.textures;
            // Counts four bytes a pixel: a 128 by 128 texture is 65536 bytes.
            st.bytes += size_t(w) * size_t(h) * 4;
        };
        for (const auto& [bucket, t] : e.byBucket) count(t);
        for (const auto& [size, x] : e.exact)
            if (x.texture) count(x.texture);
    }
    return st;
}

bool SpriteCache::HasFailed(std::string_view name) const {
    // Uses find rather than Lookup, so asking loads nothing, and a sprite not requested yet gives
    // false.
    auto it = _entries.find(name);
    return it != _entries.end() && it->second.failed;
}

}  // namespace engine
