#pragma once
// An enemy's helmet: the piece's base durability and armour (level 1, Common), since
// levels and ranks belong to the player's copies.
#include "game/combat/hits/Helmet.h"
#include "game/economy/ArmorName.h"

#include <optional>

class ArmorConfig;

// nullopt (logged) for a piece the catalogue lacks.
std::optional<Helmet> MakeEnemyHelmet(const ArmorConfig* armorConfig, ArmorName name);
