/*
 * Converts keys to and from names and SDL keycodes. Lookups scan the kNamed table before computing
 * the answer for letters, digits and function keys from their position in a run. That arithmetic
 * relies on Key listing A to Z, Digit0 to Digit9 and F1 to F12 in this order without gaps, and on
 * RangeNames following the same order.
 */
#include "engine/input/Key.h"

#include <SDL.h>

#include <array>
#include <string>

namespace engine {
namespace {

struct KeyEntry {
    Key key;
    SDL_Keycode sdl;
    std::string_view name;
};

constexpr int kLetters = 26, kDigits = 10, kFunctionKeys = 12;

// Named keys first; letters, digits and function keys follow from their ranges.
constexpr std::array<KeyEntry, 14> kNamed{{
    {Key::Escape, SDLK_ESCAPE, "escape"},     {Key::Enter, SDLK_RETURN, "enter"},
    {Key::Space, SDLK_SPACE, "space"},        {Key::Tab, SDLK_TAB, "tab"},
    {Key::Backspace, SDLK_BACKSPACE, "backspace"}, {Key::Delete, SDLK_DELETE, "delete"},
    {Key::Left, SDLK_LEFT, "left"},           {Key::Right, SDLK_RIGHT, "right"},
    {Key::Up, SDLK_UP, "up"},                 {Key::Down, SDLK_DOWN, "down"},
    {Key::Home, SDLK_HOME, "home"},           {Key::End, SDLK_END, "end"},
    {Key::PageUp, SDLK_PAGEUP, "page-up"},    {Key::PageDown, SDLK_PAGEDOWN, "page-down"},
}};

// Built on first use and kept for the rest of the run, so the views KeyName returns into it stay
// valid. Index 0 is "a", 26 is "0" and 36 is "f1".
const std::array<std::string, kLetters + kDigits + kFunctionKeys>& RangeNames() {
    static const auto names = [] {
        std::array<std::string, kLetters + kDigits + kFunctionKeys> n;
        for (int i = 0; i < kLetters; ++i) n[size_t(i)] = std::string(1, char('a' + i));
        for (int i = 0; i < kDigits; ++i) n[size_t(kLetters + i)] = std::string(1, char('0' + i));
        for (int i = 0; i < kFunctionKeys; ++i) n[size_t(kLetters + kDigits + i)] = "f" + std::to_string(i + 1);
        return n;
    }();
    return names;
}

// Position of a letter, digit or function key in RangeNames, or -1.
int RangeIndex(Key key) {
    // Digit7 gives 26 + 7 = 33, the slot that holds "7".
    const int k = int(key);
    return k >= int(Key::A) && k <= int(Key::F12) ? k - int(Key::A) : -1;
}

}  // namespace

std::string_view KeyName(Key key) {
    for (const KeyEntry& e : kNamed)
        if (e.key == key) return e.name;
    const int i = RangeIndex(key);
    return i >= 0 ? std::string_view(RangeNames()[size_t(i)]) : std::string_view();
}

// Names must match exactly: "a" gives Key::A, "A" gives nothing.
std::optional<Key> KeyNamed(std::string_view name) {
    for (const KeyEntry& e : kNamed)
        if (e.name == name) return e.key;
    const auto& names = RangeNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return Key(int(Key::A) + int(i));
    return std::nullopt;
}

std::optional<Key> KeyFromSdl(int sdl) {
    // These aliases work one way: SdlKeycodeOf gives SDLK_RETURN for Enter and SDLK_ESCAPE for
    // Escape.
    if (sdl == SDLK_KP_ENTER || sdl == SDLK_RETURN2) return Key::Enter;
    if (sdl == SDLK_AC_BACK) return Key::Escape;  // a phone's back button
    for (const KeyEntry& e : kNamed)
        if (e.sdl == sdl) return e.key;
    // SDL's letter codes are consecutive, so SDLK_c is 2 past SDLK_a and gives Key::C.
    if (sdl >= SDLK_a && sdl <= SDLK_z) return Key(int(Key::A) + (sdl - SDLK_a));
    if (sdl >= SDLK_0 && sdl <= SDLK_9) return Key(int(Key::Digit0) + (sdl - SDLK_0));
    if (sdl >= SDLK_F1 && sdl <= SDLK_F12) return Key(int(Key::F1) + (sdl - SDLK_F1));
    return std::nullopt;
}

int SdlKeycodeOf(Key key) {
    for (const KeyEntry& e : kNamed)
        if (e.key == key) return e.sdl;
    const int k = int(key);
    if (k >= int(Key::A) && k <= int(Key::Z)) return SDLK_a + (k - int(Key::A));
    if (k >= int(Key::Digit0) && k <= int(Key::Digit9)) return SDLK_0 + (k - int(Key::Digit0));
    // Whatever is left is taken for a function key, so the argument must be one of the enum's
    // values.
    return SDLK_F1 + (k - int(Key::F1));
}

}  // namespace engine
