// The translation loader: any bytes either give no texts or texts by id, never a
// crash, an exception or undefined behaviour; a file that gives texts gives them again
// when read twice.
#include "engine/log/Log.h"
#include "game/services/TranslationFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

// The loader logs every problem it finds; millions of runs do not need the lines.
void engine::Log::Write(LogLevel, std::string_view) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<int, std::string> first, second;
    const bool read = ParseTranslation(text, "fuzz.json", first);
    if (ParseTranslation(text, "fuzz.json", second) != read || first != second) std::abort();
    if (!read && !first.empty()) std::abort();
    return 0;
}
