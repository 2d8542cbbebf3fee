// The parameter builders several events share, on the real start-up: the league band's
// text in its shortest form (whole and fractional bounds, no league at all), and the
// worn armour in slot order with emptied slots left out.
#include "ModesWorld.h"

#include "game/economy/ArmorModel.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/PvPConfig.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

using namespace modes_test;
using outside::AnalyticsNestedMap;

namespace {

// Calls the analytics manager's parameter builders on a started game and compares what they
// return. The fixture starts a new world for each test, and the tests write straight into the
// models the builders read: the current league, the league bands of the config and the worn
// armour. No event is sent; the returned value itself is checked.
class AnalyticsBuildersTest : public ::testing::Test {
protected:
    void SetUp() override { world.Start(); }

    AnalyticsManager& Builders() { return *world.Ctx().AnalyticsManager; }

    // Only the band's id is set, because the text is built from the config band that the id points
    // to.
    void JoinLeague(int rangeId) {
        PvPLeague league;
        league.RangeId = rangeId;
        world.Ctx().PvPManager->Model.CurrentLeague = league;
    }

    ModesWorld world;
};

}  // namespace

TEST_F(AnalyticsBuildersTest, TheLeagueBandIsWrittenInItsShortestForm) {
    struct Case {
        float from, to;
        const char* text;
    };
    // Default stream formatting would turn the last pair into 1e-05 and 2.5e+07, and would cut
    // 66.66667 to 66.6667. The expected text keeps plain digits, just enough of them to name the
    // float.
    const std::vector<Case> cases{
        {1200.f, 1500.f, "1200-1500"},
        {0.f, 600.f, "0-600"},
        {1200.5f, 1500.25f, "1200.5-1500.25"},
        {66.66667f, 100000.f, "66.66667-100000"},
        {0.00001f, 25000000.f, "0.00001-25000000"},
    };
    // A reference into the live config: each new Rating below is seen by the next call without
    // joining the league again.
    LeagueRange& band = world.Ctx().PvPConfig->LeagueRanges.at(3);
    JoinLeague(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        band.Rating = {c.from, c.to};
        EXPECT_EQ(Builders().GetPVPLeagueRange(), c.text);
    }
}

TEST_F(AnalyticsBuildersTest, WithoutALeagueOrWithABandOutOfTheConfigTheRangeIsEmpty) {
    world.Ctx().PvPManager->Model.CurrentLeague.reset();
    EXPECT_EQ(Builders().GetPVPLeagueRange(), "");
    // With bands indexed from 0, the size is the first id that has no band.
    JoinLeague(static_cast<int>(world.Ctx().PvPConfig->LeagueRanges.size()));
    EXPECT_EQ(Builders().GetPVPLeagueRange(), "");
}

TEST_F(AnalyticsBuildersTest, WornArmourComesInSlotOrderWithEmptiedSlotsLeftOut) {
    GlobalDataModel& progress = world.Ctx().GlobalDataManager->Model;
    // Put on in the opposite order of the slots, and the helmet taken off again.
    progress.SetArmor(ArmorType::Ring, ArmorModel{ArmorName::RING_GOLD, ArmorType::Ring, Rank::Legendary, 12, 3});
    progress.SetArmor(ArmorType::Body, ArmorModel{ArmorName::BODY_KNIGHT, ArmorType::Body, Rank::Rare, 7, 2});
    progress.SetArmor(ArmorType::Helmet, ArmorModel{ArmorName::HELMET_KNIGHT, ArmorType::Helmet, Rank::Common, 1, 1});
    progress.SetArmor(ArmorType::Helmet, std::nullopt);
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::Infinity);

    // std::get throws if the builder returned another kind of parameter, which fails the test
    // before the comparison.
    const auto armors = std::get<AnalyticsNestedMap>(Builders().GetWearedArmors());
    // Body comes before ring although the ring was put on first. The helmet has no entry at all,
    // not an empty one, and levels are written as text.
    const AnalyticsNestedMap expected{{"BODY_KNIGHT", {{"rank", "Rare"}, {"level", "7"}}},
                                      {"RING_GOLD", {{"rank", "Legendary"}, {"level", "12"}}}};
    EXPECT_EQ(armors, expected);
}
