/*
 * Reads the stage and text settings and indexes their lists by enum. Read hands each list to
 * JsonRecord, which calls the matching ReadRecord overload below for its elements; Load then
 * copies the entries into maps, so it has to run after Read and again whenever a list changes.
 */
#include "game/config/ScenesConfig.h"

#include "game/config/JsonRecord.h"

void ScenesConfig::Load() {
    // try_emplace never replaces an entry, so without clearing, a repeated Load would keep the old
    // values.
    EnemyPositionsByName.clear();
    BackgroundColorByName.clear();
    LocalizationItemsDataByName.clear();
    FontInfo.clear();
    for (const auto& p : EnemyPositionsData) EnemyPositionsByName.try_emplace(p.Name, p);
    for (const auto& c : BackgroundColorInfo) BackgroundColorByName.try_emplace(c.BackgroundColorName, c);
    for (const auto& l : LocalizationItemsData) LocalizationItemsDataByName.try_emplace(l.Language, l);
    for (const auto& f : FontInfos) FontInfo.try_emplace(f.TypeName, f.StartTag);
}

engine::Color ScenesConfig::GetLevelColor(int level) const {
    if (LevelColors.empty()) return engine::Color::White();
    const float l = static_cast<float>(level);
    for (const auto& band : LevelColors)
        if (band.Range.x <= l && l <= band.Range.y) return band.Color;
    // With bands 1-10 and 11-20, level 11 takes the second; level 25, but also level 0, ends here.
    return LevelColors.back().Color;
}

void ScenesConfig::Read(JsonRecord& root) {
    root.Req("SINGLE_MODE_PLAYER_POS", SINGLE_MODE_PLAYER_POS);
    root.Req("PVP_ENEMY_POS", PVP_ENEMY_POS);
    root.Req("TWO_PLAYERS_MOD_SECOND_PLAYER_POS", TWO_PLAYERS_MOD_SECOND_PLAYER_POS);
    root.Req("MAIN_MENU_MODE_PLAYER_POS", MAIN_MENU_MODE_PLAYER_POS);
    root.Req("TOTEM_PLAYER_ONE_POS", TOTEM_PLAYER_ONE_POS);
    root.Req("LevelColors", LevelColors);
    root.Req("EnemyPositionsData", EnemyPositionsData);
    root.Req("BackgroundColorInfo", BackgroundColorInfo);
    root.Req("LocalizationItemsData", LocalizationItemsData);
    root.Req("FontInfos", FontInfos);
}

void ReadRecord(JsonRecord& r, LevelColorInfo& out) {
    r.Req("Range", out.Range);
    r.Req("Color", out.Color);
}

// A failed Req leaves the member's default and the element still joins the list, so an entry with
// an unreadable Name counts as Melee.
void ReadRecord(JsonRecord& r, EnemyPosition& out) {
    r.Req("Name", out.Name);
    r.Req("Position", out.Position);
}

void ReadRecord(JsonRecord& r, BackgroundColorInfo& out) {
    r.Req("BackgroundColorName", out.BackgroundColorName);
    r.Req("Color", out.Color);
}

void ReadRecord(JsonRecord& r, LocalizationItemInfo& out) {
    r.Req("Language", out.Language);
    r.Req("LanguageFontType", out.LanguageFontType);
    r.Req("LocalizationName", out.LocalizationName);
}

void ReadRecord(JsonRecord& r, FontInfo& out) {
    r.Req("TypeName", out.TypeName);
    r.Req("StartTag", out.StartTag);
}
