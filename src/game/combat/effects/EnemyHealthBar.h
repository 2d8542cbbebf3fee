#pragma once
// An enemy's health bar, hung above its head by the enemy controller (pooled by
// WorldSpaceUIPool). The Bar on the same object shows Health / FullHealth.
//
// Template: { "type": "EnemyHealthBar" } after the trough sprite and the "Bar".
#include "game/combat/effects/PooledBarView.h"

class EnemyHealthBar : public PooledBarView {};

void RegisterEnemyHealthBarComponent();
