/*
 * Turns script text into a list of commands, or into one error naming the first bad line. Each
 * line loses its comment, is split into words and is matched on its first word, which sets the
 * command's kind and checks its arguments. Names of keys, pad controls, UI states and videos are
 * checked here against the game's own tables, so a misspelling is reported before anything is
 * played. What depends on the running game, such as whether a tap-ui path exists, is left to the
 * player.
 */
#include "driver/Script.h"

#include "engine/input/Key.h"
#include "engine/input/PadControls.h"
#include "game/services/VideoRewards.h"
#include "game/ui/State.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace driver {
namespace {

// Splits on any whitespace, the carriage return of a Windows line ending included.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream ss(line);
    std::string w;
    while (ss >> w) out.push_back(w);
    return out;
}

// Accepts a word only if the whole of it is one finite number: "1.5x" fails because reading stops
// before the end, and "inf" and "nan" fail the last test.
bool ParseDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars does not take a leading plus, which "clock +60" needs, so it is stepped over.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// Whole words only: "3.5", an empty word and a number too large for an int are all refused. A
// leading plus is refused too.
bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Reads the rest of the line after the command word, keeping inner spaces (file names).
std::string Rest(const std::string& line, const std::string& word) {
    // The command is the first word on the line, so the first match is the command itself even if
    // the file name contains the same word. "dump my dump.json" gives "my dump.json".
    size_t p = line.find(word);
    p = line.find_first_not_of(" \t", p + word.size());
    if (p == std::string::npos) return {};
    // Trailing blanks and a carriage return are not part of the file name.
    size_t e = line.find_last_not_of(" \t\r");
    return line.substr(p, e - p + 1);
}

// "pad left-stick X Y" (each -1..1) or "pad right-trigger V" (0..1).
std::optional<std::string> ParsePadAxis(const std::vector<std::string>& w, Command& c) {
    c.text = w[1];
    const bool stick = engine::PadStickNamed(w[1]).has_value();
    c.kind = stick ? CommandKind::PadStick : CommandKind::PadTrigger;
    // Counts include "pad" and the control's name: four words for a stick, three for a trigger.
    const size_t want = stick ? 4 : 3;
    if (w.size() != want) return "'pad " + w[1] + "' takes " + (stick ? "X Y" : "a value");
    double x = 0, y = 0;
    // A trigger leaves y at 0, which passes the shared range test below.
    const bool read = ParseDouble(w[2], x) && (!stick || ParseDouble(w[3], y));
    const double lo = stick ? -1.0 : 0.0;
    if (!read || x < lo || x > 1 || y < -1 || y > 1)
        return "'pad " + w[1] + "' takes " + (stick ? "X Y from -1 to 1" : "a value from 0 to 1");
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return std::nullopt;
}

// "finger N down X Y", "finger N move X Y" or "finger N up".
std::optional<std::string> ParseFinger(const std::vector<std::string>& w, Command& c) {
    // Guards the reads of the number and the action below.
    if (w.size() < 3) return "'finger' takes a number and down, move or up";
    // Finger 0 is refused here because the pointer commands use it.
    if (!ParseInt(w[1], c.arg) || c.arg < kFirstScriptFinger || c.arg > kLastScriptFinger)
        return "bad finger '" + w[1] + "' (" + std::to_string(kFirstScriptFinger) + " to " +
               std::to_string(kLastScriptFinger) + ")";
    const std::string& action = w[2];
    if (action == "up") {
        c.kind = CommandKind::FingerUp;
        if (w.size() != 3) return "'finger N up' takes no coordinates";
        return std::nullopt;
    }
    if (action != "down" && action != "move") return "'finger' takes down, move or up, got '" + action + "'";
    c.kind = action == "down" ? CommandKind::FingerDown : CommandKind::FingerMove;
    double x = 0, y = 0;
    if (w.size() != 5) return "'finger N " + action + "' takes X Y";
    if (!ParseDouble(w[3], x) || !ParseDouble(w[4], y) || x < 0 || y < 0)
        return "bad coordinates '" + w[3] + " " + w[4] + "'";
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return std::nullopt;
}

