/*
 * Turns the stats of armour, weapons and spells into rich text for the item window and the forge.
 * Armour lines come from a table of stats walked in order, weapons add their stats one by one, and
 * spells fill a localized text with values. The configs supply the value for the model, StatNumber
 * writes it, and a green figure in brackets shows what the next level adds. The functions keep no
 * state between calls.
 */
#include "game/ui/inventory/ItemStatLines.h"

#include "game/combat/ThrowObjectsConfig.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kIconSize = 140;
constexpr int kForgeIconSize = 130;
constexpr int kForgeArrowSize = 80;

// Pointing to the member lets one loop read whichever stat a row names. Row order is line order,
// and a new stat needs a row in both tables to appear in both places.
struct ArmorStat {
    UpgradableStat ArmorData::*stat;
    Icons icon;
    int textId;
    bool percent;  // the damage bonuses show as percentages
};

// The item window's order.
constexpr ArmorStat kWindowOrder[] = {
    {&ArmorData::Health, Icons::Hp, 70, false},
    {&ArmorData::Armor, Icons::Armor, 71, false},
    {&ArmorData::HealthRegenPerSec, Icons::Hpregen, 73, false},
    {&ArmorData::TotalDamage, Icons::Damage, 72, true},
    {&ArmorData::MagicDamage, Icons::Magicdamage, 75, true},
    {&ArmorData::HeavyDamage, Icons::Damageheavy, 76, true},
    {&ArmorData::LightDamage, Icons::Damagelight, 77, true},
    {&ArmorData::MagicCooldown, Icons::Magictime, 74, false},
};

// The forge's order (the heavy and light bonuses before the magic one).
constexpr ArmorStat kForgeOrder[] = {
    {&ArmorData::Health, Icons::Hp, 70, false},
    {&ArmorData::Armor, Icons::Armor, 71, false},
    {&ArmorData::HealthRegenPerSec, Icons::Hpregen, 73, false},
    {&ArmorData::TotalDamage, Icons::Damage, 72, true},
    {&ArmorData::HeavyDamage, Icons::Damageheavy, 76, true},
    {&ArmorData::LightDamage, Icons::Damagelight, 77, true},
    {&ArmorData::MagicDamage, Icons::Magicdamage, 75, true},
    {&ArmorData::MagicCooldown, Icons::Magictime, 74, false},
};

std::string Green(const std::string& inner) {
    return StringExtentions::GetColorStartTag(TextColor::Green) + inner + StringExtentions::GetColorEndTag();
}

std::string Icon(Icons icon, int size = kIconSize) { return StringExtentions::GetCurrencyTextSprite(icon, size); }

// The bonuses are stored as fractions: 0.15 becomes 15. The callers add the % sign themselves.
float Percent(float value, bool percent) { return percent ? value * 100.0f : value; }

}  // namespace

// Rounds to two decimals and trims: 12.5 goes from "12.50" to "12.5", and 100 from "100.00" to
// "100". Because the decimals are written first, the trimming stops at the point and spares the
// zeros of 100.
std::string StatNumber(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::round(value * 100.0f) / 100.0f);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 is printed as "-0.00" and trimmed to "-0".
    return s == "-0" ? "0" : s;
}

