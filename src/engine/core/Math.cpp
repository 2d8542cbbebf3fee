/*
 * Parses hex colour strings, giving back the caller's fallback when the text is malformed.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace engine {

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color Color::FromHex(const char* hex, Color fallback) {
    if (!hex || hex[0] != '#') return fallback;
    size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return fallback;
    // Alpha starts opaque because six digits fill only three parts: "#FF8000" becomes 255, 128, 0
    // with alpha still 255.
    uint8_t parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return fallback;
        parts[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine
