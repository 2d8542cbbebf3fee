#pragma once
// The headless driver's script: one command per line, '#' starts a comment.
//   wait N | wait-s S | wait-end N (until the battle is decided, at most N frames) | down X Y | move X Y | up | tap X Y | tap-ui PATH
//   finger N down X Y | finger N move X Y | finger N up   (fingers 1 to 6, apart from the
//                                            pointer's 0 and the bots' 7 and 8; each held as long as it likes)
//   clock +SECONDS | focus lost | focus gained | network on | network off | screenshot FILE | dump FILE | quit
//   mode main-menu | mode campaign-map | mode campaign N | mode infinity | mode pvp
//   | mode two-players S                     (enters a mode as the menus do; test affordance)
//   state NAME                               (a UI State by member name, as a screen's button asks for it)
//   spend                                    (the career bot's spending between battles)
//   key NAME | key-down NAME | key-up NAME   (engine::KeyName: escape, enter, left, space, ...)
//   pad BUTTON | pad-down BUTTON | pad-up BUTTON   (engine::PadButtonName: a, b, back, dpad-up, ...)
//   pad left-stick X Y | pad right-stick X Y (-1..1, y up) | pad left-trigger V | pad right-trigger V (0..1)
// Coordinates are screenshot pixels: origin at the top-left, y down.
#include <optional>
#include <string>
#include <vector>

namespace driver {

enum class CommandKind {
    Wait, WaitSeconds, WaitEnd, Down, Move, Up, Tap, TapUi, FingerDown, FingerMove, FingerUp, Clock, FocusLost, FocusGained, Network, Screenshot, Dump, Quit, Mode, Video,
    State, Spend, Key, KeyDown, KeyUp, Pad, PadDown, PadUp, PadStick, PadTrigger,
    // The bots' own acts, which no script line makes: a worn spell cast (arg: the seat,
    // number: the slot) and the infinity continue turned down or taken for jewels. A
    // recording keeps them.
    CastSpell, DeclineContinue, TakeContinue
};

struct Command {
    CommandKind kind;
    int line = 0;            // 1-based line in the script file
    double number = 0;       // frames, seconds, clock jump
    float x = 0, y = 0;      // pointer position; a stick's lean; a trigger's pull (x)
    std::string text;        // path, file, mode or state name, key, pad button, stick or trigger
    int arg = 0;             // mode argument (level, scenario); a finger's number (0: the pointer)
};

// The fingers a script may press besides its pointer (finger 0).
inline constexpr int kFirstScriptFinger = 1;
inline constexpr int kLastScriptFinger = 6;

struct ParseResult {
    std::vector<Command> commands;
    std::optional<std::string> error;  // "line N: ..." for the first bad line
};

ParseResult ParseScript(const std::string& source);

}  // namespace driver
