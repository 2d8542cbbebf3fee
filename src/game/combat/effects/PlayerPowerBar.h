#pragma once
// The throw-power bar under a player fighter while aiming (pooled by WorldSpaceUIPool).
//
// Template: { "type": "PlayerPowerBar" } after the trough sprite and the "Bar".
#include "game/combat/effects/PooledBarView.h"

class PlayerPowerBar : public PooledBarView {};

void RegisterPlayerPowerBarComponent();
