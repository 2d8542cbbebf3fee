/*
 * Checks and indexes the weapon catalogue and answers what a player's copy of a weapon costs to
 * upgrade and how strong it is. The field tables at the end describe the authored list; Load then
 * copies that list into a map by name, and GetUpgradeCost looks weapons up only there. The import
 * functions change the list, not the map, so Load has to run again before the map shows their
 * gains.
 */
#include "game/combat/ThrowObjectsConfig.h"

#include "engine/log/Log.h"
#include "game/config/ConfigMath.h"
#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

// Clearing first lets Load run repeatedly. The map holds copies, so a later change to ThrowObjects
// does not reach it.
void ThrowObjectsConfig::Load() {
    ThrowObjectsByName.clear();
    for (const auto& data : ThrowObjects) ThrowObjectsByName.try_emplace(data.Name, data);
}

int ThrowObjectsConfig::GetUpgradeCost(const ThrowObjectModel& model) const {
    auto it = ThrowObjectsByName.find(model.Name);
    if (it == ThrowObjectsByName.end()) {
        engine::Log::Error("ThrowObjectsConfig: no catalogue entry for weapon " + std::string(EnumName(model.Name)));
        return 0;
    }
    // The exponent is the current level, not the level less one: base cost 100 at level 2 with a
    // factor of 1.15 gives 100 x 1.3225 = 132.25, so 132.
    return TruncToInt(static_cast<float>(it->second.BaseUpgradeCost) * PowF(WEAPON_POW_VALUE, model.Level));
}

float ThrowObjectsConfig::GetCurrentStat(const UpgradableStat& stat, const ThrowObjectModel& model) const {
    return stat.ValueAt(model.Level, model.Rank);
}

namespace {

// The member pointer picks the stat, so one routine serves both imports. An entry without a row
// keeps its gains, and a row that matches no entry is ignored.
void ImportRankGains(std::vector<ThrowObjectData>& entries, UpgradableStat ThrowObjectData::*stat,
                     const WeaponRankGainTable& table) {
    for (auto& entry : entries) {
        auto row = table.find(std::string(EnumName(entry.Name)));
        if (row == table.end()) continue;
        std::vector<StatGainByRank> gains;
        for (Rank rank : EnumValues<Rank>()) {
            size_t index = static_cast<size_t>(rank);
            // A short row is filled up with 0: with two values, the ranks numbered 2 and up gain
            // nothing.
            float value = index < row->second.size() ? static_cast<float>(row->second[index]) : 0.0f;
            gains.push_back({rank, value});
        }
        (entry.*stat).StatGainByRank = std::move(gains);
    }
}

}  // namespace

void ThrowObjectsConfig::ImportTotalDamageRankGains(const WeaponRankGainTable& table) {
    ImportRankGains(ThrowObjects, &ThrowObjectData::TotalDamage, table);
}

void ThrowObjectsConfig::ImportPenetratingPowerRankGains(const WeaponRankGainTable& table) {
    ImportRankGains(ThrowObjects, &ThrowObjectData::PenetratingPower, table);
}

void DeclareFields(engine::FieldTable<ThrowObjectsConfig>& t) {
    // Below 1 upgrades would get cheaper with every level.
    t.Req("WEAPON_POW_VALUE", &ThrowObjectsConfig::WEAPON_POW_VALUE, engine::AtLeast(1));
    t.Req("ThrowObjects", &ThrowObjectsConfig::ThrowObjects);
}

void DeclareFields(engine::FieldTable<ThrowObjectRankData>& t) {
    t.Req("Rank", &ThrowObjectRankData::Rank);
    t.Req("HonorCost", &ThrowObjectRankData::HonorCost, engine::AtLeast(0));
}

void DeclareFields(engine::FieldTable<ThrowObjectData>& t) {
    using D = ThrowObjectData;
    t.Req("Name", &D::Name);
    t.Req("Type", &D::Type);
    t.Req("HeavyType", &D::HeavyType);
    t.Req("DefaultRank", &D::DefaultRank);
    t.Req("EffectType", &D::EffectType);
    t.Req("HasRotate", &D::HasRotate);
    t.Req("Weight", &D::Weight, engine::Above(0));
    t.Req("TotalDamage", &D::TotalDamage);
    t.Req("ThrowSpeed", &D::ThrowSpeed);
    t.Req("PenetratingPower", &D::PenetratingPower);
    // A weapon of chance 0 never comes up in a queue or a chest.
    t.Req("Chance", &D::Chance, engine::Above(0));
    t.Req("LevelMultiplier", &D::LevelMultiplier);
    t.Req("LocalizationNameID", &D::LocalizationNameID, engine::TextId(2000, 2099));
    t.Req("LocalizationDescriptionID", &D::LocalizationDescriptionID, engine::TextId(2000, 2099));
    t.Req("IsCanStick", &D::IsCanStick);
    t.Req("Template", &D::Template, engine::TemplateName());
    t.Req("Icon", &D::Icon, engine::SpriteName());
    t.Req("IsBuyedByDefault", &D::IsBuyedByDefault);
    // A whole number above 0 here and a factor of at least 1 keep the cost of a catalogued weapon
    // from truncating to 0.
    t.Req("BaseUpgradeCost", &D::BaseUpgradeCost, engine::Above(0));
    t.Req("CampaignWorldId", &D::CampaignWorldId);
    t.Req("OpenWeaponType", &D::OpenWeaponType);
    t.Req("CountForComplete", &D::CountForComplete, engine::AtLeast(0));
    t.Req("RankData", &D::RankData);
}
