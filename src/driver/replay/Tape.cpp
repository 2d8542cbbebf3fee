/*
 * Writes a tape as lines of text and reads it back. After a fixed first line come the settings,
 * one key and value per line, then for each frame its acts (\"e\") followed by its digest (\"d\").
 * The number of digests read so far is the frame being built, and both kinds of entry are checked
 * against it. ActText and ReadAct are a pair: a change to the wording of an act must be made in
 * both, or in ParseScript for the acts it reads.
 */
#include "driver/replay/Tape.h"

#include "driver/Inputs.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace driver {
namespace {

// The reader compares the whole line, so changing this text makes it refuse tapes written before.
constexpr const char* kMagic = "anvilarc-replay 1";

// Enough digits that a float or a double reads back as the same number.
std::string Exact(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
// A float needs only 9 digits: 0.1f is written as 0.100000001, where the double overload would
// write 0.10000000149011612.
std::string Exact(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s);
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

template <typename T>
bool Number(const std::string& s, T& out) {
    // The whole string must be used up: \"12x\", \"+5\" and an empty string fail. After a failure
    // `out` may already hold the leading number, so callers must not use it.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Anything but down and move comes out as \"up\", so it is meant for the three finger kinds alone.
std::string TouchAction(CommandKind kind) {
    return kind == CommandKind::FingerDown ? "down" : kind == CommandKind::FingerMove ? "move" : "up";
}

std::optional<std::string> ReadTouch(const std::vector<std::string>& w, Command& c) {
    // The count includes the word \"touch\" itself, and is checked first because the lines below
    // index the words directly.
    if (w.size() != 5) return "'touch' takes ID down|move|up X Y";
    if (!Number(w[1], c.arg) || c.arg < 0) return "bad touch id '" + w[1] + "'";
    if (w[2] == "down") c.kind = CommandKind::FingerDown;
    else if (w[2] == "move") c.kind = CommandKind::FingerMove;
    else if (w[2] == "up") c.kind = CommandKind::FingerUp;
    else return "'touch' takes down, move or up, got '" + w[2] + "'";
    double x = 0, y = 0;
    if (!Number(w[3], x) || !Number(w[4], y)) return "bad touch position '" + w[3] + " " + w[4] + "'";
    // Narrowing gives back the very float that Exact wrote.
    c.x = static_cast<float>(x);
    c.y = static_cast<float>(y);
    return std::nullopt;
}

std::optional<std::string> ReadAct(const std::string& text, Command& c) {
    const std::vector<std::string> w = Words(text);
    if (w.empty()) return "an act is missing";
    if (w[0] == "touch") return ReadTouch(w, c);
    if (w[0] == "spell") {
        c.kind = CommandKind::CastSpell;
        int slot = 0;
        // The word count is tested first, so w[1] and w[2] exist when they are read. \"spell 1 3\"
        // gives arg 1 and number 3.
        if (w.size() != 3 || !Number(w[1], c.arg) || !Number(w[2], slot) || c.arg < 0 || slot < 0)
            return "'spell' takes SEAT SLOT";
        c.number = slot;
        return std::nullopt;
    }
    if (w[0] == "decline-continue" || w[0] == "take-continue") {
        c.kind = w[0] == "take-continue" ? CommandKind::TakeContinue : CommandKind::DeclineContinue;
        return w.size() == 1 ? std::nullopt : std::optional<std::string>("'" + w[0] + "' takes nothing");
    }
    // Other acts share the script's grammar. The text must give exactly one command, and of an
    // input kind, so script commands of other kinds are refused on a tape.
    ParseResult parsed = ParseScript(text);
    if (parsed.error) return *parsed.error;
    if (parsed.commands.size() != 1 || !IsInputKind(static_cast<int>(parsed.commands[0].kind)))
        return "'" + text + "' is not an act a run records";
    c = parsed.commands[0];
    return std::nullopt;
}

// Text values are taken whole, spaces included. A key given twice keeps the last value, and a key
// left out keeps the default in TapeSettings, without an error.
std::optional<std::string> ReadSetting(const std::string& key, const std::string& value, TapeSettings& s) {
    auto bad = [&] { return std::optional<std::string>("bad " + key + " '" + value + "'"); };
    if (key == "build") s.build = value;
    else if (key == "data") s.data = value;
    else if (key == "saves") s.saves = value;
    else if (key == "clock") s.clock = value;
    else if (key == "lang") s.lang = value;
    else if (key == "scene") s.scene = value;
    else if (key == "cloud") s.cloud = value;
    else if (key == "remote-config") s.remoteConfig = value;
    else if (key == "seed") {
        if (!Number(value, s.seed)) return bad();
    } else if (key == "fixed-dt") {
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!Number(value, s.fixedDt) || !(s.fixedDt > 0 && s.fixedDt <= 1)) return bad();
    } else if (key == "size") {
        // \"1280x720\" splits at the x into 1280 and 720; both halves must be whole numbers.
        const size_t x = value.find('x');
        if (x == std::string::npos || !Number(value.substr(0, x), s.width) || !Number(value.substr(x + 1), s.height))
            return bad();
    } else if (key == "safe-area") {
        const size_t comma = value.find(',');
        if (comma == std::string::npos || !Number(value.substr(0, comma), s.safeAreaLeft) ||
            !Number(value.substr(comma + 1), s.safeAreaRight))
            return bad();
    } else {
        return "unknown line '" + key + "'";
    }
    return std::nullopt;
}

// "e FRAME ACT" or "d FRAME HEX"; frames come in order and digests one per frame.
std::optional<std::string> ReadEntry(const std::string& key, const std::string& rest, Tape& tape) {
    const size_t space = rest.find(' ');
    const std::string frameText = rest.substr(0, space);
    const std::string value = space == std::string::npos ? "" : rest.substr(space + 1);
    int frame = -1;
    if (!Number(frameText, frame) || frame < 0) return "bad frame '" + frameText + "'";
    // Frames count from 0, so the number of digests is also the next frame's number. After \"d 0\"
    // and \"d 1\", both an act and a digest must say 2.
    const int framesSoFar = static_cast<int>(tape.digests.size());
    if (key == "d") {
        if (frame != framesSoFar) return "digest of frame " + frameText + " where frame " + std::to_string(framesSoFar) + " was due";
        uint64_t digest = 0;
        // Plain hex without a prefix: \"0x1f\" stops at the x and is refused, as is a value too
        // large for 64 bits.
        auto r = std::from_chars(value.data(), value.data() + value.size(), digest, 16);
        if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size()) return "bad digest '" + value + "'";
        tape.digests.push_back(digest);
        return std::nullopt;
    }
    if (frame != framesSoFar) return "act at frame " + frameText + " where frame " + std::to_string(framesSoFar) + " was due";
    TapeEvent event;
    event.frame = frame;
    // The event joins the tape only once its act has been read without error.
    if (auto error = ReadAct(value, event.command)) return error;
    tape.events.push_back(event);
    return std::nullopt;
}

}  // namespace

