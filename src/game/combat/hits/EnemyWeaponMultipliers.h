#pragma once
// How hard weapons thrown at the player fighters hit in the running mode:
//   Infinity    the band of the spawn count (a fresh draw from its range per hit)
//   TwoPlayers  the chosen scenario's multipliers (0 counts as 1)
//   PvP         the opponent's modifiers
//   otherwise   the current campaign level's multipliers
// Wherever the mode's data cannot be found the multiplier is 1.
class GlobalContext;

float EnemyDamageMultiplier(const GlobalContext& context);
float EnemyPenetrationPowerMultiplier(const GlobalContext& context);
