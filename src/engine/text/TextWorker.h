#pragma once
// Lays texts out and renders their runs on a thread of its own, so that a language
// switch's new glyphs (FreeType loads each the first time: ~40 us for a CJK one, a
// paragraph takes milliseconds) cost the main thread nothing. SDL_ttf fonts and
// their glyph caches cannot be shared between threads, so the worker has a font
// library of its own over the same files and options: its layouts are the ones the
// main thread would make. What comes back is a layout whose runs name their faces by
// family (face ids are per library) and the runs' images as surfaces, which only the
// main thread turns into textures (the renderer's thread).
//
// Finished texts wait to be taken, oldest first; beyond `keepDone` the oldest are
// dropped (a text nobody asked for again). Everything here but the worker's loop is
// for the main thread.
#include "engine/core/Math.h"
#include "engine/render/WorkerPool.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Layout.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::text {

struct LayoutJob {
    std::string key;  // the caller's name for the result
    std::vector<Span> spans;
    TextStyle style;
    Vec2 box;
    std::vector<std::pair<int, float>> iconAspects;  // icon index -> width / height (else 1)
};

// A run's image as SDL_ttf rendered it (white on transparent).
struct RenderedRun {
    size_t run = 0;  // index into the layout's runs
    SDL_Surface* surface = nullptr;
    int baseline = 0;  // rows from the top to the baseline
};

struct LaidText {
    LaidText() = default;
    LaidText(LaidText&& other) noexcept;
    LaidText& operator=(LaidText&& other) noexcept;
    LaidText(const LaidText&) = delete;
    LaidText& operator=(const LaidText&) = delete;
    ~LaidText();  // frees the surfaces still held

    std::string key;
    TextLayout layout;  // its runs' faces are the worker's; see runFaces
    std::vector<std::pair<std::string, bool>> runFaces;  // per run: family, bold ("" for icons)
    std::vector<RenderedRun> images;  // runs with something to show
};

class TextWorker {
public:
    explicit TextWorker(FontOptions fonts, size_t keepDone = 256);
    ~TextWorker();
    TextWorker(const TextWorker&) = delete;
    TextWorker& operator=(const TextWorker&) = delete;

    // Queues a text; a key already queued, being laid out or finished is not queued again.
    void Submit(LayoutJob job);
    // Whether the key is queued or being laid out.
    bool Busy(const std::string& key) const;
    // The finished text of this key, taken out; nullopt when not finished.
    std::optional<LaidText> Take(const std::string& key);
    // The oldest finished text, taken out; nullopt when none is.
    std::optional<LaidText> TakeOldest();
    // Drops the key's job if it is still queued (the caller made it itself).
    void Cancel(const std::string& key);
    // Drops everything queued and finished, and what is being laid out when it
    // ends (what it was made with has changed).
    void Drop();
    // Blocks until nothing is queued or being laid out.
    void WaitIdle();

    long Laid() const;  // texts laid out since creation

private:
    // On the worker: the oldest queued job (none when it was cancelled meanwhile).
    void RunOldest();
    LaidText Lay(const LayoutJob& job);

    FontLibrary _fonts;  // the worker thread's only
    size_t _keepDone;

    mutable std::mutex _mutex;
    std::condition_variable _idle;
    std::deque<LayoutJob> _queue;
    std::unordered_set<std::string> _busy;  // queued or being laid out
    std::unordered_map<std::string, LaidText> _done;
    std::deque<std::string> _doneOrder;  // oldest first; may name keys taken since
    uint64_t _generation = 0;  // Drop() moves it on; a result of an older one is thrown away
    bool _running = false;
    long _laid = 0;
    WorkerPool _thread{1};  // last: it stops, finishing a running job, before the rest goes
};

}  // namespace engine::text
