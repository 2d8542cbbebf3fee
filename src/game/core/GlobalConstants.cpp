#include "game/core/GlobalConstants.h"

float GlobalConstants::PlayerAttackDelay(int level) {
    // Single precision on purpose: the tuning numbers are floats everywhere else too.
    const float delay = DEFAULT_ATTACK_SPEED - ATTACK_SPEED_SHIFT * static_cast<float>(level);
    return delay < ATTACK_SPEED_LIMIT ? ATTACK_SPEED_LIMIT : delay;
}
