/*
 * Runs coroutines on a scheduler whose clock the tests move by hand, and checks in which tick each
 * one resumes, ends or is destroyed. A test hands a Routine to Start, which runs it to its first
 * suspension, and then calls Frame() to advance the clock and tick once. The helper routines
 * report through references to the test's locals: strings in a Trace show the order, a frame
 * number shows when a wait ended, and DestroyFlag shows when a coroutine frame went away. Those
 * locals must therefore outlive any step the routine still takes.
 */
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/ScopedRoutine.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::FrameClock;
using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineScheduler;

namespace {

using Trace = std::vector<std::string>;

// Sets a flag when the frame holding it is destroyed.
struct DestroyFlag {
    // The destructor writes through this pointer, so the bool has to outlive the coroutine frame.
    // Tests using it end or cancel the routine, or destroy its scheduler, before the bool goes out
    // of scope.
    bool* destroyed;
    explicit DestroyFlag(bool* d) : destroyed(d) {}
    ~DestroyFlag() { *destroyed = true; }
};

class Routines : public ::testing::Test {
protected:
    // The default step of 0.25 is exact in binary, so four frames add up to exactly 1.0 and the
    // expected frame numbers do not hinge on rounding.
    void Frame(double real = 0.25) {
        // The clock moves before the tick, so a routine resumed by the first Frame() reads
        // frameCount 1. Code that runs inside Start before any frame reads 0.
        clock.Advance(real);
        scheduler.Tick(clock);
    }
    void Frames(int n, double real = 0.25) {
        for (int i = 0; i < n; ++i) Frame(real);
    }

    FrameClock clock;
    RoutineScheduler scheduler;
};

enum class Wait { Game, Real };

Routine WaitThenRecord(Wait kind, double seconds, const FrameClock& clock, int& doneAtFrame) {
    if (kind == Wait::Game) co_await engine::WaitForSeconds(seconds);
    else co_await engine::WaitForSecondsRealtime(seconds);
    doneAtFrame = int(clock.frameCount);
}

// The name is taken by value so that the coroutine frame keeps its own copy; a reference to the
// temporary string built by the caller would dangle after the first suspension. With steps at 0
// the body ends without suspending at all.
Routine Steps(Trace& trace, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        trace.push_back(name + std::to_string(i));
        co_await engine::NextFrame();
    }
    trace.push_back(name + "-end");
}

