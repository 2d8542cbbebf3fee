/*
 * Draws one armour piece from a chest: a weighted pick of an armour group, a weighted pick of a
 * rank, then a name from the group. DrawChestPiece first has CanDrawFrom check the chest against
 * the armour catalogue, and the later steps index and dereference without checks of their own
 * because of it. Both weighted picks scale a random number to the sum of the weights and walk the
 * list to find where it lands.
 */
#include "game/economy/chests/ChestDraw.h"

#include "engine/log/Log.h"
#include "game/economy/ArmorConfig.h"
#include "game/core/RandomSource.h"
#include "game/economy/ChestsConfig.h"

#include <algorithm>
#include <sstream>

namespace {

// Adds in the same order as the walk in WeightedIndex, so both reach the same rounded total.
float Sum(const std::vector<float>& weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    return total;
}

std::vector<float> GroupWeights(const ChestData& chest) {
    std::vector<float> weights;
    for (const auto& group : chest.DropsAvailable) weights.push_back(group.Chance);
    return weights;
}

std::vector<float> RankWeights(const ChestData& chest) {
    std::vector<float> weights;
    for (const auto& rank : chest.RanksByChance) weights.push_back(rank.Chance);
    return weights;
}

std::string ChestLabel(const ChestData& chest) { return "ChestsConfig: " + std::string(EnumName(chest.ItemType)); }

}  // namespace

// Each weight owns a half-open interval. With weights 70, 25 and 5, r = 70 gives index 1, r = 95
// gives 2, and r = 100 lies past the end and gives -1. A weight of 0 has an empty interval and is
// never matched.
int WeightedIndex(const std::vector<float>& weights, float r) {
    float s = 0.0f;
    for (size_t j = 0; j < weights.size(); ++j) {
        if (s <= r && r < s + weights[j]) return static_cast<int>(j);
        s += weights[j];
    }
    return -1;
}

int ChooseGroup(const ChestData& chest, float r) {
    const int group = WeightedIndex(GroupWeights(chest), r);
    if (group >= 0) return group;
    // Reached when r equals the total, which includes a chest whose group weights are all 0. An
    // empty group list would give -1 here.
    const int last = static_cast<int>(chest.DropsAvailable.size()) - 1;
    std::ostringstream safety;
    safety << "Safety! Chest ID: " << last << "; RandSeed: " << r;
    engine::Log::Info(safety.str());
    return last;
}

// Falls back to the last rank without logging. RanksByChance must not be empty, since size() - 1
// would wrap around.
Rank ChooseRank(const ChestData& chest, float r) {
    const int drawn = WeightedIndex(RankWeights(chest), r);
    return chest.RanksByChance[drawn < 0 ? chest.RanksByChance.size() - 1 : static_cast<size_t>(drawn)].RewardRank;
}

// Goes on after a failure, so one attempt logs all the problems of the chest and not just the
// first.
bool CanDrawFrom(const ChestData& chest, const ArmorConfig& catalogue) {
    bool ok = true;
    auto refuse = [&](const std::string& why) {
        engine::Log::Error(ChestLabel(chest) + " " + why + "; the chest cannot be opened");
        ok = false;
    };
    if (chest.DropsAvailable.empty()) refuse("has no DropsAvailable");
    if (chest.RanksByChance.empty()) refuse("has no RanksByChance");
    for (size_t g = 0; g < chest.DropsAvailable.size(); ++g) {
        const auto& group = chest.DropsAvailable[g];
        const std::string field = "DropsAvailable[" + std::to_string(g) + "]";
        if (group.Chance < 0.0f) refuse(field + ".Chance is below 0");
        if (group.Armors.empty()) refuse(field + ".Armors is empty");
        // Every name is looked up, not only the one drawn, so a bad entry shows at the first
        // opening and not by chance later.
        for (ArmorName name : group.Armors)
            if (!catalogue.FindArmor(name)) refuse(field + " names " + std::string(EnumName(name)) + ", which ArmorConfig has not");
    }
    for (size_t r = 0; r < chest.RanksByChance.size(); ++r)
        if (chest.RanksByChance[r].Chance < 0.0f) refuse("RanksByChance[" + std::to_string(r) + "].Chance is below 0");
    return ok;
}

std::optional<ArmorModel> DrawChestPiece(const ChestData& chest, const ArmorConfig& catalogue, bool firstX10,
                                         RandomSource& random) {
    if (!CanDrawFrom(chest, catalogue)) return std::nullopt;
    // Draws over the closed range [0, total]: the total itself is the walk's fall-back.
    const int group = ChooseGroup(chest, random.Float(0.0f, std::max(0.0f, Sum(GroupWeights(chest)))));
    // With firstX10 the rank is fixed at Mythic and no random number is used for it, so the source
    // advances one draw less.
    const Rank rank =
        firstX10 ? Rank::Mythic : ChooseRank(chest, random.Float(0.0f, std::max(0.0f, Sum(RankWeights(chest)))));
    const auto& names = chest.DropsAvailable[static_cast<size_t>(group)].Armors;
    ArmorModel piece;
    piece.Name = *random.Pick(names);
    piece.Type = catalogue.FindArmor(piece.Name)->Type;
    piece.Rank = rank;
    piece.Level = 1;
    // ID 0 is a placeholder until the inventory gives the piece its own.
    piece.ID = 0;
    return piece;
}
