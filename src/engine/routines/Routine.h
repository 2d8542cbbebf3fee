#pragma once
// Routines: game logic that runs across frames, written as C++20 coroutines.
//
//   engine::Routine Blink(Sprite& s) {
//       for (;;) { s.visible = !s.visible; co_await engine::WaitForSeconds(0.5); }
//   }
//   engine::RoutineHandle h = scheduler.Start(Blink(sprite));
//   ...
//   h.Cancel();
//
// Rules (RoutineScheduler runs them):
// - Start() runs the body at once, up to its first co_await that suspends.
// - Afterwards the body only continues inside RoutineScheduler::Tick(), on the thread
//   that calls Tick (the main thread), at most once per routine per Tick.
// - A wait that begins during Tick N is first examined in Tick N+1; a wait that begins
//   between two ticks is first examined in the next Tick. Ready routines continue in
//   the order in which they were started.
// - WaitForSeconds(s), begun at game time t (the clock.time of the latest Tick, 0
//   before the first one), continues in the first examining Tick whose clock.time >=
//   t + s. It never ends while the time scale stays 0, and at time scale 0.5 it takes
//   twice the real time. WaitForSecondsRealtime(s) is the same on clock.unscaledTime.
//   Both allow 1 ns of rounding (sixty frames of 1/60 s make one second). A wait of 0
//   or less still waits for the next Tick.
// - NextFrame() continues in the next Tick.
// - WaitUntil(pred) continues at once when pred() already holds, else in the first
//   examining Tick in which pred() returns true (pred runs once per Tick).
// - co_await otherRoutine() starts the nested routine at once (running it up to its
//   first suspension) and continues when it ends, right inside the Tick in which it
//   ends. Cancelling the outer routine cancels the nested one as well.
// - co_await handle (a routine started elsewhere) continues when that routine ends:
//   right when it finishes inside a Tick, or in the next Tick when it was cancelled.
//   Waiting on a routine that has already ended does not suspend.
// - Cancel() stops a routine: it never continues again. Called from inside the routine,
//   the current step still runs up to its next co_await (or its end). The frame (and
//   every local in it) is destroyed as soon as no routine code is running: at once
//   when Cancel() is called outside Start/Tick, else when the outermost Start/Tick
//   returns. The scheduler's destructor destroys every routine left.
// - An exception that escapes a routine's body is logged and ends that routine.
//
// Write routines as free functions or member functions, not as capturing lambdas: a
// lambda's captures live in the lambda object, which is gone before the routine
// resumes. Parameters are copied into the routine's frame, so pass values, or
// references to things that outlive the routine.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;
class Routine;
class RoutineHandle;

namespace detail {

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, Routine };

// Shared between the routine's frame, the scheduler and every handle, so a handle
// stays safe to use after the routine ended or the scheduler is gone.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;  // null before Start and after the scheduler is gone
    std::coroutine_handle<> frame;          // not owned; null once destroyed
    bool finished = false;
    bool cancelled = false;

    WaitKind wait = WaitKind::None;
    uint64_t waitSinceTick = 0;  // the scheduler's tick count when the wait began
    double deadline = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> target;      // the routine waited on
    std::shared_ptr<RoutineState> ownedChild;  // a nested routine, cancelled with this one
    std::vector<std::weak_ptr<RoutineState>> waiters;

    bool Ended() const { return finished || cancelled; }
};

// Marks the types a routine may co_await; anything else is a compile error, so a
// stray std::suspend_always can't park a routine forever.
struct AwaitableTag {};

struct NestedAwaiter;
struct HandleAwaiter;

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
    std::shared_ptr<RoutineState> state;
};

}  // namespace detail

class RoutineHandle {
public:
    RoutineHandle() = default;

    // Stops the routine for good. Safe in every state: twice, from inside the routine,
    // after it ended, on an empty handle, after the scheduler was destroyed.
    void Cancel();
    // Started, not yet finished, not cancelled, scheduler alive.
    bool IsRunning() const;
    bool IsEmpty() const { return !_state; }

private:
    friend class RoutineScheduler;
    friend struct detail::NestedAwaiter;
    friend struct detail::HandleAwaiter;
    friend struct ThisRoutineAwaiter;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> _state;
};

// The coroutine return type. A Routine does nothing until it is handed to
// RoutineScheduler::Start (or co_awaited from another routine); one that never is
// gets destroyed with the Routine object.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() const noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {state}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        template <class A>
            requires std::derived_from<std::remove_cvref_t<A>, detail::AwaitableTag>
        A&& await_transform(A&& a) const noexcept {
            return std::forward<A>(a);
        }
        detail::NestedAwaiter await_transform(Routine&& nested) const noexcept;
        detail::HandleAwaiter await_transform(const RoutineHandle& other) const noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return bool(_handle); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

namespace detail {

// Shared by the timed and frame waits: records what the routine waits for.
struct WaitAwaiter : AwaitableTag {
    WaitKind kind;
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct ConditionAwaiter : AwaitableTag {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    bool await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct NestedAwaiter : AwaitableTag {
    Routine nested;
    bool await_ready() const noexcept { return !nested; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct HandleAwaiter : AwaitableTag {
    RoutineHandle other;
    bool await_ready() const noexcept { return !other.IsRunning(); }
    bool await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

// Gives a routine its own handle (to hand out or to cancel itself) without suspending.
struct ThisRoutineAwaiter : detail::AwaitableTag {
    RoutineHandle self;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept {
        self = RoutineHandle(h.promise().state);
        return false;
    }
    RoutineHandle await_resume() const noexcept { return self; }
};

// Game time: scaled by the clock's time scale.
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {{}, detail::WaitKind::GameTime, seconds}; }
// Real time: ignores the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) { return {{}, detail::WaitKind::RealTime, seconds}; }
inline detail::WaitAwaiter NextFrame() { return {{}, detail::WaitKind::NextFrame, 0.0}; }
inline detail::ConditionAwaiter WaitUntil(std::function<bool()> condition) { return {{}, std::move(condition)}; }
inline ThisRoutineAwaiter ThisRoutine() { return {}; }

inline detail::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) const noexcept {
    return {{}, std::move(nested)};
}
inline detail::HandleAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) const noexcept {
    return {{}, other};
}

}  // namespace engine
