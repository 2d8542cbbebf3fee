#pragma once
// A worn helmet in battle: its own durability and armour, taken from the piece's
// stats when the fighter or enemy is built. Hits on the head marker wear it down;
// at 0 it drops off.
#include "game/combat/HealthRecord.h"
#include "game/economy/ArmorConfig.h"

class Helmet : public HealthRecord {
public:
    ArmorData Data;
};
