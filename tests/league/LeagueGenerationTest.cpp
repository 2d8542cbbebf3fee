// Making a league over one band: one computer player per equal slice of the band,
// distinct names drawn from the nickname list, portraits by the band's helmet rule,
// the player's own row, highest rating first.
#include "game/core/RandomSource.h"
#include "game/modes/league/LeagueGeneration.h"
#include "game/modes/PvPConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Portrait ids run from 0 to kIcons - 1, here 0 to 7; the portrait cases take their upper limit
// from this.
constexpr int kIcons = 8;

// The same seed replays the same draws, so a failing league can be made again by running its test
// alone.
RandomSource Seeded(uint32_t seed) {
    RandomSource random;
    random.Reseed(seed);
    return random;
}

// The icon list and player count are filled in before Load runs, so Load sees the finished values;
// keep that order when adding a field.
PvPConfig Config(int players) {
    PvPConfig config;
    config.PlayersCountInLeague = players;
    for (int i = 0; i < kIcons; ++i) config.PlayersIcons.push_back("ui/pvp/portrait_" + std::to_string(i));
    config.Load();
    return config;
}

// RangeId is fixed at 3 so that a test can check that the league carries its band's id. With
// helmets left at 0, computer players get portrait 0, as the portrait cases below show.
LeagueRange Band(float from, float to, int helmets = 0) {
    LeagueRange band;
    band.RangeId = 3;
    band.Rating = {from, to};
    band.Helmets = helmets;
    return band;
}

// IsPlayer is the mark by which Computers leaves this row out. The icon, 5, differs from the 0
// that a band without helmets gives, so a replaced portrait would show.
PVPPlayersData Me(int rating) {
    PVPPlayersData me;
    me.Name = "Me";
    me.Rating = rating;
    me.IconId = 5;
    me.IsPlayer = true;
    return me;
}

// Twelve names, more than the nine or ten computer players asked for wherever this list is used,
// so the list need not run out there.
const std::vector<std::string> kNames{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf",
                                      "Hotel", "India", "Juliet", "Kilo", "Lima"};

// The pointers lead into the league's own vector: the league must outlive them and must not be
// sorted or resized meanwhile. Passing a temporary is fine within one expression but not for a
// stored result. The order is that of the league, highest rating first.
std::vector<const PVPPlayersData*> Computers(const PvPLeague& league) {
    std::vector<const PVPPlayersData*> out;
    for (const PVPPlayersData& p : league.LeaguePlayers)
        if (!p.IsPlayer) out.push_back(&p);
    return out;
}

// The slice width is 1000 / 10 = 100. For k = 5 the pair is 1501 and 1599, and since the upper end
// is exclusive, draws run from 1501 to 1598. Ratings on a slice border, such as 1500 or 1600,
// therefore belong to no draw.
TEST(LeagueSlices, ABandOf1000CutInTenGivesEachPlayerAHundredWide) {
    const LeagueRange band = Band(1000, 2000);
    for (int k : {0, 1, 5, 9}) {
        const auto [first, last] = ComputerRatingRange(band, 10, k);
        EXPECT_EQ(first, 1000 + 100 * k + 1) << "k " << k;
        EXPECT_EQ(last, 1000 + 100 * k + 99) << "k " << k << ": the top drawn is 1000 + 100k + 98";
    }
}

TEST(LeagueGeneration, OneComputerPlayerInEverySliceAndThePlayerSortedIn) {
    RandomSource random = Seeded(11);
    const PvPLeague league = GenerateLeaguePlayers(Config(10), Band(1000, 2000), kNames, Me(1450), random);
    EXPECT_EQ(league.RangeId, 3);
    // Ten computer players plus the player's own row.
    ASSERT_EQ(league.LeaguePlayers.size(), 11u);
    EXPECT_TRUE(std::is_sorted(league.LeaguePlayers.begin(), league.LeaguePlayers.end(),
                               [](const auto& a, const auto& b) { return a.Rating > b.Rating; }));
    std::vector<int> perSlice(10, 0);
    for (const PVPPlayersData* p : Computers(league)) {
        // Recovers the slice from the rating: 1437 gives 437 / 100 = 4. Division truncates toward
        // zero, so 950 would also give 0; the lower limit checked below catches that.
        const int k = (p->Rating - 1000) / 100;
        // Has to be fatal, because k indexes perSlice a few lines down.
        ASSERT_TRUE(k >= 0 && k < 10) << p->Rating;
        EXPECT_GE(p->Rating, 1000 + 100 * k + 1);
        EXPECT_LE(p->Rating, 1000 + 100 * k + 98);
        perSlice[static_cast<size_t>(k)] += 1;
    }
    // Ten players in total could still hide two in one slice and none in another, so the count is
    // compared slice by slice.
    EXPECT_EQ(perSlice, std::vector<int>(10, 1));
    const auto me = std::find_if(league.LeaguePlayers.begin(), league.LeaguePlayers.end(),
                                 [](const PVPPlayersData& p) { return p.IsPlayer; });
    // Stops the test before me is dereferenced when no row carries the player mark.
    ASSERT_NE(me, league.LeaguePlayers.end());
    EXPECT_EQ(me->Name, "Me");
    EXPECT_EQ(me->Rating, 1450);
    EXPECT_EQ(me->IconId, 5);
    EXPECT_EQ(std::count_if(league.LeaguePlayers.begin(), league.LeaguePlayers.end(),
                            [](const PVPPlayersData& p) { return p.IsPlayer; }),
              1);
}

