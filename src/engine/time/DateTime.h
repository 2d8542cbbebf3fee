#pragma once
// A calendar date and time in the manner the game's saves expect: 100-ns ticks since
// 0001-01-01T00:00:00 plus a kind (UTC, local or unspecified). The kind travels with
// the value through the "o" text form, so a saved UTC time reads back as UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // Ticks of 1970-01-01T00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);

    static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
    bool IsMinValue() const { return _ticks == 0; }

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    double UnixSeconds() const;  // of the ticks as they stand, ignoring the kind

    // Local <-> UTC through the process's time zone. UTC and local values convert;
    // an unspecified value is taken as local by ToUniversalTime and as UTC by
    // ToLocalTime, as the runtime the save format comes from does.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Seconds from other to this, comparing the ticks as they stand (callers keep kinds alike).
    double SecondsSince(const DateTime& other) const;

    // The round-trip "o" text: 2026-12-23T13:05:09.1234567Z, ...+01:00 for local,
    // no suffix for unspecified.
    std::string ToIsoString() const;
    // Parses the "o" text (and the shorter ISO forms without fraction digits); an
    // offset makes a local time, "Z" a UTC time, nothing an unspecified time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    struct Civil { int year, month, day, hour, minute, second; int64_t fraction; };
    Civil ToCivil() const;

    bool operator==(const DateTime& o) const { return _ticks == o._ticks && _kind == o._kind; }
    bool operator<(const DateTime& o) const { return _ticks < o._ticks; }

    // Local offset in seconds (east positive) at the given UTC ticks.
    static int64_t LocalOffsetSecondsAtUtc(int64_t utcTicks);

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
