#pragma once
// A gamepad's buttons and axes as the game reads them, laid out like SDL's game
// controller (an Xbox-style pad: A at the bottom, B on the right), with stable names
// for the driver's `pad` lines: "a", "b", "x", "y", "back", "guide", "start",
// "left-shoulder", "right-shoulder", "left-stick-button", "right-stick-button",
// "dpad-up", "dpad-down", "dpad-left", "dpad-right"; the sticks "left-stick",
// "right-stick" and the triggers "left-trigger", "right-trigger".
#include <optional>
#include <string_view>

namespace engine {

enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};

enum class PadStick { Left, Right };
enum class PadTrigger { Left, Right };

std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonNamed(std::string_view name);
std::optional<PadStick> PadStickNamed(std::string_view name);
std::optional<PadTrigger> PadTriggerNamed(std::string_view name);

// SDL_GameControllerButton values to buttons and back.
std::optional<PadButton> PadButtonFromSdl(int sdlButton);
int SdlButtonOf(PadButton button);

}  // namespace engine
