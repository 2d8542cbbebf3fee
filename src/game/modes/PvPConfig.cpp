#include "game/modes/PvPConfig.h"

#include "game/config/JsonRecord.h"
#include "game/enemies/catalogue/ArmorChanceState.h"

void PvPConfig::Load() {
    PlayersIconsByIconId.clear();
    PvPIconsByHelmets.clear();
    for (size_t i = 0; i < PlayersIcons.size(); ++i) PlayersIconsByIconId[static_cast<int>(i)] = PlayersIcons[i];
    for (const auto& icon : PvPIconsHelmets) PvPIconsByHelmets.try_emplace(icon.HelmetName, icon.IconId);
}

const LeagueRange* PvPConfig::GetLeagueRange(int rating) const {
    const float r = static_cast<float>(rating);
    for (const auto& band : LeagueRanges)
        if (band.Rating.x <= r && r < band.Rating.y) return &band;
    return LeagueRanges.empty() ? nullptr : &LeagueRanges.back();
}

const LeagueRange* PvPConfig::GetLeagueRangeById(int rangeId) const {
    if (rangeId < 0 || rangeId >= static_cast<int>(LeagueRanges.size())) return nullptr;
    return &LeagueRanges[static_cast<size_t>(rangeId)];
}

int PvPConfig::GetIconIdByHelmet(ArmorName helmet) const {
    auto it = PvPIconsByHelmets.find(helmet);
    return it == PvPIconsByHelmets.end() ? 0 : it->second;
}

void PvPConfig::Read(JsonRecord& root) {
    root.Req("DefaultPVPRating", DefaultPVPRating);
    root.Req("PVP_RATING_LOWER_LIMIT", PVP_RATING_LOWER_LIMIT);
    root.Req("PlayersCountInLeague", PlayersCountInLeague);
    root.Req("LeagueRanges", LeagueRanges);
    root.Req("PlayersIcons", PlayersIcons);
    root.Req("PvPIconsHelmets", PvPIconsHelmets);
}

void ReadRecord(JsonRecord& r, SpellAvailableData& out) {
    r.Req("Name", out.Name);
    r.Req("Chance", out.Chance);
}

void ReadRecord(JsonRecord& r, WeaponsAvailablePool& out) { r.Req("Weapons", out.Weapons); }

void ReadRecord(JsonRecord& r, PvPIconIdByHelmet& out) {
    r.Req("HelmetName", out.HelmetName);
    r.Req("IconId", out.IconId);
}

void ReadRecord(JsonRecord& r, LeagueRange& out) {
    r.Req("RangeId", out.RangeId);
    r.Req("Rating", out.Rating);
    r.ReqEnumInt<ArmorChanceState>("Helmets", out.Helmets);
    r.ReqEnumInt<ArmorChanceState>("Body", out.Body);
    r.ReqEnumInt<ArmorChanceState>("Legs", out.Legs);
    r.ReqEnumInt<ArmorChanceState>("Boots", out.Boots);
    r.Req("HealthRange", out.HealthRange);
    r.Req("ArmorRange", out.ArmorRange);
    r.Req("DamageRange", out.DamageRange);
    r.Req("PenetratingPowerModifierRange", out.PenetratingPowerModifierRange);
    r.Req("AttackSpeedRange", out.AttackSpeedRange);
    r.Req("LevelCoef", out.LevelCoef);
    r.Req("ExpWin", out.ExpWin);
    r.Req("ExpLose", out.ExpLose);
    r.Req("GoldForLose", out.GoldForLose);
    r.Req("HeadAccuracyChance", out.HeadAccuracyChance);
    r.Req("BodyAccuracyChance", out.BodyAccuracyChance);
    r.Req("Rewards", out.Rewards);
    r.Opt("AvailableSpells", out.AvailableSpells);
    r.Req("AvailableWeapons", out.AvailableWeapons);
    r.Req("AvailableHelmets", out.AvailableHelmets);
    r.Req("AvailableBody", out.AvailableBody);
    r.Req("AvailableLegs", out.AvailableLegs);
    r.Req("AvailableBoots", out.AvailableBoots);
}
