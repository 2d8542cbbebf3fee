#pragma once
// When the bot casts a worn spell: the dome while an enemy object flies at the
// fighter, the totem when the fighter is hurt, slow motion when two enemy objects are
// in the air or a walker is close, Strongman and Berserk while an enemy stands. Plain
// facts in, a yes or no out, so the rule can be checked without a battle.
#include "game/economy/SpellName.h"

namespace driver {

struct BattleMoment {
    int enemyObjectsInFlight = 0;    // enemy weapons flying toward the fighter
    int livingEnemies = 0;
    bool walkerClose = false;        // a melee enemy near enough to strike soon
    float healthShare = 1.0f;        // health / full health
};

// A walker this close (world units) to the fighter is about to strike.
inline constexpr float BOT_WALKER_CLOSE = 10.0f;
// Below this share of health the totem is worth a cast.
inline constexpr float BOT_TOTEM_HEALTH_SHARE = 0.6f;

bool SpellHelps(SpellName spell, const BattleMoment& moment);

}  // namespace driver
