/*
 * Drives TimeService with a hand-moved frame clock and clock source and records what its two
 * events send out. A simulated frame advances the frame clock, moves the clock source by the
 * unscaled delta and then ticks the scheduler, which runs the service's routines. Two recorders
 * subscribed by the fixture, one for deltas and one for frame numbers, supply much of the
 * evidence. Initialize has to come before the frames, because it starts the routines and sends the
 * first ticks itself. The last tests read the current date and the whole-second distance to a
 * given date.
 */
#include "engine/log/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/FrameClock.h"
#include "game/core/TimeService.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

using engine::DateTime;
using engine::DateTimeKind;

namespace {

class TimeServiceTest : public ::testing::Test {
protected:
    TimeServiceTest() {
        service = scene.CreateObject("Main")->AddComponent<TimeService>(scheduler, clock, source);
        // The recorders subscribe before anything a test adds, so they come first in the calling
        // order of both events.
        service->OnTick.Add([this](float dt) { deltas.push_back(dt); });
        service->TimeChanged_1second.Add([this] { secondsAtFrame.push_back(int(clock.frameCount)); });
    }

    // One frame as the frame loop runs it.
    void Frame(double real = 0.25) {
        // The scheduler goes last so that the routines see this frame's delta and date. The source
        // moves by the unscaled delta, so a time scale of zero does not stop the date.
        clock.Advance(real);
        source.Advance(clock.unscaledDeltaTime);
        scheduler.Tick(clock);
    }
    void Frames(int n, double real = 0.25) {
        for (int i = 0; i < n; ++i) Frame(real);
    }

    // Declared before the scene, so the service goes first and cancels its routines.
    engine::RoutineScheduler scheduler;
    engine::FrameClock clock;
    engine::ManualClockSource source{DateTime::FromCivil(2026, 5, 1, 10, 0, 0, DateTimeKind::Utc)};
    engine::Scene scene;
    TimeService* service = nullptr;
    std::vector<float> deltas;
    // Holds the frame number of each one-second tick. Frame 0 stands for the tick sent inside
    // Initialize, before the clock has advanced.
    std::vector<int> secondsAtFrame;
};

TEST_F(TimeServiceTest, FirstTicksComeInsideInitialize) {
    EXPECT_TRUE(deltas.empty());
    service->Initialize();
    EXPECT_EQ(deltas, (std::vector<float>{0.0f}));
    EXPECT_EQ(secondsAtFrame, (std::vector<int>{0}));
    EXPECT_EQ(scheduler.Count(), 2u);
}

TEST_F(TimeServiceTest, OnTickComesBeforeTheSecondTickInTheSameFrame) {
    std::vector<std::string> order;
    service->OnTick.Add([&](float) { order.push_back("tick"); });
    service->TimeChanged_1second.Add([&] { order.push_back("second"); });
    service->Initialize();
    Frames(4);
    // Initialize sends a tick and a second, frames 1 to 3 send a tick each, and frame 4 sends
    // both: 2 + 3 + 2 = 7. The last pair is therefore at indexes 5 and 6.
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order[0], "tick");
    EXPECT_EQ(order[1], "second");
    EXPECT_EQ(order[5], "tick");
    EXPECT_EQ(order[6], "second");
}

struct ScaleCase {
    const char* name;
    double timeScale;
    float expectedDelta;
    std::vector<int> secondFrames;  // frames with a one-second tick over 16 frames of 0.25 s
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }


// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class TimeServiceScale : public TimeServiceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeServiceScale, DeltaAndSecondTicksFollowTheTimeScale) {
    const ScaleCase& c = GetParam();
    service->Initialize();
    // Set after Initialize, so the first delta is 0 whatever the scale is. That is why the loop
    // below starts at index 1.
    clock.timeScale = c.timeScale;
    Frames(16);
    ASSERT_EQ(deltas.size(), 17u) << "OnTick comes every frame, paused or not";
    for (size_t i = 1; i < deltas.size(); ++i) EXPECT_FLOAT_EQ(deltas[i], c.expectedDelta) << "frame " << i;
    EXPECT_EQ(secondsAtFrame, c.secondFrames);
}

