#pragma once
// The fixed scenarios of the two-players mode: both fighters' health, armour and
// lives, the weapons of both queues and the damage multipliers. Loaded by name
// ("TwoPlayersScenariosConfig"), then Load() builds the map.
#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/combat/ThrowObjectName.h"
#include "game/modes/TwoPlayerScenarioName.h"

#include <map>
#include <string>
#include <vector>

struct TwoPlayersModeScenario {
    TwoPlayerScenarioName Name = TwoPlayerScenarioName::None;
    float Healths = 0.0f;  // health and full health of both fighters
    float Armor = 0.0f;
    int Lives = 0;
    std::vector<ThrowObjectName> AvailableWeapons;
    std::string Icon;
    int LocalizationID = 0;
    engine::Color WeaponsColor;
    engine::Color HealthColor;
    engine::Color LivesColor;
    float PenetrationPowerMultiplier = 0.0f;  // 0 means 1
    float DamageMultiplier = 0.0f;            // 0 means 1
};

class TwoPlayersScenariosConfig {
public:
    static constexpr const char* AssetClass = "TwoPlayersScenariosConfig";

    std::vector<TwoPlayersModeScenario> Scenarios;
    std::map<TwoPlayerScenarioName, TwoPlayersModeScenario> ScenariosByName;

    // The first scenario of a name wins; later ones are skipped.
    void Load();
    const TwoPlayersModeScenario* FindScenario(TwoPlayerScenarioName name) const;
};

void DeclareFields(engine::FieldTable<TwoPlayersScenariosConfig>& t);
void DeclareFields(engine::FieldTable<TwoPlayersModeScenario>& t);
