#pragma once
// The stat texts of the item window and the forge: what a weapon, an armour piece or
// a spell does at its level, with the gain of the next level in green while there is
// one. Icon tags are inline sprites; words come through `word` (the localization).
#include "game/economy/SpellsConfig.h"

#include <string>
#include <vector>

class ArmorConfig;
class ThrowObjectsConfig;
struct ArmorData;
struct ArmorModel;
struct ThrowObjectData;
struct ThrowObjectModel;

// A value as the lines show it: rounded to two decimals, without trailing zeros.
std::string StatNumber(float value);

// One line per armour stat the piece has (BaseStat not 0): Health, Armour, Health
// Regen, Damage, Magic / Heavy / Light Damage (as percentages), Spell Cooldown.
std::vector<std::string> ArmorStatLines(const ArmorData& data, const ArmorModel& piece, const ArmorConfig& config,
                                        const WordLookup& word);
// The weapon's class, then its damage and armour piercing where it has them.
std::vector<std::string> WeaponStatLines(const ThrowObjectData& data, const ThrowObjectModel& weapon,
                                         const ThrowObjectsConfig& config, int maxLevel, const WordLookup& word);
// The spell's description format filled with its values at its level.
std::string SpellStatsText(const SpellData& data, const SpellModel& spell, const SpellsConfig& config,
                           const WordLookup& word);
// The forge's comparison of the best input with the forged piece: old value, an arrow,
// the new value in green, for every stat the piece has.
std::vector<std::string> ForgeStatLines(const ArmorData& data, const ArmorModel& before, const ArmorModel& after,
                                        const ArmorConfig& config);
