#pragma once
// A worn helmet in battle: its own durability and armour, taken from the piece's
// stats when the fighter or enemy is built. Hits on the head marker wear it down;
// at 0 it drops off.
#include "game/combat/IHealthy.h"
#include "game/economy/ArmorConfig.h"

class Helmet : public IHealthy {
public:
    ArmorData Data;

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