std::string ActText(const Command& c) {
    switch (c.kind) {
        case CommandKind::FingerDown:
        case CommandKind::FingerMove:
        case CommandKind::FingerUp:
            return "touch " + std::to_string(c.arg) + " " + TouchAction(c.kind) + " " + Exact(c.x) + " " + Exact(c.y);
        case CommandKind::CastSpell:
            // The slot is kept in the command's general number field, so it is cast back to the
            // whole number that ReadAct expects.
            return "spell " + std::to_string(c.arg) + " " + std::to_string(static_cast<int>(c.number));
        case CommandKind::DeclineContinue: return "decline-continue";
        case CommandKind::TakeContinue: return "take-continue";
        case CommandKind::Clock: return "clock +" + Exact(c.number);
        case CommandKind::FocusLost: return "focus lost";
        case CommandKind::FocusGained: return "focus gained";
        case CommandKind::Network: return c.arg ? "network on" : "network off";
        case CommandKind::Quit: return "quit";
        case CommandKind::Mode:
            return "mode " + c.text +
                   (c.text == "campaign" || c.text == "two-players" ? " " + std::to_string(c.arg) : std::string());
        case CommandKind::State: return "state " + c.text;
        case CommandKind::Spend: return "spend";
        case CommandKind::Video: return "video " + c.text;
        case CommandKind::Key: return "key " + c.text;
        case CommandKind::KeyDown: return "key-down " + c.text;
        case CommandKind::KeyUp: return "key-up " + c.text;
        case CommandKind::Pad: return "pad " + c.text;
        case CommandKind::PadDown: return "pad-down " + c.text;
        case CommandKind::PadUp: return "pad-up " + c.text;
        case CommandKind::PadStick: return "pad " + c.text + " " + Exact(c.x) + " " + Exact(c.y);
        case CommandKind::PadTrigger: return "pad " + c.text + " " + Exact(c.x);
        // ReadAct refuses an empty act, so a new kind that gets recorded needs a case above.
        default: return "";
    }
}

