#include "game/enemies/catalogue/EnemyConfig.h"

#include "game/config/JsonRecord.h"

void EnemyConfig::Load() {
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

void ReadEnemy(JsonRecord& r, EnemyData& out, const std::vector<ShieldData>& shields) {
    r.Req("Name", out.Name);
    r.Req("Type", out.Type);
    r.Req("HazardType", out.HazardType);
    r.Req("AttackPrepareTime", out.AttackPrepareTime);
    r.Req("AttackSpeed", out.AttackSpeed);
    r.Req("MoveSpeed", out.MoveSpeed);
    r.Req("MoveSpeedWithShield", out.MoveSpeedWithShield);
    r.Req("Template", out.Template);
    std::optional<ShieldName> shield;
    if (r.Opt("Shield", shield) && shield) {
        const ShieldData* found = nullptr;
        for (const auto& s : shields)
            if (s.Name == *shield) {
                found = &s;
                break;
            }
        if (found)
            out.Shield = *found;
        else
            r.Problem(r.Path("Shield"), "names a shield that ShieldDatas does not have");
    }
    r.Req("MeeleeWeapon", out.MeeleeWeapon);
    r.Req("HealthDefault", out.HealthDefault);
    r.Req("Armor", out.Armor);
    r.Req("AvailableWeapons", out.AvailableWeapons);
    r.Req("BodyshotChance", out.BodyshotChance);
    r.Req("HeadshotChance", out.HeadshotChance);
    r.Req("ScaleMultiplier", out.ScaleMultiplier);
    r.Opt("DeadSounds", out.DeadSounds);
}

}  // namespace

void EnemyConfig::Read(JsonRecord& root) {
    root.Req("ShieldDatas", ShieldDatas);
    root.Req("MeleeWeaponModels", MeleeWeaponModels);
    root.ReqList("EnemyDatas", EnemyDatas, [this](JsonRecord& r, EnemyData& e) { ReadEnemy(r, e, ShieldDatas); });
}

void ReadRecord(JsonRecord& r, ShieldData& out) {
    r.Req("Name", out.Name);
    r.Req("Health", out.Health);
    r.Req("Armor", out.Armor);
    r.Req("TemplateView", out.TemplateView);
}

void ReadRecord(JsonRecord& r, AvailableEnemyWeapon& out) {
    r.Req("WeaponName", out.WeaponName);
    r.Req("Chance", out.Chance);
}

void ReadRecord(JsonRecord& r, MeleeWeaponModel& out) {
    r.Req("Type", out.Type);
    r.Req("Template", out.Template);
}
