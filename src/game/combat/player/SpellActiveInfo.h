#pragma once
// One battle spell slot's timers: ready to cast, active for ActiveTime more seconds,
// or cooling down for Cooldown more seconds.
#include "game/economy/SpellName.h"

struct SpellActiveInfo {
    SpellName Name = SpellName::TimeLord;
    bool IsReady = true;
    bool IsActive = false;
    bool IsCooldown = false;
    float Cooldown = 0.0f;
    float ActiveTime = 0.0f;
};
