#pragma once
// Health and armour kept as plain values: as they are for the things that can be hit
// and have no rule of their own about them (a worn helmet, an enemy's shield), and
// under an enemy's model, which adds its own health rule.
#include "game/combat/IHealthy.h"

class HealthRecord : public IHealthy {
public:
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
};
