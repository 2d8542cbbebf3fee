/*
 * Declares how the enemy catalogue is read, which values its fields accept, and how its records
 * are joined and looked up. Reading fills the lists, AfterRead swaps each shield that is only a
 * name for a full copy, and Load copies the lists into the maps. Load must come last, or the maps
 * would hold shields without their data. The lookups read only the maps, so they find nothing
 * before Load.
 */
#include "game/enemies/catalogue/EnemyConfig.h"

#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"

#include <algorithm>
#include <string>

void EnemyConfig::Load() {
    // Cleared first because try_emplace keeps an existing key, so old entries would win over new
    // ones. This also ends the life of every pointer FindEnemy and FindMeleeWeapon have returned.
    EnemyDatasByName.clear();
    MeleeWeaponByName.clear();
    for (const auto& e : EnemyDatas) EnemyDatasByName.try_emplace(e.Name, e);
    for (const auto& m : MeleeWeaponModels) MeleeWeaponByName.try_emplace(m.Type, m);
}

const EnemyData* EnemyConfig::FindEnemy(EnemyName name) const {
    auto it = EnemyDatasByName.find(name);
    return it == EnemyDatasByName.end() ? nullptr : &it->second;
}

const MeleeWeaponModel* EnemyConfig::FindMeleeWeapon(MeleeWeapon type) const {
    auto it = MeleeWeaponByName.find(type);
    return it == MeleeWeaponByName.end() ? nullptr : &it->second;
}

namespace {

// The data names an enemy's shield; AfterRead puts in that shield's data.
std::optional<ShieldData> NamedShield(const std::optional<ShieldName>& name) {
    if (!name) return std::nullopt;
    ShieldData named;
    // Health and Armor stay 0 until AfterRead finds the shield of this name.
    named.Name = *name;
    return named;
}

}  // namespace

void EnemyConfig::AfterRead(engine::FieldReader& root) {
    for (size_t i = 0; i < EnemyDatas.size(); ++i) {
        std::optional<ShieldData>& shield = EnemyDatas[i].Shield;
        if (!shield) continue;
        auto found = std::find_if(ShieldDatas.begin(), ShieldDatas.end(),
                                  [&](const ShieldData& s) { return s.Name == shield->Name; });
        if (found != ShieldDatas.end()) {
            shield = *found;
            continue;
        }
        // For the third enemy the reported path ends in EnemyDatas[2].Shield.
        root.BadAt(root.Path(engine::NameOf(&EnemyConfig::EnemyDatas)) + "[" + std::to_string(i) + "]." +
                       std::string(engine::NameOf(&EnemyData::Shield)),
                   "names a shield that ShieldDatas does not have");
        // Left in place, it would be a shield with no health and no template.
        shield.reset();
    }
}

void DeclareFields(engine::FieldTable<EnemyConfig>& t) {
    t.Req("ShieldDatas", &EnemyConfig::ShieldDatas);
    t.Req("MeleeWeaponModels", &EnemyConfig::MeleeWeaponModels);
    t.Req("EnemyDatas", &EnemyConfig::EnemyDatas);
}

void DeclareFields(engine::FieldTable<EnemyData>& t) {
    using E = EnemyData;
    t.Req("Name", &E::Name);
    t.Req("Type", &E::Type);
    t.Req("HazardType", &E::HazardType);
    t.Req("AttackPrepareTime", &E::AttackPrepareTime, engine::AtLeast(0));
    t.Req("AttackSpeed", &E::AttackSpeed, engine::AtLeast(0));
    t.Req("MoveSpeed", &E::MoveSpeed, engine::AtLeast(0));
    t.Req("MoveSpeedWithShield", &E::MoveSpeedWithShield, engine::AtLeast(0));
    t.Req("Template", &E::Template, engine::TemplateName());
    t.OptAs<std::optional<ShieldName>>("Shield", &E::Shield, NamedShield);
    // The key is spelled "MeeleeWeapon" in the data too, so renaming the member alone must leave
    // this string as it is.
    t.Req("MeeleeWeapon", &E::MeeleeWeapon);
    t.Req("HealthDefault", &E::HealthDefault, engine::Above(0));
    t.Req("Armor", &E::Armor, engine::AtLeast(0));
    t.Req("AvailableWeapons", &E::AvailableWeapons);
    t.Req("BodyshotChance", &E::BodyshotChance, engine::Between(0, 100));
    t.Req("HeadshotChance", &E::HeadshotChance, engine::Between(0, 100));
    t.Req("ScaleMultiplier", &E::ScaleMultiplier, engine::AtLeast(0));
    t.Opt("DeadSounds", &E::DeadSounds, engine::SoundName());
}

void DeclareFields(engine::FieldTable<ShieldData>& t) {
    t.Req("Name", &ShieldData::Name);
    t.Req("Health", &ShieldData::Health, engine::Above(0));
    t.Req("Armor", &ShieldData::Armor, engine::AtLeast(0));
    t.Req("TemplateView", &ShieldData::TemplateView, engine::TemplateName());
}

void DeclareFields(engine::FieldTable<AvailableEnemyWeapon>& t) {
    t.Req("WeaponName", &AvailableEnemyWeapon::WeaponName);
    // Chance is a number of copies, so at 0 the weapon would be listed but never queued.
    t.Req("Chance", &AvailableEnemyWeapon::Chance, engine::Above(0));
}

void DeclareFields(engine::FieldTable<MeleeWeaponModel>& t) {
    t.Req("Type", &MeleeWeaponModel::Type);
    t.Req("Template", &MeleeWeaponModel::Template, engine::TemplateName());
}
