#pragma once
// The stage and the presentation: where fighters stand in each mode, where enemies
// spawn, the level-label and background colours and the per-language text settings.
// Loaded first of all ("ScenesConfig"), then Load() builds the lookup maps.
#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/config/BackgroundColor.h"
#include "game/config/Vector3.h"
#include "game/enemies/catalogue/EnemyPositionName.h"
#include "game/services/Language.h"
#include "game/services/LanguageFontType.h"

#include <map>
#include <string>
#include <vector>

struct LevelColorInfo {
    engine::Vec2 Range;  // lowest and highest player level of the band, both inclusive
    engine::Color Color;
};

struct EnemyPosition {
    EnemyPositionName Name = EnemyPositionName::Melee;
    Vector3 Position;
};

struct BackgroundColorInfo {
    BackgroundColor BackgroundColorName = BackgroundColor::color_1;
    engine::Color Color;
};

struct LocalizationItemInfo {
    ::Language Language = Language::en;
    ::LanguageFontType LanguageFontType = LanguageFontType::european;
    std::string LocalizationName;  // the language's own name, as the language panel shows it
};

struct FontInfo {
    LanguageFontType TypeName = LanguageFontType::european;
    std::string StartTag;
};

class ScenesConfig {
public:
    static constexpr const char* AssetClass = "ScenesConfig";

    Vector3 SINGLE_MODE_PLAYER_POS;
    Vector3 PVP_ENEMY_POS;
    Vector3 TWO_PLAYERS_MOD_SECOND_PLAYER_POS;
    Vector3 MAIN_MENU_MODE_PLAYER_POS;
    Vector3 TOTEM_PLAYER_ONE_POS;
    std::vector<LevelColorInfo> LevelColors;
    std::vector<EnemyPosition> EnemyPositionsData;
    std::map<EnemyPositionName, EnemyPosition> EnemyPositionsByName;
    std::map<BackgroundColor, ::BackgroundColorInfo> BackgroundColorByName;
    std::map<Language, LocalizationItemInfo> LocalizationItemsDataByName;
    std::map<LanguageFontType, std::string> FontInfo;
    std::vector<::BackgroundColorInfo> BackgroundColorInfo;
    std::vector<LocalizationItemInfo> LocalizationItemsData;
    std::vector<::FontInfo> FontInfos;

    // Fills the four maps from their lists; in each the first entry of a key wins.
    void Load();

    // Colour of the player-level label: the first band whose range holds `level`,
    // else the last band; white when there are no bands.
    engine::Color GetLevelColor(int level) const;
};

void DeclareFields(engine::FieldTable<ScenesConfig>& t);
void DeclareFields(engine::FieldTable<LevelColorInfo>& t);
void DeclareFields(engine::FieldTable<EnemyPosition>& t);
void DeclareFields(engine::FieldTable<BackgroundColorInfo>& t);
void DeclareFields(engine::FieldTable<LocalizationItemInfo>& t);
void DeclareFields(engine::FieldTable<FontInfo>& t);
