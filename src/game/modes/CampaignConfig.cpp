#include "game/modes/CampaignConfig.h"

#include "game/config/JsonRecord.h"
#include "game/enemies/catalogue/ArmorChanceState.h"

void CampaignConfig::Load() {
    CampaignWorldsById.clear();
    BackgroundsDataByType.clear();
    for (size_t i = 0; i < CampaignWorlds.size(); ++i) CampaignWorldsById[static_cast<int>(i)] = CampaignWorlds[i];
    for (const auto& part : BackgroundsData) BackgroundsDataByType[part.Type] = part;
}

const CampaignWorld* CampaignConfig::FindWorld(int worldId) const {
    auto it = CampaignWorldsById.find(worldId);
    return it == CampaignWorldsById.end() ? nullptr : &it->second;
}

const GameLevelModel* CampaignConfig::GetGameLevel(int worldId, int levelId) const {
    const auto* world = FindWorld(worldId);
    if (!world || levelId < 0 || levelId >= static_cast<int>(world->CampaignGameLevels.size())) return nullptr;
    return &world->CampaignGameLevels[static_cast<size_t>(levelId)];
}

CampaignType CampaignConfig::GetLevelType(int worldId, int levelId) const {
    const auto* world = FindWorld(worldId);
    if (!world || levelId < 0 || levelId >= static_cast<int>(world->Levels.size())) return CampaignType::Common;
    return world->Levels[static_cast<size_t>(levelId)].Type;
}

void CampaignConfig::Read(JsonRecord& root) {
    root.Req("CAMPAIGN_SAFE_SCREEN_PERCENT", CAMPAIGN_SAFE_SCREEN_PERCENT);
    root.Req("Backgrounds", Backgrounds);
    root.Req("BackgroundsData", BackgroundsData);
    root.Req("CampaignWorlds", CampaignWorlds);
}

void ReadRecord(JsonRecord& r, CampaignStarReward& out) {
    r.Req("Gold", out.Gold);
    r.Req("Exp", out.Exp);
}

void ReadRecord(JsonRecord& r, CampaignLevelData& out) { r.Req("Type", out.Type); }

void ReadRecord(JsonRecord& r, GameLevelModel& out) {
    r.Req("MaxEnemyCountAtScene", out.MaxEnemyCountAtScene);
    r.Req("StartSpawnDelay", out.StartSpawnDelay);
    r.Req("EnemiesList", out.EnemiesList);
    r.Req("HealthMultiplier", out.HealthMultiplier);
    r.Req("ArmorMultiplier", out.ArmorMultiplier);
    r.Req("DamageMultiplier", out.DamageMultiplier);
    r.Req("PenetrationMultiplier", out.PenetrationMultiplier);
    r.Req("Rewards", out.Rewards);
    r.Req("StarRewards", out.StarRewards);
    r.ReqEnumInt<ArmorChanceState>("HelmetChance", out.HelmetChance);
    r.ReqEnumInt<ArmorChanceState>("BodyChance", out.BodyChance);
    r.ReqEnumInt<ArmorChanceState>("LegsChance", out.LegsChance);
    r.ReqEnumInt<ArmorChanceState>("BootsChance", out.BootsChance);
    r.Req("AvailableHelmets", out.AvailableHelmets);
    r.Req("AvailableSets", out.AvailableSets);
    r.Req("CAMPAIGN_ONE_STAR_ACCURACY_PERCENT", out.CAMPAIGN_ONE_STAR_ACCURACY_PERCENT);
    r.Req("CAMPAIGN_TWO_STAR_ACCURACY_PERCENT", out.CAMPAIGN_TWO_STAR_ACCURACY_PERCENT);
    r.Req("CAMPAIGN_THREE_STAR_ACCURACY_PERCENT", out.CAMPAIGN_THREE_STAR_ACCURACY_PERCENT);
}

void ReadRecord(JsonRecord& r, CampaignWorld& out) {
    r.Req("LocalizationID", out.LocalizationID);
    r.Req("Icon", out.Icon);
    r.Req("IsLockedByDefault", out.IsLockedByDefault);
    r.Req("IsComingSoon", out.IsComingSoon);
    r.Req("Levels", out.Levels);
    r.Req("CampaignGameLevels", out.CampaignGameLevels);
}

void ReadRecord(JsonRecord& r, CampaignBackground& out) { r.Req("Parts", out.Parts); }

void ReadRecord(JsonRecord& r, CampaignBackgroundPart& out) {
    r.Req("Type", out.Type);
    r.Req("Sprite", out.Sprite);
}
