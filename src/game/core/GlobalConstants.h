#pragma once
// Fixed numbers and preference-store key strings shared across the game. The names
// are the ones the save data and the tuning tables use, spelling included
// (MINUMUN_...); don't "fix" them.
//
// Key strings are std::string so callers can build keys with + (a const char* would
// silently do pointer arithmetic). They are inline statics: read them at run time,
// not from other static initialisers.
#include <string>

class GlobalConstants {
public:
    static constexpr float UNIT_DESTROYABLE_TIMER = 8.0f;
    static inline const std::string GOLD_SAVE_KEY = "gold_";
    static inline const std::string JEWELS_SAVE_KEY = "jewels_";
    static inline const std::string HONOR_SAVE_KEY = "honor_";
    static inline const std::string ENERGY_SAVE_KEY = "energy_";
    static inline const std::string PVPSCORE_SAVE_KEY = "pvp_score_";
    static inline const std::string LEVEL_SAVE_KEY = "player_level_";
    static inline const std::string NICKNAME_SAVE_KEY = "nickname_";
    static inline const std::string NADS_SAVE_KEY = "adsne_";
    static inline const std::string INFINITY_MODE_MAX_KILLS_SAVE_KEY = "infinity_mode_max_kills_";
    static inline const std::string TUTORIAL_THROWN_KEY = "throw_tutorial";
    static inline const std::string SETTINGS_IS_SOUND_ON_KEY = "settings_is_sound_on_key";
    static inline const std::string SETTINGS_IS_MUSIC_ON_KEY = "settings_is_music_on_key";
    static inline const std::string SETTINGS_IS_NOTIFICATION_ON_KEY = "settings_is_notification_on_key";
    static inline const std::string SETTINGS_IS_VIBRATIONS_ON_KEY = "settings_is_vibrations_on_key";
    static inline const std::string SETTINGS_IS_GRAPHICS_ON_KEY = "settings_is_graphics_on_key";
    static inline const std::string SETTINGS_GAMES_COUNT_PLAYED = "settings_games_count_played";
    static inline const std::string SETTINGS_IS_SQUID_GIFT_GIVEN = "settings_is_squid_gift_given";
    static inline const std::string SETTINGS_CAMPAIGN_STARTS_COUNT = "settings_campaign_starts_count";
    static inline const std::string SETTINGS_INFINITY_STARTS_COUNT = "settings_infinity_starts_count";
    static inline const std::string SETTINGS_PVP_STARTS_COUNT = "settings_pvp_starts_count";
    static inline const std::string SETTINGS_TWO_PLAYERS_STARTS_COUNT = "settings_two_players_starts_count";
    static constexpr float THROW_OBJECT_LIMIT_MIN_X = -65.0f;
    static constexpr float THROW_OBJECT_LIMIT_MAX_X = 65.0f;
    static constexpr float THROW_OBJECT_LIMIT_MIN_Y = -40.0f;
    // Past the sides or below the bottom: a flying weapon there is done.
    static constexpr bool IsOutsideThrowLimits(float x, float y) {
        return x > THROW_OBJECT_LIMIT_MAX_X || x < THROW_OBJECT_LIMIT_MIN_X || y < THROW_OBJECT_LIMIT_MIN_Y;
    }
    static constexpr float MINIMAL_FORCE_TO_THROW = 0.01f;
    static constexpr int INVENTORY_ROW_ITEMS_COUNT = 3;
    static constexpr int INVENTORY_COLUMNS_DEFAULT_COUNT = 4;
    static constexpr int ICON_SIZE_PERCENT = 140;
    static constexpr int FORGE_ITEMS_COUNT_TO_MERGE = 3;
    static constexpr int SPELLS_ITEMS_COUNT = 3;
    static constexpr float SPELL_TIME_LORD_MULTIPLIER = 0.5f;
    static constexpr float HELM_DESTROY_VELOCITY_MULTIPLIER = 0.25f;
    static constexpr int WEAPONS_WEIGHT_MULTIPLIER = 100;
    static constexpr int WEAPON_PENETRATION_LIMIT = 5;
    static constexpr int ENERGY_DEFAULT_COUNT = 35;
    static constexpr int ENERGY_SHOP_JEWELS_BUY_COST = 25;
    static constexpr int ENERGY_SHOP_ENERGY_COUNT_FOR_JEWELS = 35;
    static constexpr int ENERGY_SHOP_ENERGY_COUNT_FOR_ADS = 10;
    static constexpr int ENERGY_PVP_MODE_COST = 5;
    static constexpr int ENERGY_CAMPAIGN_MODE_COST = 5;
    static constexpr int ENERGY_INFINITY_MODE_COST = 5;
    static constexpr int ENERGY_TWO_PLAYERS_MODE_COST = 5;
    static constexpr int ENERGY_ADD_PER_TICK = 2;
    static constexpr int ENERGY_TICK_IN_SECONDS = 120;
    static constexpr int ENERGY_MAX_COUNT = 35;
    static constexpr int MINUMUN_SECONDS_OF_ENERGY = 480;
    static constexpr int MINUMUN_SECONDS_OF_GOLD_CHEST = 300;
    static constexpr int MINUMUN_SECONDS_OF_DIAMOND_CHEST = 300;
    static constexpr int TUTORIAL_THIRD_STEP_SPAWN_COUNT_ENEMIES = 7;
    static constexpr float DEFAULT_ATTACK_SPEED = 0.5f;
    static constexpr float ATTACK_SPEED_SHIFT = 0.005f;
    static constexpr float ATTACK_SPEED_LIMIT = 0.3f;
    static constexpr int INTERSTELLAR_ADS_TIME = 210;

    // Pause between two throws of the player at this player level: shrinks by
    // ATTACK_SPEED_SHIFT per level from DEFAULT_ATTACK_SPEED, never below
    // ATTACK_SPEED_LIMIT (0.5 s at level 0, 0.3 s from level 40 on).
    static float PlayerAttackDelay(int level);
};
