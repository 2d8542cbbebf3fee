#pragma once
// A routine that belongs to an object: cancelled when this goes, or when another is put
// in its place. Keep it as a member and start the routine into it,
//   _reload = scheduler.Start(ReloadAfter(seconds));
// and the routine's body never continues after its owner is gone: it needs no check of
// its own. (A cancelled routine never continues; see Routine.h.)
#include "engine/routines/Routine.h"

#include <utility>

namespace engine {

class ScopedRoutine {
public:
    ScopedRoutine() = default;
    ScopedRoutine(RoutineHandle handle) : _handle(std::move(handle)) {}
    ScopedRoutine(const ScopedRoutine&) = delete;
    ScopedRoutine& operator=(const ScopedRoutine&) = delete;
    ScopedRoutine(ScopedRoutine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    ScopedRoutine& operator=(ScopedRoutine&& o) noexcept {
        if (this != &o) {
            Cancel();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~ScopedRoutine() { Cancel(); }

    void Cancel() { _handle.Cancel(); }
    bool IsRunning() const { return _handle.IsRunning(); }
    // For co_await from another routine.
    const RoutineHandle& Handle() const { return _handle; }

private:
    RoutineHandle _handle;
};

}  // namespace engine
