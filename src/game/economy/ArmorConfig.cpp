/*
 * Answers questions about armor pieces and ranks: level caps, upgrade prices, recycling income and
 * stat values. Load() turns the two configured lists into lookups by name and by rank, and the
 * queries that need a catalogue entry or a rank row go through those, so it has to run first. The
 * field tables at the end name the configured values and the limits they must keep.
 */
#include "game/economy/ArmorConfig.h"

#include "engine/log/Log.h"
#include "game/config/ConfigMath.h"
#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

// Clears the old lookups first, so it can be run again. The lookups hold copies: a later change to
// the lists shows in them only after another Load(), which also ends the life of pointers handed
// out by the Find methods.
void ArmorConfig::Load() {
    ArmorDatasByName.clear();
    RankData.clear();
    _firstRank.reset();
    // For a name listed twice the first entry stays, whereas for a rank listed twice the last row
    // wins below.
    for (const auto& a : ArmorDatas) ArmorDatasByName.try_emplace(a.ArmorName, a);
    for (const auto& row : LevelsByRankList) {
        // The first in list order, which need not be the lowest rank.
        if (!_firstRank) _firstRank = row.Rank;
        RankData[row.Rank] = row;
    }
}

const ArmorData* ArmorConfig::FindArmor(ArmorName name) const {
    auto it = ArmorDatasByName.find(name);
    return it == ArmorDatasByName.end() ? nullptr : &it->second;
}

const ::RankData* ArmorConfig::FindRank(Rank rank) const {
    auto it = RankData.find(rank);
    return it == RankData.end() ? nullptr : &it->second;
}

// A rank without a row borrows the first listed one, so null comes back only when the rank lookup
// is empty.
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

// The price grows by the power for each level above 1 and loses its fraction. With power 1.5 and
// base 100, level 1 costs 100, level 2 costs 150 and level 4 costs 337 (from 337.5).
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
    // The price of the step from the piece's present level to the next; the rank's level cap is
    // not checked here.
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
    // Summed in long long so that large costs don't overflow on the way. The + 1 lets the rank
    // with value 0 pay too: base 10 at rank value 2 gives 10 * 3 * 3 = 90. At level 3, with
    // upgrade base 100 and power 1.5, the steps add 100 and 150, making 340.
    long long income = static_cast<long long>(data->BaseRecycleCost) * (static_cast<int>(armorModel.Rank) + 1) * 3;
    // The upgrades from level 1 to the piece's level: steps from levels 1 .. Level - 1.
    for (int level = 1; level < armorModel.Level; ++level)
        income += UpgradeStepCost(ARMOR_POW_VALUE, data->BaseUpgradeCost, level);
    return income > INT_MAX ? INT_MAX : static_cast<int>(income);
}

// Replaces one stat's gains in the listed pieces, matched by the text of their name. A piece
// without a row keeps its gains.
void ArmorConfig::ImportStatGainByRank(UpgradableStat ArmorData::*stat, const ArmorRankGainTable& table) {
    for (auto& entry : ArmorDatas) {
        auto row = table.find(std::string(EnumName(entry.ArmorName)));
        if (row == table.end()) continue;
        std::vector<StatGainByRank> gains;
        for (Rank rank : EnumValues<Rank>()) {
            size_t index = static_cast<size_t>(rank);
            // The rank's numeric value picks the column; a row that is too short gives 0 for the
            // remaining ranks.
            gains.push_back({rank, index < row->second.size() ? row->second[index] : 0.0f});
        }
        (entry.*stat).StatGainByRank = std::move(gains);
    }
    IsChanged = true;
}

void DeclareFields(engine::FieldTable<ArmorConfig>& t) {
    // Below 1 upgrades would get cheaper with every level.
    t.Req("ARMOR_POW_VALUE", &ArmorConfig::ARMOR_POW_VALUE, engine::AtLeast(1));
    t.Req("ArmorDatas", &ArmorConfig::ArmorDatas);
    t.Req("LevelsByRankList", &ArmorConfig::LevelsByRankList);
}

// A piece lists only the stats it has; the others stay 0.
void DeclareFields(engine::FieldTable<ArmorData>& t) {
    using D = ArmorData;
    t.Req("ArmorName", &D::ArmorName);
    t.Req("Type", &D::Type);
    t.Req("SetName", &D::SetName);
    // A base of 0 would make each upgrade free, while a recycle base of 0 is allowed and leaves
    // just the upgrade part of the income.
    t.Req("BaseUpgradeCost", &D::BaseUpgradeCost, engine::Above(0));
    t.Req("BaseRecycleCost", &D::BaseRecycleCost, engine::AtLeast(0));
    t.Opt("Armor", &D::Armor);
    t.Opt("Health", &D::Health);
    t.Opt("HealthRegenPerSec", &D::HealthRegenPerSec);
    t.Opt("TotalDamage", &D::TotalDamage);
    t.Opt("MagicDamage", &D::MagicDamage);
    t.Opt("HeavyDamage", &D::HeavyDamage);
    t.Opt("LightDamage", &D::LightDamage);
    t.Opt("MagicCooldown", &D::MagicCooldown);
    t.Req("Icon", &D::Icon, engine::SpriteName());
    t.Opt("DestroyEffect", &D::DestroyEffect, engine::TemplateName().OrNone());
    t.Req("LocalizationNameID", &D::LocalizationNameID, engine::TextId(2100, 2299));
    t.Req("LocalizationDescriptionID", &D::LocalizationDescriptionID, engine::TextId(2100, 2299));
    t.Opt("SoundOnHit", &D::SoundOnHit, engine::SoundName());
}

void DeclareFields(engine::FieldTable<RankData>& t) {
    t.Req("Rank", &RankData::Rank);
    // At least 1, so a level cap of 0 can only mean that no rank row was found.
    t.Req("LevelsArmor", &RankData::LevelsArmor, engine::AtLeast(1));
    t.Req("LevelsWeapon", &RankData::LevelsWeapon, engine::AtLeast(1));
    t.Req("Color", &RankData::Color);
    t.Req("LocalizationID", &RankData::LocalizationID, engine::TextId(2450, 2459));
}
