#include "game/services/FloatText.h"

#include <charconv>

std::string FloatText(float value) {
    // Fixed notation: the shortest form alone would write a band's 100000 as "1e+05".
    char text[64];
    const auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed);
    return std::string(text, written.ptr);
}
