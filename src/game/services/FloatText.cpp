#include "game/services/FloatText.h"

#include <charconv>

std::string FloatText(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, written.ptr);
}
