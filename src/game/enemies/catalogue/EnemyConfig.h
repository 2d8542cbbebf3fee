#pragma once
// The enemy catalogue: per kind of enemy its attack style, toughness, timing, what it
// throws and how well it aims; the melee weapons and the shields enemies carry.
// Loaded by name ("EnemyConfig"), then Load() builds the lookup maps.
#include "engine/assets/FieldTableFwd.h"
#include "game/combat/ThrowObjectName.h"
#include "game/enemies/catalogue/EnemyName.h"
#include "game/enemies/catalogue/EnemyType.h"
#include "game/enemies/catalogue/HazardType.h"
#include "game/enemies/catalogue/MeleeWeapon.h"
#include "game/enemies/catalogue/ShieldName.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ShieldData {
    ShieldName Name = ShieldName::CommonShield;
    float Health = 0.0f;
    float Armor = 0.0f;
    std::string TemplateView;  // template of the shield object
};

struct AvailableEnemyWeapon {
    ThrowObjectName WeaponName = ThrowObjectName::Stone;
    int Chance = 0;  // how many times the name goes into the shuffled queue
};

struct MeleeWeaponModel {
    MeleeWeapon Type = MeleeWeapon::None;
    std::string Template;
};

struct EnemyData {
    EnemyName Name = EnemyName::Buddy;
    EnemyType Type = EnemyType::WithoutWeapon;
    ::HazardType HazardType = HazardType::Common;
    float AttackPrepareTime = 0.0f;
    float AttackSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float MoveSpeedWithShield = 0.0f;
    std::string Template;
    std::optional<ShieldData> Shield;
    MeleeWeapon MeeleeWeapon = MeleeWeapon::None;
    int HealthDefault = 0;
    int Armor = 0;
    std::vector<AvailableEnemyWeapon> AvailableWeapons;
    int BodyshotChance = 0;
    int HeadshotChance = 0;
    float ScaleMultiplier = 0.0f;  // 0 means 1
    std::vector<std::string> DeadSounds;
};

class EnemyConfig {
public:
    static constexpr const char* AssetClass = "EnemyConfig";

    std::vector<EnemyData> EnemyDatas;
    std::vector<MeleeWeaponModel> MeleeWeaponModels;
    // The shields, each authored once; an enemy names its shield and gets a copy.
    std::vector<ShieldData> ShieldDatas;
    std::map<EnemyName, EnemyData> EnemyDatasByName;
    std::map<MeleeWeapon, MeleeWeaponModel> MeleeWeaponByName;

    // Builds both maps in list order; a key already present keeps its first entry.
    void Load();

    const EnemyData* FindEnemy(EnemyName name) const;
    const MeleeWeaponModel* FindMeleeWeapon(MeleeWeapon type) const;

    // Each enemy's "Shield" names one of ShieldDatas: the enemy gets a copy of its data.
    void AfterRead(engine::FieldReader& root);
};

void DeclareFields(engine::FieldTable<EnemyConfig>& t);
void DeclareFields(engine::FieldTable<EnemyData>& t);
void DeclareFields(engine::FieldTable<ShieldData>& t);
void DeclareFields(engine::FieldTable<AvailableEnemyWeapon>& t);
void DeclareFields(engine::FieldTable<MeleeWeaponModel>& t);
