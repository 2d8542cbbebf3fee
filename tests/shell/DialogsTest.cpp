// The windows of the menus: the title card, the name entry before the tutorial, the
// new-item notices and their queue, the gift window.
#include "shell/ShellWorld.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocate.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/input/BattleQueries.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/ui/StateMachine.h"
#include "game/ui/dialogs/EnterNamePanel.h"
#include "game/ui/dialogs/GiftWindowView.h"
#include "game/ui/dialogs/NewItemPanel.h"
#include "game/ui/dialogs/StartPanelWindow.h"
#include "game/ui/menus/MainMenuUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace shell_test {
namespace {

// Taps the same PvP button twice, once under the card and once after Enter, so that the only
// difference is the card. Tap returns true as soon as it finds the object and has pressed at its
// centre; it does not tell who took the press. That is why the first tap succeeds while the state
// stays MainMenu.
TEST(TitleCard, CoversTheMenuUntilThePlayerGoesIn) {
    ShellWorld world;
    StartPanelWindow& card = *world.Screens().StartWindow;
    ASSERT_TRUE(card.IsOpen());
    // The start-up has only just entered the main menu, which refuses a switch for 0.6 s. Without
    // this wait the first tap would change nothing because of that guard, and the test would prove
    // nothing about the card.
    world.Wait(0.7);
    // A tap on a menu button under the card lands on the card.
    ASSERT_TRUE(world.Tap("Canvas/MainMenuUI/SafeArea/Modes/PvP"));
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::MainMenu);
    ASSERT_TRUE(world.Tap("Canvas/StartPanelWindow/Enter"));
    world.Wait(0.3);
    EXPECT_FALSE(card.IsOpen());
    ASSERT_TRUE(world.Tap("Canvas/MainMenuUI/SafeArea/Modes/PvP"));
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::PvPMenu);
}

// The mode is switched through ScenesManager directly, because a tap would land on the card. The
// wait gets past the main menu's entry guard first, and the one frame after the switch lets the
// game act on it before the card is read.
TEST(TitleCard, StepsAsideWhenTheModeChangesBehindIt) {
    ShellWorld world;
    world.Wait(0.7);
    ASSERT_TRUE(world.Screens().StartWindow->IsOpen()) << "entering the first mode leaves it up";
    world.Ctx().ScenesManager->ActivateGameMode(Mode::Infinity, false);
    world.Frame();
    EXPECT_FALSE(world.Screens().StartWindow->IsOpen());
}

TEST(TitleCard, AShowcaseThatEntersNoModeHasNone) {
    GameParts parts;
    parts.StartUp.EnterFirstMode = false;
    // The parts are the last constructor argument, so the default screen size and an empty seed
    // have to be spelled out to reach them. The parts are moved in and must not be read
    // afterwards.
    ShellWorld world(1560, 720, {}, std::move(parts));
    ASSERT_NE(world.Screens().StartWindow, nullptr);
    EXPECT_FALSE(world.Screens().StartWindow->IsOpen()) << "nothing behind it to go into";
}

// SetUp has to ask for the name panel itself: ShellWorld stores the tutorial as done, so the
// start-up goes to the main menu. GoogleTest builds a new fixture for each test, so a name saved
// in one test does not reach the next through this world.
class NameEntry : public ::testing::Test {
protected:
    void SetUp() override {
        world.EnterMenus();
        world.Ctx().StateMachine->SetState(State::EnterNamePanel);
        world.Frame();
    }
    EnterNamePanel& Panel() { return *world.Screens().EnterNamePanel; }
    // Reads the preference store rather than the model, so a name that was only set in memory is
    // not taken for a saved one. The "none" fallback tells a key that was not written from an
    // empty name.
    std::string Stored() {
        return world.game.Prefs().GetString(GlobalConstants::NICKNAME_SAVE_KEY, "none", engine::PrefVariant::Protected);
    }
    ShellWorld world;
};

