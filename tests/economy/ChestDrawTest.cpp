// What a chest holds: the weighted walk over groups and ranks, the checks made before
// a chest is paid for, and the shipped chests' weights over many seeded draws.
#include "engine/log/Log.h"
#include "game/config/ConfigLoader.h"
#include "game/core/RandomSource.h"
#include "game/economy/ArmorConfig.h"
#include "game/economy/ChestsConfig.h"
#include "game/economy/chests/ChestDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// One draw and the index it must land on. `r` is the drawn value itself, on the scale of the
// weights and not a fraction of their total, and an `expected` of -1 means that no entry was
// picked.
struct WalkCase {
    std::vector<float> weights;
    float r;
    int expected;
};

class WeightedWalk : public ::testing::TestWithParam<WalkCase> {};

// Spans are half open and laid end to end. Weights 40, 30, 20, 10 give [0, 40), [40, 70), [70, 90)
// and [90, 100), so 39.99 is entry 0, 40 is entry 1 and 100 falls outside. An empty list answers
// -1 as well, so a caller has to handle -1 before using the result as an index.
TEST_P(WeightedWalk, PicksTheEntryWhoseSpanHoldsTheDraw) {
    EXPECT_EQ(WeightedIndex(GetParam().weights, GetParam().r), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightedWalk,
                         ::testing::Values(WalkCase{{40, 30, 20, 10}, 0.0f, 0},
                                           WalkCase{{40, 30, 20, 10}, 39.99f, 0},
                                           WalkCase{{40, 30, 20, 10}, 40.0f, 1},    // a span starts where the last ended
                                           WalkCase{{40, 30, 20, 10}, 99.99f, 3},
                                           WalkCase{{40, 30, 20, 10}, 100.0f, -1},  // the total is past every span
                                           WalkCase{{0, 5}, 0.0f, 1},               // a zero weight is never picked
                                           WalkCase{{0.2f, 0.8f}, 0.5f, 1},         // weights need not be whole
                                           WalkCase{{}, 0.0f, -1}));

// Holds exactly the three pieces that Chest() names. BOOTS_PUBG has to stay out of it, because a
// refusal case below relies on that name being unknown here.
ArmorConfig Catalogue() {
    ArmorConfig c;
    auto piece = [](ArmorName name, ArmorType type) {
        ArmorData d;
        d.ArmorName = name;
        d.Type = type;
        return d;
    };
    c.ArmorDatas = {piece(ArmorName::HELMET_KNIGHT, ArmorType::Helmet), piece(ArmorName::BODY_KNIGHT, ArmorType::Body),
                    piece(ArmorName::RING_GOLD, ArmorType::Ring)};
    c.Load();
    return c;
}

// The group weights total 4 and the rank weights total 6; the draws at 4.0 and 6.0 below are
// chosen to hit those totals, so a changed weight means changing them too. It returns a fresh
// chest by value, which lets a test damage its own copy.
ChestData Chest() {
    ChestData chest;
    chest.ItemType = ChestItem::GoldChest;
    chest.DropsAvailable = {{3.0f, {ArmorName::HELMET_KNIGHT, ArmorName::BODY_KNIGHT}}, {1.0f, {ArmorName::RING_GOLD}}};
    chest.RanksByChance = {{Rank::Common, 5.0f}, {Rank::Rare, 1.0f}};
    return chest;
}

TEST(ChestDraw, ADrawAtTheWeightTotalTakesTheLastGroupAndSaysSo) {
    engine::LogCapture log;
    // The groups span [0, 3) and [3, 4), so 4.0 lies just past the last one. The choice falls back
    // to the last group, index 1, instead of handing out -1.
    EXPECT_EQ(ChooseGroup(Chest(), 4.0f), 1);
    EXPECT_TRUE(log.Contains("Safety! Chest ID: 1; RandSeed: 4")) << (log.Lines().empty() ? "" : log.Lines().back());
    // 2.9 is an ordinary draw inside the first span. The count staying at 1 shows that the message
    // belongs to the fallback and is not written on a normal draw.
    EXPECT_EQ(ChooseGroup(Chest(), 2.9f), 0);
    EXPECT_EQ(log.Count("Safety!"), 1);
}

// The ranks span [0, 5) for Common and [5, 6) for Rare. A draw of 6.0 falls back to the last rank
// just as a group draw does, but this fallback must stay silent in the log.
TEST(ChestDraw, ARankDrawAtTheTotalTakesTheLastRankWithoutAWord) {
    engine::LogCapture log;
    EXPECT_EQ(ChooseRank(Chest(), 6.0f), Rank::Rare);
    EXPECT_EQ(ChooseRank(Chest(), 4.99f), Rank::Common);
    EXPECT_FALSE(log.Contains("Safety!"));
}

TEST(ChestDraw, APieceIsANameOfItsGroupAtLevelOneWithTheCataloguesSlot) {
    const ArmorConfig catalogue = Catalogue();
    RandomSource random;
    random.Reseed(7);
    for (int i = 0; i < 200; ++i) {
        // The draw can come back empty, so it is asserted before the piece is read. The ID stays 0
        // because a drawn piece is not in a bag yet: adding it to the bag is what gives it an id.
        const std::optional<ArmorModel> piece = DrawChestPiece(Chest(), catalogue, false, random);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->Level, 1);
        EXPECT_EQ(piece->ID, 0);
        EXPECT_EQ(piece->Type, catalogue.FindArmor(piece->Name)->Type);
        EXPECT_TRUE(piece->Rank == Rank::Common || piece->Rank == Rank::Rare) << EnumName(piece->Rank);
    }
}

