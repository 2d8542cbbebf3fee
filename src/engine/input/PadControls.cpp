/*
 * Translates pad controls between the game's enums, their names and SDL's button numbers. The
 * button lookups scan the one kButtons table in both directions, so they cannot disagree; sticks
 * and triggers are matched directly, from name to enum only.
 */
#include "engine/input/PadControls.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

struct ButtonEntry {
    PadButton button;
    SDL_GameControllerButton sdl;
    std::string_view name;
};

// The size must equal the number of rows: a larger one would add zero-valued entries with empty
// names.
constexpr std::array<ButtonEntry, 15> kButtons{{
    {PadButton::A, SDL_CONTROLLER_BUTTON_A, "a"},
    {PadButton::B, SDL_CONTROLLER_BUTTON_B, "b"},
    {PadButton::X, SDL_CONTROLLER_BUTTON_X, "x"},
    {PadButton::Y, SDL_CONTROLLER_BUTTON_Y, "y"},
    {PadButton::Back, SDL_CONTROLLER_BUTTON_BACK, "back"},
    {PadButton::Guide, SDL_CONTROLLER_BUTTON_GUIDE, "guide"},
    {PadButton::Start, SDL_CONTROLLER_BUTTON_START, "start"},
    {PadButton::LeftStick, SDL_CONTROLLER_BUTTON_LEFTSTICK, "left-stick-button"},
    {PadButton::RightStick, SDL_CONTROLLER_BUTTON_RIGHTSTICK, "right-stick-button"},
    {PadButton::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "left-shoulder"},
    {PadButton::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "right-shoulder"},
    {PadButton::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad-up"},
    {PadButton::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad-down"},
    {PadButton::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad-left"},
    {PadButton::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad-right"},
}};

}  // namespace

// A value without a row gives an empty view.
std::string_view PadButtonName(PadButton button) {
    for (const ButtonEntry& e : kButtons)
        if (e.button == button) return e.name;
    return {};
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
    for (const ButtonEntry& e : kButtons)
        if (e.name == name) return e.button;
    return std::nullopt;
}

// "left-stick" is the stick's movement; pressing it in is the button "left-stick-button" in
// kButtons.
std::optional<PadStick> PadStickNamed(std::string_view name) {
    if (name == "left-stick") return PadStick::Left;
    if (name == "right-stick") return PadStick::Right;
    return std::nullopt;
}

std::optional<PadTrigger> PadTriggerNamed(std::string_view name) {
    if (name == "left-trigger") return PadTrigger::Left;
    if (name == "right-trigger") return PadTrigger::Right;
    return std::nullopt;
}

// An SDL button without a row gives nullopt, and GamepadInput then consumes its event without
// changing any state.
std::optional<PadButton> PadButtonFromSdl(int sdl) {
    for (const ButtonEntry& e : kButtons)
        if (e.sdl == sdl) return e.button;
    return std::nullopt;
}

// A value without a row gives SDL's invalid button, which PadButtonFromSdl turns into nullopt.
int SdlButtonOf(PadButton button) {
    for (const ButtonEntry& e : kButtons)
        if (e.button == button) return e.sdl;
    return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace engine
