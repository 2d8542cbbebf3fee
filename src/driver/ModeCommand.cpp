/*
 * Turns a mode line into a request to the mode switcher. EnterMode maps the name to a Mode, stores
 * the chosen level or scenario in ScenesManager, then activates the mode and compares the result
 * with what was asked. The choice has to be stored before the activation, and it stays stored if
 * the switch is refused.
 */
#include "driver/ModeCommand.h"

#include "driver/Script.h"
#include "engine/log/Log.h"
#include "game/config/EnumNames.h"
#include "game/core/GlobalContext.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/TwoPlayerScenarioName.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/progress/GlobalDataManager.h"

namespace driver {
namespace {

// Names must match exactly, case included; nullopt becomes the caller's "unknown mode" error.
std::optional<Mode> ModeOf(const std::string& name) {
    if (name == "main-menu") return Mode::MainMenu;
    if (name == "campaign-map") return Mode::CampaignMap;
    if (name == "campaign") return Mode::Campaign;
    if (name == "infinity") return Mode::Infinity;
    if (name == "pvp") return Mode::PvP;
    if (name == "two-players") return Mode::TwoPlayers;
    return std::nullopt;
}

// What the map's level start does before it asks for the battle.
std::optional<std::string> PickCampaignLevel(GlobalContext& ctx, int level) {
    // The level number counts within the world the player is currently in, so the same line can
    // pick another level once CurrentWorldId changes.
    const int world = ctx.GlobalDataManager->Model.CurrentWorldId;
    const GameLevelModel* model = ctx.CampaignConfig->GetGameLevel(world, level);
    if (!model) return "world " + std::to_string(world) + " has no campaign level " + std::to_string(level);
    ctx.ScenesManager->SetCampaignLevel(*model, level);
    return std::nullopt;
}

// What the two-players menu's go-battle does before it asks for the battle.
std::optional<std::string> PickScenario(GlobalContext& ctx, int scenario) {
    const auto name = EnumFromInt<TwoPlayerScenarioName>(scenario);
    // None converts from its number like a real scenario, so it is turned away by hand; the last
    // test catches names that have no config entry.
    if (!name || *name == TwoPlayerScenarioName::None || !ctx.TwoPlayersScenariosConfig->FindScenario(*name))
        return "there is no two-players scenario " + std::to_string(scenario);
    ctx.ScenesManager->SelectedTwoPlayersScenario = *name;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> EnterMode(GlobalContext& ctx, const Command& command) {
    const std::optional<Mode> mode = ModeOf(command.text);
    if (!mode) return "unknown mode '" + command.text + "'";
    if (*mode == Mode::Campaign)
        if (auto error = PickCampaignLevel(ctx, command.arg)) return error;
    if (*mode == Mode::TwoPlayers)
        if (auto error = PickScenario(ctx, command.arg)) return error;

    ScenesManager& scenes = *ctx.ScenesManager;
    // Success is judged by reading CurrentMode right after the call, so asking for the mode
    // already in force gives no warning.
    scenes.ActivateGameMode(*mode);
    if (scenes.CurrentMode != *mode)
        engine::Log::Warning("script line " + std::to_string(command.line) + ": mode " + command.text +
                             ": the switch was refused; the mode stays " + std::string(ModeName(scenes.CurrentMode)));
    return std::nullopt;
}

}  // namespace driver
