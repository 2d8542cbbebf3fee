/*
 * Takes layout jobs from the caller, lays them out and renders their runs on one background
 * thread, and holds the results until they are taken. A key moves from _queue and _busy to _done
 * and _doneOrder, which are guarded by _mutex, while the layout work itself runs unlocked. Submit
 * pairs each accepted job with one RunOldest call on the pool, and Drop makes a running job's
 * result stale through a generation number.
 */
#include "engine/text/TextWorker.h"

#include "engine/text/Unicode.h"

#include <algorithm>

namespace engine::text {

LaidText::LaidText(LaidText&& other) noexcept { *this = std::move(other); }

LaidText& LaidText::operator=(LaidText&& other) noexcept {
    if (this == &other) return *this;
    // The surfaces already held are raw pointers the vector would not free, so they go before the
    // list is replaced; a freshly constructed target has none.
    for (RenderedRun& r : images) SDL_FreeSurface(r.surface);
    key = std::move(other.key);
    layout = std::move(other.layout);
    runFaces = std::move(other.runFaces);
    images = std::move(other.images);
    // Each surface must have one owner: an entry left in the source would be freed again by its
    // destructor.
    other.images.clear();
    return *this;
}

LaidText::~LaidText() {
    for (RenderedRun& r : images) SDL_FreeSurface(r.surface);
}

TextWorker::TextWorker(FontOptions fonts, size_t keepDone)
    : _fonts(std::move(fonts)), _keepDone(std::max<size_t>(1, keepDone)) {}

TextWorker::~TextWorker() {
    std::lock_guard lock(_mutex);
    _queue.clear();  // a job running now finishes; no other starts
}

void TextWorker::Submit(LayoutJob job) {
    {
        std::lock_guard lock(_mutex);
        if (_busy.count(job.key) || _done.count(job.key)) return;
        _busy.insert(job.key);
        _queue.push_back(std::move(job));
    }
    // A cancelled or dropped job leaves its call behind in the pool, which then finds a later job
    // or an empty queue, so RunOldest has to accept both.
    _thread.Submit([this] { RunOldest(); });
}

bool TextWorker::Busy(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _busy.count(key) > 0;
}

std::optional<LaidText> TextWorker::Take(const std::string& key) {
    std::lock_guard lock(_mutex);
    auto it = _done.find(key);
    if (it == _done.end()) return std::nullopt;
    std::optional<LaidText> out(std::move(it->second));
    _done.erase(it);
    return out;
}

std::optional<LaidText> TextWorker::TakeOldest() {
    std::lock_guard lock(_mutex);
    while (!_doneOrder.empty()) {
        const std::string key = std::move(_doneOrder.front());
        _doneOrder.pop_front();
        auto it = _done.find(key);
        if (it == _done.end()) continue;  // taken by key already
        std::optional<LaidText> out(std::move(it->second));
        _done.erase(it);
        return out;
    }
    return std::nullopt;
}

void TextWorker::Cancel(const std::string& key) {
    std::lock_guard lock(_mutex);
    auto it = std::find_if(_queue.begin(), _queue.end(), [&](const LayoutJob& j) { return j.key == key; });
    if (it == _queue.end()) return;
    _queue.erase(it);
    _busy.erase(key);
    _idle.notify_all();
}

void TextWorker::Drop() {
    std::lock_guard lock(_mutex);
    ++_generation;
    _queue.clear();
    _busy.clear();
    _done.clear();
    _doneOrder.clear();
    _idle.notify_all();
}

void TextWorker::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _queue.empty() && !_running; });
}

long TextWorker::Laid() const {
    std::lock_guard lock(_mutex);
    return _laid;
}

void TextWorker::RunOldest() {
    std::unique_lock lock(_mutex);
    if (_queue.empty()) return;
    LayoutJob job = std::move(_queue.front());
    _queue.pop_front();
    _running = true;
    const uint64_t generation = _generation;
    lock.unlock();
    LaidText laid = Lay(job);
    _fonts.Trim();
    lock.lock();
    _running = false;
    ++_laid;
    // Drop may have run during the layout and the same key been submitted again since; a stale
    // result must then leave _busy alone, as the entry belongs to the newer job.
    if (generation == _generation) {
        _busy.erase(job.key);
        _doneOrder.push_back(job.key);
        _done[job.key] = std::move(laid);
        // Oldest first: a text nobody took for this long is not coming back.
        while (_done.size() > _keepDone && !_doneOrder.empty()) {
            // A key already taken erases nothing here, so the loop goes on to the next name until
            // the size fits.
            _done.erase(_doneOrder.front());
            _doneOrder.pop_front();
        }
    }
    if (_queue.empty()) _idle.notify_all();
}

LaidText TextWorker::Lay(const LayoutJob& job) {
    IconAspect aspect = [&job](int index) {
        for (const auto& [i, a] : job.iconAspects)
            if (i == index) return a;
        return 1.0f;
    };
    LaidText out;
    out.key = job.key;
    out.layout = LayoutSpans(_fonts, aspect, job.spans, job.style, job.box);
    out.runFaces.reserve(out.layout.runs.size());
    for (size_t i = 0; i < out.layout.runs.size(); ++i) {
        LaidRun& run = out.layout.runs[i];
        // Icons get an empty pair too, which keeps runFaces index for index with the runs.
        out.runFaces.push_back(run.icon ? std::pair<std::string, bool>{} : _fonts.FamilyOf(run.face));
        if (run.icon || run.text.empty()) continue;
        SDL_Surface* s = OnlyBreakingSpaces(run.text) ? nullptr : _fonts.Render(run.face, run.px, run.script, run.text);
        if (!s) {
            run.blank = true;  // only spaces, zero-width text, or no font: nothing to show
            continue;
        }
        out.images.push_back({i, s, _fonts.BaselineOf(s, run.face, run.px)});
    }
    return out;
}

}  // namespace engine::text
