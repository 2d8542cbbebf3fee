/*
 * Declares the fields of the PvP asset with their limits, finds the league band for a rating and
 * the portrait for a helmet. Load must follow the field reads, because GetIconIdByHelmet looks
 * only in the map built there. The two band lookups read LeagueRanges directly and return pointers
 * into it, so those pointers last only while that list is left unchanged.
 */
#include "game/modes/PvPConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"
#include "game/enemies/catalogue/ArmorChanceState.h"

void PvPConfig::Load() {
    PlayersIconsByIconId.clear();
    PvPIconsByHelmets.clear();
    // A portrait's id is its position in the list, so reordering PlayersIcons changes what every
    // stored IconId shows.
    for (size_t i = 0; i < PlayersIcons.size(); ++i) PlayersIconsByIconId[static_cast<int>(i)] = PlayersIcons[i];
    // try_emplace leaves an existing key alone: a helmet listed with icon 3 and later with icon 7
    // keeps 3.
    for (const auto& icon : PvPIconsHelmets) PvPIconsByHelmets.try_emplace(icon.HelmetName, icon.IconId);
}

const LeagueRange* PvPConfig::GetLeagueRange(int rating) const {
    const float r = static_cast<float>(rating);
    // The upper end is excluded so that touching bands do not overlap: with (0, 100) and (100,
    // 200), a rating of 100 belongs to the second.
    for (const auto& band : LeagueRanges)
        if (band.Rating.x <= r && r < band.Rating.y) return &band;
    // Reached by any rating that no band holds, so one below the first band gets the last band
    // too, just like one above the top.
    return LeagueRanges.empty() ? nullptr : &LeagueRanges.back();
}

// Treats the id as a position and does not compare it with the band's own RangeId, which is why
// the two must be equal.
const LeagueRange* PvPConfig::GetLeagueRangeById(int rangeId) const {
    if (rangeId < 0 || rangeId >= static_cast<int>(LeagueRanges.size())) return nullptr;
    return &LeagueRanges[static_cast<size_t>(rangeId)];
}

int PvPConfig::GetIconIdByHelmet(ArmorName helmet) const {
    auto it = PvPIconsByHelmets.find(helmet);
    // 0 is a usable id, the portrait without a helmet, so callers need no separate check for an
    // unmapped helmet.
    return it == PvPIconsByHelmets.end() ? 0 : it->second;
}

void DeclareFields(engine::FieldTable<PvPConfig>& t) {
    using C = PvPConfig;
    t.Req("DefaultPVPRating", &C::DefaultPVPRating);
    t.Req("PVP_RATING_LOWER_LIMIT", &C::PVP_RATING_LOWER_LIMIT);
    t.Req("PlayersCountInLeague", &C::PlayersCountInLeague, engine::AtLeast(1));
    t.Req("LeagueRanges", &C::LeagueRanges, engine::NonEmpty());
    // Index 0 is the portrait without a helmet, so there is always one.
    t.Req("PlayersIcons", &C::PlayersIcons, engine::SpriteName());
    t.Req("PvPIconsHelmets", &C::PvPIconsHelmets);
}

void DeclareFields(engine::FieldTable<SpellAvailableData>& t) {
    t.Req("Name", &SpellAvailableData::Name);
    t.Req("Chance", &SpellAvailableData::Chance, engine::AtLeast(0));
}

void DeclareFields(engine::FieldTable<WeaponsAvailablePool>& t) {
    // Together with the same rule on AvailableWeapons, this leaves neither the list of pools nor a
    // pool itself without an entry to choose.
    t.Req("Weapons", &WeaponsAvailablePool::Weapons, engine::NonEmpty());
}

void DeclareFields(engine::FieldTable<PvPIconIdByHelmet>& t) {
    t.Req("HelmetName", &PvPIconIdByHelmet::HelmetName);
    t.Req("IconId", &PvPIconIdByHelmet::IconId, engine::AtLeast(0));
}

void DeclareFields(engine::FieldTable<LeagueRange>& t) {
    using L = LeagueRange;
    const auto chance = EnumToInt<ArmorChanceState>;
    // Shared by the ranges where zero would make no sense, such as health or attack speed;
    // ArmorRange and Rating use the plain Span instead.
    const auto positiveSpan = engine::Above(0).Ordered();
    t.Req("RangeId", &L::RangeId);
    t.Req("Rating", &L::Rating, engine::Span());
    t.ReqAs<ArmorChanceState>("Helmets", &L::Helmets, chance);
    t.ReqAs<ArmorChanceState>("Body", &L::Body, chance);
    t.ReqAs<ArmorChanceState>("Legs", &L::Legs, chance);
    t.ReqAs<ArmorChanceState>("Boots", &L::Boots, chance);
    t.Req("HealthRange", &L::HealthRange, positiveSpan);
    t.Req("ArmorRange", &L::ArmorRange, engine::Span());
    t.Req("DamageRange", &L::DamageRange, positiveSpan);
    t.Req("PenetratingPowerModifierRange", &L::PenetratingPowerModifierRange, positiveSpan);
    t.Req("AttackSpeedRange", &L::AttackSpeedRange, positiveSpan);
    // Negative, a defeat would raise the rating.
    t.Req("LevelCoef", &L::LevelCoef, engine::AtLeast(0));
    t.Req("ExpWin", &L::ExpWin, engine::AtLeast(0));
    t.Req("ExpLose", &L::ExpLose, engine::AtLeast(0));
    t.Req("GoldForLose", &L::GoldForLose, engine::AtLeast(0));
    t.Req("HeadAccuracyChance", &L::HeadAccuracyChance, engine::Between(0, 100));
    t.Req("BodyAccuracyChance", &L::BodyAccuracyChance, engine::Between(0, 100));
    t.Req("Rewards", &L::Rewards);
    // The one league field that may be absent from the asset; the spell list then keeps its empty
    // default.
    t.Opt("AvailableSpells", &L::AvailableSpells);
    t.Req("AvailableWeapons", &L::AvailableWeapons, engine::NonEmpty());
    t.Req("AvailableHelmets", &L::AvailableHelmets);
    t.Req("AvailableBody", &L::AvailableBody);
    t.Req("AvailableLegs", &L::AvailableLegs);
    t.Req("AvailableBoots", &L::AvailableBoots);
}