// One nickname for nine players forces eight repeats, so the numbering has to make up the
// difference.
TEST(LeagueGeneration, NamesAreDistinctAndATakenNicknameGetsANumber) {
    RandomSource random = Seeded(5);
    const PvPLeague league = GenerateLeaguePlayers(Config(9), Band(0, 600), {"Solo"}, Me(500), random);
    const auto computers = Computers(league);
    ASSERT_EQ(computers.size(), 9u);
    std::set<std::string> names;
    int plain = 0;
    // The pattern must match the whole name, with one to three digits after the nickname. The
    // number is read after a match, so stoi gets digits and nothing else; 998 is the highest
    // suffix allowed.
    const std::regex numbered("Solo([0-9]{1,3})");
    for (const PVPPlayersData* p : computers) {
        names.insert(p->Name);
        std::smatch m;
        if (p->Name == "Solo") ++plain;
        else ASSERT_TRUE(std::regex_match(p->Name, m, numbered) && std::stoi(m[1]) <= 998) << p->Name;
    }
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(plain, 1) << "the first draw keeps the line as it is";
}

TEST(LeagueGeneration, EmptyLinesAndAnEmptyListStillNameEveryone) {
    // The first list has no line at all, the second a blank line beside a usable one. An empty
    // string counts as a name here: the set asks for nine different names, not for nine visible
    // ones.
    for (const std::vector<std::string>& list : {std::vector<std::string>{}, std::vector<std::string>{"", "Bob"}}) {
        RandomSource random = Seeded(3);
        const PvPLeague league = GenerateLeaguePlayers(Config(9), Band(0, 600), list, Me(500), random);
        std::set<std::string> names;
        for (const PVPPlayersData* p : Computers(league)) names.insert(p->Name);
        EXPECT_EQ(names.size(), 9u) << list.size() << " lines";
    }
}

TEST(LeagueGeneration, AListThatCannotNameTheLeagueGivesASmallerOneInsteadOfHanging) {
    // An empty list names "" and "0" to "998": a thousand players at most.
    RandomSource random = Seeded(9);
    // The band is wide enough that ratings are not the limit: 100000 / 1001 leaves almost 100
    // points a slice. Names run out first, at 1 + 999 = 1000, one short of the 1001 requested.
    const PvPLeague league = GenerateLeaguePlayers(Config(1001), Band(0, 100000), {}, Me(500), random);
    EXPECT_EQ(Computers(league).size(), 1000u);
    EXPECT_EQ(league.LeaguePlayers.size(), 1001u) << "the player is still in it";
}

// Both limits are inclusive portrait ids, taken over many leagues rather than a single one.
struct PortraitCase {
    int helmets;
    int lowest;
    int highest;
};

class Portraits : public ::testing::TestWithParam<PortraitCase> {};

TEST_P(Portraits, FollowTheBandsHelmetRule) {
    const PortraitCase c = GetParam();
    // Made once, outside the loop, so every league continues the sequence; reseeding inside would
    // build the same league twenty times.
    RandomSource random = Seeded(21);
    std::set<int> seen;
    // Twenty leagues of nine give 180 portraits, enough for both ends of the range to turn up with
    // this seed.
    for (int i = 0; i < 20; ++i) {
        const PvPLeague league = GenerateLeaguePlayers(Config(9), Band(0, 600, c.helmets), kNames, Me(300), random);
        for (const PVPPlayersData* p : Computers(league)) seen.insert(p->IconId);
    }
    // The set is ordered, so its first and last elements are the lowest and highest portrait seen.
    EXPECT_EQ(*seen.begin(), c.lowest);
    EXPECT_EQ(*seen.rbegin(), c.highest);
}

INSTANTIATE_TEST_SUITE_P(ByHelmets, Portraits,
                         ::testing::Values(PortraitCase{0, 0, 0},           // bare heads only
                                           PortraitCase{1, 0, kIcons - 1},  // any portrait
                                           PortraitCase{2, 1, kIcons - 1}),  // a helmet on every head
                         [](const auto& info) { return "Helmets" + std::to_string(info.param.helmets); });

TEST(LeagueGeneration, ASliceTooNarrowToDrawFromGivesItsLowestRating) {
    // 10 wide in ten slices: each range [k + 1, k) is empty.
    RandomSource random = Seeded(1);
    const PvPLeague league = GenerateLeaguePlayers(Config(10), Band(0, 10), kNames, Me(0), random);
    std::vector<int> ratings;
    for (const PVPPlayersData* p : Computers(league)) ratings.push_back(p->Rating);
    // Slice k gives k + 1, so the ten slices yield 1 to 10, listed from the top as the league is
    // sorted. The player's 0 is filtered out.
    EXPECT_EQ(ratings, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// A, C and P share the rating 10 and must come out in the order they went in. P is last because it
// was entered last, not because it is the player.
TEST(LeagueSort, HighestFirstAndEqualRatingsKeepTheirOrder) {
    std::vector<PVPPlayersData> rows{{0, 10, "A", false}, {0, 20, "B", false}, {0, 10, "C", false}, {0, 10, "P", true}};
    SortLeague(rows);
    std::vector<std::string> order;
    for (const auto& r : rows) order.push_back(r.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "C", "P"}));
}

}  // namespace
