/*
 * Thin wrappers over SDL that turn its C results into strings and bools.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cstring>

namespace engine::platform {

std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language;
    // The list ends with an entry whose language is null, so an empty list leaves the string
    // empty.
    if (locales && locales[0].language) language = locales[0].language;
    SDL_free(locales);
    return language;
}

bool OpenUrl(const std::string& url, std::string* error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

bool IsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace engine::platform
