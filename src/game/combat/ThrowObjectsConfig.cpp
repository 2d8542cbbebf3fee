/*
 * Reads the weapon catalogue from JSON, indexes it by name and answers price and stat questions
 * about a player's weapon. Read fills the list, Load then copies it into the map, and
 * GetUpgradeCost looks only in that map. The two rank-gain imports rewrite the list, not the map,
 * so their result shows up there after another Load.
 */
#include "game/combat/ThrowObjectsConfig.h"

#include "engine/log/Log.h"
#include "game/config/ConfigMath.h"
#include "game/config/JsonRecord.h"

void ThrowObjectsConfig::Load() {
    ThrowObjectsByName.clear();
    for (const auto& data : ThrowObjects) ThrowObjectsByName.try_emplace(data.Name, data);
}

// Level is the exponent itself, so a weapon at level 1 already pays one factor. With a base cost
// of 100 and a factor of 1.15, level 2 gives 132.25, cut to 132.
int ThrowObjectsConfig::GetUpgradeCost(const ThrowObjectModel& model) const {
    auto it = ThrowObjectsByName.find(model.Name);
    if (it == ThrowObjectsByName.end()) {
        engine::Log::Error("ThrowObjectsConfig: no catalogue entry for weapon " + std::string(EnumName(model.Name)));
        return 0;
    }
    return TruncToInt(static_cast<float>(it->second.BaseUpgradeCost) * PowF(WEAPON_POW_VALUE, model.Level));
}

float ThrowObjectsConfig::GetCurrentStat(const UpgradableStat& stat, const ThrowObjectModel& model) const {
    return stat.ValueAt(model.Level, model.Rank);
}

namespace {

// The member pointer picks which stat is rewritten, so both imports share this loop.
void ImportRankGains(std::vector<ThrowObjectData>& entries, UpgradableStat ThrowObjectData::*stat,
                     const WeaponRankGainTable& table) {
    for (auto& entry : entries) {
        auto row = table.find(std::string(EnumName(entry.Name)));
        // A weapon without a row keeps the gains it had.
        if (row == table.end()) continue;
        std::vector<StatGainByRank> gains;
        for (Rank rank : EnumValues<Rank>()) {
            size_t index = static_cast<size_t>(rank);
            // A row shorter than the rank list is filled up with 0: with {5, 10}, the rank
            // numbered 1 gets 10 and the rank numbered 2 gets 0.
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

// Leaves ThrowObjectsByName as it was; lookups by name need Load afterwards.
void ThrowObjectsConfig::Read(JsonRecord& root) {
    root.Req("WEAPON_POW_VALUE", WEAPON_POW_VALUE);
    root.Req("ThrowObjects", ThrowObjects);
}

void ReadRecord(JsonRecord& r, ThrowObjectRankData& out) {
    r.Req("Rank", out.Rank);
    r.Req("HonorCost", out.HonorCost);
}

void ReadRecord(JsonRecord& r, ThrowObjectData& out) {
    r.Req("Name", out.Name);
    r.Req("Type", out.Type);
    r.Req("HeavyType", out.HeavyType);
    r.Req("DefaultRank", out.DefaultRank);
    r.Req("EffectType", out.EffectType);
    r.Req("HasRotate", out.HasRotate);
    r.Req("Weight", out.Weight);
    r.Req("TotalDamage", out.TotalDamage);
    r.Req("ThrowSpeed", out.ThrowSpeed);
    r.Req("PenetratingPower", out.PenetratingPower);
    r.Req("Chance", out.Chance);
    r.Req("LevelMultiplier", out.LevelMultiplier);
    r.Req("LocalizationNameID", out.LocalizationNameID);
    r.Req("LocalizationDescriptionID", out.LocalizationDescriptionID);
    r.Req("IsCanStick", out.IsCanStick);
    r.Req("Template", out.Template);
    r.Req("Icon", out.Icon);
    r.Req("IsBuyedByDefault", out.IsBuyedByDefault);
    r.Req("BaseUpgradeCost", out.BaseUpgradeCost);
    r.Req("CampaignWorldId", out.CampaignWorldId);
    r.Req("OpenWeaponType", out.OpenWeaponType);
    r.Req("CountForComplete", out.CountForComplete);
    r.Req("RankData", out.RankData);
}
