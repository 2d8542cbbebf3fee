#pragma once
// The spell catalogue: per spell its icon, texts, unlock condition and one row of
// battle values per level. Loaded by name ("SpellsConfig"), then Load() builds the maps.
#include "engine/assets/FieldTableFwd.h"
#include "game/economy/InventoryItemState.h"
#include "game/economy/OpenType.h"
#include "game/economy/SpellModel.h"
#include "game/economy/SpellName.h"
#include "game/economy/UnlockProgress.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct SpellStatPerLevel {
    int Level = 1;
    int CostGold = 0;  // authored; the price rule of GetUpgradeCost does not read it
    float Cooldown = 0.0f;
    float ActiveTime = 0.0f;
    // [0]: multiplier of HealingTotem (percent of full health per second), Strongman
    // (damage) and Berserk (charge and reload speed); [1]: Berserk's damage-taken debuff.
    std::vector<float> Stats;
};

struct SpellData {
    SpellName Name = SpellName::TimeLord;
    std::string Icon;
    int LocalizationNameID = 0;
    int LocalizationDescriptionStatsID = 0;  // format text showing the spell's values
    std::vector<SpellStatPerLevel> Stats;    // one row per level; its length is the level cap
    ::OpenType OpenType = OpenType::PlayerLevel;
    int CampaignWorldId = 0;
    int CountForComplete = 0;
};

// Turns a text id into its localised text; the catalogue itself knows no language.
using WordLookup = std::function<std::string(int id)>;

class SpellsConfig {
public:
    static constexpr const char* AssetClass = "SpellsConfig";

    std::vector<SpellData> SpellDatas;
    std::map<SpellName, SpellData> SpellDatasByName;
    std::map<SpellName, std::map<int, SpellStatPerLevel>> SpellStatsByLevel;
    std::string TotemTemplate;

    // In list order, a later spell or level row of the same key replaces an earlier one.
    void Load();

    // The row of that spell and level, or nullptr when there is none.
    const SpellStatPerLevel* GetStatsByLevel(SpellName name, int level) const;
    // Gold to buy the spell (its record is then at level 1) or to raise it one level.
    // A value outside the five spells is logged and priced out of reach (INT_MAX).
    int GetUpgradeCost(const SpellModel& spellModel) const;
    // Spell when bought; otherwise NotBoughtSpell once the unlock condition holds, else LockedSpell.
    InventoryItemState CheckSpellAvailableState(bool isBought, const SpellData& spellData,
                                                const UnlockProgress& progress) const;
    // The localised unlock condition: text 601 with the level number (CountForComplete + 1)
    // for campaign levels, 602 / 603 / 600 with CountForComplete for PvP wins, infinity
    // kills and player level. Empty (logged "Invalid open type") for any other value.
    std::string GetSpellOpenCondition(const SpellData& spellData, const WordLookup& word) const;

    const SpellData* FindSpell(SpellName name) const;
};

// Replaces "{0}" in a localised format text with `argument`.
std::string FormatWord(std::string format, const std::string& argument);

// The unlock condition of a weapon or spell as the player reads it ("Reach player
// level 5"); empty, with a log line, for an unknown open type.
std::string OpenConditionText(OpenType type, int countForComplete, const WordLookup& word);

void DeclareFields(engine::FieldTable<SpellsConfig>& t);
void DeclareFields(engine::FieldTable<SpellStatPerLevel>& t);
void DeclareFields(engine::FieldTable<SpellData>& t);
