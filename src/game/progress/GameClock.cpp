/*
 * Reads the current time from the first source present and measures elapsed seconds with it.
 * LocalNow and UtcNow walk the same chain in the same order, so a change to one needs its match in
 * the other.
 */
#include "game/progress/GameClock.h"

#include "engine/time/ClockSource.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"

namespace GameClock {

engine::DateTime LocalNow(const GlobalContext& context) {
    if (context.TimeService) return context.TimeService->GetDateTimeNow();
    if (context.Platform && context.Platform->ClockSource) return context.Platform->ClockSource->LocalNow();
    return engine::SystemClockSource().LocalNow();
}

engine::DateTime UtcNow(const GlobalContext& context) {
    if (context.TimeService) return context.TimeService->GetDateTimeUTCNow();
    if (context.Platform && context.Platform->ClockSource) return context.Platform->ClockSource->UtcNow();
    return engine::SystemClockSource().UtcNow();
}

int64_t SecondsSince(const GlobalContext& context, const engine::DateTime& from) {
    const engine::DateTime now = UtcNow(context);
    // A date never set skips the zone conversion; its raw ticks are subtracted.
    if (from.IsMinValue()) return (now.Ticks() - from.Ticks()) / engine::DateTime::kTicksPerSecond;
    const engine::DateTime fromUtc = from.Kind() == engine::DateTimeKind::Utc ? from : from.ToUniversalTime();
    // Whole-number division cuts toward zero: 1.9 seconds gives 1.
    return (now.Ticks() - fromUtc.Ticks()) / engine::DateTime::kTicksPerSecond;
}

}  // namespace GameClock
