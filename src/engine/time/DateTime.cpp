/*
 * Converts 100-ns ticks to and from calendar fields, Unix seconds and ISO text. Calendar work goes
 * through a day count relative to 1970, and zone work through the C library's offset for a given
 * UTC instant. Parsing checks the text, builds the ticks from the civil fields and then adds the
 * fraction; formatting takes the same path backwards. Conversions and arithmetic clamp their
 * results to the representable range.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March becomes month 0 and February 11; the -3 relies on unsigned wrap-around. The 153/5 term
    // gives the days before a month: April is month 1, (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days. For 1970-01-01 era is 4 and doe 135080, and 4 * 146097 + 135080
    // - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, with the same March-based year. Day 0 gives doe 135080, yoe 369, doy
// 306 and mp 10, which is 1 January; the last line then moves the year from 1969 to 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 lands on the right year even
    // on its last day.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

int64_t Clamp(int64_t t) { return t < 0 ? 0 : (t > DateTime::kMaxTicks ? DateTime::kMaxTicks : t); }

// Reads exactly count ASCII digits, with no sign or space accepted. On failure out is left
// untouched.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

// Fields are not checked here: the seconds simply add up, so hour 24 means midnight of the next
// day.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime(Clamp(kUnixEpochTicks + secs * kTicksPerSecond), kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return DateTime(Clamp(kUnixEpochTicks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond))), kind);
}

double DateTime::UnixSeconds() const { return double(_ticks - kUnixEpochTicks) / double(kTicksPerSecond); }

// The offset includes daylight saving time in force at that instant. If the C library can't
// convert the time, 0 makes local time equal UTC.
int64_t DateTime::LocalOffsetSecondsAtUtc(int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // Guess the offset at the local ticks taken as UTC, then correct once around DST edges.
    int64_t off = LocalOffsetSecondsAtUtc(_ticks);
    // Example: the zone goes from +1 to +2 at 01:00 UTC and the local time is 01:30. The guess at
    // 01:30 UTC gives +2, hence 23:30; the offset there is +1, so the result is 00:30 UTC.
    int64_t utc = _ticks - off * kTicksPerSecond;
    off = LocalOffsetSecondsAtUtc(utc);
    return DateTime(Clamp(_ticks - off * kTicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    int64_t off = LocalOffsetSecondsAtUtc(_ticks);
    return DateTime(Clamp(_ticks + off * kTicksPerSecond), DateTimeKind::Local);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(Clamp(_ticks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond))), _kind);
}

double DateTime::SecondsSince(const DateTime& other) const {
    // Subtracting as integers first keeps small differences exact; present-day tick counts are too
    // large for a double to hold each one.
    return double(_ticks - other._ticks) / double(kTicksPerSecond);
}

DateTime::Civil DateTime::ToCivil() const {
    Civil c{};
    int64_t unixTicks = _ticks - kUnixEpochTicks;
    // Rounds down, not towards zero, so that rem is never negative. One tick before 1970 gives day
    // -1 and the last tick of that day, 1969-12-31T23:59:59.9999999.
    int64_t days = unixTicks >= 0 ? unixTicks / kTicksPerDay : -((-unixTicks + kTicksPerDay - 1) / kTicksPerDay);
    int64_t rem = unixTicks - days * kTicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    int64_t secs = rem / kTicksPerSecond;
    c.fraction = rem % kTicksPerSecond;
    c.hour = int(secs / 3600);
    c.minute = int(secs / 60 % 60);
    c.second = int(secs % 60);
    return c;
}

std::string DateTime::ToIsoString() const {
    Civil c = ToCivil();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, c.hour, c.minute,
                  c.second, static_cast<long long>(c.fraction));
    std::string s = buf;
    if (_kind == DateTimeKind::Utc) {
        s += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // The offset lookup expects UTC ticks, so the local value is converted first.
        int64_t off = LocalOffsetSecondsAtUtc(ToUniversalTime()._ticks);
        char sign = off < 0 ? '-' : '+';
        if (off < 0) off = -off;
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", sign, static_cast<long long>(off / 3600),
                      static_cast<long long>(off / 60 % 60));
        s += buf;
    }
    return s;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
    int y, mo, d, h, mi, se;
    // The length test comes before the fixed positions are indexed; 19 is the length of the text
    // up to the seconds.
    if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
        s[16] != ':' || !Digits(s, 17, 2, se))
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // Digits past the seventh are read but dropped, not rounded.
            if (digits < 7) { fraction = fraction * 10 + (s[pos] - '0'); ++digits; }
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Pads to seven digits, so ".5" becomes 5000000 ticks.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    DateTime base = FromCivil(y, mo, d, h, mi, se);
    int64_t ticks = base._ticks + fraction;
    if (pos == s.size()) return DateTime(ticks, DateTimeKind::Unspecified);
    if (s[pos] == 'Z' && pos + 1 == s.size()) return DateTime(ticks, DateTimeKind::Utc);
    if ((s[pos] == '+' || s[pos] == '-') && s.size() == pos + 6 && s[pos + 3] == ':') {
        int oh, om;
        if (!Digits(s, pos + 1, 2, oh) || !Digits(s, pos + 4, 2, om)) return std::nullopt;
        // The offset is subtracted to reach UTC: 13:05 at +01:00 is 12:05 UTC.
        int64_t off = (oh * 3600 + om * 60) * (s[pos] == '-' ? -1 : 1);
        // The text holds the wall-clock time at that offset; re-express it in this
        // machine's zone, as a local time.
        DateTime utc(Clamp(ticks - off * kTicksPerSecond), DateTimeKind::Utc);
        return utc.ToLocalTime();
    }
    return std::nullopt;
}

}  // namespace engine
