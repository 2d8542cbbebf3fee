/*
 * Supplies the current time from the system clock or from one moved by hand. Either way local time
 * is derived from the UTC instant. On the manual clock Advance and Jump filter their input and
 * then share Move, which adds whole ticks and carries the fraction into the next call.
 */
#include "engine/time/ClockSource.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

int64_t ClampTicks(int64_t t) { return t < 0 ? 0 : (t > DateTime::kMaxTicks ? DateTime::kMaxTicks : t); }

}  // namespace

DateTime SystemClockSource::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(ClampTicks(DateTime::kUnixEpochTicks + sinceEpoch.count()), DateTimeKind::Utc);
}

DateTime SystemClockSource::LocalNow() const { return UtcNow().ToLocalTime(); }

ManualClockSource::ManualClockSource(DateTime start) { Set(start); }

void ManualClockSource::Set(DateTime now) {
    _utcTicks = now.ToUniversalTime().Ticks();
    // The leftover fraction belonged to the old instant, so a new one starts without it.
    _carryTicks = 0.0;
}

DateTime ManualClockSource::UtcNow() const { return DateTime(_utcTicks, DateTimeKind::Utc); }

DateTime ManualClockSource::LocalNow() const { return UtcNow().ToLocalTime(); }

void ManualClockSource::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    Move(seconds);
}

void ManualClockSource::Jump(double seconds) {
    if (!std::isfinite(seconds)) return;
    Move(seconds);
}

void ManualClockSource::Move(double seconds) {
    // At 60 fps a frame is 166666.67 ticks: the clock moves 166667, then 166666, then 166667,
    // which makes exactly 500000 after three frames.
    const double exact = seconds * double(DateTime::kTicksPerSecond) + _carryTicks;
    // Nearest tick, carrying the rest: the clock stays within half a tick of the exact
    // sum however many frames went by.
    const double whole = std::nearbyint(exact);
    _carryTicks = exact - whole;
    // Beyond the representable range the clock simply stops at its end.
    const double limit = double(DateTime::kMaxTicks);
    // The range is tested in double first, because casting a huge jump to int64_t would overflow.
    // Within range the sum is done in integers, which stay exact.
    const double target = double(_utcTicks) + whole;
    if (target <= 0.0) {
        _utcTicks = 0;
    } else if (target >= limit) {
        _utcTicks = DateTime::kMaxTicks;
    } else {
        _utcTicks = ClampTicks(_utcTicks + static_cast<int64_t>(whole));
    }
}

}  // namespace engine
