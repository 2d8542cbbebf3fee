/*
 * Builds short texts with inline colour markup from the armour config's rank table and the
 * localization, with a fallback for a rank that has no row.
 */
#include "game/ui/inventory/ItemTexts.h"

#include "game/config/FloatColor.h"
#include "game/core/GlobalContext.h"
#include "game/core/StringExtentions.h"
#include "game/economy/ArmorConfig.h"
#include "game/services/LM.h"

#include <cstdio>

namespace ItemTexts {

std::string LevelLabel(const GlobalContext& context, int level) {
    return context.LM->Word(LEVEL_PREFIX_ID) + std::to_string(level);
}

std::string ColorTag(const FloatColor& color) {
    const engine::Color c = color.ToColor();
    // The tag takes 17 characters and a terminator, so 18 of the 24 bytes, with two hex digits per
    // channel.
    char tag[24];
    std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X%02X>", unsigned(c.r), unsigned(c.g), unsigned(c.b), unsigned(c.a));
    return tag;
}

std::string InRankColor(const GlobalContext& context, Rank rank, const std::string& inner) {
    const RankData* row = context.ArmorConfig->FindRank(rank);
    return ColorTag(row ? row->Color : FloatColor{}) + inner + StringExtentions::GetColorEndTag();
}

std::string RankName(const GlobalContext& context, Rank rank) {
    const RankData* row = context.ArmorConfig->FindRank(rank);
    // A rank without a row gives an empty name, whereas InRankColor still returns its text.
    return row ? context.LM->Word(row->LocalizationID) : std::string();
}

}  // namespace ItemTexts