// At half speed a 0.25 s frame adds 0.125 s of game time, so one game second takes 8 frames and
// the ticks fall on 8 and 16. At scale zero just the tick from Initialize is left.
INSTANTIATE_TEST_SUITE_P(Cases, TimeServiceScale,
                         ::testing::Values(ScaleCase{"normal", 1.0, 0.25f, {0, 4, 8, 12, 16}},
                                           ScaleCase{"half_speed_every_two_real_seconds", 0.5, 0.125f, {0, 8, 16}},
                                           ScaleCase{"paused_no_second_ticks", 0.0, 0.0f, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeServiceTest, PauseHoldsTheSecondTickAndResumeContinuesIt) {
    service->Initialize();
    Frames(2);  // 0.5 s of game time
    clock.timeScale = 0.0;
    Frames(20);
    EXPECT_EQ(secondsAtFrame, (std::vector<int>{0}));
    clock.timeScale = 1.0;
    Frames(2);
    // The half second gathered before the pause is kept: 2 frames, 20 paused ones and 2 more make
    // a full game second at frame 24. Starting afresh on resume would move the tick to frame 26.
    EXPECT_EQ(secondsAtFrame, (std::vector<int>{0, 24}));
}

TEST_F(TimeServiceTest, SubscribersAreCalledInSubscriptionOrder) {
    std::vector<int> calls;
    for (int id = 1; id <= 3; ++id) service->OnTick.Add([&calls, id](float) { calls.push_back(id); });
    // Ids 4 and 5 go to the other event, so the expected list also fixes the order between the
    // events. The single frame later adds 0.25 s, too little for them to be called again.
    for (int id = 4; id <= 5; ++id) service->TimeChanged_1second.Add([&calls, id] { calls.push_back(id); });
    service->Initialize();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4, 5}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimeServiceTest, RemovalDuringATickTakesEffectFromTheNextTick) {
    std::vector<std::string> calls;
    // Declared ahead of the lambdas and captured by reference, because the first subscriber needs
    // handles that Add returns after the lambda is built. Both are assigned before Initialize
    // sends the first tick.
    engine::EventHandle self = 0, later = 0;
    self = service->OnTick.Add([&](float) {
        calls.push_back("self");
        service->OnTick.Remove(self);
        service->OnTick.Remove(later);
    });
    later = service->OnTick.Add([&](float) { calls.push_back("later"); });
    service->Initialize();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"})) << "both still run in the tick of the removal";
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}));
    EXPECT_EQ(deltas.size(), 2u) << "the others are untouched";
}

