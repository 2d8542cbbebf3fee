#pragma once
// What a chest holds: one armour piece drawn from the chest's weighted groups of
// names and its weighted ranks. Weights need not sum to anything; only their ratios
// count. The tenth piece of the ten-chest bundle is Mythic without a rank draw.
#include "game/economy/ArmorModel.h"

#include <optional>
#include <vector>

class ArmorConfig;
class RandomSource;
struct ChestData;

// The weighted walk: entry j is chosen when the running sum s of the weights before it
// has s <= r < s + weights[j]. -1 when no entry is (r at or past the total).
int WeightedIndex(const std::vector<float>& weights, float r);

// The group of a draw r in [0, total of the groups' weights]; a draw past every group
// (r at the total) falls to the last group and logs "Safety! Chest ID: {last}; RandSeed: {r}".
int ChooseGroup(const ChestData& chest, float r);
// The rank of a draw r over RanksByChance; past every entry: the last entry's rank.
Rank ChooseRank(const ChestData& chest, float r);

// Whether every piece the chest can hold is one the catalogue knows, and every group
// and the rank list have something to draw: the check made before a chest is paid for.
// Logs what is wrong, naming the chest.
bool CanDrawFrom(const ChestData& chest, const ArmorConfig& catalogue);

// One piece at level 1 (id 0 until the bag gives it one): a group, a rank (Mythic for
// the bundle's tenth), then a name of the group, each uniformly drawn. nullopt only
// for a chest that CanDrawFrom refuses.
std::optional<ArmorModel> DrawChestPiece(const ChestData& chest, const ArmorConfig& catalogue, bool firstX10,
                                         RandomSource& random);
