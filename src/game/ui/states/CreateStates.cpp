/*
 * Builds the table that gives each listed UI state the object whose On() and Off() run it. All the
 * objects are created together, up front, from the same context and state machine.
 */
#include "game/ui/states/CreateStates.h"

#include "game/ui/states/BattleEndStates.h"
#include "game/ui/states/BattleStates.h"
#include "game/ui/states/MenuStates.h"

// Each State value is used once below. A standard map's emplace keeps the first entry for a key,
// so a second one would be dropped, not replace it.
StateSet CreateStates(GlobalContext& c, StateMachine& m) {
    StateSet states;
    states.emplace(State::MainMenu, std::make_unique<StateUI_MainMenu>(c, m));
    states.emplace(State::InfinityBattle, std::make_unique<StateUI_infinityBattle>(c, m));
    // One pause state serves the battle modes; it tells PvP apart by the current mode when
    // entered.
    states.emplace(State::BattlePause, std::make_unique<StateUI_PauseBattle>(c, m));
    states.emplace(State::Inventory, std::make_unique<StateUI_Inventory>(c, m));
    states.emplace(State::InfinityBattleEnd, std::make_unique<StateUI_infinityEnd>(c, m));
    states.emplace(State::BattleSafeScreen, std::make_unique<StateUI_SafeScreen>(c, m));
    states.emplace(State::CampaignMap, std::make_unique<StateUI_CampaignMap>(c, m));
    states.emplace(State::CampaignWorldMap, std::make_unique<StateUI_CampaignWorldMap>(c, m));
    states.emplace(State::CampaignBattle, std::make_unique<StateUI_CampaignBattle>(c, m));
    // Fills its panel in tutorial mode only; the two entries after it present a campaign battle's
    // win and defeat.
    states.emplace(State::CampaignBattleEnd, std::make_unique<StateUI_CampaignBattleEnd>(c, m));
    states.emplace(State::CampaignBattleWin, std::make_unique<StateUI_CampaignBattleWin>(c, m));
    states.emplace(State::CampaignBattleLose, std::make_unique<StateUI_CampaignBattleLose>(c, m));
    states.emplace(State::Settings, std::make_unique<StateUI_Settings>(c, m));
    states.emplace(State::ChestsMenu, std::make_unique<StateUI_ChestsMenu>(c, m));
    states.emplace(State::ChestOpener, std::make_unique<StateUI_ChestOpener>(c, m));
    states.emplace(State::PvPMenu, std::make_unique<StateUI_PvPMenu>(c, m));
    states.emplace(State::PvPBattle, std::make_unique<StateUI_PvPBattle>(c, m));
    // Also handles a finished two-players battle, which it checks for before looking at the duel.
    // TwoPlayerEnd below leads to the same panel.
    states.emplace(State::PvPBattleEnd, std::make_unique<StateUI_PvPBattleEnd>(c, m));
    states.emplace(State::GoldShop, std::make_unique<StateUI_GoldShop>(c, m));
    states.emplace(State::DonateShop, std::make_unique<StateUI_DonateShop>(c, m));
    states.emplace(State::Tutorial, std::make_unique<StateUI_Tutorial>(c, m));
    states.emplace(State::EnterNamePanel, std::make_unique<StateUI_EnterName>(c, m));
    states.emplace(State::TwoPlayersMenu, std::make_unique<StateUI_TwoPlayersMenu>(c, m));
    states.emplace(State::TwoPlayersBattle, std::make_unique<StateUI_TwoPlayersBattle>(c, m));
    states.emplace(State::TwoPlayerEnd, std::make_unique<StateUI_TwoPlayersBattleEnd>(c, m));
    // Returning the local set moves it or builds it in place, so the state objects pass to the
    // caller without being copied.
    return states;
}
