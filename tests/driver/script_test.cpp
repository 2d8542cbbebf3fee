/*
 * Checks the parser that turns a script's text into a list of commands. A line gives at most one
 * command, whose kind says which fields count: a number, an argument, a point or a text. Good
 * scripts are compared field by field, while a table of bad ones fixes the wording and line number
 * of the error. The parser only reads here; no command is carried out.
 */
#include "driver/Script.h"

#include <gtest/gtest.h>

using driver::CommandKind;
using driver::ParseScript;

TEST(Script, ParsesEveryCommand) {
    auto r = ParseScript(
        "# a comment\n"
        "wait 3\n"
        "wait-s 1.5\n"
        "down 10 20\n"
        "move 30.5 40\n"
        "up\n"
        "tap 5 6   # trailing comment\n"
        "tap-ui MainMenu/PlayButton\n"
        "clock +3600\n"
        "focus lost\n"
        "focus gained\n"
        "network off\n"
        "screenshot out dir/shot 1.png\n"
        "dump state.json\n"
        "mode campaign 4\n"
        "mode infinity\n"
        "state ChestsMenu\n"
        "wait-end 600\n"
        "\n"
        "quit\n");
    ASSERT_FALSE(r.error) << *r.error;
    std::vector<CommandKind> kinds;
    for (auto& c : r.commands) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<CommandKind>{CommandKind::Wait, CommandKind::WaitSeconds, CommandKind::Down,
                                               CommandKind::Move, CommandKind::Up, CommandKind::Tap, CommandKind::TapUi,
                                               CommandKind::Clock, CommandKind::FocusLost, CommandKind::FocusGained,
                                               CommandKind::Network, CommandKind::Screenshot, CommandKind::Dump, CommandKind::Mode,
                                               CommandKind::Mode, CommandKind::State, CommandKind::WaitEnd,
                                               CommandKind::Quit}));
    // Frame counts, seconds and clock shifts share the number field. Exact comparison works
    // because 3, 1.5 and 3600 have exact binary forms.
    EXPECT_EQ(r.commands[0].number, 3);
    EXPECT_EQ(r.commands[1].number, 1.5);
    EXPECT_EQ(r.commands[3].x, 30.5f);
    EXPECT_EQ(r.commands[3].line, 5);
    EXPECT_EQ(r.commands[6].text, "MainMenu/PlayButton");
    EXPECT_EQ(r.commands[7].number, 3600);
    EXPECT_EQ(r.commands[10].arg, 0) << "off";
    // The file name runs to the end of the line, so the blanks in it are kept and do not split it
    // into arguments.
    EXPECT_EQ(r.commands[11].text, "out dir/shot 1.png");
    // A mode's name goes to text and its number to arg.
    EXPECT_EQ(r.commands[13].text, "campaign");
    EXPECT_EQ(r.commands[13].arg, 4);
    EXPECT_EQ(r.commands[15].text, "ChestsMenu");
    EXPECT_EQ(r.commands[16].number, 600);
}

TEST(Script, FingerLinesCarryTheirFingerAndPoint) {
    auto r = ParseScript("finger 1 down 300 400\nfinger 2 down 1200 400.5\nfinger 1 move 250 420\nfinger 2 up\n");
    ASSERT_FALSE(r.error) << *r.error;
    // Stops on a wrong count, because the loop below uses the command's place as an index into
    // want.
    ASSERT_EQ(r.commands.size(), 4u);
    // The finger's number sits in arg. A lift names no point, so its x and y stay 0.
    const struct {
        CommandKind kind;
        int finger;
        float x, y;
    } want[] = {{CommandKind::FingerDown, 1, 300, 400},
                {CommandKind::FingerDown, 2, 1200, 400.5f},
                {CommandKind::FingerMove, 1, 250, 420},
                {CommandKind::FingerUp, 2, 0, 0}};
    for (size_t i = 0; i < r.commands.size(); ++i) {
        EXPECT_EQ(r.commands[i].kind, want[i].kind) << i;
        EXPECT_EQ(r.commands[i].arg, want[i].finger) << i;
        EXPECT_EQ(r.commands[i].x, want[i].x) << i;
        EXPECT_EQ(r.commands[i].y, want[i].y) << i;
    }
}

