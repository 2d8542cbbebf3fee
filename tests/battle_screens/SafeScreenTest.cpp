// The safe screen: a fall past the level's safe share stops the game and offers the
// one continue; jewels buy it (too few open the store), a video would but none is
// loaded on the desktop, the exit ends the level as lost. Each choice is reported.
#include "BattleScreensWorld.h"

#include "engine/ui/Text.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/battle/BattleSafeScreen.h"
#include "game/ui/battle_end/BattleEndPanel.h"

using namespace battle_screens_test;

namespace {

class SafeScreenTest : public BattleScreensWorld {
protected:
    BattleSafeScreen& Offer() { return *Screens().BattleSafeScreen; }
    GlobalDataModel& Progress() { return Ctx().GlobalDataManager->Model; }
    // Level 0 has three enemies and offers the continue past half of them.
    void FallPastHalf() {
        StartLevel();
        FallAfter(2);
        ASSERT_EQ(CurrentState(), State::BattleSafeScreen);
        Wait(0.3);
    }
    outside::AnalyticsParams Reported(const char* action) {
        return {{"player_action", std::string(action)}, {"mode", std::string("Campaign")}};
    }
};

TEST_F(SafeScreenTest, TheOfferStopsTheGameAndJewelsBuyTheOneContinue) {
    Progress().SetJewels(100);
    FallPastHalf();
    EXPECT_EQ(world.clock.timeScale, 0.0);
    EXPECT_TRUE(Offer().Owner().ActiveSelf());
    EXPECT_EQ(Plain(Offer().currencyButtonText->text), "20");
    Press(Offer().currencyButton);
    EXPECT_EQ(CurrentState(), State::CampaignBattle);
    EXPECT_EQ(world.clock.timeScale, 1.0);
    EXPECT_EQ(Progress().Jewels(), 80);
    EXPECT_FLOAT_EQ(Fighter().Health(), Fighter().FullHealth());
    EXPECT_FALSE(Offer().Owner().ActiveSelf());
    EXPECT_EQ(world.analytics.ParamsOf("mortally_wounded"), Reported("restore_by_jewels"));

    FallAfter(2);
    EXPECT_EQ(CurrentState(), State::CampaignBattleLose) << "one continue a battle";
    EXPECT_TRUE(Screens().BattleEndPanelDefeat->Owner().ActiveSelf());
}

TEST_F(SafeScreenTest, TooFewJewelsOpenTheStoreAndTakeNothing) {
    Progress().SetJewels(19);
    FallPastHalf();
    Press(Offer().currencyButton);
    EXPECT_EQ(CurrentState(), State::DonateShop);
    EXPECT_EQ(Progress().Jewels(), 19);
    EXPECT_FALSE(Battle().IsGameEnded);
}

TEST_F(SafeScreenTest, WithNoVideoLoadedTheVideoButtonIsGreyedAndPaysNothing) {
    FallPastHalf();
    ASSERT_TRUE(IsShown(Offer().adsButton));
    EXPECT_FALSE(Offer().adsButton->IsInteractable());
    Offer().adsButton->Activate();
    Frames(5);
    EXPECT_EQ(CurrentState(), State::BattleSafeScreen) << "the offer stays";
    EXPECT_EQ(world.analytics.Count("mortally_wounded"), 0);
}

TEST_F(SafeScreenTest, TheExitEndsTheLevelAsLostWithTheContinueCounted) {
    FallPastHalf();
    Press(Offer().exitButton);
    EXPECT_EQ(CurrentState(), State::CampaignBattleLose);
    EXPECT_EQ(world.clock.timeScale, 1.0);
    EXPECT_TRUE(Battle().IsGameEnded);
    EXPECT_EQ(world.analytics.ParamsOf("mortally_wounded"), Reported("exit"));
    const outside::AnalyticsParams& finish = world.analytics.ParamsOf("levelfinish");
    const auto cont = std::find_if(finish.begin(), finish.end(), [](const auto& p) { return p.first == "continue"; });
    ASSERT_NE(cont, finish.end());
    EXPECT_EQ(cont->second, outside::AnalyticsValue(std::string("1")));
}

}  // namespace
