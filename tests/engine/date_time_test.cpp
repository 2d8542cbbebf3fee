/*
 * Checks a date and time value made of ticks and a kind, mostly through its ISO text. The kind
 * travels in the ending: Z for UTC, an offset for local, nothing for unspecified. Seven decimals
 * hold a single tick, so text and value convert both ways without loss.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTime, IsoRoundTripKeepsKindAndTicks) {
    // The fraction uses all seven decimals, so a single lost tick would show.
    DateTime utc = DateTime::FromCivil(2026, 12, 23, 13, 5, 9, DateTimeKind::Utc).AddSeconds(0.1234567);
    DateTime unspecified(utc.Ticks(), DateTimeKind::Unspecified);
    DateTime local = utc.ToLocalTime();
    for (const DateTime& d : {utc, unspecified, local}) {
        auto back = DateTime::ParseIso(d.ToIsoString());
        ASSERT_TRUE(back.has_value()) << d.ToIsoString();
        EXPECT_EQ(back->Kind(), d.Kind()) << d.ToIsoString();
        EXPECT_EQ(back->Ticks(), d.Ticks()) << d.ToIsoString();
    }
    EXPECT_EQ(utc.ToIsoString(), "2026-12-23T13:05:09.1234567Z");
    EXPECT_EQ(unspecified.ToIsoString(), "2026-12-23T13:05:09.1234567");
}

// Noon at +02:00 is 10:00 UTC, whatever zone the machine is in. The fraction may be left out when
// parsing but is always written.
TEST(DateTime, ParsesOffsetsIntoTheSameInstant) {
    auto plusTwo = DateTime::ParseIso("2026-06-01T12:00:00.0000000+02:00");
    ASSERT_TRUE(plusTwo);
    EXPECT_EQ(plusTwo->Kind(), DateTimeKind::Local);
    EXPECT_EQ(plusTwo->ToUniversalTime().ToIsoString(), "2026-06-01T10:00:00.0000000Z");
    auto shortForm = DateTime::ParseIso("2026-06-01T12:00:00Z");
    ASSERT_TRUE(shortForm);
    EXPECT_EQ(shortForm->ToIsoString(), "2026-06-01T12:00:00.0000000Z");
}

// Covers out-of-range months and hours, a missing T, a dot without digits, an offset without its
// colon and trailing text.
TEST(DateTime, RejectsMalformedText) {
    for (const char* bad : {"", "2026-13-01T00:00:00Z", "2026-01-01 00:00:00", "2026-01-01T00:00:00.Z",
                            "2026-01-01T00:00:00+0200", "2026-01-01T25:00:00", "garbage", "2026-01-01T00:00:00Zjunk"})
        EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
}

TEST(DateTime, MinValueAndCivilEdges) {
    EXPECT_TRUE(DateTime::MinValue().IsMinValue());
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00.0000000");
    DateTime leap = DateTime::FromCivil(2028, 2, 29, 23, 59, 59);
    EXPECT_EQ(leap.AddSeconds(1).ToIsoString(), "2028-03-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIsoString(), "1970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-5).Ticks(), 0) << "clamped, never negative";
}

// TZ belongs to the whole process, so it is put back at the end. The checks are EXPECT because a
// failing ASSERT would return before that.
TEST(DateTime, LocalConversionFollowsTheZone) {
    const char* old = std::getenv("TZ");
    // Copied, since setenv may invalidate the pointer from getenv.
    std::string saved = old ? old : "";
    setenv("TZ", "Asia/Kolkata", 1);  // +05:30 all year, no daylight saving
    tzset();
    DateTime utc = DateTime::FromCivil(2026, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.ToIsoString(), "2026-01-10T05:30:00.0000000+05:30");
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}