TEST(Script, ABadLineIsReportedWithItsNumber) {
    struct Case {
        const char* script;
        // A piece that must be found in the message, not the whole of it, so a row may stop short,
        // as "focus takes" does.
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"wait -1\n", "line 1: bad frame count"},
        {"wait-end\n", "line 1: 'wait-end' takes 1 argument"},
        {"wait-end 1.5\n", "line 1: bad frame count"},
        {"wait 1 2\n", "line 1: 'wait' takes 1 argument"},
        {"\n\ntap 1\n", "line 3: 'tap' takes 2 argument"},
        {"down x 3\n", "line 1: bad coordinates"},
        {"down 100 1e300\n", "line 1: bad coordinates '100 1e300'"},  // found by fuzz_script: an infinite float
        {"tap 4e38 1\n", "line 1: bad coordinates"},
        {"clock 5\n", "line 1: clock takes +SECONDS"},
        {"focus away\n", "line 1: focus takes"},
        {"network maybe\n", "line 1: network takes 'on' or 'off'"},
        {"screenshot\n", "line 1: 'screenshot' takes a file name"},
        {"mode campaign\n", "line 1: 'mode campaign' takes a number"},
        {"mode chess\n", "line 1: unknown mode 'chess'"},
        {"mode campaign-map 2\n", "line 1: 'mode campaign-map' takes no argument"},
        {"state chests-menu\n", "line 1: unknown UI state 'chests-menu'"},
        {"state\n", "line 1: 'state' takes a UI state's name"},
        {"wait-s nan\n", "line 1: bad seconds"},
        {"key return\n", "line 1: unknown key 'return'"},
        {"key\n", "line 1: 'key' takes 1 argument"},
        {"key-down left right\n", "line 1: 'key-down' takes 1 argument"},
        {"pad z\n", "line 1: unknown pad button 'z'"},
        {"pad-up\n", "line 1: 'pad-up' takes 1 argument"},
        {"pad left-stick 0.5\n", "line 1: 'pad left-stick' takes X Y"},
        {"pad left-stick 0 1.5\n", "line 1: 'pad left-stick' takes X Y from -1 to 1"},
        {"pad right-trigger -0.1\n", "line 1: 'pad right-trigger' takes a value from 0 to 1"},
        {"pad left-trigger 1 1\n", "line 1: 'pad left-trigger' takes a value"},
        {"pad-down left-stick\n", "line 1: unknown pad button 'left-stick'"},
        {"finger 1\n", "line 1: 'finger' takes a number and down, move or up"},
        {"finger 0 down 1 2\n", "line 1: bad finger '0' (1 to 6)"},
        {"finger 7 up\n", "line 1: bad finger '7'"},
        {"finger one up\n", "line 1: bad finger 'one'"},
        {"finger 2 press 1 2\n", "line 1: 'finger' takes down, move or up, got 'press'"},
        {"finger 2 down 1\n", "line 1: 'finger N down' takes X Y"},
        {"finger 2 move -1 2\n", "line 1: bad coordinates"},
        {"finger 2 up 3 4\n", "line 1: 'finger N up' takes no coordinates"},
    };
    for (const auto& c : cases) {
        auto r = ParseScript(c.script);
        ASSERT_TRUE(r.error.has_value()) << c.script;
        EXPECT_NE(r.error->find(c.error), std::string::npos) << *r.error;
        // One bad line voids the whole script: in the first row "wait 1" is good, yet no command
        // is handed back, so a caller cannot run half a script.
        EXPECT_TRUE(r.commands.empty());
    }
}

TEST(Script, ParsesKeyAndPadLines) {
    auto r = ParseScript(
        "key escape\n"
        "key-down space\n"
        "key-up space\n"
        "pad a\n"
        "pad-down dpad-left\n"
        "pad-up dpad-left\n"
        "pad left-stick -0.5 1\n"
        "pad right-trigger 0.75\n");
    ASSERT_FALSE(r.error) << *r.error;
    // A stick fills x and y, while a trigger puts its one value in x and leaves y at 0. Keys and
    // buttons carry just their name in text, with both numbers at 0.
    struct Want {
        CommandKind kind;
        const char* text;
        float x, y;
    } want[] = {
        {CommandKind::Key, "escape", 0, 0},         {CommandKind::KeyDown, "space", 0, 0},
        {CommandKind::KeyUp, "space", 0, 0},        {CommandKind::Pad, "a", 0, 0},
        {CommandKind::PadDown, "dpad-left", 0, 0},  {CommandKind::PadUp, "dpad-left", 0, 0},
        {CommandKind::PadStick, "left-stick", -0.5f, 1}, {CommandKind::PadTrigger, "right-trigger", 0.75f, 0},
    };
    ASSERT_EQ(r.commands.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(r.commands[i].kind, want[i].kind) << i;
        EXPECT_EQ(r.commands[i].text, want[i].text) << i;
        EXPECT_EQ(r.commands[i].x, want[i].x) << i;
        EXPECT_EQ(r.commands[i].y, want[i].y) << i;
    }
}
