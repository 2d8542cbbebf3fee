#pragma once
// Tuning of the player's fighter: default stats, aiming limits, the fighter's
// template and the experience curve. Loaded by name ("PlayerConfig"), no Load step.
#include "engine/assets/FieldTableFwd.h"
#include "game/economy/UpgradableStat.h"

#include <string>

class PlayerConfig {
public:
    static constexpr const char* AssetClass = "PlayerConfig";

    // Only BaseStat of the three defaults is used: armour pieces add the growth.
    UpgradableStat DefaultPlayerHealth;
    UpgradableStat DefaultPlayerHealthRegen;
    UpgradableStat DefaultPlayerArmor;
    float ForceMax = 0.0f;
    float ForceMin = 0.0f;
    float AngleMax = 0.0f;
    float AngleMin = 0.0f;
    float FORCE_ACCELERATION_MULTIPLIER = 1.0f;
    std::string DefaultPlayerNickname;
    std::string PlayerTemplate;
    float EXP_LEVEL_MODIFIER = 1.15f;
    int EXP_START_VALUE = 100;
};

void DeclareFields(engine::FieldTable<PlayerConfig>& t);
