#pragma once
// The floating number of a hit: where it starts relative to the weapon and what it
// says. A helmet hit shows (+2, +3) off, a head hit (0, +2); a shield that the
// penetration went through shows (-2, -2) off. Armour that stopped the hit shows its
// icon alone; otherwise the icon of what was hit (shield, helmet, head, else health)
// followed by the damage, or by the whole health the target lost at once.
#include "engine/core/Math.h"
#include "game/combat/hits/DamageCalculateType.h"
#include "game/core/Icons.h"

#include <string>

constexpr int HIT_TOOLTIP_ICON_SIZE = 125;

engine::Vec2 HitTooltipOffset(DamageCalculateType type, bool isShield, bool isHelmet, bool isHead);
Icons HitTooltipIcon(bool isShield, bool isHelmet, bool isHead);
// targetHealth: the target's health before the hit; minusHp: damage - armour.
std::string HitTooltipText(DamageCalculateType type, float targetHealth, float minusHp, bool isShield, bool isHelmet,
                           bool isHead);
