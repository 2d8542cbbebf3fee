/*
 * Fills the by-value copy in place, one argument at a time.
 */
#include "game/core/TextFormat.h"

std::string FormatText(std::string format, const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // Resuming past the inserted text keeps an argument that holds its own placeholder from
        // looping forever.
        for (size_t at = format.find(placeholder); at != std::string::npos;
             at = format.find(placeholder, at + arguments[i].size()))
            format.replace(at, placeholder.size(), arguments[i]);
    }
    return format;
}
