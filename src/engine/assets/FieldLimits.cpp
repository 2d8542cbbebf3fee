/*
 * Puts numbers and ranges into words for log lines about bad data.
 */
#include "engine/assets/FieldLimits.h"

#include <cmath>
#include <sstream>

namespace engine {

std::string NumberText(double v) {
    // Below 1e15 the cast to long long is exact. NaN fails the first test and infinity the second,
    // so neither is cast.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Limits::RangeText() const {
    const bool low = lowest > -std::numeric_limits<double>::infinity();
    const bool high = highest < std::numeric_limits<double>::infinity();
    if (low && high) return "from " + NumberText(lowest) + " to " + NumberText(highest);
    if (low) return (aboveLowest ? "above " : "at least ") + NumberText(lowest);
    if (high) return "at most " + NumberText(highest);
    return "any number";
}

}  // namespace engine
