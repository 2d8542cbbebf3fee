/*
 * Checks how a frame clock turns the measured length of a frame into scaled and unscaled deltas,
 * running totals and a frame count. Settings such as timeScale and fixedDelta are plain fields
 * written before Advance, which reads them for that one frame. The table covers single frames from
 * a fresh clock; the tests after it carry one clock through several frames while the settings
 * change.
 */
#include "engine/time/FrameClock.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

using engine::FrameClock;

namespace {

struct StepCase {
    const char* name;
    double timeScale;
    double real;
    double expectedUnscaled;
    double expectedScaled;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }


class FrameClockStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FrameClockStep, OneFrame) {
    const StepCase& c = GetParam();
    FrameClock clock;
    clock.timeScale = c.timeScale;
    clock.Advance(c.real);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime, c.expectedUnscaled);
    EXPECT_DOUBLE_EQ(clock.deltaTime, c.expectedScaled);
    // After one frame from zero the totals must equal the deltas, so the same expected values
    // serve for both.
    EXPECT_DOUBLE_EQ(clock.unscaledTime, c.expectedUnscaled);
    EXPECT_DOUBLE_EQ(clock.time, c.expectedScaled);
    EXPECT_EQ(clock.frameCount, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameClockStep,
    ::testing::Values(StepCase{"normal", 1.0, 0.1, 0.1, 0.1},                 //
                      StepCase{"paused", 0.0, 0.1, 0.1, 0.0},                 //
                      StepCase{"half", 0.5, 0.1, 0.1, 0.05},                  //
                      StepCase{"negative_scale", -1.0, 0.1, 0.1, 0.0},        //
                      StepCase{"stall_clamped", 1.0, 3.0, 0.25, 0.25},        //
                      StepCase{"stall_half", 0.5, 3.0, 0.25, 0.125},          //
                      StepCase{"exactly_limit", 1.0, 0.25, 0.25, 0.25},       //
                      StepCase{"negative_real", 1.0, -0.5, 0.0, 0.0},         //
                      StepCase{"nan_real", 1.0, std::nan(""), 0.0, 0.0},      //
                      StepCase{"inf_real", 1.0, std::numeric_limits<double>::infinity(), 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameClock, AccumulatesAcrossScaleChanges) {
    FrameClock clock;
    clock.Advance(0.1);
    clock.timeScale = 0.0;
    clock.Advance(0.2);
    clock.timeScale = 0.5;
    clock.Advance(0.2);
    // Unscaled time is 0.1 + 0.2 + 0.2. Game time is 0.1 + 0 + 0.2 * 0.5 = 0.2, because a new
    // scale never changes time already added up.
    EXPECT_DOUBLE_EQ(clock.unscaledTime, 0.5);
    EXPECT_DOUBLE_EQ(clock.time, 0.2);
    EXPECT_DOUBLE_EQ(clock.deltaTime, 0.1);
    EXPECT_EQ(clock.frameCount, 3u);
}

TEST(FrameClock, FixedDeltaReplacesMeasuredTimeAndIsNotClamped) {
    FrameClock clock;
    clock.fixedDelta = 1.0 / 30.0;
    clock.Advance(5.0);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime, 1.0 / 30.0);
    // The measured value is ignored altogether: 5.0 and 0.0 both give a step of 1/30 s.
    clock.Advance(0.0);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime, 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(clock.unscaledTime, 2.0 / 30.0);

    // A headless run may ask for steps longer than the stall clamp.
    clock.fixedDelta = 0.5;
    clock.timeScale = 0.5;
    clock.Advance(0.01);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime, 0.5);
    EXPECT_DOUBLE_EQ(clock.deltaTime, 0.25);
    EXPECT_EQ(clock.frameCount, 3u);
}

TEST(FrameClock, InvalidFixedDeltaFallsBackToMeasuredTime) {
    FrameClock clock;
    clock.fixedDelta = -1.0;
    clock.Advance(0.1);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime, 0.1);
    clock.fixedDelta = std::nan("");
    clock.Advance(1.0);
    // With an unusable fixed step the measured 1.0 s counts again, and so does the stall limit.
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime, FrameClock::kMaxFrameSeconds);
}

}  // namespace
