// The battle-start reports: "match_started" and "levelstart", their keys in order and
// the kind of every value, from the real switch and for each battle mode.
#include "ModesWorld.h"
#include "../support/AnalyticsParamsReading.h"

#include "game/combat/ThrowObjectModel.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <variant>

using namespace modes_test;
using test_support::As;
using test_support::Keys;
using outside::AnalyticsInnerMap;
using outside::AnalyticsNestedMap;
using outside::AnalyticsValue;
using outside::AnalyticsParams;

namespace {

int Int(const AnalyticsParams& p, const std::string& key) { return As<int>(p, key); }
std::string Text(const AnalyticsParams& p, const std::string& key) { return As<std::string>(p, key); }

class StartAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Start();
        // Three owned weapons: Piano (its unlock rule not met, owned anyway), Spear
        // (Rare at level 7) and Stone (owned by default: a campaign start would own it
        // again). One worn helmet.
        InventoryModel& inventory = world.Ctx().InventoryManager->Model;
        for (auto& [id, weapon] : inventory.Weapons) weapon->IsBought = false;
        inventory.GetWeapon(ThrowObjectName::Piano)->IsBought = true;
        inventory.GetWeapon(ThrowObjectName::Stone)->IsBought = true;
        ThrowObjectModel& spear = *inventory.GetWeapon(ThrowObjectName::Spear);
        spear.IsBought = true;
        spear.Rank = Rank::Rare;
        spear.Level = 7;
        ArmorModel helmet;
        helmet.Name = ArmorName::HELMET_KNIGHT;
        helmet.Type = ArmorType::Helmet;
        helmet.Rank = Rank::Mythic;
        helmet.Level = 3;
        helmet.ID = 77;
        world.Ctx().GlobalDataManager->Model.SetArmor(ArmorType::Helmet, helmet);
        world.Ctx().PvPManager->Model.Rating = 1234;
        world.PastGuard();
    }

    // The two reports of the last start, in the order they were sent.
    std::pair<AnalyticsParams, AnalyticsParams> LastStart() {
        const auto& events = world.analytics.events;
        // Walks back from the newest event and stops at index 1, because each step also reads `i -
        // 1`. With two events only the pair (0, 1) is tried; with none or one the body does not
        // run. The two reports must be neighbours, so an event sent between them would hide the
        // start.
        for (size_t i = events.size(); i-- > 1;)
            if (events[i].name == "levelstart" && events[i - 1].name == "match_started")
                return {events[i - 1].params, events[i].params};
        throw std::runtime_error("no start reported");
    }

    void ExpectGear(const AnalyticsParams& match) {
        const auto weapons = As<AnalyticsNestedMap>(match, "openedWeapons");
        const AnalyticsNestedMap expected{{"Piano", {{"rank", "Common"}, {"level", "1"}}},
                                          {"Spear", {{"rank", "Rare"}, {"level", "7"}}},
                                          {"Stone", {{"rank", "Common"}, {"level", "1"}}}};
        EXPECT_EQ(weapons, expected);
        const auto armors = As<AnalyticsNestedMap>(match, "armors");
        const AnalyticsNestedMap expectedArmors{{"HELMET_KNIGHT", {{"rank", "Mythic"}, {"level", "3"}}}};
        EXPECT_EQ(armors, expectedArmors);
    }

    ModesWorld world;
};

}  // namespace

