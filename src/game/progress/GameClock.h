#pragma once
// "Now" for the progress code, as the time service reads it.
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
