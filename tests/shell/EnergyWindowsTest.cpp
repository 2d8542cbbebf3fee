// The energy windows: a battle refused for energy opens the energy shop for its mode;
// 35 energy for 25 jewels there, the jewel store instead when jewels are short (and
// nothing spent); the video offer greyed without an ad service; the answer to a
// refused battle reported; infinity's entry window starts the run for its energy.
#include "shell/ShellWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"
#include "game/ui/energy/EnergyCostWindow.h"
#include "game/ui/energy/EnergyShopView.h"
#include "game/ui/shops/DonateShopView.h"
#include "support/AnalyticsParamsReading.h"

#include <gtest/gtest.h>

namespace shell_test {
namespace {

using test_support::As;

// Ends in a slash, so a test only appends the path of a button inside the shop's window.
const std::string kShop = "Canvas/EnergyShopView/Window/";

// The title card has to be gone and the main menu's entry guard passed before a test starts, or
// neither the taps nor the mode switches would get through. The helpers fetch their objects from
// the world on each call.
class EnergyWindows : public ::testing::Test {
protected:
    void SetUp() override { world.EnterMenus(); }
    EnergyShopView& Shop() { return *world.Screens().EnergyShopView; }
    EnergyManager& Energy() { return *world.Ctx().EnergyManager; }
    GlobalDataModel& Progress() { return world.Ctx().GlobalDataManager->Model; }
    Mode CurrentMode() { return world.Ctx().ScenesManager->CurrentMode; }
    // An infinity run asked for with `energy` left: refused below 5.
    void AskForInfinityWith(int energy) {
        // The energy has to be set before the mode is asked for, since the request is what gets
        // refused. The frame afterwards lets the shop appear before a test looks at it.
        Energy().SetEnergy(energy);
        world.Ctx().ScenesManager->ActivateGameMode(Mode::Infinity, false);
        world.Frame();
    }
    // Turns each reported result into "mode:result", such as "Infinity:jewels", in the order
    // recorded. The list covers the whole life of the world, so comparing all of it also catches a
    // report sent twice.
    std::vector<std::string> Answers() {
        std::vector<std::string> answers;
        for (const auto* e : world.game.analytics.Named(EnergyShopView::ResultEvent))
            answers.push_back(As<std::string>(e->params, "mode") + ":" + As<std::string>(e->params, "result"));
        return answers;
    }
    ShellWorld world;
};

// Four is the highest energy that is still refused. The count has to stay at 4, which shows that
// the price is not taken before the check.
TEST_F(EnergyWindows, ARefusedBattleOpensTheShopForItsMode) {
    AskForInfinityWith(4);
    EXPECT_EQ(CurrentMode(), Mode::MainMenu) << "the run did not start";
    EXPECT_EQ(Energy().Energy(), 4) << "nothing was taken";
    ASSERT_TRUE(world.IsShown(&Shop()));
    EXPECT_EQ(Shop().currentSelectMode, Mode::Infinity);
    EXPECT_EQ(Shop().RefusedText->text, world.Ctx().LM->Word(EnergyShopView::RefusedId));
}

// The jewels go from 30 to 5 and the energy from 3 to 38. That is above the cap of 35, so a
// purchase must not be cut down to the cap.
TEST_F(EnergyWindows, JewelsBuyThirtyFiveEnergyPastTheCap) {
    AskForInfinityWith(3);
    ASSERT_TRUE(world.IsShown(&Shop()));
    Progress().SetJewels(30);
    ASSERT_TRUE(world.Tap(kShop + "JewelsOffer/Jewels"));
    EXPECT_EQ(Progress().Jewels(), 5);
    EXPECT_EQ(Energy().Energy(), 38);
    EXPECT_FALSE(world.IsShown(&Shop()));
    EXPECT_EQ(world.game.audio.Count(world.Ctx().AudioConfig->UpgradeForJewels), 1);
    EXPECT_EQ(Answers(), std::vector<std::string>{"Infinity:jewels"});
}

// 24 jewels are one short of the price. The report still reads "Infinity:jewels": it tells which
// offer the player chose, not whether the purchase went through. The upgrade sound, by contrast,
// must stay silent.
TEST_F(EnergyWindows, TooFewJewelsSpendNothingAndLeadToTheJewelStore) {
    AskForInfinityWith(2);
    Progress().SetJewels(24);
    ASSERT_TRUE(world.Tap(kShop + "JewelsOffer/Jewels"));
    EXPECT_EQ(Progress().Jewels(), 24);
    EXPECT_EQ(Energy().Energy(), 2);
    EXPECT_EQ(world.game.audio.Count(world.Ctx().AudioConfig->UpgradeForJewels), 0);
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::DonateShop) << "sent to the jewel store";
    EXPECT_TRUE(world.Screens().DonateShopView->Owner().ActiveSelf()) << "the jewel store is shown";
    EXPECT_EQ(Answers(), std::vector<std::string>{"Infinity:jewels"});
}

TEST_F(EnergyWindows, TheVideoOfferIsGreyedWithoutAnAdService) {
    AskForInfinityWith(1);
    ASSERT_FALSE(Shop().VideoButton->interactable);
    // Tap is true here although the button is greyed, since it reports only that the object was
    // found and pressed at. The proof that nothing happened is in the checks below.
    EXPECT_TRUE(world.Tap(kShop + "VideoOffer/Video"));
    EXPECT_EQ(Energy().Energy(), 1) << "no video, no energy";
    EXPECT_TRUE(world.IsShown(&Shop())) << "a greyed button does nothing";
    EXPECT_TRUE(Answers().empty());
}

// Leaves the shop twice, once after a refusal and once after opening it from the menu. The list of
// answers must hold the same single entry both times.
TEST_F(EnergyWindows, TheAnswerIsReportedOnlyForARefusedBattle) {
    AskForInfinityWith(0);
    ASSERT_TRUE(world.Tap(kShop + "Exit"));
    EXPECT_FALSE(world.IsShown(&Shop()));
    EXPECT_EQ(Answers(), std::vector<std::string>{"Infinity:exit"});
    // From the main menu's energy button nothing was refused: nothing to report.
    ASSERT_TRUE(world.Tap("Canvas/MainMenuUI/SafeArea/EnergyShop"));
    // Mode::None marks a shop that was opened without a refused battle; the refusal text is empty
    // for the same reason.
    EXPECT_EQ(Shop().currentSelectMode, Mode::None);
    EXPECT_EQ(Shop().RefusedText->text, "");
    ASSERT_TRUE(world.Tap(kShop + "Exit"));
    EXPECT_EQ(Answers(), std::vector<std::string>{"Infinity:exit"});
}

// The menu button only opens the window; the run starts, and is paid for, on Play. A new world has
// 35 energy, so the 30 left at the end means a price of 5.
TEST_F(EnergyWindows, InfinitysWindowStartsTheRunForItsEnergy) {
    EnergyCostWindow& window = *world.Screens().EnergyCostWindow;
    ASSERT_TRUE(world.Tap("Canvas/MainMenuUI/SafeArea/Modes/Infinity"));
    ASSERT_TRUE(world.IsShown(&window));
    EXPECT_EQ(window.PlayButtonText->text, EnergyCostWindow::PlayText(*world.Ctx().LM));
    EXPECT_EQ(window.DescriptionText->text, world.Ctx().LM->Word(EnergyCostWindow::DescriptionId));
    ASSERT_TRUE(world.Tap("Canvas/EnergyCostWindow/Window/Play"));
    EXPECT_FALSE(world.IsShown(&window));
    EXPECT_EQ(CurrentMode(), Mode::Infinity);
    EXPECT_EQ(Energy().Energy(), 30);
}

// With 4 energy the entry window still opens, as the second tap finds its Play button. The refusal
// comes on Play: the window closes and the shop takes its place, set to Infinity.
TEST_F(EnergyWindows, InfinitysWindowWithTooLittleEnergyGivesWayToTheShop) {
    Energy().SetEnergy(4);
    ASSERT_TRUE(world.Tap("Canvas/MainMenuUI/SafeArea/Modes/Infinity"));
    ASSERT_TRUE(world.Tap("Canvas/EnergyCostWindow/Window/Play"));
    EXPECT_FALSE(world.IsShown(world.Screens().EnergyCostWindow));
    EXPECT_TRUE(world.IsShown(&Shop()));
    EXPECT_EQ(Shop().currentSelectMode, Mode::Infinity);
    EXPECT_EQ(CurrentMode(), Mode::MainMenu);
}

TEST_F(EnergyWindows, InfinitysWindowPlaysOnlyForInfinity) {
    EnergyCostWindow& window = *world.Screens().EnergyCostWindow;
    // The window is put into PvP by hand, because the menu's PvP button leads to the PvP menu
    // instead. Play must then leave the window, the mode and the 35 energy as they were.
    window.SetActiveByMode(Mode::PvP);
    world.Frame();
    ASSERT_TRUE(world.Tap("Canvas/EnergyCostWindow/Window/Play"));
    EXPECT_TRUE(world.IsShown(&window)) << "for another mode the button does nothing";
    EXPECT_EQ(CurrentMode(), Mode::MainMenu);
    EXPECT_EQ(Energy().Energy(), 35);
}

}  // namespace
}  // namespace shell_test
