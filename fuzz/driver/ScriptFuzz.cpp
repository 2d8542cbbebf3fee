// The driver's script parser: any bytes give commands or one error naming its line,
// never a crash; every command parsed carries a line number inside the script and
// values within what its kind takes.
#include "driver/Script.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    const driver::ParseResult r = driver::ParseScript(source);
    if (r.error && (!r.commands.empty() || r.error->rfind("line ", 0) != 0)) std::abort();
    const long lines = static_cast<long>(std::count(source.begin(), source.end(), '\n')) + 1;
    for (const driver::Command& c : r.commands) {
        if (c.line < 1 || c.line > lines) std::abort();
        if (!std::isfinite(c.number) || !std::isfinite(c.x) || !std::isfinite(c.y)) std::abort();
        switch (c.kind) {
            case driver::CommandKind::Down:
            case driver::CommandKind::Move:
            case driver::CommandKind::Tap:
                if (c.x < 0 || c.y < 0) std::abort();  // screenshot pixels
                break;
            case driver::CommandKind::PadStick:
                if (std::abs(c.x) > 1 || std::abs(c.y) > 1) std::abort();
                break;
            case driver::CommandKind::PadTrigger:
                if (c.x < 0 || c.x > 1) std::abort();
                break;
            default:
                break;
        }
    }
    return 0;
}
