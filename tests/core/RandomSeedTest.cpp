/*
 * Draws runs of seeds after fixing the seed source and compares them for replay, distinctness and
 * dependence on the fixed value. The fixed seed outlives a test body, so the fixture clears it in
 * TearDown.
 */
#include "game/core/RandomSeed.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<uint32_t> Draw(int n) {
    std::vector<uint32_t> seeds;
    for (int i = 0; i < n; ++i) seeds.push_back(NextRandomSeed());
    return seeds;
}

class RandomSeedTest : public ::testing::Test {
protected:
    void TearDown() override { SetFixedRandomSeed(std::nullopt); }
};

}  // namespace

TEST_F(RandomSeedTest, AFixedSeedReplaysTheSameSeedsInTheSameOrder) {
    SetFixedRandomSeed(7u);
    const auto first = Draw(8);
    // Setting the same value again has to restart the sequence, not carry on from the ninth draw.
    SetFixedRandomSeed(7u);
    EXPECT_EQ(Draw(8), first);
}

TEST_F(RandomSeedTest, GeneratorsSeededFromOneFixedSeedGetDifferentSeeds) {
    SetFixedRandomSeed(0u);
    const auto seeds = Draw(64);
    EXPECT_EQ(std::set<uint32_t>(seeds.begin(), seeds.end()).size(), seeds.size());
}

TEST_F(RandomSeedTest, DifferentFixedSeedsGiveDifferentRuns) {
    SetFixedRandomSeed(1u);
    const auto one = Draw(4);
    SetFixedRandomSeed(2u);
    EXPECT_NE(Draw(4), one);
}
