/*
 * Converts UI states to text and back through one table, so both directions agree. The table is
 * indexed by the state's value and must keep the enumeration's order.
 */
#include "game/ui/State.h"

#include <array>

std::string StateName(State state) {
    static constexpr std::array<const char*, 26> kNames = {
        "None", "MainMenu", "InfinityBattle", "BattlePause", "Inventory", "InfinityBattleEnd", "BattleSafeScreen",
        "CampaignMap", "CampaignWorldMap", "CampaignBattle", "CampaignBattleEnd", "CampaignBattleWin",
        "CampaignBattleLose", "Settings", "ChestsMenu", "ChestOpener", "PvPMenu", "PvPBattle", "PvPBattleEnd",
        "GoldShop", "DonateShop", "Tutorial", "EnterNamePanel", "TwoPlayersMenu", "TwoPlayersBattle", "TwoPlayerEnd"};
    int v = static_cast<int>(state);
    if (v >= 0 && v < static_cast<int>(kNames.size())) return kNames[static_cast<size_t>(v)];
    return std::to_string(v);
}

std::optional<State> StateFromName(std::string_view name) {
    // The last member is the loop's bound, so a state added after it must move this bound as well
    // as extend the table. Number texts such as "26" match nothing.
    for (int v = 0; v <= static_cast<int>(State::TwoPlayerEnd); ++v)
        if (StateName(static_cast<State>(v)) == name) return static_cast<State>(v);
    return std::nullopt;
}
