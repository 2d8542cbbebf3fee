/*
 * Answers what a spell does at a level, what its next step costs, and whether the player may buy
 * it yet. Load copies the authored list into two maps, one by spell and one by spell and level,
 * which the lookups read. Prices come from a rule in code, and the unlock state from comparing the
 * spell's condition with the progress the caller passes in. The condition text is built by a free
 * function that needs only the type, the count and a text lookup.
 */
#include "game/economy/SpellsConfig.h"

#include "engine/log/Log.h"
#include "engine/assets/FieldTable.h"
#include "game/config/ConfigValues.h"
#include "game/core/StringExtentions.h"

#include <climits>

void SpellsConfig::Load() {
    SpellDatasByName.clear();
    SpellStatsByLevel.clear();
    for (const auto& spell : SpellDatas) {
        SpellDatasByName[spell.Name] = spell;
        auto& rows = SpellStatsByLevel[spell.Name];
        // When a spell is listed twice, this drops the rows of the earlier entry. Otherwise a
        // first entry with levels 1 to 5 and a second with 1 to 3 would leave the old rows 4 and 5
        // in place.
        rows.clear();
        // Rows are keyed by their Level and not by position, so their order in the asset does not
        // matter and a skipped level is simply not found.
        for (const auto& row : spell.Stats) rows[row.Level] = row;
    }
}

const SpellStatPerLevel* SpellsConfig::GetStatsByLevel(SpellName name, int level) const {
    auto spell = SpellStatsByLevel.find(name);
    if (spell == SpellStatsByLevel.end()) return nullptr;
    auto row = spell->second.find(level);
    return row == spell->second.end() ? nullptr : &row->second;
}

const SpellData* SpellsConfig::FindSpell(SpellName name) const {
    auto it = SpellDatasByName.find(name);
    return it == SpellDatasByName.end() ? nullptr : &it->second;
}

// Level is the level before the upgrade. MagicDome costs 200 at level 1, 250 at 2 and 300 at 3;
// Strongman follows the same steps from 250. No level cap is checked here.
int SpellsConfig::GetUpgradeCost(const SpellModel& spellModel) const {
    const int l = spellModel.Level;
    switch (spellModel.Name) {
        case SpellName::TimeLord: return l == 1 ? 200 : 250;
        case SpellName::MagicDome: return 200 + 50 * (l - 1);
        case SpellName::HealingTotem: return 500;
        case SpellName::Strongman: return 250 + 50 * (l - 1);
        case SpellName::Berserk: return 500;
    }
    engine::Log::Error("SpellsConfig: no price for spell " + std::to_string(static_cast<int>(spellModel.Name)));
    // Compare this value with the player's gold, but do not add to it: INT_MAX plus 1 overflows
    // int.
    return INT_MAX;
}

InventoryItemState SpellsConfig::CheckSpellAvailableState(bool isBought, const SpellData& spellData,
                                                          const UnlockProgress& progress) const {
    // Tested first, so a bought spell stays usable whatever the progress says.
    if (isBought) return InventoryItemState::Spell;
    int reached = 0;
    switch (spellData.OpenType) {
        case OpenType::PvPWins: reached = progress.PvPWins; break;
        case OpenType::InfinityKills: reached = progress.InfinityModeMaxKills; break;
        case OpenType::PlayerLevel: reached = progress.Level; break;
        default:
            // For campaign levels CountForComplete is the 0-based index of the level to finish,
            // not a number of levels. Any type without its own case is judged this way too.
            return progress.IsCompleted(spellData.CampaignWorldId, spellData.CountForComplete)
                       ? InventoryItemState::NotBoughtSpell
                       : InventoryItemState::LockedSpell;
    }
    // Reaching the count exactly is enough: with 10 wins required, 9 keep the spell locked and 10
    // open it.
    return reached < spellData.CountForComplete ? InventoryItemState::LockedSpell : InventoryItemState::NotBoughtSpell;
}

std::string FormatWord(std::string format, const std::string& argument) {
    return FormatText(std::move(format), {argument});
}

std::string OpenConditionText(OpenType type, int countForComplete, const WordLookup& word) {
    int textId = 0;
    int argument = countForComplete;
    switch (type) {
        case OpenType::CampaignLevels:
            textId = 601;
            // Index 4 is shown to the player as level 5.
            argument = countForComplete + 1;  // players count levels from 1
            break;
        case OpenType::PvPWins: textId = 602; break;
        case OpenType::InfinityKills: textId = 603; break;
        case OpenType::PlayerLevel: textId = 600; break;
        default:
            engine::Log::Error("Invalid open type");
            return {};
    }
    // An unset lookup yields an empty format; calling an empty std::function would throw.
    return FormatWord(word ? word(textId) : std::string(), std::to_string(argument));
}

std::string SpellsConfig::GetSpellOpenCondition(const SpellData& spellData, const WordLookup& word) const {
    return OpenConditionText(spellData.OpenType, spellData.CountForComplete, word);
}

void DeclareFields(engine::FieldTable<SpellsConfig>& t) {
    t.Req("SpellDatas", &SpellsConfig::SpellDatas);
    t.Req("TotemTemplate", &SpellsConfig::TotemTemplate, engine::TemplateName());
}

void DeclareFields(engine::FieldTable<SpellStatPerLevel>& t) {
    using S = SpellStatPerLevel;
    t.Req("Level", &S::Level, engine::AtLeast(1));
    t.Req("CostGold", &S::CostGold, engine::AtLeast(0));
    t.Req("Cooldown", &S::Cooldown, engine::Above(0));
    t.Req("ActiveTime", &S::ActiveTime, engine::Above(0));
    t.Req("Stats", &S::Stats, engine::Above(0));
}

void DeclareFields(engine::FieldTable<SpellData>& t) {
    using D = SpellData;
    t.Req("Name", &D::Name);
    t.Req("Icon", &D::Icon, engine::SpriteName());
    t.Req("LocalizationNameID", &D::LocalizationNameID, engine::TextId(2300, 2399));
    t.Req("LocalizationDescriptionStatsID", &D::LocalizationDescriptionStatsID, engine::TextId(2300, 2399));
    t.Req("Stats", &D::Stats, engine::NonEmpty());
    t.Req("OpenType", &D::OpenType);
    // Required for every spell, though the unlock check reads it only on its campaign path.
    t.Req("CampaignWorldId", &D::CampaignWorldId);
    t.Req("CountForComplete", &D::CountForComplete, engine::AtLeast(0));
}
