#include "engine/routines/RoutineScheduler.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine {
namespace {

// Summed frame times round; without this, sixty frames of 1/60 s can fall a hair
// short of one second and a one-second wait would take a frame longer.
constexpr double kTimeEpsilon = 1e-9;

void Clear(detail::RoutineState& s) {
    s.wait = detail::WaitKind::None;
    s.condition = nullptr;
    s.target.reset();
}

void CancelState(const std::shared_ptr<detail::RoutineState>& s) {
    if (!s || s->Ended()) return;
    s->cancelled = true;
    // A nested routine exists only for the one that awaits it.
    CancelState(s->ownedChild);
}

}  // namespace

// ---- Routine ----

Routine Routine::promise_type::get_return_object() noexcept {
    auto h = Handle::from_promise(*this);
    state->frame = h;
    return Routine(h);
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(o._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Only a routine that was never started is still owned here.
    if (_handle) _handle.destroy();
}

// ---- RoutineHandle ----

void RoutineHandle::Cancel() {
    if (!_state || _state->Ended()) return;
    CancelState(_state);
    if (_state->scheduler) _state->scheduler->RequestSweep();
}

bool RoutineHandle::IsRunning() const { return _state && _state->scheduler && !_state->Ended(); }

// ---- awaiters ----

namespace detail {

void FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (state->scheduler) state->scheduler->OnFinished(state);
}

bool WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = *h.promise().state;
    if (s.cancelled || !s.scheduler) return true;  // parked until the sweep destroys it
    s.scheduler->BeginWait(s, kind);
    const double d = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    if (kind == WaitKind::GameTime) s.deadline = s.scheduler->_time + d;
    if (kind == WaitKind::RealTime) s.deadline = s.scheduler->_unscaledTime + d;
    return true;
}

bool ConditionAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = *h.promise().state;
    if (s.cancelled || !s.scheduler) return true;
    s.scheduler->BeginWait(s, WaitKind::Until);
    s.condition = std::move(condition);
    return true;
}

bool NestedAwaiter::await_suspend(Routine::Handle h) {
    auto parent = h.promise().state;
    if (parent->cancelled || !parent->scheduler) return true;  // the nested routine dies with this awaiter
    RoutineScheduler& scheduler = *parent->scheduler;
    RoutineHandle child = scheduler.Start(std::move(nested));
    // Ended within Start (or cancelled the outer one meanwhile): go on or park.
    if (parent->cancelled) {
        child.Cancel();
        return true;
    }
    if (!child.IsRunning()) return false;
    scheduler.BeginWait(*parent, WaitKind::Routine);
    parent->target = child._state;
    parent->ownedChild = child._state;
    child._state->waiters.push_back(parent);
    return true;
}

bool HandleAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto self = h.promise().state;
    if (self->cancelled || !self->scheduler) return true;
    if (other._state == self) {
        Log::Error("A routine cannot wait for itself; going on");
        return false;
    }
    self->scheduler->BeginWait(*self, WaitKind::Routine);
    self->target = other._state;
    other._state->waiters.push_back(self);
    return true;
}

}  // namespace detail

// ---- RoutineScheduler ----

