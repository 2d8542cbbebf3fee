#pragma once
// Drives everything that changes over time and is the one place that reads "now".
//
// OnTick(delta): once per frame with the frame's scaled delta time (0 while paused,
// half the real frame at time scale 0.5). The first call happens inside Initialize()
// with the clock's current delta (0 before the first frame), then once in every Tick
// of the routine scheduler.
//
// TimeChanged_1second(): once inside Initialize(), right after that first OnTick,
// then every second of game time: in the first Tick whose game time is at least one
// second past the previous raise. No raise while the time scale is 0; at 0.5 one every
// two real seconds. In a frame that has both, OnTick comes first.
//
// Subscribers are called in the order they subscribed; one added or removed during a
// tick counts from the next tick on (a removed one is still called in the tick that is
// running), as engine::Event does.
//
// A subscriber that throws is caught and logged, and the others of that tick are still
// called; the ticks go on. That per-subscriber guard covers everything subscribed
// through OnTick.Add / Subscribe and TimeChanged_1second.Add / Subscribe. A callback
// that bypasses it (added through a plain engine::Event reference) is caught around
// the whole dispatch instead: logged, and the rest of that one dispatch is skipped.
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/time/ClockSource.h"
#include "engine/time/DateTime.h"
#include "engine/time/FrameClock.h"
#include "game/core/GuardedEvent.h"

class TimeService : public engine::Component {
public:
    TimeService(engine::RoutineScheduler& scheduler, engine::FrameClock& clock, engine::IClockSource& clockSource);
    ~TimeService() override;
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    GuardedEvent<float> OnTick{"OnTick"};
    GuardedEvent<> TimeChanged_1second{"TimeChanged_1second"};

    // Starts the per-frame and the one-second routine (both raise once before this
    // returns). A second call is logged and ignored.
    void Initialize();

    engine::DateTime GetDateTimeNow() const;     // local
    engine::DateTime GetDateTimeUTCNow() const;  // the same instant in UTC
    // Whole seconds from now until targetTime, truncated toward zero, negative for the
    // past, clamped to the int range. A UTC target is measured against UTC now, any
    // other against local now. The minimum date-time (a saved timer never set) gives
    // 2147483647.
    int TimeDifferenceFromNow(const engine::DateTime& targetTime) const;

private:
    engine::Routine FrameRoutine();
    engine::Routine OneSecondRoutine();

    engine::RoutineScheduler& _scheduler;
    engine::FrameClock& _clock;
    engine::IClockSource& _clockSource;
    engine::RoutineHandle _frameRoutine;
    engine::RoutineHandle _secondRoutine;
    bool _initialized = false;
};