std::string WriteTape(const Tape& tape) {
    const TapeSettings& s = tape.settings;
    std::ostringstream out;
    out << kMagic << "\n"
        << "build " << s.build << "\n"
        << "data " << s.data << "\n"
        << "saves " << s.saves << "\n"
        << "seed " << s.seed << "\n"
        << "clock " << s.clock << "\n"
        << "fixed-dt " << Exact(s.fixedDt) << "\n"
        << "size " << s.width << "x" << s.height << "\n"
        << "lang " << s.lang << "\n"
        << "scene " << s.scene << "\n"
        << "safe-area " << s.safeAreaLeft << "," << s.safeAreaRight << "\n"
        << "cloud " << s.cloud << "\n"
        << "remote-config " << s.remoteConfig << "\n";
    // Walks the events once alongside the frames, which relies on them being in frame order. The
    // recorder keeps that order by stamping each act with the number of digests so far.
    size_t next = 0;
    for (size_t frame = 0; frame < tape.digests.size(); ++frame) {
        for (; next < tape.events.size() && tape.events[next].frame == static_cast<int>(frame); ++next)
            out << "e " << frame << " " << ActText(tape.events[next].command) << "\n";
        char hex[24];
        // Padded to 16 digits: 255 becomes 00000000000000ff.
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tape.digests[frame]));
        out << "d " << frame << " " << hex << "\n";
    }
    // Acts after the last frame (a quit) close the run.
    for (; next < tape.events.size(); ++next)
        out << "e " << tape.digests.size() << " " << ActText(tape.events[next].command) << "\n";
    return out.str();
}

ReadTapeResult ReadTape(const std::string& text) {
    ReadTapeResult r;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted too, so the number in an error message matches the line in an
        // editor.
        ++n;
        // Drops the carriage return of a Windows line ending, which would otherwise become part of
        // the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::optional<std::string> error;
        if (n == 1) {
            if (line != kMagic) error = "not a recording (the first line is not '" + std::string(kMagic) + "')";
        } else if (!line.empty()) {
            // Only the first space divides key from value. A line with no space has an empty
            // value, which is fine for a text setting but fails for a number.
            const size_t space = line.find(' ');
            const std::string key = line.substr(0, space);
            const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
            error = key == "e" || key == "d" ? ReadEntry(key, value, r.tape) : ReadSetting(key, value, r.tape.settings);
        }
        if (error) {
            r.error = "line " + std::to_string(n) + ": " + *error;
            // Stops at the first error with the tape partly filled, so a caller must look at
            // `error` before using it.
            return r;
        }
    }
    // Empty text yields no line at all, so the first-line check never ran; without this it would
    // pass as a valid tape.
    if (n == 0) r.error = "line 1: the file is empty";
    return r;
}

}  // namespace driver
