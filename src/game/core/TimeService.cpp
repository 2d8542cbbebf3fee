/*
 * Runs two endless coroutines on the routine scheduler, one raising OnTick each frame and one
 * raising TimeChanged_1second each second, and answers clock questions from the injected clock
 * source. Initialize starts both, and the destructor cancels them through the stored handles.
 */
#include "game/core/TimeService.h"

#include "engine/log/Log.h"

#include <climits>

TimeService::TimeService(engine::RoutineScheduler& scheduler, engine::FrameClock& clock,
                         engine::IClockSource& clockSource)
    : _scheduler(scheduler), _clock(clock), _clockSource(clockSource) {}

TimeService::~TimeService() {
    // The routines point at this object; they must not outlive it.
    _frameRoutine.Cancel();
    // Each handle needs its own cancel, because the two routines run independently.
    _secondRoutine.Cancel();
}

void TimeService::Initialize() {
    if (_initialized) {
        engine::Log::Warning("TimeService.Initialize called again; ignored");
        return;
    }
    // Set before the routines start, because their first raise happens inside Start: a subscriber
    // calling Initialize from there is turned away instead of starting a second pair.
    _initialized = true;
    // Started ahead of the one-second routine so that OnTick is raised first.
    _frameRoutine = _scheduler.Start(FrameRoutine());
    _secondRoutine = _scheduler.Start(OneSecondRoutine());
}

engine::Routine TimeService::FrameRoutine() {
    for (;;) {
        if (!OnTick.Empty()) OnTick.Raise(static_cast<float>(_clock.deltaTime));
        co_await engine::NextFrame();
    }
}

engine::Routine TimeService::OneSecondRoutine() {
    for (;;) {
        if (!TimeChanged_1second.Empty()) TimeChanged_1second.Raise();
        co_await engine::WaitForSeconds(1.0);
    }
}

engine::DateTime TimeService::GetDateTimeNow() const { return _clockSource.LocalNow(); }

engine::DateTime TimeService::GetDateTimeUTCNow() const { return _clockSource.UtcNow(); }

int TimeService::TimeDifferenceFromNow(const engine::DateTime& targetTime) const {
    if (targetTime.IsMinValue()) return INT_MAX;
    const engine::DateTime now =
        targetTime.Kind() == engine::DateTimeKind::Utc ? _clockSource.UtcNow() : _clockSource.LocalNow();
    // Integer division truncates toward zero, as the cast of the seconds would.
    const int64_t seconds = (targetTime.Ticks() - now.Ticks()) / engine::DateTime::kTicksPerSecond;
    // The range is checked while the value is still 64 bits wide; a target 1.5 seconds in the past
    // gives -1.
    if (seconds > INT_MAX) return INT_MAX;
    if (seconds < INT_MIN) return INT_MIN;
    return static_cast<int>(seconds);
}
