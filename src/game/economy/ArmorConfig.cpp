/*
 * Reads the armour catalogue and the rank table from JSON, indexes them, and computes level caps,
 * upgrade costs, stats and recycle income from them. Read fills the lists and Load builds the
 * lookups from those lists, so Load has to run before the Find functions or anything that relies
 * on them. Costs and income share one step formula, which keeps the refund in line with what the
 * upgrades cost.
 */
#include "game/economy/ArmorConfig.h"

#include "engine/log/Log.h"
#include "game/config/ConfigMath.h"
#include "game/config/JsonRecord.h"

// Clears the lookups first, so it can be called again after the lists change.
void ArmorConfig::Load() {
    ArmorDatasByName.clear();
    RankData.clear();
    _firstRank.reset();
    // The map holds copies, and for a repeated armour name the first entry wins.
    for (const auto& a : ArmorDatas) ArmorDatasByName.try_emplace(a.ArmorName, a);
    for (const auto& row : LevelsByRankList) {
        if (!_firstRank) _firstRank = row.Rank;
        // Here a repeated rank overwrites the earlier row, so the last one wins. _firstRank is the
        // first in list order, not necessarily the lowest.
        RankData[row.Rank] = row;
    }
}

// The pointer leads into the lookup map, so it must not be kept across another Load.
const ArmorData* ArmorConfig::FindArmor(ArmorName name) const {
    auto it = ArmorDatasByName.find(name);
    return it == ArmorDatasByName.end() ? nullptr : &it->second;
}

const ::RankData* ArmorConfig::FindRank(Rank rank) const {
    auto it = RankData.find(rank);
    return it == RankData.end() ? nullptr : &it->second;
}

// A rank without a row borrows the first listed one; null comes back only when there is no row at
// all, and the level caps then become 0.
const ::RankData* ArmorConfig::RankRowOrFirst(Rank rank) const {
    if (const auto* row = FindRank(rank)) return row;
    if (_firstRank) return FindRank(*_firstRank);
    engine::Log::Error("ArmorConfig: the rank table is empty");
    return nullptr;
}

int ArmorConfig::GetMaximulLevelByRank(const ArmorModel& armorModel) const {
    const auto* row = RankRowOrFirst(armorModel.Rank);
    return row ? row->LevelsArmor : 0;
}

int ArmorConfig::GetMaximulLevelByRank(const ThrowObjectModel& weaponModel) const {
    const auto* row = RankRowOrFirst(weaponModel.Rank);
    return row ? row->LevelsWeapon : 0;
}

namespace {

// The step from level 1 costs the base itself, as the exponent is 0. With a power value of 1.5 and
// a base of 100, the step from level 3 costs 1.5 * 1.5 * 100 = 225.
int UpgradeStepCost(float powValue, int baseUpgradeCost, int fromLevel) {
    return TruncToInt(PowF(powValue, fromLevel - 1) * static_cast<float>(baseUpgradeCost));
}

}  // namespace

int ArmorConfig::GetUpgradeCost(const ArmorModel& armorModel) const {
    const auto* data = FindArmor(armorModel.Name);
    if (!data) {
        engine::Log::Error("ArmorConfig: no catalogue entry for " + std::string(EnumName(armorModel.Name)));
        return 0;
    }
    return UpgradeStepCost(ARMOR_POW_VALUE, data->BaseUpgradeCost, armorModel.Level);
}

float ArmorConfig::GetCurrentStat(const UpgradableStat& stat, const ArmorModel& armorModel) const {
    return stat.ValueAt(armorModel.Level, armorModel.Rank);
}

int ArmorConfig::GetRecycleIncome(const ArmorModel& armorModel) const {
    const auto* data = FindArmor(armorModel.Name);
    if (!data) {
        engine::Log::Error("ArmorConfig: no catalogue entry for " + std::string(EnumName(armorModel.Name)));
        return 0;
    }
    // Widened before multiplying so that large costs cannot overflow int. Example: recycle base
    // 10, rank value 2, level 3, upgrade base 100 and power 1.5 give 10 * 3 * 3 = 90, plus steps
    // of 100 and 150, so 340.
    long long income = static_cast<long long>(data->BaseRecycleCost) * (static_cast<int>(armorModel.Rank) + 1) * 3;
    // The upgrades from level 1 to the piece's level: steps from levels 1 .. Level - 1.
    for (int level = 1; level < armorModel.Level; ++level)
        income += UpgradeStepCost(ARMOR_POW_VALUE, data->BaseUpgradeCost, level);
    return income > INT_MAX ? INT_MAX : static_cast<int>(income);
}

// The member pointer picks which stat is replaced. Only the list entries change; ArmorDatasByName
// keeps its old copies until Load runs again.
void ArmorConfig::ImportStatGainByRank(UpgradableStat ArmorData::*stat, const ArmorRankGainTable& table) {
    for (auto& entry : ArmorDatas) {
        auto row = table.find(std::string(EnumName(entry.ArmorName)));
        // Pieces the table does not mention keep their present gains.
        if (row == table.end()) continue;
        std::vector<StatGainByRank> gains;
        for (Rank rank : EnumValues<Rank>()) {
            size_t index = static_cast<size_t>(rank);
            // The rank's numeric value is the column index, and ranks beyond a short row get a
            // gain of 0.
            gains.push_back({rank, index < row->second.size() ? row->second[index] : 0.0f});
        }
        (entry.*stat).StatGainByRank = std::move(gains);
    }
    // Set even when no row matched.
    IsChanged = true;
}

void ArmorConfig::Read(JsonRecord& root) {
    root.Req("ARMOR_POW_VALUE", ARMOR_POW_VALUE);
    root.Req("ArmorDatas", ArmorDatas);
    root.Req("LevelsByRankList", LevelsByRankList);
}

// A piece lists only the stats it has; the others stay 0.
void ReadRecord(JsonRecord& r, ArmorData& out) {
    r.Req("ArmorName", out.ArmorName);
    r.Req("Type", out.Type);
    r.Req("SetName", out.SetName);
    r.Req("BaseUpgradeCost", out.BaseUpgradeCost);
    r.Req("BaseRecycleCost", out.BaseRecycleCost);
    r.Opt("Armor", out.Armor);
    r.Opt("Health", out.Health);
    r.Opt("HealthRegenPerSec", out.HealthRegenPerSec);
    r.Opt("TotalDamage", out.TotalDamage);
    r.Opt("MagicDamage", out.MagicDamage);
    r.Opt("HeavyDamage", out.HeavyDamage);
    r.Opt("LightDamage", out.LightDamage);
    r.Opt("MagicCooldown", out.MagicCooldown);
    r.Req("Icon", out.Icon);
    r.Opt("DestroyEffect", out.DestroyEffect);
    r.Req("LocalizationNameID", out.LocalizationNameID);
    r.Req("LocalizationDescriptionID", out.LocalizationDescriptionID);
    r.Opt("SoundOnHit", out.SoundOnHit);
}

// Armour and weapon caps sit side by side in one row, so both GetMaximulLevelByRank overloads can
// share the same row lookup.
void ReadRecord(JsonRecord& r, RankData& out) {
    r.Req("Rank", out.Rank);
    r.Req("LevelsArmor", out.LevelsArmor);
    r.Req("LevelsWeapon", out.LevelsWeapon);
    r.Req("Color", out.Color);
    r.Req("LocalizationID", out.LocalizationID);
}