// Starts two levels in one world, so the second pass also shows which values carry over from the
// first.
TEST_F(StartAnalyticsTest, ACampaignStartReportsWorldLevelGearAndTheLevelsKind) {
    struct Case {
        int level;
        const char* type;
    };
    const std::vector<Case> cases{{4, "normal"}, {9, "boss"}};
    int starts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The previous pass ended with a switch to the map, which the next start has to wait out.
        world.PastGuard();
        world.StartCampaignLevel(c.level);
        ++starts;
        const auto [match, level] = LastStart();
        EXPECT_EQ(Keys(match), (std::vector<std::string>{"mode", "worldId", "levelId", "openedWeapons", "armors"}));
        EXPECT_EQ(Text(match, "mode"), "Campaign");
        EXPECT_EQ(Int(match, "worldId"), 0);
        EXPECT_EQ(Int(match, "levelId"), c.level);
        ExpectGear(match);

        EXPECT_EQ(Keys(level), (std::vector<std::string>{"level_number", "level_name", "level_count", "game_mode",
                                                         "level_diff", "level_random", "level_type"}));
        EXPECT_EQ(Int(level, "level_number"), c.level);
        EXPECT_EQ(Text(level, "level_name"), "Level " + std::to_string(c.level));
        // Level 4 expects 1 and level 9 expects 2, though each is played once: the count runs over
        // campaign starts, not per level.
        EXPECT_EQ(Int(level, "level_count"), starts);
        EXPECT_EQ(Text(level, "game_mode"), "Campaign");
        EXPECT_EQ(Text(level, "level_diff"), "default");
        // Sent as the text "0"; an int would throw in `Text`.
        EXPECT_EQ(Text(level, "level_random"), "0");
        EXPECT_EQ(Text(level, "level_type"), c.type);
        world.PastGuard();
        world.Scenes().ActivateGameMode(Mode::CampaignMap);
    }
    // The switches back to the map and the start-up itself add nothing to this total.
    EXPECT_EQ(world.analytics.flushes, 2) << "each start is flushed once";
}

TEST_F(StartAnalyticsTest, TheOtherBattlesReportThemselvesAsLevelOne) {
    struct Case {
        Mode mode;
        std::vector<std::string> matchKeys;
        bool gear;
    };
    const std::vector<Case> cases{
        {Mode::Infinity, {"mode", "openedWeapons", "armors"}, true},
        {Mode::PvP, {"mode", "rating", "openedWeapons", "armors"}, true},
        {Mode::TwoPlayers, {"mode"}, false},
    };
    for (const Case& c : cases) {
        const std::string name(ModeName(c.mode));
        SCOPED_TRACE(name);
        world.PastGuard();
        world.Scenes().SelectedTwoPlayersScenario = TwoPlayerScenarioName::StoneAge;
        world.Scenes().ActivateGameMode(c.mode);
        ASSERT_EQ(world.Scenes().CurrentMode, c.mode);
        const auto [match, level] = LastStart();
        EXPECT_EQ(Keys(match), c.matchKeys);
        EXPECT_EQ(Text(match, "mode"), name);
        if (c.mode == Mode::PvP) EXPECT_EQ(Int(match, "rating"), 1234);
        if (c.gear) ExpectGear(match);

        EXPECT_EQ(Int(level, "level_number"), 1);
        EXPECT_EQ(Text(level, "level_name"), "Level 1");
        EXPECT_EQ(Int(level, "level_count"), 1) << "the mode's own start count";
        EXPECT_EQ(Text(level, "game_mode"), name);
        EXPECT_EQ(Text(level, "level_type"), "normal");
        world.PastGuard();
        world.Scenes().ActivateGameMode(Mode::MainMenu);
    }
}

TEST_F(StartAnalyticsTest, MenusReportNoStart) {
    // Drops what the start-up reported. The flush counter is not reset, so the zero expected at
    // the end covers the start-up as well.
    world.analytics.events.clear();
    world.Scenes().ActivateGameMode(Mode::CampaignMap);
    world.PastGuard();
    world.Scenes().ActivateGameMode(Mode::MainMenu);
    EXPECT_TRUE(world.analytics.Named("match_started").empty());
    EXPECT_TRUE(world.analytics.Named("levelstart").empty());
    EXPECT_EQ(world.analytics.flushes, 0);
}

TEST_F(StartAnalyticsTest, NoBoughtWeaponAndNoWornArmourGiveAnEmptyMapAndNone) {
    for (auto& [id, weapon] : world.Ctx().InventoryManager->Model.Weapons) weapon->IsBought = false;
    world.Ctx().GlobalDataManager->Model.SetArmor(ArmorType::Helmet, std::nullopt);
    world.Scenes().ActivateGameMode(Mode::Infinity);
    const auto [match, level] = LastStart();
    EXPECT_TRUE(As<AnalyticsNestedMap>(match, "openedWeapons").empty());
    EXPECT_EQ(As<std::string>(match, "armors"), "none");
}
