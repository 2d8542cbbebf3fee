/*
 * Declares the fields of the campaign asset with their limits, and answers lookups by world and
 * level number. The field reads fill the lists, then Load copies them into two maps. Both level
 * lookups go through FindWorld, which sees only the map, so Load has to run after the fields are
 * filled and again after any change to CampaignWorlds.
 */
#include "game/modes/CampaignConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"
#include "game/enemies/catalogue/ArmorChanceState.h"

void CampaignConfig::Load() {
    // Clearing first lets Load run again: otherwise worlds past the end of a list that had become
    // shorter would still be found.
    CampaignWorldsById.clear();
    BackgroundsDataByType.clear();
    for (size_t i = 0; i < CampaignWorlds.size(); ++i) CampaignWorldsById[static_cast<int>(i)] = CampaignWorlds[i];
    for (const auto& part : BackgroundsData) BackgroundsDataByType[part.Type] = part;
}

// The pointer leads into the map's own copy of the world, not into CampaignWorlds, and dangles
// once Load clears the map.
const CampaignWorld* CampaignConfig::FindWorld(int worldId) const {
    auto it = CampaignWorldsById.find(worldId);
    return it == CampaignWorldsById.end() ? nullptr : &it->second;
}

const GameLevelModel* CampaignConfig::GetGameLevel(int worldId, int levelId) const {
    const auto* world = FindWorld(worldId);
    // The test for a negative id must precede the cast to size_t, which would turn -1 into a huge
    // index. A world of 15 levels accepts 0 to 14.
    if (!world || levelId < 0 || levelId >= static_cast<int>(world->CampaignGameLevels.size())) return nullptr;
    return &world->CampaignGameLevels[static_cast<size_t>(levelId)];
}

CampaignType CampaignConfig::GetLevelType(int worldId, int levelId) const {
    const auto* world = FindWorld(worldId);
    // The limit here is the length of Levels, while GetGameLevel uses CampaignGameLevels; the
    // lists must be equally long for both to agree on which levels exist.
    if (!world || levelId < 0 || levelId >= static_cast<int>(world->Levels.size())) return CampaignType::Common;
    return world->Levels[static_cast<size_t>(levelId)].Type;
}

void DeclareFields(engine::FieldTable<CampaignConfig>& t) {
    t.Req("CAMPAIGN_SAFE_SCREEN_PERCENT", &CampaignConfig::CAMPAIGN_SAFE_SCREEN_PERCENT, engine::Between(0, 100));
    t.Req("Backgrounds", &CampaignConfig::Backgrounds);
    t.Req("BackgroundsData", &CampaignConfig::BackgroundsData);
    t.Req("CampaignWorlds", &CampaignConfig::CampaignWorlds, engine::NonEmpty());
}

void DeclareFields(engine::FieldTable<CampaignStarReward>& t) {
    t.Req("Gold", &CampaignStarReward::Gold, engine::AtLeast(0));
    t.Req("Exp", &CampaignStarReward::Exp, engine::AtLeast(0));
}

void DeclareFields(engine::FieldTable<CampaignLevelData>& t) { t.Req("Type", &CampaignLevelData::Type); }

void DeclareFields(engine::FieldTable<GameLevelModel>& t) {
    using L = GameLevelModel;
    // The chances are kept as int but read as ArmorChanceState members; this converter bridges the
    // two for the four ReqAs lines below.
    const auto chance = EnumToInt<ArmorChanceState>;
    t.Req("MaxEnemyCountAtScene", &L::MaxEnemyCountAtScene, engine::AtLeast(1));
    t.Req("StartSpawnDelay", &L::StartSpawnDelay, engine::AtLeast(0));
    // The list's length is the number of kills to win, so an empty one would describe a level with
    // nobody to beat.
    t.Req("EnemiesList", &L::EnemiesList, engine::NonEmpty());
    // Zero has to stay allowed: for health and armour it stands for a multiplier of 1.
    t.Req("HealthMultiplier", &L::HealthMultiplier, engine::AtLeast(0));
    t.Req("ArmorMultiplier", &L::ArmorMultiplier, engine::AtLeast(0));
    t.Req("DamageMultiplier", &L::DamageMultiplier, engine::AtLeast(0));
    t.Req("PenetrationMultiplier", &L::PenetrationMultiplier, engine::AtLeast(0));
    t.Req("Rewards", &L::Rewards);
    t.Req("StarRewards", &L::StarRewards);
    t.ReqAs<ArmorChanceState>("HelmetChance", &L::HelmetChance, chance);
    t.ReqAs<ArmorChanceState>("BodyChance", &L::BodyChance, chance);
    t.ReqAs<ArmorChanceState>("LegsChance", &L::LegsChance, chance);
    t.ReqAs<ArmorChanceState>("BootsChance", &L::BootsChance, chance);
    t.Req("AvailableHelmets", &L::AvailableHelmets);
    t.Req("AvailableSets", &L::AvailableSets);
    const auto percent = engine::Between(0, 100);
    t.Req("CAMPAIGN_ONE_STAR_ACCURACY_PERCENT", &L::CAMPAIGN_ONE_STAR_ACCURACY_PERCENT, percent);
    t.Req("CAMPAIGN_TWO_STAR_ACCURACY_PERCENT", &L::CAMPAIGN_TWO_STAR_ACCURACY_PERCENT, percent);
    t.Req("CAMPAIGN_THREE_STAR_ACCURACY_PERCENT", &L::CAMPAIGN_THREE_STAR_ACCURACY_PERCENT, percent);
}

void DeclareFields(engine::FieldTable<CampaignWorld>& t) {
    using W = CampaignWorld;
    t.Req("LocalizationID", &W::LocalizationID, engine::TextId(2400, 2419));
    t.Req("Icon", &W::Icon, engine::SpriteName());
    t.Req("IsLockedByDefault", &W::IsLockedByDefault);
    t.Req("IsComingSoon", &W::IsComingSoon);
    t.Req("Levels", &W::Levels);
    t.Req("CampaignGameLevels", &W::CampaignGameLevels);
}

void DeclareFields(engine::FieldTable<CampaignBackground>& t) { t.Req("Parts", &CampaignBackground::Parts); }

void DeclareFields(engine::FieldTable<CampaignBackgroundPart>& t) {
    t.Req("Type", &CampaignBackgroundPart::Type);
    t.Req("Sprite", &CampaignBackgroundPart::Sprite, engine::SpriteName());
}
