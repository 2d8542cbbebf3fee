/*
 * Checks two clocks that each give the time both as UTC and as local wall-clock time. The fixture
 * pins the process's time zone before a test and puts the old one back afterwards, so the gap
 * between the two readings is a known hour. The manual clock is started from a given DateTime,
 * moved with Advance or Jump, and compared exactly. The system clock can't be held still, so its
 * readings are compared with a few seconds of tolerance.
 */
#include "engine/time/ClockSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using engine::ManualClockSource;

namespace {

// Runs in a fixed zone one hour east of UTC (no tz database needed), so local and UTC
// differ and a mix-up shows.
class ZoneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        if (old) _oldTz = old;
        // In a POSIX TZ value the number is what is added to local time to get UTC, so -1 puts
        // local time one hour ahead: 12:00 UTC reads 13:00.
        setenv("TZ", "XXX-1", 1);
        tzset();
    }
    void TearDown() override {
        // A variable that was absent is removed again rather than set to an empty text, which is a
        // different state for tzset.
        if (_oldTz) setenv("TZ", _oldTz->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _oldTz;
};

constexpr int64_t kHour = 3600 * DateTime::kTicksPerSecond;

using ManualClock = ZoneFixture;

TEST_F(ManualClock, UtcStartKeepsTheInstantAndLocalIsOffset) {
    const DateTime start = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    ManualClockSource clock(start);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);
    // Ticks hold the wall-clock reading, not the instant, so the zone offset shows up as a plain
    // difference: 13:00 local minus 12:00 UTC.
    EXPECT_EQ(clock.LocalNow().Ticks() - clock.UtcNow().Ticks(), kHour);
    EXPECT_EQ(clock.LocalNow().ToUniversalTime(), clock.UtcNow());
}

TEST_F(ManualClock, StartTextsOfEveryKindNameTheSameInstant) {
    // "Z", an offset and no suffix (read as local wall-clock time) all mean 11:00 UTC here.
    for (const char* text : {"2026-03-01T11:00:00Z", "2026-03-01T13:00:00+02:00", "2026-03-01T12:00:00"}) {
        SCOPED_TRACE(text);
        auto parsed = DateTime::ParseIso(text);
        ASSERT_TRUE(parsed.has_value());
        ManualClockSource clock(*parsed);
        EXPECT_EQ(clock.UtcNow(), DateTime::FromCivil(2026, 3, 1, 11, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(clock.LocalNow(), DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Local));
    }
}

TEST_F(ManualClock, FrameAdvancesAddUpWithoutDrift) {
    ManualClockSource clock(DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    const int64_t before = clock.UtcNow().Ticks();
    // 3600 steps of 1/60 s must make exactly 60 s. The step has no exact binary value, so dropping
    // a fraction of a tick on each call would add up and fail this.
    for (int i = 0; i < 60 * 60; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.UtcNow().Ticks() - before, 60 * DateTime::kTicksPerSecond);
}

TEST_F(ManualClock, AdvanceIgnoresNegativeButJumpMovesBothWays) {
    ManualClockSource clock(DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    const DateTime start = clock.UtcNow();
    clock.Advance(-5.0);
    EXPECT_EQ(clock.UtcNow(), start);
    clock.Jump(3600.0);
    EXPECT_EQ(clock.UtcNow(), start.AddSeconds(3600.0));
    EXPECT_EQ(clock.LocalNow(), start.AddSeconds(3600.0).ToLocalTime());
    // From one hour after the start, two hours back lands one hour before it.
    clock.Jump(-7200.0);
    EXPECT_EQ(clock.UtcNow(), start.AddSeconds(-3600.0));
}

TEST_F(ManualClock, StaysInsideTheCalendar) {
    ManualClockSource clock(DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // 1e12 seconds is over 31,000 years, far past the first date, so the clock stops at tick 0.
    // The next jump starts from there and stops at the upper end.
    clock.Jump(-1e12);
    EXPECT_EQ(clock.UtcNow().Ticks(), 0);
    clock.Jump(1e15);
    EXPECT_EQ(clock.UtcNow().Ticks(), DateTime::kMaxTicks);
}

using SystemClock = ZoneFixture;

TEST_F(SystemClock, ReadsTheMachineClockInBothKinds) {
    engine::SystemClockSource clock;
    const DateTime utc = clock.UtcNow();
    const DateTime local = clock.LocalNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_NEAR(utc.UnixSeconds(), double(std::time(nullptr)), 5.0);
    // Same instant, one hour apart on the wall.
    EXPECT_NEAR(local.ToUniversalTime().UnixSeconds(), utc.UnixSeconds(), 5.0);
    // UnixSeconds works on the stored wall-clock ticks without converting, so the same instant
    // differs by the zone's hour here.
    EXPECT_NEAR(local.UnixSeconds() - utc.UnixSeconds(), 3600.0, 5.0);
}

}  // namespace
