/*
 * Builds the reward text by walking a fixed icon and amount table, whose order is the display
 * order.
 */
#include "game/ui/battle_end/RewardLine.h"

#include "game/core/StringExtentions.h"

#include <utility>

std::string RewardLine(const CurrecyAddData& c) {
    const std::pair<Icons, int> parts[] = {{Icons::Gold, c.Gold},
                                           {Icons::Honor, c.Honor},
                                           {Icons::Jewels, c.Jewels},
                                           {Icons::GoldChest, c.GoldChest},
                                           {Icons::DiamondChest, c.DiamondChest}};
    std::string line;
    for (const auto& [icon, amount] : parts) {
        if (amount == 0) continue;
        // The separator goes in front of a part once something is written, so skipped zero amounts
        // leave no stray spaces.
        if (!line.empty()) line += " ";
        line += StringExtentions::GetCurrencyTextSprite(icon, REWARD_ICON_SIZE) + " " + std::to_string(amount);
    }
    return line;
}
