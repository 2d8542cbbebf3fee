/*
 * Fills the two-players scenarios from asset fields and answers lookups by name. FindScenario
 * reads the map that Load copies from the list, not the list itself, so Load has to run after the
 * fields are filled and again after any change to them.
 */
#include "game/modes/TwoPlayersScenariosConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

void TwoPlayersScenariosConfig::Load() {
    ScenariosByName.clear();
    for (const auto& s : Scenarios) ScenariosByName.try_emplace(s.Name, s);
}

// Null for a name that was not loaded. The pointer leads into the map, so the next Load, which
// clears the map, leaves it dangling.
const TwoPlayersModeScenario* TwoPlayersScenariosConfig::FindScenario(TwoPlayerScenarioName name) const {
    auto it = ScenariosByName.find(name);
    return it == ScenariosByName.end() ? nullptr : &it->second;
}

void DeclareFields(engine::FieldTable<TwoPlayersScenariosConfig>& t) {
    t.Req("Scenarios", &TwoPlayersScenariosConfig::Scenarios);
}

void DeclareFields(engine::FieldTable<TwoPlayersModeScenario>& t) {
    using S = TwoPlayersModeScenario;
    t.Req("Name", &S::Name);
    t.Req("Healths", &S::Healths, engine::Above(0));
    t.Req("Armor", &S::Armor, engine::AtLeast(0));
    t.Req("Lives", &S::Lives, engine::AtLeast(1));
    t.Req("AvailableWeapons", &S::AvailableWeapons, engine::NonEmpty());
    t.Req("Icon", &S::Icon, engine::SpriteName());
    t.Req("LocalizationID", &S::LocalizationID, engine::TextId(2420, 2449));
    t.Req("WeaponsColor", &S::WeaponsColor);
    t.Req("HealthColor", &S::HealthColor);
    t.Req("LivesColor", &S::LivesColor);
    // Zero has to pass here, since it stands for a multiplier of 1.
    t.Req("PenetrationPowerMultiplier", &S::PenetrationPowerMultiplier, engine::AtLeast(0));
    t.Req("DamageMultiplier", &S::DamageMultiplier, engine::AtLeast(0));
}
