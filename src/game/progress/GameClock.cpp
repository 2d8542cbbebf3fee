/*
 * Reads the current time from the context's time service, so the context must already hold that
 * service, and measures elapsed time as a tick difference in UTC.
 */
#include "game/progress/GameClock.h"

#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"

namespace GameClock {

engine::DateTime LocalNow(const GlobalContext& context) { return context.TimeService->GetDateTimeNow(); }

engine::DateTime UtcNow(const GlobalContext& context) { return context.TimeService->GetDateTimeUTCNow(); }

int64_t SecondsSince(const GlobalContext& context, const engine::DateTime& from) {
    const engine::DateTime now = UtcNow(context);
    // The minimum value is subtracted as it stands, without a zone conversion.
    if (from.IsMinValue()) return (now.Ticks() - from.Ticks()) / engine::DateTime::kTicksPerSecond;
    const engine::DateTime fromUtc = from.Kind() == engine::DateTimeKind::Utc ? from : from.ToUniversalTime();
    return (now.Ticks() - fromUtc.Ticks()) / engine::DateTime::kTicksPerSecond;
}

}  // namespace GameClock
