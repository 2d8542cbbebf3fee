#pragma once
// The preference-store keys of the player's progress, in one place. Saves already on
// players' devices use exactly these texts: never change one. Parts are joined with
// nothing in between ("CampaignLevels" + 1 + 12 + "StarsReceived" is
// "CampaignLevels112StarsReceived"), so campaign keys stay distinct only while the
// campaign has ten worlds at most; the save store logs a campaign with more.
#include "game/combat/ThrowObjectName.h"
#include "game/economy/ArmorType.h"
#include "game/economy/ChestItem.h"
#include "game/economy/SpellName.h"

#include <string>

namespace SaveKeys {

// Weapons: the ThrowObjectName member name + suffix.
std::string WeaponIsBought(ThrowObjectName name);    // "Spear_is_bought_thr"
std::string WeaponLevel(ThrowObjectName name);       // "Spear_level_thr"
std::string WeaponRank(ThrowObjectName name);        // "Spear_rank_thr"
std::string WeaponIsShown(ThrowObjectName name);     // "Spear_is_shown_weapon"

// Progress (the counters are GlobalConstants' *_SAVE_KEY texts).
std::string CampaignStarsReceived(int world, int level);     // "CampaignLevels{0}{1}StarsReceived"
std::string CampaignLevelPlayedCount(int world, int level);  // "CampaignLevels{0}{1}LevelPlayedCount"
std::string CampaignIsCompleted(int world, int level);       // "CampaignLevels{0}{1}IsCompleted"
std::string CampaignIsRewardRecieved(int world, int level);  // "CampaignLevels{0}{1}IsRewardRecieved"
std::string CurrentActiveLevel(int world);                   // "CurrentActiveLevel{0}"
std::string ArmorWearedItemId(ArmorType type);               // "ArmorWearedItemIdHelmet"
std::string ArmorWearedItemLevel(ArmorType type);
std::string ArmorWearedItemName(ArmorType type);
std::string ArmorWearedItemRank(ArmorType type);
std::string ArmorWearedItemType(ArmorType type);

// Spells: the SpellName member name + suffix.
std::string SpellIsBought(SpellName name);   // "TimeLord_is_bought_spell"
std::string SpellLevel(SpellName name);      // "TimeLord_level_spell"
std::string SpellIsWeared(SpellName name);   // "TimeLord_is_weared_spell"
std::string SpellIsShown(SpellName name);    // "TimeLord_is_shown_spell"

// PvP.
inline const std::string PlayerPvPRating = "PlayerPvPRating";
inline const std::string PlayerPvPWins = "PlayerPvPWins";
inline const std::string PlayerPvPDefeats = "PlayerPvPDefeats";
inline const std::string PvPLeagueRangeId = "PVP_LEAGUE_RangeId";
inline const std::string PvPLeagueName = "PVP_LEAGUE_Name";
inline const std::string PvPLeagueNameAdjective = "PVP_LEAGUE_NameAdjective";
std::string PvPLeaguePlayerIconId(int index);    // "PVP_LEAGUE_LEAGUE_PLAYERS_{0}_IconId"
std::string PvPLeaguePlayerRating(int index);
std::string PvPLeaguePlayerName(int index);
std::string PvPLeaguePlayerIsPlayer(int index);

// Chests.
std::string ChestsCount(ChestItem item);   // "ChestsCountGoldChest"
std::string ChestsTimers(ChestItem item);  // "ChestsTimersGoldChest"

// Armour inventory.
inline const std::string UncheckedArmorItemsCount = "UncheckedArmorItemsCount";
inline const std::string ArmorIdCounterInventory = "ArmorIdCounterInventory";
inline const std::string ArmorInventoryItemIdPrefix = "ArmorInventoryItemId";
std::string ArmorInventoryItemId(int id);  // "ArmorInventoryItemId{0}"
std::string ArmorInventoryItemLevel(int id);
std::string ArmorInventoryItemName(int id);
std::string ArmorInventoryItemType(int id);
std::string ArmorInventoryItemRank(int id);

// Energy ("energy_" is GlobalConstants::ENERGY_SAVE_KEY).
inline const std::string LastEnergyGiveTime = "LAST_ENERGY_GIVE_TIME";
inline const std::string EntriesCountToday = "ENTRIES_COUNT_TODAY";
inline const std::string LastEntryToTheGameUtc = "LAST_ENTRY_TO_THE_GAME_UTC";
inline const std::string EntriesCountAll = "ENTRIES_COUNT_ALL";

}  // namespace SaveKeys