TEST_F(Routines, BodyRunsInsideStartUpToTheFirstSuspension) {
    Trace trace;
    RoutineHandle h = scheduler.Start(Steps(trace, "a", 2));
    EXPECT_EQ(trace, (Trace{"a0"}));
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(scheduler.Count(), 1u);
    Frame();
    EXPECT_EQ(trace, (Trace{"a0", "a1"}));
    Frame();
    EXPECT_EQ(trace, (Trace{"a0", "a1", "a-end"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(Routines, RoutineWithoutSuspensionEndsInsideStart) {
    Trace trace;
    RoutineHandle h = scheduler.Start(Steps(trace, "a", 0));
    EXPECT_EQ(trace, (Trace{"a-end"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scheduler.Count(), 0u);
}

struct TimedCase {
    const char* name;
    Wait kind;
    double timeScale;
    double realDt;
    double seconds;
    // The first frame n where n * realDt * timeScale reaches seconds, with the scale left out for
    // real waits. At 0.3 per frame, three frames make 0.9 and the fourth overshoots to 1.2, so 4.
    // Adding 0.1 ten times in double arithmetic lands a hair under 1, yet frame 10 is expected, so
    // such rounding must not cost an extra tick. Zero and negative waits still take one tick.
    int expectedFrame;  // -1: never (checked over 200 frames)
};
// GoogleTest finds this overload by the argument's type and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }


class TimedWait : public Routines, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWait, ResumesInTheFirstTickAtOrPastTheDeadline) {
    const TimedCase& c = GetParam();
    clock.timeScale = c.timeScale;
    int doneAt = -1;
    // The returned handle is dropped and the routine still runs on: a plain RoutineHandle does not
    // keep its routine alive, nor does losing it cancel anything.
    scheduler.Start(WaitThenRecord(c.kind, c.seconds, clock, doneAt));
    EXPECT_EQ(doneAt, -1) << "a timed wait never ends inside Start";
    Frames(200, c.realDt);
    EXPECT_EQ(doneAt, c.expectedFrame);
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimedWait,
    ::testing::Values(TimedCase{"game_normal", Wait::Game, 1.0, 0.25, 1.0, 4},
                      TimedCase{"game_half_speed_takes_twice", Wait::Game, 0.5, 0.25, 1.0, 8},
                      TimedCase{"game_double_speed", Wait::Game, 2.0, 0.25, 1.0, 2},
                      TimedCase{"game_paused_never", Wait::Game, 0.0, 0.25, 1.0, -1},
                      TimedCase{"game_overshoot", Wait::Game, 1.0, 0.3, 1.0, 4},
                      TimedCase{"game_tenths_round_down", Wait::Game, 1.0, 0.1, 1.0, 10},
                      TimedCase{"game_sixtieths", Wait::Game, 1.0, 1.0 / 60.0, 1.0, 60},
                      TimedCase{"game_zero_waits_a_tick", Wait::Game, 1.0, 0.25, 0.0, 1},
                      TimedCase{"game_negative_waits_a_tick", Wait::Game, 1.0, 0.25, -3.0, 1},
                      TimedCase{"real_ignores_pause", Wait::Real, 0.0, 0.25, 1.0, 4},
                      TimedCase{"real_ignores_half_speed", Wait::Real, 0.5, 0.25, 1.0, 4},
                      TimedCase{"real_zero_waits_a_tick", Wait::Real, 0.0, 0.25, 0.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, GameWaitCountsOnlyUnpausedTime) {
    int doneAt = -1;
    scheduler.Start(WaitThenRecord(Wait::Game, 1.0, clock, doneAt));
    Frames(2);  // 0.5 s
    clock.timeScale = 0.0;
    Frames(10);
    EXPECT_EQ(doneAt, -1);
    clock.timeScale = 1.0;
    Frames(1);
    EXPECT_EQ(doneAt, -1);
    Frames(1);
    // Two frames before the pause, ten during it and two after: paused frames raise frameCount but
    // add nothing to game time.
    EXPECT_EQ(doneAt, 14);
}

TEST_F(Routines, WaitStartedBetweenTicksCountsFromTheLatestTick) {
    Frames(3);  // game time 0.75
    int doneAt = -1;
    scheduler.Start(WaitThenRecord(Wait::Game, 0.5, clock, doneAt));
    Frames(1);  // 1.0
    EXPECT_EQ(doneAt, -1);
    Frames(1);  // 1.25 >= 0.75 + 0.5
    EXPECT_EQ(doneAt, 5);
}

// Calls Start from inside a tick, while the scheduler is going through its routines.
Routine Spawner(RoutineScheduler& scheduler, Trace& trace) {
    co_await engine::NextFrame();
    trace.push_back("spawn");
    scheduler.Start(Steps(trace, "child", 1));
    trace.push_back("spawned");
}

TEST_F(Routines, RoutineStartedDuringATickWaitsForTheNextTick) {
    Trace trace;
    scheduler.Start(Spawner(scheduler, trace));
    Frame();
    // The child's first step runs inside the nested Start, hence between the two spawner entries.
    // Its next step is not taken in this same tick, although it asked only for the next frame.
    EXPECT_EQ(trace, (Trace{"spawn", "child0", "spawned"}));
    EXPECT_EQ(scheduler.Count(), 1u);
    Frame();
    EXPECT_EQ(trace, (Trace{"spawn", "child0", "spawned", "child-end"}));
}

TEST_F(Routines, ReadyRoutinesResumeInStartOrder) {
    Trace trace;
    scheduler.Start(Steps(trace, "a", 1));
    scheduler.Start(Steps(trace, "b", 1));
    scheduler.Start(Steps(trace, "c", 1));
    // Drops the entries written inside Start, which leaves the order of resumption alone to
    // compare.
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"a-end", "b-end", "c-end"}));
}

// The flag is set whether the routine finishes or is cancelled; reachedEnd tells the two apart.
Routine Guarded(bool* destroyed, bool* reachedEnd, double seconds) {
    DestroyFlag flag(destroyed);
    co_await engine::WaitForSeconds(seconds);
    *reachedEnd = true;
}

TEST_F(Routines, CancelBeforeTheWaitEndsDestroysTheFrameAtOnce) {
    bool destroyed = false, reachedEnd = false;
    RoutineHandle h = scheduler.Start(Guarded(&destroyed, &reachedEnd, 1.0));
    Frame();
    // Between ticks no step is running, so the frame can be destroyed inside Cancel() itself and
    // the flag is already set on the next line.
    h.Cancel();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scheduler.Count(), 0u);
    // 2.5 seconds of game time, well past the deadline the cancelled wait had.
    Frames(10);
    EXPECT_FALSE(reachedEnd);
    h.Cancel();  // twice
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, CancelAfterTheEndAndOnEmptyHandlesDoesNothing) {
    bool destroyed = false, reachedEnd = false;
    RoutineHandle h = scheduler.Start(Guarded(&destroyed, &reachedEnd, 0.25));
    Frame();
    ASSERT_TRUE(reachedEnd);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.IsRunning());
    h.Cancel();
    h.Cancel();
    RoutineHandle empty;
    empty.Cancel();
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_TRUE(empty.IsEmpty());
    // Starting an empty Routine is allowed and gives back an empty handle.
    EXPECT_TRUE(scheduler.Start(Routine{}).IsEmpty());
}

Routine CancelsItself(Trace& trace, bool* destroyed) {
    DestroyFlag flag(destroyed);
    // Fetching its own handle costs no tick: the routine has already reached the NextFrame below
    // when Start returns.
    RoutineHandle self = co_await engine::ThisRoutine();
    co_await engine::NextFrame();
    // The frame being cancelled is the one executing, so it cannot be destroyed here. It goes once
    // this step has suspended and before Tick returns.
    self.Cancel();
    self.Cancel();
    trace.push_back("after-cancel");  // the current step still runs to its next co_await
    co_await engine::NextFrame();
    trace.push_back("never");
}

TEST_F(Routines, CancelFromInsideStopsAtTheNextSuspension) {
    Trace trace;
    bool destroyed = false;
    RoutineHandle h = scheduler.Start(CancelsItself(trace, &destroyed));
    EXPECT_TRUE(h.IsRunning());
    Frame();
    EXPECT_EQ(trace, (Trace{"after-cancel"}));
    EXPECT_TRUE(destroyed) << "destroyed when the tick returned";
    EXPECT_FALSE(h.IsRunning());
    Frames(3);
    EXPECT_EQ(trace, (Trace{"after-cancel"}));
}

// The handle is taken by reference because it is still empty when this routine starts; the test
// fills it in before the first frame.
Routine CancelOther(RoutineHandle& other, Trace& trace) {
    co_await engine::NextFrame();
    trace.push_back("cancel");
    other.Cancel();
}

TEST_F(Routines, RoutineCancelledEarlierInTheSameTickDoesNotResume) {
    Trace trace;
    RoutineHandle victim;
    // Started before its victim on purpose: routines resume in start order, so the cancel happens
    // while the victim is still waiting for its turn in the same tick.
    scheduler.Start(CancelOther(victim, trace));
    victim = scheduler.Start(Steps(trace, "victim", 3));
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (Trace{"cancel"}));
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine Inner(Trace& trace, int frames) {
    trace.push_back("inner-begin");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    trace.push_back("inner-end");
}

// Awaits the inner routine twice, so one tick can show both the end of the first and the start of
// the second.
Routine Outer(Trace& trace, int innerFrames) {
    trace.push_back("outer-begin");
    co_await Inner(trace, innerFrames);
    trace.push_back("outer-after-inner");
    co_await Inner(trace, innerFrames);
    trace.push_back("outer-end");
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndOuterContinuesInTheTickItEnds) {
    Trace trace;
    RoutineHandle h = scheduler.Start(Outer(trace, 1));
    EXPECT_EQ(trace, (Trace{"outer-begin", "inner-begin"}));
    // A nested routine counts as one of its own beside the outer one.
    EXPECT_EQ(scheduler.Count(), 2u);
    Frame();
    // Everything from the inner end to the second inner start happens in one tick. The second
    // inner routine then waits for the next frame like any other started during a tick.
    EXPECT_EQ(trace, (Trace{"outer-begin", "inner-begin", "inner-end", "outer-after-inner", "inner-begin"}));
    Frame();
    EXPECT_EQ(trace.back(), "outer-end");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(Routines, NestedRoutineThatNeverSuspendsDoesNotSuspendTheOuter) {
    Trace trace;
    RoutineHandle h = scheduler.Start(Outer(trace, 0));
    EXPECT_EQ(trace, (Trace{"outer-begin", "inner-begin", "inner-end", "outer-after-inner", "inner-begin",
                            "inner-end", "outer-end"}));
    EXPECT_FALSE(h.IsRunning());
}

Routine GuardedInner(bool* destroyed) {
    DestroyFlag flag(destroyed);
    co_await engine::WaitForSeconds(100.0);
}

// The outer routine is suspended on a 100 second wait inside the inner one, so in these tests the
// end can be reached only if a cancel wrongly resumes it.
Routine GuardedOuter(bool* outerDestroyed, bool* innerDestroyed, bool* reachedEnd) {
    DestroyFlag flag(outerDestroyed);
    co_await GuardedInner(innerDestroyed);
    *reachedEnd = true;
}

TEST_F(Routines, CancellingTheOuterRoutineCancelsTheNestedOne) {
    bool outerDestroyed = false, innerDestroyed = false, reachedEnd = false;
    RoutineHandle h = scheduler.Start(GuardedOuter(&outerDestroyed, &innerDestroyed, &reachedEnd));
    Frames(2);
    ASSERT_EQ(scheduler.Count(), 2u);
    h.Cancel();
    EXPECT_TRUE(outerDestroyed);
    EXPECT_TRUE(innerDestroyed);
    // Zero rather than one: the nested routine does not stay behind waiting without its outer one.
    EXPECT_EQ(scheduler.Count(), 0u);
    Frames(2);
    EXPECT_FALSE(reachedEnd);
}

// Awaits a handle, not a Routine, so the target was started separately and has a life of its own.
Routine WaitFor(RoutineHandle& target, const FrameClock& clock, int& resumedAt) {
    co_await target;
    resumedAt = int(clock.frameCount);
}

// Looks at the target only after a frame, so it can be started before the target.
Routine WaitForLater(RoutineHandle& target, const FrameClock& clock, int& resumedAt) {
    co_await engine::NextFrame();
    co_await target;
    resumedAt = int(clock.frameCount);
}

TEST_F(Routines, WaitingOnAnEndedOrEmptyHandleDoesNotSuspend) {
    int resumedAt = -1;
    RoutineHandle empty;
    scheduler.Start(WaitFor(empty, clock, resumedAt));
    // Frame 0 means the wait was passed inside Start, before any tick.
    EXPECT_EQ(resumedAt, 0);

    Trace trace;
    RoutineHandle ended = scheduler.Start(Steps(trace, "t", 0));
    // Set back so that the check below cannot pass on the value from the first wait.
    resumedAt = -1;
    scheduler.Start(WaitFor(ended, clock, resumedAt));
    EXPECT_EQ(resumedAt, 0);
}

TEST_F(Routines, WaitingOnAnotherRoutineResumesInTheTickItFinishes) {
    Trace trace;
    int resumedAt = -1;
    RoutineHandle target;
    // The waiter is checked before the target in every tick, yet it must not lag a
    // frame behind the target's end.
    scheduler.Start(WaitForLater(target, clock, resumedAt));
    // The target writes t0 inside Start and t1 in frame 1, then ends in frame 2, which is the
    // frame the waiter must report.
    target = scheduler.Start(Steps(trace, "t", 2));
    Frame();
    EXPECT_EQ(resumedAt, -1);
    Frame();
    EXPECT_EQ(trace.back(), "t-end");
    EXPECT_EQ(resumedAt, 2);
}

TEST_F(Routines, WaitingOnACancelledRoutineResumesInTheNextTick) {
    Trace trace;
    int resumedAt = -1;
    RoutineHandle target = scheduler.Start(Steps(trace, "t", 10));
    scheduler.Start(WaitFor(target, clock, resumedAt));
    Frame();
    target.Cancel();
    EXPECT_EQ(resumedAt, -1) << "continuations run only inside Tick";
    Frame();
    // For a waiter, a cancelled target counts as finished. The cancel falls between frames 1 and
    // 2, so frame 2 is the first chance to resume.
    EXPECT_EQ(resumedAt, 2);
}

Routine Until(std::function<bool()> pred, const FrameClock& clock, int& resumedAt) {
    co_await engine::WaitUntil(std::move(pred));
    resumedAt = int(clock.frameCount);
}

TEST_F(Routines, WaitUntilChecksOncePerTickAndSkipsWhenAlreadyTrue) {
    int resumedAt = -1;
    scheduler.Start(Until([] { return true; }, clock, resumedAt));
    EXPECT_EQ(resumedAt, 0);

    int calls = 0;
    bool open = false;
    resumedAt = -1;
    scheduler.Start(Until(
        [&] {
            ++calls;
            return open;
        },
        clock, resumedAt));
    // The predicate is asked once inside Start, before any suspension; that is what lets a wait
    // whose condition already holds go straight on.
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(resumedAt, -1);
    open = true;
    Frame();
    EXPECT_EQ(resumedAt, 4);
    Frames(2);
    // Four calls while closed and one that found it open; after that the predicate is not asked
    // again.
    EXPECT_EQ(calls, 5);
}

// The parameter is never used. Its copy lives in the coroutine frame, so the use count of the
// shared pointer tells how many such frames exist.
Routine HoldsParameter(std::shared_ptr<int> p, bool* destroyed) {
    DestroyFlag flag(destroyed);
    co_await engine::WaitForSeconds(1000.0);
    co_await engine::NextFrame();
}

TEST(RoutineLifetime, SchedulerDestructionDestroysEveryPendingFrame) {
    auto shared = std::make_shared<int>(1);
    bool a = false, b = false, outer = false, inner = false, reached = false;
    RoutineHandle ha, hb, ho;
    {
        FrameClock clock;
        RoutineScheduler scheduler;
        ha = scheduler.Start(HoldsParameter(shared, &a));
        hb = scheduler.Start(HoldsParameter(shared, &b));
        ho = scheduler.Start(GuardedOuter(&outer, &inner, &reached));
        clock.Advance(0.1);
        scheduler.Tick(clock);
        // The test's own pointer plus one copy in each of the two frames.
        EXPECT_EQ(shared.use_count(), 3);
        // The two parameter holders, the outer routine and the one nested in it.
        EXPECT_EQ(scheduler.Count(), 4u);
    }
    EXPECT_TRUE(a && b && outer && inner);
    EXPECT_FALSE(reached);
    EXPECT_EQ(shared.use_count(), 1);
    // Handles outlive their scheduler safely.
    EXPECT_FALSE(ha.IsRunning());
    // The handles still exist but their scheduler is gone, so cancelling has to do nothing rather
    // than reach into it.
    ha.Cancel();
    ho.Cancel();
}

TEST(RoutineLifetime, UnstartedRoutineIsDestroyedWithoutRunning) {
    auto shared = std::make_shared<int>(1);
    bool destroyed = false;
    {
        Routine r = HoldsParameter(shared, &destroyed);
        // Parameters are copied into the frame when the coroutine function is called, before its
        // body starts, so the count is already 2.
        EXPECT_EQ(shared.use_count(), 2);
        Routine moved = std::move(r);
        // Moving leaves the source empty, so a single owner destroys the frame at the end of the
        // block.
        EXPECT_FALSE(r);
        EXPECT_TRUE(moved);
    }
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_FALSE(destroyed) << "the body never started, so its locals never existed";
}

Routine Throws(Trace& trace) {
    trace.push_back("before");
    // Suspends first so that the exception is thrown inside Tick and not inside Start.
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
    engine::LogCapture log;
    Trace trace;
    int resumedAt = -1;
    RoutineHandle h = scheduler.Start(Throws(trace));
    scheduler.Start(WaitFor(h, clock, resumedAt));
    Frame();
    EXPECT_TRUE(log.Contains("Routine stopped by an exception: boom"));
    EXPECT_FALSE(h.IsRunning());
    // An exception ends the routine for its waiters too: they resume in the same tick instead of
    // hanging.
    EXPECT_EQ(resumedAt, 1);
    EXPECT_EQ(scheduler.Count(), 0u);
}

Routine TicksAgain(RoutineScheduler& scheduler, const FrameClock& clock, Trace& trace) {
    co_await engine::NextFrame();
    scheduler.Tick(clock);
    trace.push_back("after");
}

TEST_F(Routines, TickFromInsideATickIsRefused) {
    engine::LogCapture log;
    Trace trace, other;
    // Started first, so the other routine has not had its turn yet when the nested Tick is called.
    scheduler.Start(TicksAgain(scheduler, clock, trace));
    scheduler.Start(Steps(other, "o", 3));
    Frame();
    EXPECT_TRUE(log.Contains("called from inside a tick"));
    // The refused call returns normally, and the routine that made it finishes its step.
    EXPECT_EQ(trace, (Trace{"after"}));
    EXPECT_EQ(other, (Trace{"o0", "o1"})) << "the nested Tick must not have advanced anyone";
}

TEST_F(Routines, CancelAllStopsEverything) {
    Trace trace;
    bool outer = false, inner = false, reached = false;
    scheduler.Start(Steps(trace, "a", 5));
    scheduler.Start(GuardedOuter(&outer, &inner, &reached));
    scheduler.CancelAll();
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_TRUE(outer && inner);
    trace.clear();
    Frames(3);
    EXPECT_TRUE(trace.empty());
}

}  // namespace

namespace {

// An object that owns a routine stepping on its own fields: once it is gone the
// routine must not continue.
struct Owner {
    Trace& trace;
    engine::ScopedRoutine routine;
    // A member coroutine keeps the pointer to its object, so the Owner must stay at one address
    // while this runs. The loop has no end of its own; only cancelling stops it.
    Routine Count() {
        for (int i = 0;; ++i) {
            trace.push_back("step" + std::to_string(i));
            co_await engine::NextFrame();
        }
    }
};

}  // namespace

TEST_F(Routines, AScopedRoutineGoesWithItsOwner) {
    const struct {
        const char* what;
        bool duringATick;  // another routine takes the owner down while the routines run
    } cases[] = {{"between frames", false}, {"during a tick", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Trace trace;
        // The Owner is moved to the heap with an empty slot, and its routine is started on the
        // object in its final place. Starting it earlier would tie the frame to the temporary.
        auto owner = std::make_unique<Owner>(Owner{trace, {}});
        owner->routine = scheduler.Start(owner->Count());
        Frame();
        EXPECT_EQ(trace, (Trace{"step0", "step1"}));
        if (c.duringATick) {
            // The owner is passed as a parameter, not captured: the lambda object is gone after
            // this statement, while parameters live in the coroutine frame.
            scheduler.Start([](std::unique_ptr<Owner>& o) -> Routine {
                co_await engine::NextFrame();
                o.reset();
            }(owner));
            Frame();
            EXPECT_EQ(owner, nullptr);
        } else {
            owner.reset();
        }
        // Taken after the owner is gone, because in the second case its routine has the earlier
        // turn and still adds step2 in the tick that destroys it.
        const Trace before = trace;
        Frames(3);
        EXPECT_EQ(trace, before);
        EXPECT_EQ(scheduler.Count(), 0u);
    }
}

TEST_F(Routines, PuttingARoutineInAScopedOneCancelsTheOneBefore) {
    Trace trace;
    engine::ScopedRoutine slot = scheduler.Start(Steps(trace, "a", 5));
    // The right side runs first, so b takes its first step before the assignment cancels a. That
    // is why the trace holds both a0 and b0 but no a1.
    slot = scheduler.Start(Steps(trace, "b", 1));
    Frames(3);
    EXPECT_EQ(trace, (Trace{"a0", "b0", "b-end"}));
    EXPECT_FALSE(slot.IsRunning());
}