TEST_F(NameEntry, OkTakesTheNameByItsRulesSavesItAndStartsTheTutorial) {
    const std::string fallback = world.Ctx().PlayerConfig->DefaultPlayerNickname;
    struct Case {
        std::string typed, taken;
    };
    // Empty and blank input give the default name. In the fourth case the outer spaces go and the
    // double space inside becomes one. In the last only the angle brackets are dropped, so "<i>Ed"
    // keeps the letter of its tag and becomes "iEd".
    const Case cases[] = {{"Smith", "Smith"}, {"", fallback}, {"   ", fallback}, {" Ким  Ли ", "Ким Ли"}, {"<i>Ed", "iEd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Ok leaves for the tutorial, so each round has to enter the panel again. From the second
        // round on, the check that the field is empty also proves that the previous name was
        // cleared.
        world.Ctx().StateMachine->SetState(State::EnterNamePanel);
        world.Frame();
        ASSERT_TRUE(world.IsShown(&Panel()));
        EXPECT_EQ(Panel().NameInputField->GetText(), "") << "opens empty";
        Panel().NameInputField->SetText(c.typed);
        ASSERT_TRUE(world.Tap("Canvas/EnterNamePanel/Window/Ok"));
        EXPECT_EQ(world.Ctx().GlobalDataManager->Model.Nickname(), c.taken);
        EXPECT_EQ(Stored(), c.taken) << "saved at once";
        EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::Tutorial);
        EXPECT_FALSE(world.IsShown(&Panel()));
    }
}

// A name is typed before closing, so the test can tell the close button from Ok: the typed text
// has to be dropped and the default both set in the model and saved. The tutorial follows here
// too.
TEST_F(NameEntry, TheCloseButtonKeepsTheDefaultName) {
    Panel().NameInputField->SetText("Typed");
    ASSERT_TRUE(world.Tap("Canvas/EnterNamePanel/Window/Exit"));
    EXPECT_EQ(world.Ctx().GlobalDataManager->Model.Nickname(), world.Ctx().PlayerConfig->DefaultPlayerNickname);
    EXPECT_EQ(Stored(), world.Ctx().PlayerConfig->DefaultPlayerNickname);
    EXPECT_EQ(world.Ctx().StateMachine->CurrentState, State::Tutorial);
}

