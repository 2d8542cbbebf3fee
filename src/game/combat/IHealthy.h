#pragma once
// Everything that has health and armour and can be hit: the fighters' models, a worn
// helmet, an enemy's shield. The hit resolution reads and writes them through this.
class IHealthy {
public:
    virtual ~IHealthy() = default;

    virtual int ID() const = 0;
    virtual void SetID(int id) = 0;
    virtual float Health() const = 0;
    virtual void SetHealth(float health) = 0;
    virtual float FullHealth() const = 0;
    virtual void SetFullHealth(float fullHealth) = 0;
    virtual float Armor() const = 0;
    virtual void SetArmor(float armor) = 0;
};
