#pragma once
// PvP: the rating bands (leagues), each tuning its computer opponent and rewards,
// and the portraits of the league tables. Loaded by name ("PvPConfig"), then Load()
// builds the portrait maps.
#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/combat/ThrowObjectName.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorSetName.h"
#include "game/economy/SpellName.h"
#include "game/modes/RewardModel.h"

#include <map>
#include <string>
#include <vector>

struct SpellAvailableData {
    SpellName Name = SpellName::TimeLord;
    float Chance = 0.0f;
};

struct WeaponsAvailablePool {
    std::vector<ThrowObjectName> Weapons;
};

struct PvPIconIdByHelmet {
    ArmorName HelmetName = ArmorName::HELMET_ADIK;
    int IconId = 0;
};

struct LeagueRange {
    int RangeId = 0;             // must equal the band's position in LeagueRanges
    engine::Vec2 Rating;         // from <= rating < to
    int Helmets = 0;             // ArmorChanceState values: 0 never, 1 half the time, 2 always
    int Body = 0;
    int Legs = 0;
    int Boots = 0;
    engine::Vec2 HealthRange;
    engine::Vec2 ArmorRange;
    engine::Vec2 DamageRange;
    engine::Vec2 PenetratingPowerModifierRange;
    engine::Vec2 AttackSpeedRange;
    float LevelCoef = 0.0f;      // multiplier of the rating loss
    int ExpWin = 0;
    int ExpLose = 0;
    int GoldForLose = 0;
    int HeadAccuracyChance = 0;
    int BodyAccuracyChance = 0;
    std::vector<RewardModel> Rewards;  // the win reward (Gold, Jewels, Honor entries)
    std::vector<SpellAvailableData> AvailableSpells;
    std::vector<WeaponsAvailablePool> AvailableWeapons;
    std::vector<ArmorName> AvailableHelmets;
    std::vector<ArmorSetName> AvailableBody;
    std::vector<ArmorSetName> AvailableLegs;
    std::vector<ArmorSetName> AvailableBoots;
};

class PvPConfig {
public:
    static constexpr const char* AssetClass = "PvPConfig";

    int DefaultPVPRating = 0;
    int PVP_RATING_LOWER_LIMIT = 0;
    int PlayersCountInLeague = 0;  // computer players per league; the table holds the player too
    std::vector<LeagueRange> LeagueRanges;
    std::vector<std::string> PlayersIcons;  // portraits; 0 is the one without helmet
    std::vector<PvPIconIdByHelmet> PvPIconsHelmets;
    std::map<int, std::string> PlayersIconsByIconId;
    std::map<ArmorName, int> PvPIconsByHelmets;

    // PlayersIconsByIconId[i] = PlayersIcons[i]; PvPIconsByHelmets: first entry of a helmet wins.
    void Load();

    // The band of a rating: the first with from <= rating < to, else the last; nullptr
    // when there are no bands.
    const LeagueRange* GetLeagueRange(int rating) const;
    // LeagueRanges[rangeId], or nullptr when out of range.
    const LeagueRange* GetLeagueRangeById(int rangeId) const;
    // Portrait of the player wearing `helmet`; 0 for a helmet without a portrait.
    int GetIconIdByHelmet(ArmorName helmet) const;
};

void DeclareFields(engine::FieldTable<PvPConfig>& t);
void DeclareFields(engine::FieldTable<SpellAvailableData>& t);
void DeclareFields(engine::FieldTable<WeaponsAvailablePool>& t);
void DeclareFields(engine::FieldTable<PvPIconIdByHelmet>& t);
void DeclareFields(engine::FieldTable<LeagueRange>& t);
