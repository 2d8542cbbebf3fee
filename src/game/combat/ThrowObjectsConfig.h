#pragma once
// The weapon catalogue: every throwable weapon once, with its hand, damage class,
// weight, damage and penetration by level and rank, drop weight, unlock condition and
// the template of the object that flies. Loaded by name ("ThrowObjectsConfig").
#include "engine/assets/FieldTableFwd.h"
#include "game/combat/ThrowObjectEffectType.h"
#include "game/combat/ThrowObjectHeavyType.h"
#include "game/combat/ThrowObjectModel.h"
#include "game/combat/ThrowObjectName.h"
#include "game/combat/ThrowObjectType.h"
#include "game/combat/ThrowObjectTypeNames.h"
#include "game/economy/OpenType.h"
#include "game/economy/Rank.h"
#include "game/economy/UpgradableStat.h"

#include <map>
#include <string>
#include <vector>

struct ThrowObjectRankData {
    ::Rank Rank = Rank::Common;
    int HonorCost = 0;
};

struct ThrowObjectData {
    ThrowObjectName Name = ThrowObjectName::Anvil;
    ThrowObjectType Type = ThrowObjectType::RightHand;
    ThrowObjectHeavyType HeavyType = ThrowObjectHeavyType::Light;
    Rank DefaultRank = Rank::Common;
    ThrowObjectEffectType EffectType = ThrowObjectEffectType::None;
    bool HasRotate = false;
    float Weight = 1.0f;
    UpgradableStat TotalDamage;
    UpgradableStat ThrowSpeed;
    UpgradableStat PenetratingPower;
    int Chance = 0;
    float LevelMultiplier = 1.0f;
    int LocalizationNameID = 0;
    int LocalizationDescriptionID = 0;
    bool IsCanStick = false;
    std::string Template;  // template name of the flying object
    std::string Icon;      // sprite name
    bool IsBuyedByDefault = false;
    int BaseUpgradeCost = 0;
    int CampaignWorldId = 0;
    OpenType OpenWeaponType = OpenType::CampaignLevels;
    int CountForComplete = 0;
    std::vector<ThrowObjectRankData> RankData;
};

// Authoring tables for the rank gains: the weapon's member name to one value per
// Rank, at the position of the rank's number.
using WeaponRankGainTable = std::map<std::string, std::vector<int>>;

class ThrowObjectsConfig {
public:
    static constexpr const char* AssetClass = "ThrowObjectsConfig";

    float WEAPON_POW_VALUE = 1.15f;
    std::vector<ThrowObjectData> ThrowObjects;
    std::map<ThrowObjectName, ThrowObjectData> ThrowObjectsByName;

    // Fills ThrowObjectsByName in list order; a name already present keeps its first entry.
    void Load();

    // BaseUpgradeCost x WEAPON_POW_VALUE ^ Level, truncated; 0 (logged) for a weapon
    // the catalogue does not have.
    int GetUpgradeCost(const ThrowObjectModel& model) const;
    // BaseStat + StatGainByLevel x (Level - 1) + the flat gain of the model's rank.
    float GetCurrentStat(const UpgradableStat& stat, const ThrowObjectModel& model) const;

    // Authoring aids: replace the TotalDamage / PenetratingPower rank gains of every
    // entry found in the table with six entries, one per Rank. Not used in play.
    void ImportTotalDamageRankGains(const WeaponRankGainTable& table);
    void ImportPenetratingPowerRankGains(const WeaponRankGainTable& table);
};

void DeclareFields(engine::FieldTable<ThrowObjectsConfig>& t);
void DeclareFields(engine::FieldTable<ThrowObjectRankData>& t);
void DeclareFields(engine::FieldTable<ThrowObjectData>& t);
