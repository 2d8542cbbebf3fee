// The campaign battle's heads-up screen: the level's progress in whole percent, the
// fighter's health as a whole number and a bar, both following the battle while shown
// and let go when the mode changes.
#include "BattleScreensWorld.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/battle/CampaignBattleSceneMainUI.h"

using namespace battle_screens_test;

namespace {

// One row for KillsText: the kills made, the level's enemies, and the text expected for the two.
struct KillsCase {
    int kills, enemies;
    const char* shown;
};

class KillsTextTest : public ::testing::TestWithParam<KillsCase> {};

TEST_P(KillsTextTest, TheProgressTruncatedToAWholePercent) {
    EXPECT_EQ(CampaignBattleSceneMainUI::KillsText(GetParam().kills, GetParam().enemies), GetParam().shown);
}

// The rows pin truncation and the empty level. 2 of 3 is 66.67 percent and must read 66%, where
// rounding would give 67%; 0 of 0 must read 0%, so a level without enemies needs its own answer
// instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Progress, KillsTextTest,
                         ::testing::Values(KillsCase{4, 10, "40%"}, KillsCase{1, 3, "33%"}, KillsCase{2, 3, "66%"},
                                           KillsCase{3, 3, "100%"}, KillsCase{0, 0, "0%"}));

class CampaignHudTest : public BattleScreensWorld {
protected:
    CampaignBattleSceneMainUI& Hud() { return *Screens().CampaignBattleSceneMainUI; }
};

TEST_F(CampaignHudTest, ItFollowsTheFightersHealthAndTheKillsWhileShown) {
    StartLevel();
    ASSERT_TRUE(Hud().Owner().ActiveSelf());
    EXPECT_EQ(Hud().healthBarPlayerOneText->text, "100");
    EXPECT_EQ(Hud().killCountText->text, "0%");
    // The text rounds 62.6 to 63, while the slider keeps the fraction: 62.6 of 100 is 0.626.
    Fighter().SetHealth(62.6f);
    EXPECT_EQ(Hud().healthBarPlayerOneText->text, "63");
    EXPECT_FLOAT_EQ(Hud().healthBarPlayerOneSlider->Value(), 0.626f);
    // One kill takes the text from 0% to 33%, which fits a level of three enemies.
    Rules().OnKillEnemy();
    EXPECT_EQ(Hud().killCountText->text, "33%");
}

TEST_F(CampaignHudTest, ItLetsGoOfTheBattleWhenTheModeChanges) {
    StartLevel();
    Wait(0.7);
    world.Scenes().ActivateGameMode(Mode::MainMenu);
    EXPECT_FALSE(Hud().Owner().ActiveSelf());
    // The same 0.7 seconds SetUp waits, since the main menu has just been entered again.
    Wait(0.7);
    StartLevel();
    EXPECT_EQ(Hud().killCountText->text, "0%") << "bound to the new battle";
    // The 0% above could also be a leftover text; only a kill in the new battle that moves it
    // proves the binding.
    Rules().OnKillEnemy();
    EXPECT_EQ(Hud().killCountText->text, "33%");
}

}  // namespace
