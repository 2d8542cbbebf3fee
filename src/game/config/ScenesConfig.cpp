/*
 * Declares how the stage and presentation data is read and builds the lookups over it. The
 * DeclareFields overloads bind each JSON key to a member; once the lists are filled, Load indexes
 * them by key, while GetLevelColor searches its list directly.
 */
#include "game/config/ScenesConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

// Clearing first makes a repeated call rebuild the maps instead of keeping old entries, since
// try_emplace never overwrites. The maps hold copies, so a later change to a list shows up only
// after another Load.
void ScenesConfig::Load() {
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
    // Leaving here keeps the back() below from running on an empty vector, which would be
    // undefined.
    if (LevelColors.empty()) return engine::Color::White();
    const float l = static_cast<float>(level);
    // List order decides where bands overlap: with [1, 10] and [10, 20], level 10 takes the first.
    // Level 25 matches neither and takes the last, as does level 0, although it lies below both.
    for (const auto& band : LevelColors)
        if (band.Range.x <= l && l <= band.Range.y) return band.Color;
    return LevelColors.back().Color;
}

void DeclareFields(engine::FieldTable<ScenesConfig>& t) {
    using C = ScenesConfig;
    t.Req("SINGLE_MODE_PLAYER_POS", &C::SINGLE_MODE_PLAYER_POS);
    t.Req("PVP_ENEMY_POS", &C::PVP_ENEMY_POS);
    t.Req("TWO_PLAYERS_MOD_SECOND_PLAYER_POS", &C::TWO_PLAYERS_MOD_SECOND_PLAYER_POS);
    t.Req("MAIN_MENU_MODE_PLAYER_POS", &C::MAIN_MENU_MODE_PLAYER_POS);
    t.Req("TOTEM_PLAYER_ONE_POS", &C::TOTEM_PLAYER_ONE_POS);
    t.Req("LevelColors", &C::LevelColors, engine::NonEmpty());
    t.Req("EnemyPositionsData", &C::EnemyPositionsData);
    t.Req("BackgroundColorInfo", &C::BackgroundColorInfo);
    t.Req("LocalizationItemsData", &C::LocalizationItemsData);
    t.Req("FontInfos", &C::FontInfos);
}

void DeclareFields(engine::FieldTable<LevelColorInfo>& t) {
    t.Req("Range", &LevelColorInfo::Range, engine::Span());
    t.Req("Color", &LevelColorInfo::Color);
}

void DeclareFields(engine::FieldTable<EnemyPosition>& t) {
    t.Req("Name", &EnemyPosition::Name);
    t.Req("Position", &EnemyPosition::Position);
}

void DeclareFields(engine::FieldTable<BackgroundColorInfo>& t) {
    t.Req("BackgroundColorName", &BackgroundColorInfo::BackgroundColorName);
    t.Req("Color", &BackgroundColorInfo::Color);
}

void DeclareFields(engine::FieldTable<LocalizationItemInfo>& t) {
    t.Req("Language", &LocalizationItemInfo::Language);
    t.Req("LanguageFontType", &LocalizationItemInfo::LanguageFontType);
    t.Req("LocalizationName", &LocalizationItemInfo::LocalizationName, engine::NonEmpty());
}

void DeclareFields(engine::FieldTable<FontInfo>& t) {
    t.Req("TypeName", &FontInfo::TypeName);
    t.Req("StartTag", &FontInfo::StartTag);
}
