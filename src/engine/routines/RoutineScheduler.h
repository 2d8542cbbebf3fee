#pragma once
// Runs routines (see Routine.h for the exact rules of every wait). The frame loop
// owns one scheduler, advances the FrameClock and then calls Tick() once per frame on
// the main thread; nothing else ever continues a routine.
#include "engine/routines/Routine.h"
#include "engine/time/FrameClock.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();  // destroys every routine left, running or not
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's body up to its first suspension before returning. An empty
    // Routine gives an empty handle.
    RoutineHandle Start(Routine routine);
    // Continues every routine whose wait is over. Re-entering Tick from a routine is
    // refused (logged).
    void Tick(const FrameClock& clock);
    // Routines started and neither finished nor cancelled.
    size_t Count() const;
    // Cancels every routine (e.g. when a mode is torn down).
    void CancelAll();

    // Times and tick count as the latest Tick saw them; waits are measured from these.
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    uint64_t TickCount() const { return _tickCount; }

private:
    friend struct detail::WaitAwaiter;
    friend struct detail::ConditionAwaiter;
    friend struct detail::NestedAwaiter;
    friend struct detail::HandleAwaiter;
    friend struct detail::FinalAwaiter;
    friend class RoutineHandle;

    struct Entry {
        std::coroutine_handle<> frame;
        std::shared_ptr<detail::RoutineState> state;
    };

    bool IsReady(detail::RoutineState& s) const;
    void BeginWait(detail::RoutineState& s, detail::WaitKind kind);
    void OnFinished(const std::shared_ptr<detail::RoutineState>& s);
    void RequestSweep();
    void Sweep();
    void Enter() { ++_depth; }
    void Leave();

    std::vector<Entry> _entries;  // in start order
    uint64_t _tickCount = 0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    int _depth = 0;  // Start/Tick calls on the stack; frames are only destroyed at 0
    bool _ticking = false;
    bool _sweepWanted = false;
    bool _sweeping = false;
    bool _destroying = false;
};

}  // namespace engine
