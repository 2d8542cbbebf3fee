#pragma once
// The plain records the save store fills at start-up, one per group of entries. Each
// load makes fresh ones; the models copy them when the load event is raised, and the
// containers then keep the values of that load (later changes live in the models).
#include "engine/time/DateTime.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/ArmorType.h"
#include "game/economy/ChestItem.h"
#include "game/modes/CampaignLevel.h"
#include "game/modes/PvPLeague.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct GlobalDataContainer {
    int Gold = 0;
    int Jewels = 0;
    int Honor = 0;
    int PvPScore = 0;
    int Level = 1;
    int InfinityModeMaxKills = 0;
    std::string Nickname;
    std::map<int, std::vector<CampaignLevel>> CampaignWorlds;  // world index -> its levels in order
    std::vector<int> ActiveLevelByWorld;                        // one per world, in world order
    std::map<ArmorType, ArmorModel> WearedArmor;                // only the slots that hold a piece
};

struct PVPDataContainer {
    int Rating = 0;
    int PvPWins = 0;
    int PvPDefeats = 0;
    std::optional<::PvPLeague> PvPLeague;  // empty: the player is in no league yet
};

struct ChestsDataContainer {
    std::map<ChestItem, int> ChestCounts;
    std::map<ChestItem, engine::DateTime> ChestFreeOpenTimers;
};

struct ArmorDataContainer {
    std::map<int, ArmorModel> Armors;  // armour id -> piece in the bag
    int UncheckedItemsCount = 0;
    int ArmorIdCounter = 0;
};

struct EnergyDataContainer {
    int Energy = 0;
    engine::DateTime LastOnlineTime;
    engine::DateTime LastEntryToTheGameUTC;
    int EntriesCountToday = 0;
    int EntriesCountAll = 0;
};

struct SettingsDataContainer {
    bool IsTutorialThrown = false;
    bool IsNoAdsAvailable = false;
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool IsNotificationsOn = true;
    bool IsVibrationsOn = true;
    bool IsHighGraphicsEnabled = true;
    bool IsSquidGiftGiven = false;
    int GamesCountPlayed = 0;
    int CampaignStartCount = 0;
    int InfinityStartCount = 0;
    int PVPStartCount = 0;
    int TwoPlayersStartCount = 0;
};
