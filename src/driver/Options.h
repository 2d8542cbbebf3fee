#pragma once
// The game's command line. Stable: tests, bots and benchmarks depend on it.
//   GAME [--headless] [--data-dir DIR] [--size WxH] [--lang CODE] [--clock ISO-8601]
//        [--fixed-dt S] [--script FILE] [--frames N] [--screenshot FILE] [--dump-state FILE]
//        [--fullscreen] [--scene NAME] [--safe-area LEFT,RIGHT] [--bot [--bot-skill S] [--bot-kills N]
//        [--bot-continue]]
//        [--bot2] [--seed N] [--draw-every-frame] [--cloud-dir DIR]
//        [--cloud ok|signin-fail|slow|corrupt] [--remote-config URL|FILE] [--record FILE]
//        [--ads fill|skip|fail|nofill] [--store ok|cancel|fail|pending]
//   GAME [--headless] --replay FILE [--data-dir DIR] [--cloud-dir DIR] [--dump-state FILE] [--screenshot FILE]
//   GAME prefs dump --data-dir DIR
//   GAME prefs set --data-dir DIR [--protected] KEY int|text|date VALUE
//   GAME validate-assets
//   GAME balance ... (driver/balance/Balance.h)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace driver {

enum class Verb { Run, PrefsDump, PrefsSet, ValidateAssets, Balance, Help };

struct Options {
    Verb command = Verb::Run;
    bool headless = false;
    bool fullscreen = false;
    std::string dataDir;  // empty: the platform's user data directory
    int width = 1560, height = 720;
    std::string lang;
    std::string clock;  // ISO-8601 start of the game clock
    std::optional<double> fixedDt;
    std::string script;
    std::optional<int> frames;
    std::string screenshot;
    std::string dumpState;
    std::string scene;  // --scene NAME: a showcase instead of the game ("gallery", "sandbox")
    // --safe-area LEFT,RIGHT: pixels cut from the screen's left and right edges, as a
    // phone's cut-out would; none by default.
    int safeAreaLeft = 0, safeAreaRight = 0;
    // --bot: the autoplay bot plays the first fighter; --bot-skill S in [0, 1] (default
    // 1) spreads its aim, so a low skill misses.
    bool bot = false;
    float botSkill = 1.0f;
    // --bot-kills N: the bot throws one weapon at a time and stops once the campaign
    // battle has N kills (to play up to a fall at a chosen progress).
    std::optional<int> botKills;
    // --bot-continue: in an infinity run the bot takes the continue for jewels instead of
    // turning it down (the run then ends at the next fall).
    bool botContinue = false;
    // --bot2: a second bot plays the second fighter of a two-players battle (with the
    // same --bot-skill).
    bool bot2 = false;
    // --seed N: every random draw of the game (spins, enemy aim, spawns, backdrops) and
    // of the bot comes from this seed, so a headless run replays exactly. Without it
    // the game seeds from the device, the bot from 1.
    std::optional<uint32_t> seed;
    // --draw-every-frame: a headless run draws each frame, not only those a screenshot
    // looks at (the renderer's own tests and benchmarks).
    bool drawEveryFrame = false;
    // The desktop's cloud save slots: a folder (default: beside the data directory,
    // named after it with "-cloud") and how the service answers.
    std::string cloudDir;
    std::string cloud = "ok";
    // --remote-config: the remote settings as a JSON file or an http(s) address; none:
    // the device has no remote config and the theme stays the default.
    std::string remoteConfig;
    // --ads: how the desktop's ad network ends its adverts (outside::StandInAdNetwork).
    std::string ads = "fill";
    // --record FILE: the run's tape (what it started with, every act from outside by
    // frame, the world's digest after each frame), written at the end.
    std::string record;
    // --replay FILE: plays a tape back with its settings and acts, no script or bot.
    std::string replay;
    // --store: how the desktop's in-app store ends a confirmed purchase (outside::DesktopStore).
    std::string store = "ok";
    // balance: its own options, read by ParseBalanceOptions
    std::vector<std::string> verbArgs;
    // prefs set
    bool isProtected = false;
    std::string key, kind, value;
};

struct ParsedOptions {
    Options options;
    std::optional<std::string> error;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace driver
