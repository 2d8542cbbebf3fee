#pragma once
// The shield an enemy carries: its own durability and armour. When a hit breaks it,
// the carrier is told, weapons stuck in it go back to the pool and the shield object
// is destroyed.
//
// Template: { "type": "Shield" } on the shield object, next to its trigger collider and
// a "ColliderData" of Type "Shield". No fields: the enemy builder fills them in.
#include "engine/scene/Component.h"
#include "game/combat/IHealthy.h"
#include "game/enemies/EnemyConfig.h"

class EnemyController;

class Shield : public engine::Component, public IHealthy {
public:
    ShieldData Data;

    void SetEnemy(EnemyController* controller) { _playerController = controller; }
    EnemyController* Carrier() const { return _playerController; }
    void DestroyShield();

    int ID() const override { return _id; }
    void SetID(int id) override { _id = id; }
    float Health() const override { return _health; }
    void SetHealth(float health) override { _health = health; }
    float FullHealth() const override { return _fullHealth; }
    void SetFullHealth(float fullHealth) override { _fullHealth = fullHealth; }
    float Armor() const override { return _armor; }
    void SetArmor(float armor) override { _armor = armor; }

private:
    int _id = 0;
    float _health = 0.0f;
    float _fullHealth = 0.0f;
    float _armor = 0.0f;
    EnemyController* _playerController = nullptr;
};

// Registers the "Shield" template component.
void RegisterShieldComponent();
