// The league following the rating, on the real start-up with the shipped bands
// (0: 0-600, 1: 600-800, 2: 800-1000, ..., 9: 3300-4500) and nickname list: the first
// league, the player's own row, leaving a band up or down, the edges that stay.
#include "../modes/ModesWorld.h"

#include "game/economy/ArmorModel.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/PvPConfig.h"
#include "game/progress/GlobalDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace modes_test;

namespace {

// Each test gets its own started ModesWorld. A test writes Standing().Rating straight into the
// model, and the league follows only once Rules().UpdateLeagueRatings() is called.
class LeagueUpdate : public ::testing::Test {
protected:
    void SetUp() override { world.Start(); }

    PvPModel& Standing() { return world.Ctx().PvPManager->Model; }
    PvPController& Rules() { return world.Ctx().PvPManager->Controller; }
    // The league for this rating, made as a first league is.
    void JoinAt(int rating) {
        // Dropping the held league first forces the update to pick a band from the rating alone.
        // With a league still in place, a rating inside its band would keep the old table.
        Standing().CurrentLeague.reset();
        Standing().Rating = rating;
        Rules().UpdateLeagueRatings();
    }
    // Names come back in table order without the player's row, so comparing two results tells
    // whether the same computer players are still there in the same order, wherever the player
    // stands.
    std::vector<std::string> ComputerNames() {
        std::vector<std::string> names;
        for (const PVPPlayersData& p : Standing().CurrentLeague->LeaguePlayers)
            if (!p.IsPlayer) names.push_back(p.Name);
        return names;
    }
    // Needs a league that holds a player row, since the search result is dereferenced directly.
    // The reference points into the current league's rows, so fetch it again after an update.
    const PVPPlayersData& Own() {
        const auto& rows = Standing().CurrentLeague->LeaguePlayers;
        return *std::find_if(rows.begin(), rows.end(), [](const PVPPlayersData& p) { return p.IsPlayer; });
    }

    ModesWorld world;
};

TEST_F(LeagueUpdate, TheFirstLeagueIsMadeForTheRatingsBand) {
    ASSERT_FALSE(Standing().CurrentLeague.has_value()) << "a fresh install has no league";
    Standing().Rating = 850;
    Rules().UpdateLeagueRatings();
    ASSERT_TRUE(Standing().CurrentLeague.has_value());
    const PvPLeague& league = *Standing().CurrentLeague;
    EXPECT_EQ(league.RangeId, 2);
    EXPECT_EQ(league.LeaguePlayers.size(), 10u) << "nine computer players and the player";
    // The two name ids come from neighbouring ranges of fifteen that do not overlap, 815 to 829
    // and 800 to 814, so filling the two fields the wrong way round would fail here.
    EXPECT_GE(league.Name, 815);
    EXPECT_LE(league.Name, 829);
    EXPECT_GE(league.NameAdjective, 800);
    EXPECT_LE(league.NameAdjective, 814);
    EXPECT_EQ(Own().Name, world.Ctx().GlobalDataManager->Model.Nickname());
    EXPECT_EQ(Own().Rating, 850);
    EXPECT_EQ(Own().IconId, 0) << "no helmet worn";
}

TEST_F(LeagueUpdate, InsideTheBandOnlyThePlayersRowFollows) {
    JoinAt(650);
    // Names and ratings are copied before the update, because the table itself may be changed in
    // place.
    const std::vector<std::string> names = ComputerNames();
    std::vector<int> ratings;
    for (const PVPPlayersData& p : Standing().CurrentLeague->LeaguePlayers)
        if (!p.IsPlayer) ratings.push_back(p.Rating);

    // Nickname and helmet are changed without touching the league, so the row can only show them
    // if the update reads them afresh from the player's data.
    world.Ctx().GlobalDataManager->Model.SetNickname("Anvilina");
    world.Ctx().GlobalDataManager->Model.WearedArmor[ArmorType::Helmet] =
        ArmorModel{ArmorName::HELMET_KNIGHT, ArmorType::Helmet, Rank::Common, 1, 1};
    Standing().Rating = 799;
    Rules().UpdateLeagueRatings();
    EXPECT_EQ(Standing().CurrentLeague->RangeId, 1);
    EXPECT_EQ(ComputerNames(), names) << "the same computer players, in the same order";
    std::vector<int> after;
    for (const PVPPlayersData& p : Standing().CurrentLeague->LeaguePlayers)
        if (!p.IsPlayer) after.push_back(p.Rating);
    EXPECT_EQ(after, ratings) << "their ratings never change";
    EXPECT_EQ(Own().Name, "Anvilina");
    EXPECT_EQ(Own().Rating, 799);
    EXPECT_EQ(Own().IconId, 1) << "the knight's portrait";
    // The player joined at 650 and must now stand first, so the rows have to be in rating order
    // after the player's rating is written.
    EXPECT_EQ(Standing().CurrentLeague->LeaguePlayers.front().IsPlayer, true) << "799 tops a 600-800 table";
}

// One move: the league is made at joinedAt, then the rating becomes ratingNow and a single update
// runs.
struct MoveCase {
    const char* name;
    int joinedAt;
    int ratingNow;
    int expectedBand;
    bool regenerated;
};

// Only the parameter interface is added, because LeagueUpdate already brings the ::testing::Test
// base that TestWithParam would bring a second time.
class LeagueMoves : public LeagueUpdate, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(LeagueMoves, ANewLeagueOnlyWhenTheRatingLeftTheBand) {
    const MoveCase& c = GetParam();
    JoinAt(c.joinedAt);
    const std::vector<std::string> names = ComputerNames();
    Standing().Rating = c.ratingNow;
    Rules().UpdateLeagueRatings();
    EXPECT_EQ(Standing().CurrentLeague->RangeId, c.expectedBand);
    // A new league is recognised by its computer names, since RangeId alone would not show a table
    // remade within the same band.
    EXPECT_EQ(ComputerNames() != names, c.regenerated);
    EXPECT_EQ(Own().Rating, c.ratingNow);
}

// A league is kept on both edges of its band: one made at 700 stays in band 1 at 600 and at 800. A
// first league on a shared edge takes the upper band instead, as 1000 gives band 3 below.
INSTANTIATE_TEST_SUITE_P(
    Edges, LeagueMoves,
    ::testing::Values(MoveCase{"up_past_the_top", 700, 801, 2, true},
                      MoveCase{"exactly_the_top_stays", 700, 800, 1, false},
                      MoveCase{"down_below_the_bottom", 700, 599, 0, true},
                      MoveCase{"exactly_the_bottom_stays", 700, 600, 1, false},
                      MoveCase{"two_bands_up_at_once", 500, 900, 2, true},
                      MoveCase{"the_lowest_band_is_never_left_downward", 300, -5, 0, false},
                      MoveCase{"past_the_last_band_it_stays_the_last", 4000, 5200, 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeagueUpdate, ALossCostsTheCoefficientOfTheLeaguesBand) {
    // League 3 (1000-1250, coefficient 0.83) and a rating of 1000: 20000 / 1000 = 20.
    JoinAt(1000);
    ASSERT_EQ(Standing().CurrentLeague->RangeId, 3);
    // A win adds the full 20. A loss takes 0.83 x 20 = 16.6, cut to 16, which leaves 984.
    EXPECT_EQ(Rules().GetNewRating(true), 1020);
    EXPECT_EQ(Rules().GetNewRating(false), 1000 - 16);
    EXPECT_EQ(Standing().Rating, 1000) << "asking does not store";
}

}  // namespace
