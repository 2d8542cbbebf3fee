/*
 * Parses the argument list in one pass. ParseOptions first settles the verb, then walks the flags,
 * filling Options and gathering loose words in positional, and stops at the first error. Checks
 * that depend on several flags wait until the loop is over, because flags may come in any order.
 * The caller must look at error before using options, since a rejected value may already be stored
 * there.
 */
#include "driver/Options.h"

#include "game/Game.h"
#include "outside/ads/StandInAdNetwork.h"
#include "outside/cloud/FolderCloudSlots.h"
#include "outside/store/DesktopStore.h"

#include <charconv>
#include <cmath>

namespace driver {
namespace {

// The whole string must be the number: "12x", "+5", " 5" and the empty string all fail. Negative
// numbers pass, so callers check the range themselves.
bool ToInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// For an unsigned type from_chars takes no minus sign, so "-1" fails instead of wrapping round;
// 4294967296 fails as out of range.
bool ToUnsigned(const std::string& s, uint32_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// from_chars also reads "inf" and "nan". The isfinite test matters to the callers, because nan
// would slip through a check such as d < 0 || d > 1.
bool ToDouble(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// A replay takes its settings and acts from the tape; only where it plays and what it
// writes are its own.
std::optional<std::string> ReplayConflict(const Options& o) {
    // Supplies the defaults to compare with, so they are not repeated here. A flag that spells out
    // the default, such as --size 1560x720, therefore does not count as a conflict.
    const Options plain;
    // The optionals are tested for being present, not for their value: --seed 0, --frames 0 and
    // --fixed-dt 0 all conflict with a replay.
    const bool shaped = !o.script.empty() || o.bot || o.bot2 || o.seed || !o.clock.empty() || o.fixedDt ||
                        o.frames || !o.lang.empty() || !o.scene.empty() || o.width != plain.width ||
                        o.height != plain.height || o.safeAreaLeft || o.safeAreaRight || !o.record.empty() ||
                        !o.remoteConfig.empty() || o.cloud != plain.cloud || o.botKills;
    if (!shaped) return std::nullopt;
    return "--replay takes the run's settings and acts from the recording: it goes with --headless, --data-dir, "
           "--cloud-dir, --dump-state, --screenshot, --draw-every-frame and --fullscreen only";
}

}  // namespace

const char* UsageText() {
    // Nothing ties this text to the branches of ParseOptions, so a new flag has to be added in
    // both places.
    return "usage:\n"
           "  anvilarc [--headless] [--data-dir DIR] [--size WxH] [--lang CODE] [--clock ISO-8601]\n"
           "           [--fixed-dt S] [--script FILE] [--frames N] [--screenshot FILE] [--dump-state FILE]\n"
           "           [--fullscreen] [--scene NAME] [--safe-area LEFT,RIGHT] [--bot [--bot-skill S] [--bot-kills N] [--bot-continue]]\n"
           "           [--bot2] [--seed N] [--draw-every-frame] [--cloud-dir DIR]\n"
           "           [--cloud ok|signin-fail|slow|corrupt] [--remote-config URL|FILE] [--record FILE]\n"
           "           [--ads fill|skip|fail|nofill] [--store ok|cancel|fail|pending]\n"
           "  anvilarc [--headless] --replay FILE [--data-dir DIR] [--cloud-dir DIR] [--dump-state FILE]\n"
           "           [--screenshot FILE] [--draw-every-frame]\n"
           "  anvilarc prefs dump --data-dir DIR\n"
           "  anvilarc prefs set --data-dir DIR [--protected] KEY int|text|date VALUE\n"
           "  anvilarc validate-assets\n"
           "  anvilarc balance [--levels A-B] [--skills S,S,...] [--runs N] [--jobs N] [--out DIR] [--seed N]\n"
           "                   [--careers N] [--career-tries N] [--only campaign,career,infinity,pvp,two-players]\n";
}

// The index i is shared by the verb handling, the value lambda and the loop: each moves it past
// the arguments it has used.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    Options& o = r.options;
    size_t i = 0;
    std::vector<std::string> positional;
    if (!args.empty() && args[0] == "prefs") {
        if (args.size() < 2 || (args[1] != "dump" && args[1] != "set")) {
            r.error = "prefs takes 'dump' or 'set'";
            return r;
        }
        o.command = args[1] == "dump" ? Verb::PrefsDump : Verb::PrefsSet;
        i = 2;
    } else if (!args.empty() && args[0] == "balance") {
        // Everything after the verb is handed on unread, so none of the flags or checks below
        // apply to balance.
        o.command = Verb::Balance;
        o.verbArgs.assign(args.begin() + 1, args.end());
        return r;
    } else if (!args.empty() && args[0] == "validate-assets") {
        o.command = Verb::ValidateAssets;
        i = 1;
    }
    // Fetches the argument after a flag and moves i onto it, so the loop's own step then goes past
    // it. The next argument is taken whatever it looks like, even if it begins with a dash. At the
    // end of the list it sets the error and returns nullopt, and the caller stores nothing.
    auto value = [&](const std::string& flag) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            r.error = flag + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    for (; i < args.size() && !r.error; ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still produces an
            // error.
            o.command = Verb::Help;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--protected") {
            o.isProtected = true;
        } else if (a == "--data-dir") {
            if (auto v = value(a)) o.dataDir = *v;
        } else if (a == "--size") {
            if (auto v = value(a)) {
                // Splits at the first x: "1560x720" gives 1560 and 720, while "1560x720x2" fails
                // because "720x2" is not a whole number. Each side must lie between 16 and 8192.
                size_t x = v->find('x');
                int w = 0, h = 0;
                if (x == std::string::npos || !ToInt(v->substr(0, x), w) || !ToInt(v->substr(x + 1), h) || w < 16 ||
                    h < 16 || w > 8192 || h > 8192)
                    r.error = "--size takes WxH, e.g. 1560x720";
                o.width = w;
                o.height = h;
            }
        } else if (a == "--lang") {
            if (auto v = value(a)) o.lang = *v;
        } else if (a == "--clock") {
            if (auto v = value(a)) o.clock = *v;
        } else if (a == "--fixed-dt") {
            if (auto v = value(a)) {
                double d = 0;
                if (!ToDouble(*v, d) || d < 0 || d > 1) r.error = "--fixed-dt takes seconds between 0 and 1";
                // Zero is stored as a present value, not left absent: the --record check below has
                // to tell "--fixed-dt 0" from no flag at all.
                if (d > 0) o.fixedDt = d;
                else o.fixedDt = 0.0;  // 0: real frame time
            }
        } else if (a == "--script") {
            if (auto v = value(a)) o.script = *v;
        } else if (a == "--frames") {
            if (auto v = value(a)) {
                int n = 0;
                if (!ToInt(*v, n) || n < 0) r.error = "--frames takes a whole number";
                o.frames = n;
            }
        } else if (a == "--screenshot") {
            if (auto v = value(a)) o.screenshot = *v;
        } else if (a == "--scene") {
            if (auto v = value(a)) {
                o.scene = *v;
                // Checked while parsing, so a misspelt scene is reported before anything starts.
                if (!Game::IsKnownScene(o.scene))
                    r.error = "--scene: no scene '" + o.scene + "' (ui-sample, gallery, sandbox, sandbox:WEAPON)";
            }
        } else if (a == "--safe-area") {
            if (auto v = value(a)) {
                size_t comma = v->find(',');
                // Starting from -1 makes a side that was never parsed fail the range test too.
                // "80,0" gives left 80 and right 0; whether they fit the screen is checked after
                // the loop.
                int left = -1, right = -1;
                if (comma == std::string::npos || !ToInt(v->substr(0, comma), left) ||
                    !ToInt(v->substr(comma + 1), right) || left < 0 || right < 0)
                    r.error = "--safe-area takes LEFT,RIGHT in pixels, e.g. 80,0";
                o.safeAreaLeft = left;
                o.safeAreaRight = right;
            }
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--bot-continue") {
            o.botContinue = true;
        } else if (a == "--bot2") {
            o.bot2 = true;
        } else if (a == "--bot-skill") {
            if (auto v = value(a)) {
                double d = -1;
                if (!ToDouble(*v, d) || d < 0 || d > 1) r.error = "--bot-skill takes a number between 0 and 1";
                o.botSkill = static_cast<float>(d);
            }
        } else if (a == "--bot-kills") {
            if (auto v = value(a)) {
                int n = -1;
                if (!ToInt(*v, n) || n < 0) r.error = "--bot-kills takes a whole number";
                o.botKills = n;
            }
        } else if (a == "--seed") {
            if (auto v = value(a)) {
                uint32_t n = 0;
                if (!ToUnsigned(*v, n)) r.error = "--seed takes a whole number from 0 to 4294967295";
                o.seed = n;
            }
        } else if (a == "--cloud-dir") {
            if (auto v = value(a)) o.cloudDir = *v;
        } else if (a == "--cloud") {
            if (auto v = value(a)) {
                o.cloud = *v;
                // The name is only checked here; the options keep the string itself. --ads and
                // --store work the same way.
                if (!outside::CloudBehaviourFromName(*v)) r.error = "--cloud takes ok, signin-fail, slow or corrupt";
            }
        } else if (a == "--ads") {
            if (auto v = value(a)) {
                o.ads = *v;
                if (!outside::AdBehaviourFromName(*v)) r.error = "--ads takes fill, skip, fail or nofill";
            }
        } else if (a == "--store") {
            if (auto v = value(a)) {
                o.store = *v;
                if (!outside::StoreBehaviourFromName(*v)) r.error = "--store takes ok, cancel, fail or pending";
            }
        } else if (a == "--remote-config") {
            if (auto v = value(a)) o.remoteConfig = *v;
        } else if (a == "--record") {
            if (auto v = value(a)) o.record = *v;
        } else if (a == "--replay") {
            if (auto v = value(a)) o.replay = *v;
        } else if (a == "--dump-state") {
            if (auto v = value(a)) o.dumpState = *v;
        } else if (!a.empty() && a[0] == '-' && a.size() > 1 && !(o.command == Verb::PrefsSet && positional.size() == 2)) {
            r.error = "unknown option " + a;
        } else {
            // Takes plain words, a lone "-" and the empty argument. It also takes the VALUE of
            // prefs set when it starts with a dash: in "prefs set --data-dir D coins int -5" two
            // words are already stored when -5 arrives, so it is not refused as an unknown option.
            positional.push_back(a);
        }
    }
    if (r.error) return r;
    // Checked after the loop: --size may come after --safe-area.
    if (static_cast<long long>(o.safeAreaLeft) + o.safeAreaRight >= o.width) {
        // The sum is made in long long because two large ints could overflow. At the default width
        // of 1560, "800,760" ends here, while "800,759" leaves one column and passes.
        r.error = "--safe-area " + std::to_string(o.safeAreaLeft) + "," + std::to_string(o.safeAreaRight) +
                  " leaves nothing of a screen " + std::to_string(o.width) + " pixels wide";
        return r;
    }
    if (o.command == Verb::PrefsSet) {
        if (positional.size() != 3) {
            r.error = "prefs set takes KEY int|text|date VALUE";
            return r;
        }
        // The order of the words is fixed: key, then type, then value. The type word is not
        // checked here.
        o.key = positional[0];
        o.kind = positional[1];
        o.value = positional[2];
    } else if (!positional.empty()) {
        // No other verb takes loose words; only the first one is named in the message.
        r.error = "unexpected argument " + positional[0];
        return r;
    }
    // One chain, so a single error is reported and the earlier test wins. An empty dataDir
    // normally means the platform's own directory, but the prefs verbs insist on an explicit one.
    if ((o.command == Verb::PrefsDump || o.command == Verb::PrefsSet) && o.dataDir.empty())
        r.error = "prefs commands need --data-dir DIR";
    else if (!o.record.empty() && !o.headless)
        r.error = "--record records headless runs (add --headless)";
    else if (!o.record.empty() && o.fixedDt && *o.fixedDt == 0.0)
        r.error = "--record needs a fixed step (--fixed-dt 0 plays on the real frame time)";
    else if (!o.replay.empty())
        r.error = ReplayConflict(o);
    // ReplayConflict gives nullopt when nothing clashes, which leaves error empty. A headless
    // --record together with --replay gets past the record tests and is caught there.
    return r;
}

}  // namespace driver
