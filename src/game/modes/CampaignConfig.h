#pragma once
// The campaign: worlds of levels, each level a fixed list of enemies with its own
// multipliers, rewards, star thresholds and enemy dressing; the map backdrops.
// Loaded by name ("CampaignConfig"), then Load() indexes worlds and backdrop pieces.
#include "engine/assets/FieldTableFwd.h"
#include "game/economy/ArmorName.h"
#include "game/economy/ArmorSetName.h"
#include "game/enemies/catalogue/EnemyName.h"
#include "game/modes/CampaignBackgroundType.h"
#include "game/modes/CampaignType.h"
#include "game/modes/RewardModel.h"

#include <map>
#include <string>
#include <vector>

struct CampaignStarReward {
    int Gold = 0;
    int Exp = 0;
};

struct CampaignLevelData {
    CampaignType Type = CampaignType::Common;
};

struct GameLevelModel {
    int MaxEnemyCountAtScene = 0;
    float StartSpawnDelay = 0.0f;
    std::vector<EnemyName> EnemiesList;  // spawn order; its length is the kills needed to win
    float HealthMultiplier = 0.0f;       // 0 means 1
    float ArmorMultiplier = 0.0f;        // 0 means 1
    float DamageMultiplier = 0.0f;
    float PenetrationMultiplier = 0.0f;
    std::vector<RewardModel> Rewards;                // paid once, on the first win
    std::vector<CampaignStarReward> StarRewards;     // entry k for star k + 1
    int HelmetChance = 0;                            // ArmorChanceState values
    int BodyChance = 0;
    int LegsChance = 0;
    int BootsChance = 0;
    std::vector<ArmorName> AvailableHelmets;
    std::vector<ArmorSetName> AvailableSets;
    int CAMPAIGN_ONE_STAR_ACCURACY_PERCENT = 0;
    int CAMPAIGN_TWO_STAR_ACCURACY_PERCENT = 0;
    int CAMPAIGN_THREE_STAR_ACCURACY_PERCENT = 0;
};

struct CampaignWorld {
    int LocalizationID = 0;
    std::string Icon;
    bool IsLockedByDefault = false;
    bool IsComingSoon = false;
    std::vector<CampaignLevelData> Levels;          // parallel to CampaignGameLevels:
    std::vector<GameLevelModel> CampaignGameLevels;  // entry i of both is level i
};

struct CampaignBackground {
    std::vector<CampaignBackgroundType> Parts;  // one per backdrop image of a map tile
};

struct CampaignBackgroundPart {
    CampaignBackgroundType Type = CampaignBackgroundType::WoodlandsCommon_0;
    std::string Sprite;
};

class CampaignConfig {
public:
    static constexpr const char* AssetClass = "CampaignConfig";
    // The saved level keys glue world and level numbers together ("CampaignLevels{0}{1}..."),
    // so world 1 level 11 and world 11 level 1 would share a key: ten worlds at most.
    static constexpr int MaxWorlds = 10;

    int CAMPAIGN_SAFE_SCREEN_PERCENT = 0;
    std::vector<CampaignBackground> Backgrounds;
    std::vector<CampaignBackgroundPart> BackgroundsData;
    std::map<CampaignBackgroundType, CampaignBackgroundPart> BackgroundsDataByType;
    std::vector<CampaignWorld> CampaignWorlds;
    std::map<int, CampaignWorld> CampaignWorldsById;

    // World id = position in the list; a later backdrop piece of a type replaces an earlier one.
    void Load();

    const CampaignWorld* FindWorld(int worldId) const;
    // Level `levelId` of world `worldId`, or nullptr when either is out of range.
    const GameLevelModel* GetGameLevel(int worldId, int levelId) const;
    // Common when the level does not exist.
    CampaignType GetLevelType(int worldId, int levelId) const;
};

void DeclareFields(engine::FieldTable<CampaignConfig>& t);
void DeclareFields(engine::FieldTable<CampaignStarReward>& t);
void DeclareFields(engine::FieldTable<CampaignLevelData>& t);
void DeclareFields(engine::FieldTable<GameLevelModel>& t);
void DeclareFields(engine::FieldTable<CampaignWorld>& t);
void DeclareFields(engine::FieldTable<CampaignBackground>& t);
void DeclareFields(engine::FieldTable<CampaignBackgroundPart>& t);