// Chest() offers Common and Rare alone, so a Mythic piece can come from nothing but the `true`
// argument. That makes the check independent of the weights and of the seed.
TEST(ChestDraw, TheBundlesTenthIsMythicWhateverTheRanksSay) {
    const ArmorConfig catalogue = Catalogue();
    RandomSource random;
    random.Reseed(11);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(DrawChestPiece(Chest(), catalogue, true, random)->Rank, Rank::Mythic);
}

// One way to spoil a good chest. `damage` is a plain function pointer, so the lambdas in the cases
// cannot capture anything; `logged` is the part of the message that names the broken field.
struct BadChest {
    const char* what;
    void (*damage)(ChestData&);
    const char* logged;
};

class ChestRefused : public ::testing::TestWithParam<BadChest> {};

TEST_P(ChestRefused, BeforeAnythingIsDrawnNamingTheChestAndTheField) {
    ChestData chest = Chest();
    GetParam().damage(chest);
    // The capture starts before the check, so that the refusal's message lands in it. The chest
    // kind and the field are looked up separately, and both have to be there for the message to
    // lead someone to the faulty config entry.
    engine::LogCapture log;
    const ArmorConfig catalogue = Catalogue();
    EXPECT_FALSE(CanDrawFrom(chest, catalogue));
    EXPECT_TRUE(log.Contains("ChestsConfig: GoldChest")) << GetParam().what;
    EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().what;
    // The draw has to refuse by itself too, with an empty result, for a caller that did not ask
    // CanDrawFrom first.
    RandomSource random;
    random.Reseed(1);
    EXPECT_FALSE(DrawChestPiece(chest, catalogue, false, random)) << GetParam().what;
}

// Each case breaks one thing in an otherwise good chest, and the index in the expected text is the
// index that was damaged. The unknown name is appended behind RING_GOLD in the second group, so a
// check that stopped at the first group or at a group's first name would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChestRefused,
    ::testing::Values(
        BadChest{"a name the catalogue lacks", [](ChestData& c) { c.DropsAvailable[1].Armors.push_back(ArmorName::BOOTS_PUBG); },
                 "DropsAvailable[1] names BOOTS_PUBG"},
        BadChest{"an empty group", [](ChestData& c) { c.DropsAvailable[0].Armors.clear(); }, "DropsAvailable[0].Armors is empty"},
        BadChest{"no groups", [](ChestData& c) { c.DropsAvailable.clear(); }, "has no DropsAvailable"},
        BadChest{"no ranks", [](ChestData& c) { c.RanksByChance.clear(); }, "has no RanksByChance"},
        BadChest{"a negative group weight", [](ChestData& c) { c.DropsAvailable[0].Chance = -1.0f; },
                 "DropsAvailable[0].Chance is below 0"},
        BadChest{"a negative rank weight", [](ChestData& c) { c.RanksByChance[1].Chance = -2.0f; },
                 "RanksByChance[1].Chance is below 0"}));

