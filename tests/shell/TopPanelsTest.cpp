// The top panels over the menus: the energy count, bar and refill time of the
// top-left panel, its settings button; the three counters of the top-right panel and
// where their buttons lead.
#include "shell/ShellWorld.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/panels/TopLeftPanel.h"
#include "game/ui/panels/TopRightPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace shell_test {
namespace {

// Needs no world, since TimerText works from its two arguments alone.
TEST(TopLeftPanelTimer, ReadsPlusTwoAndTheTimeLeftUnlessFull) {
    struct Case {
        bool full;
        int seconds;
        std::string text;
    };
    const std::string yellow = "<color=#F7CF10>", end = "</color>";
    // A full store wins over the seconds, so 75 still gives an empty text. 119 seconds are one
    // minute and 59, written "(01:59)"; 5 seconds are padded to "(00:05)". Only the "+2" and its
    // two spaces are inside the colour.
    const Case cases[] = {
        {true, 0, ""},
        {true, 75, ""},  // at the cap the refill period does not run
        {false, 0, ""},  // the tick that grants energy
        {false, 119, yellow + "+2  " + end + "(01:59)"},
        {false, 5, yellow + "+2  " + end + "(00:05)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopLeftPanel::TimerText(c.full, c.seconds), c.text) << c.full << " " << c.seconds;
}

// Starts in the main menu with the title card tapped away, so the panels can be reached. That one
// tap has already played a click, which a test that counts clicks has to include.
class TopPanels : public ::testing::Test {
protected:
    void SetUp() override { world.EnterMenus(); }
    TopLeftPanel& Left() { return *world.Screens().TopLeftPanel; }
    TopRightPanel& Right() { return *world.Screens().TopRightPanel; }
    EnergyManager& Energy() { return *world.Ctx().EnergyManager; }
    GlobalDataModel& Progress() { return world.Ctx().GlobalDataManager->Model; }
    ShellWorld world;
};

// The bar is the energy divided by the cap of 35: 14 fills 0.4 of it. At 55 the quotient would be
// about 1.57, so it is held at 1 while the number still reads 55. No frame is run, so the panel
// must follow the change at once.
TEST_F(TopPanels, TheEnergyFollowsTheManager) {
    ASSERT_TRUE(world.IsShown(&Left()));
    Energy().SetEnergy(14);
    EXPECT_EQ(Left().EnergyText->text, "14");
    EXPECT_FLOAT_EQ(Left().EnergySlider->fillAmount, 14.0f / 35.0f);
    // Bought energy passes the cap: the count says so, the bar is full.
    Energy().SetEnergy(55);
    EXPECT_EQ(Left().EnergyText->text, "55");
    EXPECT_FLOAT_EQ(Left().EnergySlider->fillAmount, 1.0f);
}

TEST_F(TopPanels, TheTimerRunsBelowTheCapAndIsEmptyAtIt) {
    Energy().SetEnergy(30);
    // Waits just over a second after the change, so the timer has had time to tick before its text
    // is read.
    world.Wait(1.05);
    EXPECT_NE(Left().EnergyTimerText->text.find("+2"), std::string::npos) << Left().EnergyTimerText->text;
    // Cut off after the tens digit, this accepts any time from 01:50 to 01:59, so the test does
    // not hang on the exact second.
    EXPECT_NE(Left().EnergyTimerText->text.find("(01:5"), std::string::npos) << Left().EnergyTimerText->text;
    // Reaching the cap must clear a timer text that was already showing, not just keep one from
    // starting.
    Energy().SetEnergy(35);
    world.Wait(1.05);
    EXPECT_EQ(Left().EnergyTimerText->text, "");
}

// Checks both the state and the screen: ShownViews lists the class names of the active views, so
// the settings must be visible in the scene and not only set as the state.
TEST_F(TopPanels, TheSettingsButtonOpensTheSettings) {
    ASSERT_TRUE(world.Tap("Canvas/TopLeftPanel/SafeArea/Settings"));
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::Settings);
    const std::vector<std::string> views = world.ShownViews();
    EXPECT_NE(std::find(views.begin(), views.end(), "SettingsMenu"), views.end());
    EXPECT_EQ(world.game.audio.Count(world.Ctx().AudioConfig->ButtonClick), 2) << "the title card's and this one";
}

// The three values differ, so a counter wired to the wrong currency would show. The number is
// printed without a thousands separator.
TEST_F(TopPanels, TheCountersFollowTheProgress) {
    Progress().SetGold(1250);
    Progress().SetJewels(7);
    Progress().SetHonor(42);
    EXPECT_EQ(Right().GoldText->text, "1250");
    EXPECT_EQ(Right().JewelsText->text, "7");
    EXPECT_EQ(Right().HonorText->text, "42");
}

// The honour button opens a dialogue over the menu, which has to be closed before the other plates
// can be tapped. Gold and jewels each lead to a screen with a state of its own.
TEST_F(TopPanels, HonourExplainsItselfAndTheCurrenciesLeadToTheirShops) {
    UIMonoInstaller& s = world.Screens();
    ASSERT_TRUE(world.Tap("Canvas/TopRightPanel/SafeArea/Currencies/Honor"));
    ASSERT_TRUE(s.InfoDialogueWindow->IsOpen()) << "the honour button opens the info dialogue, not a shop";
    EXPECT_EQ(s.InfoDialogueWindow->InfoText->text, world.Ctx().LM->Word(TopRightPanel::HonorInfoId));
    ASSERT_TRUE(world.Tap("Canvas/InfoDialogueWindow/Window/Ok"));
    EXPECT_FALSE(s.InfoDialogueWindow->IsOpen());
    StateMachine& machine = *world.Ctx().StateMachine;
    // Gold opens the gold shop, jewels the jewel store.
    const struct {
        const char* plate;
        State shop;
        const char* back;
    } cases[] = {{"Gold", State::GoldShop, "Canvas/GoldShop/SafeArea/Back"},
                 {"Jewels", State::DonateShop, "Canvas/DonateShop/SafeArea/Back"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate);
        // The prefix is made a std::string because two character pointers cannot be joined with a
        // plus.
        ASSERT_TRUE(world.Tap(std::string("Canvas/TopRightPanel/SafeArea/Currencies/") + c.plate));
        EXPECT_EQ(machine.CurrentState, c.shop);
        world.Wait(0.7);  // a guarded screen is not left within 0.6 s of entering it
        ASSERT_TRUE(world.Tap(c.back));
        // The main menu has to be properly entered again before the next plate is tapped, or the
        // second round could fail because of the first.
        world.Wait(0.7);
        world.Frame();
        EXPECT_EQ(machine.CurrentState, State::MainMenu) << "back where the plate was tapped";
        EXPECT_FALSE(s.InfoWindow->IsOpen());
    }
}

}  // namespace
}  // namespace shell_test
