#pragma once
// The shield an enemy carries: its own durability and armour. When a hit breaks it,
// the carrier is told, weapons stuck in it go back to the pool and the shield object
// is destroyed.
//
// Template: { "type": "Shield" } on the shield object, next to its trigger collider and
// a "ColliderData" of Type "Shield". No fields: the enemy builder fills them in.
#include "engine/scene/Component.h"
#include "game/combat/HealthRecord.h"
#include "game/enemies/catalogue/EnemyConfig.h"

class EnemyController;

class Shield : public engine::Component, public HealthRecord {
public:
    ShieldData Data;

    void SetEnemy(EnemyController* controller) { _playerController = controller; }
    EnemyController* Carrier() const { return _playerController; }
    void DestroyShield();

private:
    EnemyController* _playerController = nullptr;
};

// Registers the "Shield" template component.
void RegisterShieldComponent();
