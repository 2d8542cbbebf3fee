/*
 * Answers three separate questions about a hit: where its number starts, which icon it carries and
 * what it says. The text picks its icon through the same priority as the icon query, then the
 * damage type decides whether a number follows.
 */
#include "game/combat/hits/HitTooltip.h"

#include "game/combat/hits/DamageFormulas.h"
#include "game/core/StringExtentions.h"

#include <cmath>

// The offsets add up: a hit flagged as both helmet and head gets (2, 5).
engine::Vec2 HitTooltipOffset(DamageCalculateType type, bool isShield, bool isHelmet, bool isHead) {
    engine::Vec2 offset;
    if (isHelmet) offset += engine::Vec2{2.0f, 3.0f};
    if (isHead) offset += engine::Vec2{0.0f, 2.0f};
    if (isShield && type == DamageCalculateType::FullHealthDamage) offset += engine::Vec2{-2.0f, -2.0f};
    return offset;
}

// The order is the priority: shield beats helmet, helmet beats head.
Icons HitTooltipIcon(bool isShield, bool isHelmet, bool isHead) {
    if (isShield) return Icons::Shield;
    if (isHelmet) return Icons::Helmet;
    if (isHead) return Icons::Headshot;
    return Icons::Hp;
}

namespace {

// The cast drops the decimals that std::to_string would print for a float.
std::string IconThenNumber(Icons icon, float number) {
    return StringExtentions::GetCurrencyTextSprite(icon, HIT_TOOLTIP_ICON_SIZE) +
           std::to_string(static_cast<long long>(number));
}

}  // namespace

std::string HitTooltipText(DamageCalculateType type, float targetHealth, float minusHp, bool isShield, bool isHelmet,
                           bool isHead) {
    const Icons icon = HitTooltipIcon(isShield, isHelmet, isHead);
    switch (type) {
        case DamageCalculateType::NoArmorPenetrate:
            return StringExtentions::GetCurrencyTextSprite(Icons::Armor, HIT_TOOLTIP_ICON_SIZE);
        case DamageCalculateType::MinusHpDamage: return IconThenNumber(icon, RoundHalfToEven(minusHp));
        case DamageCalculateType::FullHealthDamage:
            return IconThenNumber(icon, std::fabs(RoundHalfToEven(targetHealth)));
    }
    // Reached only for a type without a case above; the text is then empty.
    return {};
}