TEST_F(TimeServiceTest, SecondTickSubscriberRemovingItselfIsCalledOnce) {
    int calls = 0;
    engine::EventHandle h = 0;
    // The lambda reads h through a reference when it runs, by which time Add has returned and
    // filled it in.
    h = service->TimeChanged_1second.Add([&] {
        ++calls;
        service->TimeChanged_1second.Remove(h);
    });
    service->Initialize();
    Frames(8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(secondsAtFrame, (std::vector<int>{0, 4, 8}));
}

TEST_F(TimeServiceTest, SubscriberAddedAfterInitializeGetsItsFirstTickNextFrame) {
    service->Initialize();
    std::vector<float> late;
    service->OnTick.Add([&](float dt) { late.push_back(dt); });
    EXPECT_TRUE(late.empty());
    Frame(0.1);
    EXPECT_EQ(late, (std::vector<float>{0.1f}));
}

TEST_F(TimeServiceTest, SubscriberAddedDuringATickStartsWithTheNextTick) {
    std::vector<int> addedCalls;
    bool added = false;
    service->OnTick.Add([&](float) {
        // Without this guard a further subscriber would be added on each tick, and the expected
        // list of one call would no longer fit later frames.
        if (added) return;
        added = true;
        service->OnTick.Add([&](float) { addedCalls.push_back(int(clock.frameCount)); });
    });
    service->Initialize();
    EXPECT_TRUE(addedCalls.empty());
    Frame();
    EXPECT_EQ(addedCalls, (std::vector<int>{1}));
}

TEST_F(TimeServiceTest, ThrowingSubscriberIsLoggedAndTheOthersStillRun) {
    engine::LogCapture log;
    std::vector<std::string> calls;
    service->OnTick.Add([&](float) {
        calls.push_back("thrower");
        throw std::runtime_error("broken timer");
    });
    service->OnTick.Add([&](float) { calls.push_back("after"); });
    // An int carries no message, so the log entry for it has to end in "unknown exception".
    service->TimeChanged_1second.Add([] { throw 42; });
    service->TimeChanged_1second.Add([&] { calls.push_back("second-after"); });
    service->Initialize();
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower", "after", "second-after"}));
    EXPECT_TRUE(log.Contains("A subscriber of OnTick failed: broken timer"));
    EXPECT_TRUE(log.Contains("A subscriber of TimeChanged_1second failed: unknown exception"));
    Frames(4);
    EXPECT_EQ(deltas.size(), 5u) << "the ticks go on";
    EXPECT_EQ(secondsAtFrame, (std::vector<int>{0, 4}));
}

TEST_F(TimeServiceTest, ThrowingUnguardedSubscriberOnlyLosesThatDispatch) {
    engine::LogCapture log;
    // Subscribes through a plain engine::Event<float> reference. The exception must still end up
    // in the log and leave the tick routine alive, which the second delta shows.
    engine::Event<float>& plain = service->OnTick;
    plain.Add([](float) { throw std::runtime_error("unguarded"); });
    service->Initialize();
    EXPECT_TRUE(log.Contains("A subscriber of OnTick failed: unguarded"));
    Frame();
    EXPECT_EQ(deltas.size(), 2u);
}

TEST_F(TimeServiceTest, InitializeTwiceIsIgnored) {
    engine::LogCapture log;
    service->Initialize();
    service->Initialize();
    EXPECT_TRUE(log.Contains("TimeService.Initialize called again"));
    Frames(4);
    // One delta from Initialize and four from the frames. A second set of routines would have
    // raised both this count and the one-second ticks.
    EXPECT_EQ(deltas.size(), 5u);
    EXPECT_EQ(secondsAtFrame, (std::vector<int>{0, 4}));
}

TEST_F(TimeServiceTest, DestroyingTheServiceStopsItsRoutines) {
    service->Initialize();
    ASSERT_EQ(scheduler.Count(), 2u);
    service->Owner().Destroy();
    // The routines are counted after this flush. From here on the fixture's service pointer must
    // not be used.
    scene.FlushDestroyed();
    EXPECT_EQ(scheduler.Count(), 0u);
    Frames(4);  // nothing left to call into the freed service
}

TEST_F(TimeServiceTest, NowComesFromTheClockSourceInBothKinds) {
    EXPECT_EQ(service->GetDateTimeUTCNow(), source.UtcNow());
    EXPECT_EQ(service->GetDateTimeNow(), source.LocalNow());
    EXPECT_EQ(service->GetDateTimeNow().Kind(), DateTimeKind::Local);
    EXPECT_EQ(service->GetDateTimeNow().ToUniversalTime(), service->GetDateTimeUTCNow());
    // Moves the source alone, with no frame run. The date changes at once, so it is read at the
    // time of the call and not stored per frame.
    source.Jump(3600.0);
    EXPECT_EQ(service->GetDateTimeUTCNow(), DateTime::FromCivil(2026, 5, 1, 11, 0, 0, DateTimeKind::Utc));
    Frame(0.25);
    EXPECT_EQ(service->GetDateTimeUTCNow(), DateTime::FromCivil(2026, 5, 1, 11, 0, 0, DateTimeKind::Utc).AddSeconds(0.25));
}

struct DiffCase {
    const char* name;
    double offsetSeconds;
    int expected;
};
void PrintTo(const DiffCase& c, std::ostream* os) { *os << c.name; }


class TimeDifference : public TimeServiceTest, public ::testing::WithParamInterface<DiffCase> {};

TEST_P(TimeDifference, WholeSecondsTruncatedTowardZero) {
    const DiffCase& c = GetParam();
    // Measured against now of the target's own kind, so both kinds agree.
    EXPECT_EQ(service->TimeDifferenceFromNow(source.UtcNow().AddSeconds(c.offsetSeconds)), c.expected);
    EXPECT_EQ(service->TimeDifferenceFromNow(source.LocalNow().AddSeconds(c.offsetSeconds)), c.expected);
}

// Fractions are cut toward zero on both sides, so 0.9 and -0.9 both give 0 where rounding down
// would give -1 for the second. Offsets of 1e10 s do not fit an int and stop at its limits instead
// of wrapping.
INSTANTIATE_TEST_SUITE_P(Cases, TimeDifference,
                         ::testing::Values(DiffCase{"ahead", 90.7, 90}, DiffCase{"past", -90.7, -90},
                                           DiffCase{"now", 0.0, 0}, DiffCase{"just_ahead", 0.9, 0},
                                           DiffCase{"just_past", -0.9, 0}, DiffCase{"one_day", 86400.0, 86400},
                                           DiffCase{"far_future_clamped", 1e10, INT_MAX},
                                           DiffCase{"far_past_clamped", -1e10, INT_MIN}),
                         [](const auto& info) { return std::string(info.param.name); });

// A minimum date is the exception to the clamp at the low end: by plain arithmetic it would give
// INT_MIN, but the result is the largest int. The second check shows that this holds for a UTC
// value of zero ticks too.
TEST_F(TimeServiceTest, MinimumDateTimeMeansNeverSet) {
    EXPECT_EQ(service->TimeDifferenceFromNow(DateTime::MinValue()), 2147483647);
    EXPECT_EQ(service->TimeDifferenceFromNow(DateTime(0, DateTimeKind::Utc)), 2147483647);
}

}  // namespace
