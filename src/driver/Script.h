#pragma once
// The headless driver's script: one command per line, '#' starts a comment.
//   wait N | wait-s S | down X Y | move X Y | up | tap X Y | tap-ui PATH
//   clock +SECONDS | focus lost | focus gained | screenshot FILE | dump FILE | quit
//   mode main-menu | mode campaign-map | mode campaign N | mode infinity | mode pvp
//   | mode two-players S                     (enters a mode as the menus do; test affordance)
// Coordinates are screenshot pixels: origin at the top-left, y down.
#include <optional>
#include <string>
#include <vector>

namespace driver {

enum class CommandKind {
    Wait, WaitSeconds, Down, Move, Up, Tap, TapUi, Clock, FocusLost, FocusGained, Screenshot, Dump, Quit, Mode
};

struct Command {
    CommandKind kind;
    int line = 0;            // 1-based line in the script file
    double number = 0;       // frames, seconds, clock jump
    float x = 0, y = 0;      // pointer position
    std::string text;        // path, file, mode name
    int arg = 0;             // mode argument (level, scenario)
};

struct ParseResult {
    std::vector<Command> commands;
    std::optional<std::string> error;  // "line N: ..." for the first bad line
};

ParseResult ParseScript(const std::string& source);

}  // namespace driver
