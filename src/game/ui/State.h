#pragma once
// The UI state: which screens are shown. Exactly one is current at a time.
#include <optional>
#include <string>
#include <string_view>

enum class State {
    None = 0,
    MainMenu = 1,
    InfinityBattle = 2,
    BattlePause = 3,
    Inventory = 4,
    InfinityBattleEnd = 5,
    BattleSafeScreen = 6,
    CampaignMap = 7,
    CampaignWorldMap = 8,
    CampaignBattle = 9,
    CampaignBattleEnd = 10,
    CampaignBattleWin = 11,
    CampaignBattleLose = 12,
    Settings = 13,
    ChestsMenu = 14,
    ChestOpener = 15,
    PvPMenu = 16,
    PvPBattle = 17,
    PvPBattleEnd = 18,
    GoldShop = 19,
    DonateShop = 20,
    Tutorial = 21,
    EnterNamePanel = 22,
    TwoPlayersMenu = 23,
    TwoPlayersBattle = 24,
    TwoPlayerEnd = 25,
};

// Member name as text ("CampaignBattle"); values outside the enumeration give their number.
std::string StateName(State state);
// The member of that name, exactly as StateName writes it; nullopt for any other text.
std::optional<State> StateFromName(std::string_view name);
