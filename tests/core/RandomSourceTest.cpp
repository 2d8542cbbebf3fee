// The game's dice: each source seeded by the one rule (the run's next seed when it is
// made), so a fixed seed replays every concern, and concerns never share draws.
#include "game/core/RandomSeed.h"
#include "game/core/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RandomSourceTest : public ::testing::Test {
protected:
    // The fixed seed is set by a free function and outlives the test body. Left in place, a seed
    // of 7 would still rule the sources made by a later test in the same process.
    void TearDown() override { SetFixedRandomSeed(std::nullopt); }
};

// Takes raw engine values and moves the source on by n, so a second call on the same source gives
// the next stretch.
std::vector<unsigned> Draws(RandomSource& source, int n) {
    std::vector<unsigned> out;
    for (int i = 0; i < n; ++i) out.push_back(source.Engine()());
    return out;
}

}  // namespace

TEST_F(RandomSourceTest, AFixedSeedReplaysEverySourceInTheOrderTheyAreMade) {
    SetFixedRandomSeed(7u);
    RandomSource first, second;
    const auto a = Draws(first, 4), b = Draws(second, 4);
    EXPECT_NE(a, b) << "two sources of one run draw apart";
    // Fixing the seed again starts the run's row of seeds over, so the next two sources repeat the
    // first two.
    SetFixedRandomSeed(7u);
    RandomSource again, againSecond;
    EXPECT_EQ(Draws(again, 4), a);
    EXPECT_EQ(Draws(againSecond, 4), b);
}

TEST_F(RandomSourceTest, TheSeedIsTakenWhenTheSourceIsMadeNotAtItsFirstDraw) {
    SetFixedRandomSeed(3u);
    RandomSource early;
    RandomSource late;
    // late draws before early: were seeds taken at the first draw, late would hold the first seed
    // and early2 would match lateDraws instead.
    const auto lateDraws = Draws(late, 2);
    const auto earlyDraws = Draws(early, 2);
    SetFixedRandomSeed(3u);
    RandomSource early2;
    EXPECT_EQ(Draws(early2, 2), earlyDraws);
    EXPECT_NE(earlyDraws, lateDraws);
}

TEST_F(RandomSourceTest, EachConcernHasOneSourceOfItsOwn) {
    EXPECT_EQ(&GameRandom(RandomConcern::Enemies), &GameRandom(RandomConcern::Enemies));
    const RandomConcern all[] = {RandomConcern::Backdrops, RandomConcern::Weapons, RandomConcern::Enemies,
                                 RandomConcern::LooseHelmets};
    for (RandomConcern a : all)
        for (RandomConcern b : all)
            if (a != b) EXPECT_NE(&GameRandom(a), &GameRandom(b));
}

TEST_F(RandomSourceTest, DrawsStayInTheirRanges) {
    RandomSource r;
    // A set seed makes the 2000 draws repeatable, so meeting both 2 and 4 below does not hang on
    // luck.
    r.Reseed(5);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = r.Int(2, 5);  // [2, 5)
        ASSERT_GE(n, 2);
        ASSERT_LT(n, 5);
        const float f = r.Float(1.0f, 0.0f);  // the bounds in either order, both ends in
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawMin = sawMin || n == 2;
        sawTop = sawTop || n == 4;
    }
    EXPECT_TRUE(sawMin && sawTop);
    EXPECT_EQ(r.Int(4, 4), 4) << "an empty range gives its min";
    EXPECT_EQ(r.Float(0.25f, 0.25f), 0.25f);
    EXPECT_EQ(r.Pick(std::vector<int>{}), nullptr);
    const std::vector<int> one{9};
    // Pick hands back a pointer into the caller's vector, not to a copy.
    EXPECT_EQ(r.Pick(one), &one[0]);
}
