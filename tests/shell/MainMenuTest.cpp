// The main menu: where each of its buttons leads (and that it leads back), the chest
// and inventory badges, the level in its range's colour, the nickname as typed, the
// seasonal gift's button, a finger on a button keeping the fighter from aiming, and
// the layout it takes beside the PvP and two-players menus.
#include "shell/ShellWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLocate.h"
#include "game/combat/input/BattleQueries.h"
#include "game/config/RemoteConfig.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/AudioConfig.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"
#include "game/ui/campaign/CampaignMenu.h"
#include "game/ui/chests/ChestsMenuView.h"
#include "game/ui/dialogs/GiftWindowView.h"
#include "game/ui/dialogs/InfoDialogueWindow.h"
#include "game/ui/dialogs/InfoWindow.h"
#include "game/ui/energy/EnergyCostWindow.h"
#include "game/ui/energy/EnergyShopView.h"
#include "game/ui/inventory/InventoryWindow.h"
#include "game/ui/menus/MainMenuUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

namespace shell_test {
namespace {

// Ends in a slash like a folder, and serves both the taps and the lookups in the scene.
const std::string kMenu = "Canvas/MainMenuUI/SafeArea/";

// Gives the tests three ways to look at the menu: the current state, the facts the menu reports
// about itself, and the number of button clicks played.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override { world.EnterMenus(); }
    MainMenuUI& Menu() { return *world.Screens().MainMenuUI; }
    GlobalDataModel& Progress() { return world.Ctx().GlobalDataManager->Model; }
    State Current() { return world.Ctx().StateMachine->CurrentState; }
    // Takes a new snapshot on each call, so a test has to call it again after a change instead of
    // keeping the old result.
    nlohmann::ordered_json Facts() {
        nlohmann::ordered_json facts;
        Menu().DescribeState(facts);
        return facts;
    }
    // Counts from the start of the world, so the tap that dismissed the title card is already in
    // it. Compare it before and after an action.
    int Clicks() { return world.game.audio.Count(world.Ctx().AudioConfig->ButtonClick); }
    ShellWorld world;
};

// Walks a table of buttons. For each one it taps the button, checks that the right screen opened,
// taps the way back, and checks that the main menu is there again.
TEST_F(MainMenu, EveryButtonLeadsSomewhereAndBack) {
    UIMonoInstaller& s = world.Screens();
    const LM& lm = *world.Ctx().LM;
    struct Case {
        std::string button;
        // Called twice in each round: it must be true after the button and false after the way
        // back. It is a function so that it reads the state at those moments and not when the
        // table is built.
        std::function<bool()> opened;
        std::string close;  // the tap that leads back
    };
    // Entries that change the state are checked by it, most of them together with their screen.
    // The windows for infinity, energy and the level are checked by being shown or open, and the
    // energy shop must also carry Mode::None, as no battle was refused.
    const Case cases[] = {
        {"Modes/Campaign", [&] { return Current() == State::CampaignMap && world.IsShown(s.CampaignMenu); },
         "Canvas/CampaignMenu/SafeArea/Exit"},
        {"Modes/Infinity", [&] { return world.IsShown(s.EnergyCostWindow); }, "Canvas/EnergyCostWindow/Window/Exit"},
        {"Modes/PvP", [&] { return Current() == State::PvPMenu; }, "Canvas/PvPMenu/SafeArea/Left/Back"},
        {"Modes/TwoPlayers", [&] { return Current() == State::TwoPlayersMenu; },
         "Canvas/TwoPlayersMenuView/SafeArea/Left/Back"},
        {"Left/Inventory", [&] { return Current() == State::Inventory && world.IsShown(s.InventoryWindow); },
         "Canvas/InventoryWindow/SafeArea/Back"},
        {"Left/Chests", [&] { return Current() == State::ChestsMenu && world.IsShown(s.ChestsMenuView); },
         "Canvas/ChestsMenu/SafeArea/Back"},
        {"EnergyShop", [&] { return world.IsShown(s.EnergyShopView) && s.EnergyShopView->currentSelectMode == Mode::None; },
         "Canvas/EnergyShopView/Window/Exit"},
        {"Player/Level",
         [&] { return s.InfoDialogueWindow->IsOpen() && s.InfoDialogueWindow->InfoText->text == lm.Word(911); },
         "Canvas/InfoDialogueWindow/Window/Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Read anew in each round, because earlier taps, including those that lead back, may have
        // added clicks of their own.
        const int clicks = Clicks();
        ASSERT_TRUE(world.Tap(kMenu + c.button));
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(Clicks(), clicks + 1) << "the button click";
        world.Wait(0.7);  // a guarded menu is not left within 0.6 s of entering it
        ASSERT_TRUE(world.Tap(c.close));
        world.Wait(0.7);  // out of a guarded menu, the main menu takes a moment to enter again
        world.Frame();
        EXPECT_FALSE(c.opened());
        EXPECT_EQ(Current(), State::MainMenu);
        EXPECT_TRUE(engine::ui::UiLocate(world.game.scene, kMenu + c.button).has_value()) << "the menu is back";
    }
}

// The badge is a string when shown and null when hidden. The -1 at the end shows that the rule is
// "above zero" and not "other than zero".
TEST_F(MainMenu, BadgesShowTheUncheckedCountsOnlyAboveZero) {
    ChestsModel& chests = world.Ctx().ChestsManager->Model;
    InventoryModel& inventory = world.Ctx().InventoryManager->Model;
    EXPECT_TRUE(Facts()["ChestBadge"].is_null());
    EXPECT_TRUE(Facts()["InventoryBadge"].is_null());
    chests.SetUncheckedChestsCount(3);
    inventory.SetUncheckedItemsCount(12);
    EXPECT_EQ(Facts()["ChestBadge"], "3");
    EXPECT_EQ(Facts()["InventoryBadge"], "12");
    chests.SetUncheckedChestsCount(0);
    inventory.SetUncheckedItemsCount(-1);
    EXPECT_TRUE(Facts()["ChestBadge"].is_null());
    EXPECT_TRUE(Facts()["InventoryBadge"].is_null());
}

TEST_F(MainMenu, TheLevelReadsInItsRangesColour) {
    // The shipped ranges: 1-9 white, 10-19 green, 40-59 orange, 60 and up red.
    struct Case {
        int level;
        engine::Color colour;
    };
    // The levels sit on the edges of the ranges: 9 and 10 on either side of the first change, 59
    // and 60 on either side of the last. 100000 shows that the top range has no upper end within
    // reach.
    const Case cases[] = {{1, {255, 255, 255, 255}},
                          {9, {255, 255, 255, 255}},
                          {10, {0x5F, 0xD0, 0x68, 255}},
                          {59, {0xFF, 0xA5, 0x3A, 255}},
                          {60, {0xFF, 0x4B, 0x4B, 255}},
                          {100000, {0xFF, 0x4B, 0x4B, 255}}};
    // The label is looked up once and read right after each SetLevel with no frame in between, so
    // the text and colour have to change together with the level itself.
    const engine::ui::Text& text =
        *world.game.scene.Find(kMenu + "Player/Level/Text")->GetComponent<engine::ui::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Progress().SetLevel(c.level);
        EXPECT_EQ(text.text, MainMenuUI::LevelText(*world.Ctx().LM, c.level));
        EXPECT_EQ(text.style.color, c.colour);
    }
    // The loop takes its expected text from LevelText, so it could not notice a wrong format. This
    // line pins the format down: word 51, a space, then the number.
    EXPECT_EQ(MainMenuUI::LevelText(*world.Ctx().LM, 7), world.Ctx().LM->Word(51) + " 7");
}

// The name carries markup on purpose. The letters must survive while "<b>" must not reach the
// label, where it could be read as a tag. How the tag is broken up is left open, so the test
// searches the text instead of comparing all of it.
TEST_F(MainMenu, TheNicknameShowsAsTyped) {
    Progress().SetNickname("<b>Max</b>");
    const std::string& shown =
        world.game.scene.Find(kMenu + "Player/Nickname/Text")->GetComponent<engine::ui::Text>()->text;
    EXPECT_NE(shown.find("Max"), std::string::npos);
    EXPECT_EQ(shown.find("<b>"), std::string::npos) << "a name never opens a tag: " << shown;
}

// Follows the gift through its whole course: no season, season begun, gift taken, menu shown
// again. The steps build on each other, so their order matters.
TEST_F(MainMenu, TheGiftIsOfferedInItsSeasonUntilGiven) {
    EXPECT_FALSE(Facts()["Gift"]) << "no season, no gift";
    // The season is switched on while the menu is already on screen, so the button has to react to
    // the change of the remote data and not only to the menu being opened.
    Media::Instance->RemoteConfig()->SetData("Squid");
    ASSERT_TRUE(Facts()["Gift"]) << "the season starts with the menu shown: its gift shows at once";
    ASSERT_TRUE(world.Tap(kMenu + "Left/Gift"));
    EXPECT_TRUE(world.Ctx().GlobalDataManager->SettingsModel.IsSquidGiftGiven);
    EXPECT_FALSE(Facts()["Gift"]) << "hidden once given";
    GiftWindowView& gift = *world.Screens().GiftWindowView;
    ASSERT_TRUE(world.IsShown(&gift));
    nlohmann::ordered_json shown;
    gift.DescribeState(shown);
    EXPECT_EQ(shown["Items"].size(), 3u);
    ASSERT_TRUE(world.Tap("Canvas/GiftWindowView/Window/Ok"));
    EXPECT_FALSE(world.IsShown(&gift));
    // Showing the menu again makes it decide anew about the button. A gift that was merely hidden
    // by the tap would come back here; the given flag has to keep it away.
    Menu().SetActive(true);
    EXPECT_FALSE(Facts()["Gift"]) << "still hidden the next time the menu shows";
}

// Presses and releases by hand instead of using Tap, because the question has to be asked while
// the finger is still down.
TEST_F(MainMenu, AFingerOnAButtonIsNotTheStartOfAThrow) {
    const BattleQueries& queries = BattleQueriesOf(world.Ctx());
    const std::optional<engine::Vec2> at = engine::ui::UiLocate(world.game.scene, kMenu + "Modes/PvP");
    ASSERT_TRUE(at.has_value());
    EXPECT_FALSE(queries.MainMenuHovered());
    world.game.input.PointerDown(0, *at);
    // The UI takes the touches during the frame, so the answer changes only after it. The same
    // holds for the release.
    world.Frame();
    EXPECT_TRUE(queries.MainMenuHovered());
    world.game.input.PointerUp(0, *at);
    world.Frame();
    EXPECT_FALSE(queries.MainMenuHovered());
    // On the field, away from every button, a press is the fighter's.
    world.game.input.PointerDown(0, {world.width * 0.5f, world.height * 0.55f});
    world.Frame();
    EXPECT_FALSE(queries.MainMenuHovered());
    world.game.input.PointerUp(0, {world.width * 0.5f, world.height * 0.55f});
    world.Frame();
}

// Changes the state directly and watches which parts of the menu remain. PvP hides the mode
// buttons but keeps the player's level and name; two players hides the level and name as well.
TEST_F(MainMenu, TheLayoutMakesRoomForThePvPAndTwoPlayersMenus) {
    engine::GameObject& modes = *world.game.scene.Find(kMenu + "Modes");
    engine::GameObject& player = *world.game.scene.Find(kMenu + "Player");
    StateMachine& machine = *world.Ctx().StateMachine;
    machine.SetState(State::PvPMenu);
    // Gives the parts time to slide before they are checked. The further 0.7 s before the next
    // SetState is there because a guarded menu refuses to be left too soon.
    world.Wait(0.5);
    EXPECT_EQ(Facts()["State"], "PVP");
    EXPECT_FALSE(modes.ActiveInHierarchy()) << "the mode buttons slid away";
    EXPECT_TRUE(player.ActiveInHierarchy()) << "the level and name stay";
    world.Wait(0.7);
    machine.SetState(State::MainMenu);
    world.Wait(0.5);
    EXPECT_EQ(Facts()["State"], "Full");
    EXPECT_TRUE(modes.ActiveInHierarchy());
    world.Wait(0.7);
    machine.SetState(State::TwoPlayersMenu);
    world.Wait(0.5);
    EXPECT_EQ(Facts()["State"], "TwoPlayers");
    EXPECT_FALSE(player.ActiveInHierarchy()) << "two players: no one's level or name";
}

}  // namespace
}  // namespace shell_test
