/*
 * Reads the scenario list from a JSON record and indexes it by name. Read fills the list, Load
 * then copies it into the map, and FindScenario looks only at the map, so a lookup before Load
 * finds nothing.
 */
#include "game/modes/TwoPlayersScenariosConfig.h"

#include "game/config/JsonRecord.h"

void TwoPlayersScenariosConfig::Load() {
    ScenariosByName.clear();
    for (const auto& s : Scenarios) ScenariosByName.try_emplace(s.Name, s);
}

const TwoPlayersModeScenario* TwoPlayersScenariosConfig::FindScenario(TwoPlayerScenarioName name) const {
    // A found scenario is returned as a pointer into the map, so it must not be kept across
    // another Load.
    auto it = ScenariosByName.find(name);
    return it == ScenariosByName.end() ? nullptr : &it->second;
}

void TwoPlayersScenariosConfig::Read(JsonRecord& root) { root.Req("Scenarios", Scenarios); }

void ReadRecord(JsonRecord& r, TwoPlayersModeScenario& out) {
    r.Req("Name", out.Name);
    r.Req("Healths", out.Healths);
    r.Req("Armor", out.Armor);
    r.Req("Lives", out.Lives);
    r.Req("AvailableWeapons", out.AvailableWeapons);
    r.Req("Icon", out.Icon);
    r.Req("LocalizationID", out.LocalizationID);
    r.Req("WeaponsColor", out.WeaponsColor);
    r.Req("HealthColor", out.HealthColor);
    r.Req("LivesColor", out.LivesColor);
    r.Req("PenetrationPowerMultiplier", out.PenetrationPowerMultiplier);
    r.Req("DamageMultiplier", out.DamageMultiplier);
}
