/*
 * Maps each mode to fixed text through a switch.
 */
#include "game/modes/Mode.h"

std::string_view ModeName(Mode mode) {
    switch (mode) {
        case Mode::None: return "None";
        case Mode::MainMenu: return "MainMenu";
        case Mode::Campaign: return "Campaign";
        case Mode::CampaignMap: return "CampaignMap";
        case Mode::Infinity: return "Infinity";
        case Mode::TwoPlayers: return "TwoPlayers";
        case Mode::PvP: return "PvP";
        case Mode::Tutorial: return "Tutorial";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "None";
}
