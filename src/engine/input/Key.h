#pragma once
// The keyboard keys the game reads, with stable names: what the headless driver's
// `key NAME` lines and the log use ("escape", "enter", "left", "space", "a", "7",
// "f5", "page-down"). Keys outside this set still reach text fields as SDL events.
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    Escape, Enter, Space, Tab, Backspace, Delete,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);
// SDL keycodes (SDL_Keycode) to keys and back; the keypad's Enter is Enter, a
// phone's back button is Escape.
std::optional<Key> KeyFromSdl(int sdlKeycode);
int SdlKeycodeOf(Key key);

}  // namespace engine