std::vector<std::string> ArmorStatLines(const ArmorData& data, const ArmorModel& piece, const ArmorConfig& config,
                                        const WordLookup& word) {
    std::vector<std::string> lines;
    const bool atMax = piece.Level >= config.GetMaximulLevelByRank(piece);
    for (const ArmorStat& s : kWindowOrder) {
        const UpgradableStat& stat = data.*s.stat;
        // A stat with a zero base is left out, even if it has a gain per level.
        if (stat.BaseStat == 0.0f) continue;
        const std::string unit = s.percent ? "%" : "";
        const std::string value = StatNumber(Percent(config.GetCurrentStat(stat, piece), s.percent)) + unit;
        std::string line = Icon(s.icon) + word(s.textId) + ": +" + value;
        // A bonus of 0.15 that gains 0.02 a level reads "+15%(+2%)". At the piece's highest level
        // the bracket is dropped.
        if (!atMax && stat.StatGainByLevel != 0.0f)
            line += "(" + Green("+" + StatNumber(Percent(stat.StatGainByLevel, s.percent)) + unit) + ")";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> WeaponStatLines(const ThrowObjectData& data, const ThrowObjectModel& weapon,
                                         const ThrowObjectsConfig& config, int maxLevel, const WordLookup& word) {
    // Light is the fallback; the heavy and magic types replace both the icon and the word. This
    // line is present even if both stats below are left out.
    Icons classIcon = Icons::Damagelight;
    int classText = 110;
    if (data.HeavyType == ThrowObjectHeavyType::Heavy) classIcon = Icons::Damageheavy, classText = 111;
    if (data.HeavyType == ThrowObjectHeavyType::Magic) classIcon = Icons::Magicdamage, classText = 112;
    std::vector<std::string> lines{Icon(classIcon) + word(55) + ": " + word(classText)};
    const bool atMax = weapon.Level >= maxLevel;
    auto add = [&](const UpgradableStat& stat, Icons icon, int textId) {
        if (stat.BaseStat == 0.0f) return;
        std::string line = Icon(icon) + word(textId) + ": " + StatNumber(config.GetCurrentStat(stat, weapon));
        if (!atMax && stat.StatGainByLevel != 0.0f) line += "(" + Green("+" + StatNumber(stat.StatGainByLevel)) + ")";
        lines.push_back(std::move(line));
    };
    add(data.TotalDamage, Icons::Damage, 72);
    add(data.PenetratingPower, Icons::PenetrationPower, 78);
    return lines;
}

std::string SpellStatsText(const SpellData& data, const SpellModel& spell, const SpellsConfig& config,
                           const WordLookup& word) {
    // No row for the present level gives an empty text; no row for the next one means no gain is
    // shown.
    const SpellStatPerLevel* now = config.GetStatsByLevel(data.Name, spell.Level);
    if (!now) return {};
    const SpellStatPerLevel* next = config.GetStatsByLevel(data.Name, spell.Level + 1);
    // With a field, that member is read and stat is ignored; with nullptr, stat indexes the row's
    // Stats, and an index past the end reads as 0.
    auto shown = [&](float SpellStatPerLevel::*field, int stat) {
        auto read = [&](const SpellStatPerLevel& row) {
            if (field) return row.*field;
            return stat < static_cast<int>(row.Stats.size()) ? row.Stats[static_cast<size_t>(stat)] : 0.0f;
        };
        const float value = read(*now);
        // The gain is the difference of the two rows: 5 now and 6.5 next reads "5(+1.5)". Equal
        // values show no bracket.
        if (!next || read(*next) == value) return StatNumber(value);
        return StatNumber(value) + "(" + Green("+" + StatNumber(read(*next) - value)) + ")";
    };
    std::vector<std::string> values;
    // The order of the values matters, as FormatText receives them in this order for the spell's
    // own text.
    switch (data.Name) {
        case SpellName::TimeLord:
        case SpellName::MagicDome: values = {shown(&SpellStatPerLevel::ActiveTime, 0)}; break;
        case SpellName::HealingTotem: values = {shown(nullptr, 0)}; break;
        case SpellName::Strongman:
        case SpellName::Berserk: values = {shown(nullptr, 0), shown(&SpellStatPerLevel::ActiveTime, 0)}; break;
    }
    return FormatText(word(data.LocalizationDescriptionStatsID), values);
}

std::vector<std::string> ForgeStatLines(const ArmorData& data, const ArmorModel& before, const ArmorModel& after,
                                        const ArmorConfig& config) {
    std::vector<std::string> lines;
    for (const ArmorStat& s : kForgeOrder) {
        const UpgradableStat& stat = data.*s.stat;
        if (stat.BaseStat == 0.0f) continue;
        const std::string unit = s.percent ? "%" : "";
        // Both values use the same ArmorData, so a difference comes from the two models, such as
        // 10% before the arrow and 12% after it.
        lines.push_back(Icon(s.icon, kForgeIconSize) + StatNumber(Percent(config.GetCurrentStat(stat, before), s.percent)) +
                        unit + Icon(Icons::Arrow, kForgeArrowSize) +
                        Green(StatNumber(Percent(config.GetCurrentStat(stat, after), s.percent)) + unit));
    }
    return lines;
}
