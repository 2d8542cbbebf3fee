#pragma once
// The device facts and requests the game needs that are not part of a frame: the
// user's language, a web page in the browser, and whether there is a screen at all.
// A phone port answers them from its own SDK behind the same calls.
#include <string>

namespace engine::platform {

// The language code of the user's first preferred locale ("de", "pt", "zh"), as the
// system spells it; empty when the system names none.
std::string PreferredLanguage();

// Asks the system to open url in its browser. False, with the system's reason in
// *error (when given), if it cannot.
bool OpenUrl(const std::string& url, std::string* error = nullptr);

// True when the run has no display: no video driver started yet, or SDL's dummy or
// offscreen driver (headless runs, tests, CI).
bool IsHeadless();

}  // namespace engine::platform