RoutineScheduler::~RoutineScheduler() {
    _destroying = true;
    for (auto& e : _entries) {
        e.state->cancelled = true;
        e.state->scheduler = nullptr;
    }
    ++_depth;
    // Destroying a frame runs its locals' destructors, which may cancel handles; they
    // see no scheduler any more and only set their flag.
    while (!_entries.empty()) {
        std::vector<Entry> entries = std::move(_entries);
        _entries.clear();
        for (auto& e : entries) {
            e.state->frame = nullptr;
            Clear(*e.state);
            e.state->ownedChild.reset();
            e.state->waiters.clear();
            e.frame.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    if (!routine._handle) return {};
    if (_destroying) {
        Log::Warning("Routine started while its scheduler is being destroyed; dropped");
        return {};
    }
    Routine::Handle h = std::exchange(routine._handle, {});
    auto state = h.promise().state;
    state->scheduler = this;
    _entries.push_back({h, state});
    Enter();
    h.resume();
    Leave();
    return RoutineHandle(std::move(state));
}

void RoutineScheduler::Tick(const FrameClock& clock) {
    if (_ticking || _destroying) {
        Log::Error("RoutineScheduler::Tick called from inside a tick; ignored");
        return;
    }
    _ticking = true;
    ++_tickCount;
    _time = clock.time;
    _unscaledTime = clock.unscaledTime;
    Enter();
    // Entries added during this tick sit at the end; their waits began in this tick,
    // so the check below skips them until the next one.
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry e = _entries[i];  // copy: resuming may grow the vector
        detail::RoutineState& s = *e.state;
        if (s.Ended() || s.waitSinceTick >= _tickCount) continue;
        if (!IsReady(s)) continue;
        Clear(s);
        e.frame.resume();
    }
    _ticking = false;
    Leave();
}

size_t RoutineScheduler::Count() const {
    return size_t(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.state->Ended(); }));
}

void RoutineScheduler::CancelAll() {
    for (size_t i = 0; i < _entries.size(); ++i) CancelState(_entries[i].state);
    RequestSweep();
}

bool RoutineScheduler::IsReady(detail::RoutineState& s) const {
    using detail::WaitKind;
    switch (s.wait) {
        case WaitKind::None: return false;
        case WaitKind::NextFrame: return true;
        case WaitKind::GameTime: return _time + kTimeEpsilon >= s.deadline;
        case WaitKind::RealTime: return _unscaledTime + kTimeEpsilon >= s.deadline;
        case WaitKind::Until: return !s.condition || s.condition();
        case WaitKind::Routine: return !s.target || s.target->Ended();
    }
    return false;
}

void RoutineScheduler::BeginWait(detail::RoutineState& s, detail::WaitKind kind) {
    Clear(s);
    s.wait = kind;
    s.waitSinceTick = _tickCount;
}

void RoutineScheduler::OnFinished(const std::shared_ptr<detail::RoutineState>& s) {
    s->finished = true;
    Clear(*s);
    s->ownedChild.reset();
    _sweepWanted = true;
    std::vector<std::weak_ptr<detail::RoutineState>> waiters = std::move(s->waiters);
    s->waiters.clear();
    // Waiters of a cancelled routine, and any outside a tick, are picked up by the
    // next Tick's check instead: continuations only run inside Tick.
    if (s->cancelled || !_ticking) return;
    for (auto& w : waiters) {
        auto ws = w.lock();
        if (!ws || ws->Ended() || ws->wait != detail::WaitKind::Routine || ws->target != s || !ws->frame) continue;
        Clear(*ws);
        if (ws->ownedChild == s) ws->ownedChild.reset();
        ws->frame.resume();
    }
}

void RoutineScheduler::RequestSweep() {
    _sweepWanted = true;
    if (_depth == 0) Sweep();
}

void RoutineScheduler::Leave() {
    if (--_depth == 0 && _sweepWanted) Sweep();
}

void RoutineScheduler::Sweep() {
    if (_sweeping || _destroying) return;
    _sweeping = true;
    ++_depth;  // destructors run below may start or cancel routines; keep them from sweeping again
    while (_sweepWanted) {
        _sweepWanted = false;
        std::vector<Entry> dead;
        auto keep = std::stable_partition(_entries.begin(), _entries.end(),
                                          [](const Entry& e) { return !e.state->Ended(); });
        dead.assign(std::make_move_iterator(keep), std::make_move_iterator(_entries.end()));
        _entries.erase(keep, _entries.end());
        for (auto& e : dead) {
            e.state->scheduler = nullptr;
            e.state->frame = nullptr;
            Clear(*e.state);
            e.state->ownedChild.reset();
            e.state->waiters.clear();
            e.frame.destroy();
        }
    }
    --_depth;
    _sweeping = false;
}

}  // namespace engine
