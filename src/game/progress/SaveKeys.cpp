/*
 * Builds the texts under which progress entries are stored, from an enum member's name or from
 * numbers joined to fixed parts. The functions keep no state: equal arguments give equal text,
 * which is what lets the load find what an earlier save wrote. Three private helpers hold the
 * patterns shared by several keys, and the public functions add the field.
 */
#include "game/progress/SaveKeys.h"

namespace SaveKeys {
namespace {

// The enum member's name becomes part of the key, so renaming a member in code orphans the entries
// saved under its old name.
template <NamedEnum E>
std::string Name(E value) {
    return std::string(EnumName(value));
}

// The numbers have no separator: world 1, level 12 and world 11, level 2 would both give
// "CampaignLevels112".
std::string Campaign(int world, int level, const char* field) {
    return "CampaignLevels" + std::to_string(world) + std::to_string(level) + field;
}

// Underscores close the index on both sides, so players 1 and 11 stay apart whatever field
// follows.
std::string LeaguePlayer(int index, const char* field) {
    return "PVP_LEAGUE_LEAGUE_PLAYERS_" + std::to_string(index) + "_" + field;
}

}  // namespace

// The "_thr" and "_weapon" endings keep weapon keys apart from spell keys even if both enums had a
// member of the same name.
std::string WeaponIsBought(ThrowObjectName name) { return Name(name) + "_is_bought_thr"; }
std::string WeaponLevel(ThrowObjectName name) { return Name(name) + "_level_thr"; }
std::string WeaponRank(ThrowObjectName name) { return Name(name) + "_rank_thr"; }
std::string WeaponIsShown(ThrowObjectName name) { return Name(name) + "_is_shown_weapon"; }

std::string CampaignStarsReceived(int world, int level) { return Campaign(world, level, "StarsReceived"); }
std::string CampaignLevelPlayedCount(int world, int level) { return Campaign(world, level, "LevelPlayedCount"); }
std::string CampaignIsCompleted(int world, int level) { return Campaign(world, level, "IsCompleted"); }
std::string CampaignIsRewardRecieved(int world, int level) { return Campaign(world, level, "IsRewardRecieved"); }
std::string CurrentActiveLevel(int world) { return "CurrentActiveLevel" + std::to_string(world); }
std::string ArmorWearedItemId(ArmorType type) { return "ArmorWearedItemId" + Name(type); }
std::string ArmorWearedItemLevel(ArmorType type) { return "ArmorWearedItemLevel" + Name(type); }
std::string ArmorWearedItemName(ArmorType type) { return "ArmorWearedItemName" + Name(type); }
std::string ArmorWearedItemRank(ArmorType type) { return "ArmorWearedItemRank" + Name(type); }
std::string ArmorWearedItemType(ArmorType type) { return "ArmorWearedItemType" + Name(type); }

std::string SpellIsBought(SpellName name) { return Name(name) + "_is_bought_spell"; }
std::string SpellLevel(SpellName name) { return Name(name) + "_level_spell"; }
std::string SpellIsWeared(SpellName name) { return Name(name) + "_is_weared_spell"; }
std::string SpellIsShown(SpellName name) { return Name(name) + "_is_shown_spell"; }

std::string PvPLeaguePlayerIconId(int index) { return LeaguePlayer(index, "IconId"); }
std::string PvPLeaguePlayerRating(int index) { return LeaguePlayer(index, "Rating"); }
std::string PvPLeaguePlayerName(int index) { return LeaguePlayer(index, "Name"); }
std::string PvPLeaguePlayerIsPlayer(int index) { return LeaguePlayer(index, "IsPlayer"); }

std::string ChestsCount(ChestItem item) { return "ChestsCount" + Name(item); }
std::string ChestsTimers(ChestItem item) { return "ChestsTimers" + Name(item); }

// Uses the shared prefix because the load lists the bag's ids by that same text; the two must stay
// equal.
std::string ArmorInventoryItemId(int id) { return ArmorInventoryItemIdPrefix + std::to_string(id); }
std::string ArmorInventoryItemLevel(int id) { return "ArmorInventoryItemLevel" + std::to_string(id); }
std::string ArmorInventoryItemName(int id) { return "ArmorInventoryItemName" + std::to_string(id); }
std::string ArmorInventoryItemType(int id) { return "ArmorInventoryItemType" + std::to_string(id); }
std::string ArmorInventoryItemRank(int id) { return "ArmorInventoryItemRank" + std::to_string(id); }

}  // namespace SaveKeys
