#pragma once
// The armour catalogue and the rank table: per piece its slot, visual set, costs and
// eight stats by level and rank; per rank the level caps of armour and weapons, the
// colour and the name. Loaded by name ("ArmorConfig"), then Load() builds the maps.
#include "engine/assets/FieldTableFwd.h"
#include "game/combat/ThrowObjectModel.h"
#include "game/config/FloatColor.h"
#include "game/economy/ArmorModel.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorSetName.h"
#include "game/economy/ArmorType.h"
#include "game/economy/Rank.h"
#include "game/economy/UpgradableStat.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ArmorData {
    ::ArmorName ArmorName = ArmorName::HELMET_ADIK;
    ArmorType Type = ArmorType::Helmet;
    ArmorSetName SetName = ArmorSetName::Default;
    int BaseUpgradeCost = 0;
    int BaseRecycleCost = 0;
    UpgradableStat Armor;
    UpgradableStat Health;
    UpgradableStat HealthRegenPerSec;
    UpgradableStat TotalDamage;    // added to the multiplier of every weapon
    UpgradableStat MagicDamage;    // added to the multiplier of Magic weapons
    UpgradableStat HeavyDamage;    // added to the multiplier of Heavy weapons
    UpgradableStat LightDamage;    // added to the multiplier of Light weapons
    UpgradableStat MagicCooldown;  // added to the divisor of spell cooldowns
    std::string Icon;
    std::string DestroyEffect;  // loose-helmet template; helmets only
    int LocalizationNameID = 0;
    int LocalizationDescriptionID = 0;
    std::string SoundOnHit;
};

struct RankData {
    ::Rank Rank = Rank::Common;
    int LevelsArmor = 1;   // level cap of armour pieces of this rank
    int LevelsWeapon = 1;  // level cap of weapons of this rank
    FloatColor Color;
    int LocalizationID = 0;
};

// Authoring tables for the rank gains: the piece's member name to one value per Rank.
using ArmorRankGainTable = std::map<std::string, std::vector<float>>;

class ArmorConfig {
public:
    static constexpr const char* AssetClass = "ArmorConfig";

    float ARMOR_POW_VALUE = 1.065f;
    std::vector<ArmorData> ArmorDatas;
    std::vector<::RankData> LevelsByRankList;
    std::map<ArmorName, ArmorData> ArmorDatasByName;
    std::map<Rank, ::RankData> RankData;

    // ArmorDatasByName: first entry of a name wins. RankData: a later row of a rank
    // replaces an earlier one.
    void Load();

    // Level cap of the piece's (or the weapon's) rank; a rank without a row takes the
    // row inserted first. 0 (logged) when there are no rank rows at all.
    int GetMaximulLevelByRank(const ArmorModel& armorModel) const;
    int GetMaximulLevelByRank(const ThrowObjectModel& weaponModel) const;
    // ARMOR_POW_VALUE ^ (Level - 1) x BaseUpgradeCost, truncated: the gold from Level to Level + 1.
    int GetUpgradeCost(const ArmorModel& armorModel) const;
    // Rank gain + BaseStat + StatGainByLevel x (Level - 1).
    float GetCurrentStat(const UpgradableStat& stat, const ArmorModel& armorModel) const;
    // BaseRecycleCost x (Rank + 1) x 3 plus every upgrade paid from level 1 to Level.
    int GetRecycleIncome(const ArmorModel& armorModel) const;

    const ArmorData* FindArmor(ArmorName name) const;
    const ::RankData* FindRank(Rank rank) const;

    // Authoring aid: replaces one stat's rank gains of every piece named in the table
    // (e.g. ImportStatGainByRank(&ArmorData::Health, table)). Not used in play.
    void ImportStatGainByRank(UpgradableStat ArmorData::*stat, const ArmorRankGainTable& table);
    bool IsChanged = false;  // set by the import, so the tool knows to write the asset

private:
    const ::RankData* RankRowOrFirst(Rank rank) const;
    std::optional<Rank> _firstRank;
};

void DeclareFields(engine::FieldTable<ArmorConfig>& t);
void DeclareFields(engine::FieldTable<ArmorData>& t);
void DeclareFields(engine::FieldTable<RankData>& t);
