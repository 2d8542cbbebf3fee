/*
 * Judges from the given battle facts alone, keeping no state, whether one spell is worth casting
 * now; a spell without a case gets false.
 */
#include "driver/BotSpells.h"

namespace driver {

bool SpellHelps(SpellName spell, const BattleMoment& moment) {
    switch (spell) {
        case SpellName::MagicDome: return moment.enemyObjectsInFlight > 0;
        case SpellName::HealingTotem: return moment.healthShare < BOT_TOTEM_HEALTH_SHARE;
        case SpellName::TimeLord: return moment.enemyObjectsInFlight >= 2 || moment.walkerClose;
        case SpellName::Strongman:
        case SpellName::Berserk: return moment.livingEnemies > 0;
    }
    return false;
}

}  // namespace driver