TEST(ChestDraw, TheShippedChestsCanAllBeDrawnFrom) {
    auto chests = LoadConfigAsset<ChestsConfig>("ChestsConfig");
    auto armor = LoadConfigAsset<ArmorConfig>("ArmorConfig");
    // Either pointer is null when its asset could not be loaded, so the test stops here instead of
    // reading through it.
    ASSERT_TRUE(chests && armor);
    armor->Load();
    for (const ChestData& chest : chests->ChestDatas) EXPECT_TRUE(CanDrawFrom(chest, *armor)) << EnumName(chest.ItemType);
}

// 10,000 seeded draws of every shipped chest: each group, each rank and each name comes
// up at its weight's share within 4 standard errors of a draw of that size, sqrt(p(1 - p) / n)
// (a share of 40 % within 1.96 points, of 1 % within 0.4 points); a walk that skewed one
// entry by a single weight unit in 100 would fall outside it.
TEST(ChestDraw, TheShippedWeightsHoldOverTenThousandDraws) {
    constexpr int kDraws = 10000;
    auto chests = LoadConfigAsset<ChestsConfig>("ChestsConfig");
    auto armor = LoadConfigAsset<ArmorConfig>("ArmorConfig");
    ASSERT_TRUE(chests && armor);
    armor->Load();
    // Takes a count and the share it should have. For p = 0.25 the tolerance is 4 x sqrt(0.1875 /
    // 10000), about 0.0173, so between 2327 and 2673 hits pass. A share of exactly 1 leaves no
    // tolerance, and the count must then be all the draws.
    auto expectShare = [&](int seen, double p, const std::string& what) {
        const double tolerance = 4.0 * std::sqrt(p * (1.0 - p) / kDraws);
        EXPECT_NEAR(static_cast<double>(seen) / kDraws, p, tolerance) << what;
    };
    for (const ChestData& chest : chests->ChestDatas) {
        // The generator is made and seeded anew for each chest, so one chest's counts do not
        // depend on the chests before it. With the seed fixed, a rerun gives the same counts; a
        // change in how many numbers a draw consumes gives different ones.
        RandomSource random;
        random.Reseed(20260501);
        std::map<ArmorName, int> names;
        std::map<Rank, int> ranks;
        for (int i = 0; i < kDraws; ++i) {
            // The flag must be false here: with true the rank is Mythic whatever the weights say,
            // and the rank shares would mean nothing.
            const std::optional<ArmorModel> piece = DrawChestPiece(chest, *armor, false, random);
            ASSERT_TRUE(piece);
            ++names[piece->Name];
            ++ranks[piece->Rank];
        }
        const std::string label(EnumName(chest.ItemType));
        // The weights need not add up to 1 or 100, so shares are taken against these totals.
        float groupTotal = 0.0f, rankTotal = 0.0f;
        for (const auto& g : chest.DropsAvailable) groupTotal += g.Chance;
        for (const auto& r : chest.RanksByChance) rankTotal += r.Chance;
        std::map<ArmorName, double> nameShare;
        for (const auto& g : chest.DropsAvailable) {
            int inGroup = 0;
            for (ArmorName n : g.Armors) {
                // Reading through operator[] adds a zero for a name that never came up, so such a
                // name fails its share check instead of being passed over.
                inGroup += names[n];
                // Within a group the names are equally likely. A group of weight 3 out of 4 with
                // two names gives each 0.75 / 2 = 0.375. The sum lets a name that stands in
                // several groups collect its share from each of them.
                nameShare[n] += g.Chance / groupTotal / g.Armors.size();
            }
            // A name in two groups counts for both; the shipped groups do not share names.
            expectShare(inGroup, g.Chance / groupTotal, label + " group of " + std::string(EnumName(g.Armors[0])));
        }
        for (const auto& [name, p] : nameShare) expectShare(names[name], p, label + " " + std::string(EnumName(name)));
        // Hits are counted by rank but the share is taken by entry, so this holds as long as a
        // chest lists a rank once.
        for (const auto& r : chest.RanksByChance)
            expectShare(ranks[r.RewardRank], r.Chance / rankTotal, label + " rank " + std::string(EnumName(r.RewardRank)));
    }
}

}  // namespace
