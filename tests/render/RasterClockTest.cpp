/*
 * Checks that a shared running total of seconds grows by the time spent inside scopes, and just
 * while counting is switched on.
 */
#include "engine/render/RasterClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using engine::RasterClock;

namespace {

double TimeOfScopeAroundASleep(int ms) {
    const double before = RasterClock::Seconds();
    {
        // The inner block ends the scope before the total is read again. sleep_for waits at least
        // ms, hence the lower bound in the test.
        RasterClock::Scope s;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    return RasterClock::Seconds() - before;
}

}  // namespace

TEST(RasterClock, CountsTheTimeInsideScopesOnlyWhileCounting) {
    RasterClock::SetCounting(false);
    EXPECT_EQ(TimeOfScopeAroundASleep(5), 0.0);
    RasterClock::SetCounting(true);
    const double counted = TimeOfScopeAroundASleep(5);
    EXPECT_GE(counted, 0.005);
    // Time outside any scope is not counted.
    const double before = RasterClock::Seconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(RasterClock::Seconds(), before);
    RasterClock::SetCounting(false);
}
