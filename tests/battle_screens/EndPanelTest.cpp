// The end panel: what each outcome fills and shows, the stars that land one after the
// other with their sounds once the opening has played, the experience bar counting up
// over a level-up, and the buttons that lead on.
#include "BattleScreensWorld.h"
#include "ExpGrant.h"

#include "engine/scene/Transform.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AudioConfig.h"
#include "game/ui/battle_end/BattleEndPanel.h"
#include "game/ui/battle_end/RewardLine.h"
#include "game/ui/battle_end/StarsHolderController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace battle_screens_test;

namespace {

class EndPanelTest : public BattleScreensWorld {
protected:
    BattleEndPanel& Win() { return *Screens().BattleEndPanelWin; }
    BattleEndPanel& Defeat() { return *Screens().BattleEndPanelDefeat; }
    // True once the clip has been played at least once in this test's world. It can't tell a
    // second play from the first, so a test asks before and after the moment it cares about.
    bool Played(const std::string& clip) { return world.audio.Count(clip) > 0; }
    // Reads only the x scale of star i, counted from 0. The tests take 0 as a star that is not
    // shown and 1 as one standing at its size.
    float StarScale(BattleEndPanel& panel, int i) { return panel.starsHolder->starsImages[i]->localScale.x; }
    // Collects what the panel reports about itself, such as the IdleAnimation entry, which the
    // tests compare with the panel's own constants.
    nlohmann::ordered_json Facts(BattleEndPanel& panel) {
        nlohmann::ordered_json facts;
        panel.DescribeState(facts);
        return facts;
    }
};

TEST_F(EndPanelTest, AWinWithTwoStarsLandsThemOneAfterTheOtherEachWithItsSound) {
    const std::vector<AudioClip>& stars = Ctx().AudioConfig->Stars;
    // An assertion that stops the test, because stars[0] to stars[2] are indexed below and a
    // shorter list would be read past its end.
    ASSERT_GE(stars.size(), 3u);
    // Two stars on level index 4, with a grant that stays inside level 1, so no level-up mixes
    // into the star sequence.
    Win().SetWinCampaignData(4, 2, Grant(1, 1, 0.1f, 0.4f, 12), {30, 0, 0, 0, 0});
    EXPECT_TRUE(Played(Ctx().AudioConfig->BattleWin));
    EXPECT_TRUE(Win().Owner().ActiveSelf());
    EXPECT_EQ(Win().starsHolder->StarsLanded(), 0);

    int frames = 0;
    // The sound is checked before each frame, so the animator must still be playing at the start
    // of every frame that comes before the first landing. The cap of 300 frames turns a sound that
    // never comes into a failed assertion below instead of an endless loop.
    for (; !Played(stars[0]) && frames < 300; ++frames) {
        EXPECT_TRUE(Win().currentAnimator->IsPlaying()) << "nothing lands before the opening has played";
        Frame();
    }
    ASSERT_TRUE(Played(stars[0]));
    EXPECT_FALSE(Played(stars[1]));
    // The count restarts at the first star's sound, so it measures only the gap between the two
    // landings.
    frames = 0;
    for (; !Played(stars[1]) && frames < 300; ++frames) Frame();
    EXPECT_FLOAT_EQ(StarScale(Win(), 0), 1.0f) << "the second lands once the first stands";
    // The gap lasts at least one full landing: STEPS steps of STEP_SECONDS each. Frames are turned
    // into seconds with the fixed frame length, so the check does not depend on the machine's
    // speed.
    EXPECT_GE(frames * modes_test::ModesWorld::kFrame,
              StarsHolderController::STEPS * StarsHolderController::STEP_SECONDS);
    // Two more seconds give the second star time to settle, and would also let a wrong third star
    // land and be noticed.
    Wait(2.0);
    EXPECT_FLOAT_EQ(StarScale(Win(), 1), 1.0f);
    EXPECT_FLOAT_EQ(StarScale(Win(), 2), 0.0f) << "two stars won, two shown";
    EXPECT_FALSE(Played(stars[2]));
    EXPECT_EQ(Facts(Win())["IdleAnimation"], BattleEndPanel::VictoryIdle);
}

TEST_F(EndPanelTest, ALandingStarGrowsPastItsSizeThenSettles) {
    // One star, so the peak and the rest measured on index 0 belong to a single landing.
    Win().SetWinCampaignData(0, 1, Grant(1, 1, 0, 0.5f, 1), {});
    float peak = 0.0f;
    // The scale is sampled after every frame because the overshoot is gone by the end; the final
    // value alone would not show it.
    for (int i = 0; i < 120; ++i) {
        Frame();
        peak = std::max(peak, StarScale(Win(), 0));
    }
    // The scale climbs by GROW_AMOUNT a step, so 14 steps reach 14 times that amount. The small
    // tolerance takes up the rounding of repeated float additions.
    EXPECT_NEAR(peak, 14 * StarsHolderController::GROW_AMOUNT, 1e-3f) << "14 steps up";
    EXPECT_FLOAT_EQ(StarScale(Win(), 0), 1.0f) << "then it stands at its size";
}

TEST_F(EndPanelTest, ALostLevelShowsItsStarsAtOnceWithTheDefeatSound) {
    Defeat().SetLoseCampaignData(2, 2, Grant(3, 3, 0.5f, 0.5f, 0), {10, 0, 0, 0, 0});
    EXPECT_TRUE(Played(Ctx().AudioConfig->BattleLose));
    EXPECT_FALSE(Played(Ctx().AudioConfig->BattleWin));
    // No frame has run since the setter, so these two stars can't come from an animation. The same
    // count after 1.5 seconds shows that nothing lands on top of them.
    EXPECT_EQ(Defeat().starsHolder->StarsLanded(), 2) << "set at once";
    Wait(1.5);
    EXPECT_EQ(Defeat().starsHolder->StarsLanded(), 2);
    EXPECT_FALSE(Played(Ctx().AudioConfig->Stars[0])) << "no landing on a defeat";
    EXPECT_EQ(Facts(Defeat())["IdleAnimation"], BattleEndPanel::DefeatIdle);
    // The setter was given level index 2 and the label reads 3: levels count from 0 in the code
    // and from 1 on screen.
    EXPECT_EQ(Plain(Defeat().levelText->text), "Level 3");
}

TEST_F(EndPanelTest, TheBarCountsUpOverALevelUpFromFourToSix) {
    Win().SetWinCampaignData(0, 0, Grant(4, 6, 0.6f, 0.25f, 900), {});
    EXPECT_EQ(Plain(Win().expTitleText->text), "+900 XP");
    EXPECT_EQ(Plain(Win().expFromLevelText->text), "4");
    // Checked before any frame runs, while the old bar still holds the 0.6 the grant started from.
    EXPECT_FLOAT_EQ(Win().expBarOldImage->Value(), 0.6f) << "the old experience shows before the count";
    std::vector<std::string> toLevels;
    float peakScale = 0.0f;
    // Both conditions are needed: the experience count may not have begun while the opening plays,
    // and it goes on after the opening has ended. The cap of 600 frames keeps a routine that never
    // ends from hanging the test, and the assertion after the loop tells the two cases apart.
    for (int i = 0; i < 600 && (Win().currentAnimator->IsPlaying() || Win().IsExpRunning()); ++i) {
        Frame();
        const std::string to = Plain(Win().expToLevelText->text);
        // Only changes are stored, so the many frames that show "5" leave one entry and the list
        // reads as the order of the fills.
        if (toLevels.empty() || toLevels.back() != to) toLevels.push_back(to);
        // The largest scale over the whole run is kept, since the number is back at 1 when the
        // loop ends.
        peakScale = std::max(peakScale, Win().expToLevelText->Owner().GetTransform().localScale.x);
    }
    ASSERT_FALSE(Win().IsExpRunning()) << "the routine ends";
    // The number on the right is the level being filled plus one: filling 4 shows 5, filling 5
    // shows 6 and filling 6 shows 7.
    EXPECT_EQ(toLevels, (std::vector<std::string>{"5", "6", "7"})) << "three fills: levels 4, 5 and 6";
    EXPECT_EQ(Plain(Win().expFromLevelText->text), "6");
    EXPECT_FLOAT_EQ(Win().expBarNewImage->Value(), 0.25f);
    // The old bar belongs to level 4 alone, so it is empty once the count has moved on to later
    // levels.
    EXPECT_FLOAT_EQ(Win().expBarOldImage->Value(), 0.0f);
    EXPECT_GT(peakScale, 1.5f) << "the next level's number pulses";
    EXPECT_FLOAT_EQ(Win().expToLevelText->Owner().GetTransform().localScale.x, 1.0f) << "and rests at its size";
}

// What each outcome shows: the buttons, the stars, the holders, the result line.
struct ShownCase {
    const char* name;
    // Calls one of the panel's setters with the least data that outcome needs.
    std::function<void(BattleEndPanel&)> fill;
    BattleEndPanelState state;
    // Two flags stand for more than one object: retryAndContinue also decides the infinity
    // continue, which must be its opposite, and exp covers both the experience and the rewards
    // holder.
    bool retryAndContinue, stars, exp, result, twoPlayers;
};

class EndPanelShowsTest : public BattleScreensWorld, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(EndPanelShowsTest, WhatTheOutcomeShows) {
    const ShownCase& c = GetParam();
    // Every row fills the win panel, whatever the outcome, so the differences come from the setter
    // that was called and not from the panel's setup.
    BattleEndPanel& panel = *Screens().BattleEndPanelWin;
    c.fill(panel);
    EXPECT_EQ(panel.State(), c.state);
    EXPECT_EQ(IsShown(panel.retryButton), c.retryAndContinue);
    EXPECT_EQ(IsShown(panel.continueButton), c.retryAndContinue);
    // Exactly one of the two continue buttons may show, otherwise the player would have no way on
    // or two of them.
    EXPECT_EQ(IsShown(panel.continueInfinityButton), !c.retryAndContinue);
    EXPECT_EQ(panel.starsHolder->Owner().ActiveInHierarchy(), c.stars);
    EXPECT_EQ(panel.expHolderGo->ActiveInHierarchy(), c.exp);
    EXPECT_EQ(panel.rewardsHolderGo->ActiveInHierarchy(), c.exp);
    EXPECT_EQ(panel.resultTitleText->Owner().ActiveInHierarchy(), c.result);
    EXPECT_EQ(panel.twoPlayersStarGo->ActiveInHierarchy(), c.twoPlayers);
}

// The five flags follow the order of the struct. The tutorial's false, true, true, false, false
// means no retry, stars, experience with rewards, no result line and no two-players star. The
// lambda at the end turns each row's name into the test's suffix, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, EndPanelShowsTest,
    ::testing::Values(
        ShownCase{"CampaignWin", [](BattleEndPanel& p) { p.SetWinCampaignData(0, 1, {}, {}); },
                  BattleEndPanelState::Campaign, true, true, true, false, false},
        ShownCase{"Infinity", [](BattleEndPanel& p) { p.SetEndInfinityData(17, {}, {}); },
                  BattleEndPanelState::Infinity, false, false, true, true, false},
        ShownCase{"PvP", [](BattleEndPanel& p) { p.SetWinPvPBattle(500, 540, {}, {}); }, BattleEndPanelState::PvP,
                  false, false, true, true, false},
        ShownCase{"Tutorial", [](BattleEndPanel& p) { p.SetTutorialEndData(3, {}, {}); },
                  BattleEndPanelState::Tutorial, false, true, true, false, false},
        ShownCase{"TwoPlayers", [](BattleEndPanel& p) { p.SetTwoPlayerEnd(false); }, BattleEndPanelState::TwoPlayers,
                  false, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndPanelTest, TheResultLinesOfARunADuelAndATwoPlayersBattle) {
    Win().SetEndInfinityData(17, {}, {});
    EXPECT_EQ(Plain(Win().resultTitleText->text), "Kills\n17");
    EXPECT_EQ(Plain(Win().endLabelText->text), "Game Over");
    Defeat().SetLosePvPBattle(500, 480, {}, {});
    // Plain joins the spans with nothing between them, so the ratings 500 and 480 read as 500480.
    // The line break after the title is part of the text and stays.
    EXPECT_EQ(Plain(Defeat().resultTitleText->text), "Rating\n500480");
    // The raw markup is searched here, because Plain drops the colour tag that is being checked.
    EXPECT_NE(Defeat().resultTitleText->text.find("<color=#EB4B3D>480"), std::string::npos) << "the loss in red";
    EXPECT_TRUE(Played(Ctx().AudioConfig->BattleLose));
    // False stands for a win of the second player, which both the description and the big number
    // must say.
    Win().SetTwoPlayerEnd(false);
    EXPECT_EQ(Plain(Win().twoPlayersDescriptionText->text), "Player 2 wins!");
    EXPECT_EQ(Plain(Win().twoPlayersNumberText->text), "2");
}

TEST_F(EndPanelTest, AWonLevelFillsTheWinPanelWithItsPayoutAndTheBestStars) {
    StartLevel();
    WinLevel();
    ASSERT_EQ(CurrentState(), State::CampaignBattleWin);
    EXPECT_TRUE(Win().Owner().ActiveSelf());
    EXPECT_FALSE(Defeat().Owner().ActiveSelf());
    EXPECT_EQ(Win().starsRecieved, 3) << "every throw a hit";
    // The expected line is built from the currency data the rules kept for this win, so the test
    // holds whatever amounts the configs pay. Both sides go through Plain to leave the tags out.
    EXPECT_EQ(Plain(Win().rewardsLabelText->text),
              Plain(RewardLine(Rules().LastCurrencyData())));
    EXPECT_EQ(Plain(Win().levelText->text), "Level 1");
}

TEST_F(EndPanelTest, ContinueLeadsToTheMapAndRetryChargesTheLevelAgain) {
    StartLevel();
    WinLevel();
    Wait(0.5);
    // Read after the first start has been paid for, so the difference of 5 below is the retry's
    // charge alone.
    const int energy = world.Energy();
    Press(Win().retryButton);
    EXPECT_EQ(CurrentState(), State::CampaignBattle) << "the level again";
    EXPECT_EQ(world.Energy(), energy - 5);
    EXPECT_FALSE(Win().Owner().ActiveSelf());
    // The fixture looks up the fighter, the battle and the rules on each call, so this wins the
    // retried battle and not the one already ended.
    WinLevel();
    Wait(0.5);
    Press(Win().continueButton);
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::CampaignMap);
    EXPECT_FALSE(Win().Owner().ActiveSelf());
    EXPECT_EQ(world.clock.timeScale, 1.0);
}

TEST_F(EndPanelTest, TheBackActionPressesTheContinueShown) {
    StartLevel();
    // A fall without a single kill leads straight to the lost state, with the defeat panel up.
    FallAfter(0);
    ASSERT_EQ(CurrentState(), State::CampaignBattleLose);
    Wait(0.7);
    // The action sits on the panel's own object. It is called directly, so the test covers what
    // the action does and not how input reaches it.
    auto* back = Defeat().Owner().GetComponent<engine::ui::BackAction>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->onBack());
    EXPECT_EQ(world.Scenes().CurrentMode, Mode::CampaignMap) << "as the defeat's continue does";
}

}  // namespace
