#pragma once
// An enemy's state in battle: health and armour, what it is, its attack timers, its
// walk speeds, where it stands, its shield and helmet, and the weapons it throws.
// RangeEnemyModel and PVPEnemyModel add the held weapon and the aim.
#include "game/combat/HealthRecord.h"
#include "game/combat/hits/Helmet.h"
#include "game/combat/ObjectSource.h"
#include "game/combat/ThrowObjectName.h"
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"
#include "game/economy/ArmorName.h"
#include "game/enemies/catalogue/EnemyConfig.h"
#include "game/enemies/catalogue/EnemyPositionName.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class Shield;
class ThrowObjectBase;

class EnemyModel : public IModel, public HealthRecord {
public:
    EnemyModel() = default;
    EnemyModel(const EnemyModel&) = delete;
    EnemyModel& operator=(const EnemyModel&) = delete;

    GuardedEvent<> OnHealthChanged{"EnemyModel.OnHealthChanged"};
    ObjectSource SourceType = ObjectSource::Enemy;

    EnemyName Name = EnemyName::Buddy;
    EnemyType Type = EnemyType::WithoutWeapon;
    ::MeleeWeapon MeleeWeapon = ::MeleeWeapon::None;
    ::HazardType HazardType = ::HazardType::Common;
    // PvP opponent only.
    float DamageModifier = 1.0f;
    float PenetratingPowerModifier = 1.0f;
    int Level = 1;
    float AttackSpeedPrepareTmp = 0.0f;  // time left to the next attack
    float PrepareTime = 0.0f;
    float AttackSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float MoveSpeedWithShield = 0.0f;
    bool IsDestroyed = false;
    float DestroyableTimer = 0.0f;  // seconds until a dead body is removed
    bool PrepareActivated = false;
    EnemyPositionName PositionName = EnemyPositionName::Range1;
    bool IsEnemyArrived = false;
    ::Shield* Shield = nullptr;  // a component of the shield object the enemy carries
    std::optional<::Helmet> Helmet;
    std::vector<AvailableEnemyWeapon> AvailableWeapons;
    std::deque<ThrowObjectName> WeaponsQueue;

    // Drops the health subscribers.
    void Dispose() { OnHealthChanged.Clear(); }

    // IHealthy, as a plain record except that the health setter keeps max(value, 0),
    // no upper clamp, and always raises OnHealthChanged.
    void SetHealth(float health) override {
        HealthRecord::SetHealth(std::max(health, 0.0f));
        OnHealthChanged.Raise();
    }
};

class RangeEnemyModel : public EnemyModel {
public:
    ThrowObjectBase* ThrowObject = nullptr;
    bool IsFirstShotMissed = false;
    int HeadAccuracyChance = 0;
    int BodyAccuracyChance = 0;
};

class PVPEnemyModel : public EnemyModel {
public:
    ThrowObjectBase* ThrowObject = nullptr;
    std::optional<ArmorName> HelmetWeared;
    std::string EnemyNickname;
    int HeadAccuracyChance = 0;
    int BodyAccuracyChance = 0;
};