// Appends at most one command, and only when the whole line is valid. Blank and comment lines
// succeed without adding any.
std::optional<std::string> ParseLine(const std::string& raw, int lineNo, std::vector<Command>& out) {
    // With no '#', find gives npos and the whole line is kept. The cut comes before everything
    // else, so a file name cannot contain '#'.
    std::string line = raw.substr(0, raw.find('#'));
    auto w = Split(line);
    if (w.empty()) return std::nullopt;
    Command c{};
    c.line = lineNo;
    const std::string& cmd = w[0];
    // Counts arguments without the command word, hence n + 1. A result means an error, and callers
    // must test it before reading w[1].
    auto need = [&](size_t n) -> std::optional<std::string> {
        if (w.size() != n + 1) return "'" + cmd + "' takes " + std::to_string(n) + " argument(s)";
        return std::nullopt;
    };
    // Shared by down, move and tap: reads two non-negative pixel coordinates into the command.
    auto point = [&]() -> std::optional<std::string> {
        if (auto e = need(2)) return e;
        double x, y;
        // Pixels on the screen: past a float's range they would be infinite.
        constexpr double kFarthest = std::numeric_limits<float>::max();
        if (!ParseDouble(w[1], x) || !ParseDouble(w[2], y) || x < 0 || y < 0 || x > kFarthest || y > kFarthest)
            return "bad coordinates '" + w[1] + " " + w[2] + "'";
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
        return std::nullopt;
    };
    std::optional<std::string> err;
    if (cmd == "wait") {
        c.kind = CommandKind::Wait;
        int n = 0;
        // The assignment inside the test does two jobs: a wrong argument count is kept as the
        // error, and it also stops w[1] from being read when it is not there.
        if (!(err = need(1)) && (!ParseInt(w[1], n) || n < 0)) err = "bad frame count '" + w[1] + "'";
        c.number = n;
    } else if (cmd == "wait-end") {
        c.kind = CommandKind::WaitEnd;
        int n = 0;
        if (!(err = need(1)) && (!ParseInt(w[1], n) || n < 0)) err = "bad frame count '" + w[1] + "'";
        c.number = n;
    } else if (cmd == "wait-s") {
        c.kind = CommandKind::WaitSeconds;
        if (!(err = need(1)) && (!ParseDouble(w[1], c.number) || c.number < 0)) err = "bad seconds '" + w[1] + "'";
    } else if (cmd == "down" || cmd == "move" || cmd == "tap") {
        c.kind = cmd == "down" ? CommandKind::Down : cmd == "move" ? CommandKind::Move : CommandKind::Tap;
        err = point();
    } else if (cmd == "up") {
        c.kind = CommandKind::Up;
        err = need(0);
    } else if (cmd == "finger") {
        err = ParseFinger(w, c);
    } else if (cmd == "tap-ui") {
        c.kind = CommandKind::TapUi;
        if (!(err = need(1))) c.text = w[1];
    } else if (cmd == "clock") {
        c.kind = CommandKind::Clock;
        // The plus is required, so that the line reads as a jump forward from the present time and
        // not as a time to set.
        if (!(err = need(1)) && (w[1].empty() || w[1][0] != '+' || !ParseDouble(w[1], c.number)))
            err = "clock takes +SECONDS, got '" + w[1] + "'";
    } else if (cmd == "focus") {
        // The word after focus picks the kind itself, so the two cases need no argument in the
        // command.
        if (!(err = need(1))) {
            if (w[1] == "lost") c.kind = CommandKind::FocusLost;
            else if (w[1] == "gained") c.kind = CommandKind::FocusGained;
            else err = "focus takes 'lost' or 'gained'";
        }
    } else if (cmd == "network") {
        c.kind = CommandKind::Network;
        if (!(err = need(1))) {
            if (w[1] == "on") c.arg = 1;
            else if (w[1] == "off") c.arg = 0;
            else err = "network takes 'on' or 'off'";
        }
    } else if (cmd == "screenshot" || cmd == "dump") {
        c.kind = cmd == "screenshot" ? CommandKind::Screenshot : CommandKind::Dump;
        c.text = Rest(line, cmd);
        if (c.text.empty()) err = "'" + cmd + "' takes a file name";
    } else if (cmd == "quit") {
        c.kind = CommandKind::Quit;
        err = need(0);
    } else if (cmd == "mode") {
        c.kind = CommandKind::Mode;
        if (w.size() < 2) {
            err = "'mode' takes a mode name";
        } else {
            c.text = w[1];
            // These two modes need a number, the level or scenario, which goes into arg; the modes
            // below must come without one.
            if (c.text == "campaign" || c.text == "two-players") {
                if (w.size() != 3 || !ParseInt(w[2], c.arg) || c.arg < 0) err = "'mode " + c.text + "' takes a number";
            } else if (c.text == "infinity" || c.text == "pvp" || c.text == "main-menu" || c.text == "campaign-map") {
                if (w.size() != 2) err = "'mode " + c.text + "' takes no argument";
            } else {
                err = "unknown mode '" + c.text + "'";
            }
        }
    } else if (cmd == "video") {
        c.kind = CommandKind::Video;
        if (!(err = need(1))) {
            c.text = w[1];
            if (!EnumFromName<VideoRewards>(c.text)) err = "video takes rw_gold, rw_energy, rw_reset_battle or rw_chest";
        }
    } else if (cmd == "state") {
        c.kind = CommandKind::State;
        if (w.size() != 2) err = "'state' takes a UI state's name";
        else if (!StateFromName(w[1])) err = "unknown UI state '" + w[1] + "'";
        else c.text = w[1];
    } else if (cmd == "spend") {
        c.kind = CommandKind::Spend;
        err = need(0);
    } else if (cmd == "key" || cmd == "key-down" || cmd == "key-up") {
        c.kind = cmd == "key" ? CommandKind::Key : cmd == "key-down" ? CommandKind::KeyDown : CommandKind::KeyUp;
        if (!(err = need(1))) {
            c.text = w[1];
            if (!engine::KeyNamed(c.text)) err = "unknown key '" + c.text + "'";
        }
    } else if (cmd == "pad" && w.size() >= 2 && (engine::PadStickNamed(w[1]) || engine::PadTriggerNamed(w[1]))) {
        err = ParsePadAxis(w, c);
    } else if (cmd == "pad" || cmd == "pad-down" || cmd == "pad-up") {
        c.kind = cmd == "pad" ? CommandKind::Pad : cmd == "pad-down" ? CommandKind::PadDown : CommandKind::PadUp;
        if (!(err = need(1))) {
            c.text = w[1];
            if (!engine::PadButtonNamed(c.text)) err = "unknown pad button '" + c.text + "'";
        }
    } else {
        err = "unknown command '" + cmd + "'";
    }
    // The one place where the line number is added, so the messages above leave it out.
    if (err) return "line " + std::to_string(lineNo) + ": " + *err;
    out.push_back(c);
    return std::nullopt;
}

}  // namespace

// Stops at the first bad line and drops the commands read so far, so a caller cannot play half a
// script by mistake.
ParseResult ParseScript(const std::string& source) {
    ParseResult r;
    std::istringstream in(source);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (auto e = ParseLine(line, n, r.commands)) {
            r.error = e;
            r.commands.clear();
            return r;
        }
    }
    return r;
}

}  // namespace driver