TEST_F(NameEntry, TheFieldHoldsAtMostANamesLengthOfAllowedCharacters) {
    Panel().NameInputField->SetText("");
    // Insert filters what it is given, unlike a plain comparison of typed text: the four angle
    // brackets are dropped and three letters stay.
    Panel().NameInputField->Insert("<<Sam>>");
    EXPECT_EQ(Panel().NameInputField->GetText(), "Sam");
    // The second Insert adds to what is there. Three letters are already in the field, so of these
    // 26 only the 13 from A to M fit, which makes 16 in all.
    Panel().NameInputField->Insert("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Panel().NameInputField->GetText(), "SamABCDEFGHIJKLM");
}

class NewItems : public ::testing::Test {
protected:
    void SetUp() override { world.EnterMenus(); }
    NewItemPanel& Panel() { return *world.Screens().NewItemPanel; }
    // The item name is read only while the panel is open, because get on a null JSON value throws.
    // A closed panel therefore reads as an empty string, and the tests can compare it like any
    // name.
    std::string Shown() {
        nlohmann::ordered_json facts;
        Panel().DescribeState(facts);
        return Panel().IsOpen() ? facts["ItemName"].get<std::string>() : "";
    }
    ShellWorld world;
};

// Raises the event directly, so the test picks the names and kinds itself. The first notice is
// shown at once and is not counted in the queue, which holds the two that wait. Each Ok brings up
// the next one, in order of arrival, and the last Ok closes the panel.
TEST_F(NewItems, NoticesThatArriveTogetherFollowOneAnother) {
    GlobalDataController& rules = world.Ctx().GlobalDataManager->Controller;
    rules.OnNewItemOpened.Raise({"weapons/anvil", InventoryState::Weapons, Rank::Rare, "First"});
    rules.OnNewItemOpened.Raise({"weapons/spear", InventoryState::Weapons, Rank::Common, "Second"});
    rules.OnNewItemOpened.Raise({"icons/spells/berserk", InventoryState::Spells, std::nullopt, "Third"});
    const LM& lm = *world.Ctx().LM;
    EXPECT_EQ(Shown(), "First");
    EXPECT_EQ(Panel().itemsQueue.size(), 2u);
    EXPECT_EQ(Panel().InfoText->text, lm.Word(NewItemPanel::WeaponInfoId));
    EXPECT_TRUE(BattleQueriesOf(world.Ctx()).NewItemPanelShown()) << "the fighter takes no touches under it";
    ASSERT_TRUE(world.Tap("Canvas/NewItemPanel/Window/Ok"));
    EXPECT_EQ(Shown(), "Second");
    ASSERT_TRUE(world.Tap("Canvas/NewItemPanel/Window/Ok"));
    EXPECT_EQ(Shown(), "Third");
    EXPECT_EQ(Panel().InfoText->text, lm.Word(NewItemPanel::OtherInfoId));
    ASSERT_TRUE(world.Tap("Canvas/NewItemPanel/Window/Ok"));
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(BattleQueriesOf(world.Ctx()).NewItemPanelShown());
}

// Here the notices come from the real level check. Which items open by level 5 depends on the
// game's data, so a listener records the names as they are raised and the panel is held to that
// list and its order.
TEST_F(NewItems, TheNewItemCheckReachesThePanel) {
    std::vector<std::string> noticed;
    world.Ctx().GlobalDataManager->Controller.OnNewItemOpened.Add(
        [&](const NewItemData& d) { noticed.push_back(d.ItemName); });
    world.Ctx().GlobalDataManager->Model.SetLevel(5);  // the Fireball opens at level 5
    world.Ctx().GlobalDataManager->Controller.CheckNewItemsOpen();
    // With no notice at all the loop below would run zero times and the test would pass without
    // checking the panel.
    ASSERT_FALSE(noticed.empty());
    for (size_t i = 0; i < noticed.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Panel().IsOpen());
        EXPECT_EQ(Shown(), noticed[i]);
        // The notice on screen has left the queue already. With three notices the sizes would be
        // 2, 1 and 0.
        EXPECT_EQ(Panel().itemsQueue.size(), noticed.size() - 1 - i);
        ASSERT_TRUE(world.Tap("Canvas/NewItemPanel/Window/Ok"));
    }
    EXPECT_FALSE(Panel().IsOpen());
}

// Covers fewer pieces than cells, exactly as many, and one too many: four pieces still fill three
// cells. Closing the window with Ok in each round means the next SetNewItem has to open it again.
TEST(GiftWindow, ShowsAsManyCellsAsPiecesAndNoMore) {
    ShellWorld world;
    world.EnterMenus();
    GiftWindowView& window = *world.Screens().GiftWindowView;
    // The expected counts below rest on three cells. If the window gets more, this stops the test
    // before the four-piece case can fail for an unclear reason.
    ASSERT_EQ(window.Cells.size(), 3u);
    const NewItemData piece{"icons/armor/body_squid", InventoryState::Armors, Rank::Common, {}};
    struct Case {
        size_t given, shown;
    };
    for (const Case c : {Case{2, 2}, Case{3, 3}, Case{4, 3}}) {
        SCOPED_TRACE(c.given);
        // The round brackets choose the constructor that makes c.given copies of the same piece.
        window.SetNewItem(std::vector<NewItemData>(c.given, piece));
        nlohmann::ordered_json facts;
        window.DescribeState(facts);
        EXPECT_EQ(facts["Items"].size(), c.shown);
        ASSERT_TRUE(world.Tap("Canvas/GiftWindowView/Window/Ok"));
        EXPECT_FALSE(world.IsShown(&window));
    }
}

}  // namespace
}  // namespace shell_test
