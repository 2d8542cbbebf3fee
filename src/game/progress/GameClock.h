#pragma once
// "Now" for the progress code: the time service when the start-up has one, else the
// platform's clock source, else the machine's clock (a context built by a tool or a
// test without ticks). All three name the same instant in a running game.
#include "engine/time/DateTime.h"

#include <cstdint>

class GlobalContext;

namespace GameClock {

engine::DateTime LocalNow(const GlobalContext& context);
engine::DateTime UtcNow(const GlobalContext& context);
// Seconds from `from` to now, measured in UTC whatever kind `from` has (a local time
// is converted through the zone), so a zone or daylight-saving change in between
// does not add or remove an hour. Negative when `from` lies in the future; the
// minimum date-time (never set) gives a very large positive value.
int64_t SecondsSince(const GlobalContext& context, const engine::DateTime& from);

}  // namespace GameClock
