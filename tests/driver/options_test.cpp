/*
 * Checks how the driver's command line becomes options. The parser takes a list of words and gives
 * back an error or filled options, so good cases make sure there is no error before they read the
 * fields, and most bad ones ask just that an error is there. Beyond the form of single values, the
 * cases fix which flags may stand together, above all for recording and replaying a run.
 */
#include "driver/Options.h"

#include <gtest/gtest.h>

using driver::ParseOptions;
using driver::Verb;

TEST(Options, HeadlessRunWithEveryFlag) {
    auto r = ParseOptions({"--headless", "--data-dir", "/tmp/x", "--size", "800x400", "--lang", "de", "--clock",
                           "2026-01-01T00:00:00Z", "--fixed-dt", "0.02", "--script", "s.txt", "--frames", "60",
                           "--screenshot", "o.png", "--dump-state", "d.json", "--draw-every-frame"});
    ASSERT_FALSE(r.error) << *r.error;
    const auto& o = r.options;
    EXPECT_EQ(o.command, Verb::Run);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 400);
    EXPECT_EQ(o.lang, "de");
    EXPECT_DOUBLE_EQ(*o.fixedDt, 0.02);
    EXPECT_EQ(*o.frames, 60);
    EXPECT_EQ(o.dumpState, "d.json");
    EXPECT_TRUE(o.drawEveryFrame);
    EXPECT_FALSE(ParseOptions({"--headless"}).options.drawEveryFrame) << "headless runs draw on demand by default";
}

TEST(Options, PrefsCommands) {
    // Flags may stand between the command and its words, and -4 is taken as the value to store,
    // not as an unknown flag.
    auto set = ParseOptions({"prefs", "set", "--data-dir", "/d", "--protected", "Sessions", "int", "-4"});
    ASSERT_FALSE(set.error) << *set.error;
    EXPECT_EQ(set.options.command, Verb::PrefsSet);
    EXPECT_TRUE(set.options.isProtected);
    EXPECT_EQ(set.options.key, "Sessions");
    EXPECT_EQ(set.options.kind, "int");
    EXPECT_EQ(set.options.value, "-4");
    auto dump = ParseOptions({"prefs", "dump", "--data-dir", "/d"});
    ASSERT_FALSE(dump.error);
    EXPECT_EQ(dump.options.command, Verb::PrefsDump);
}

TEST(Options, MistakesAreReported) {
    // Dumping prefs needs a data folder, and setting one needs key, kind and value. 4294967296 is
    // one more than 32 unsigned bits hold, and 7x shows that digits with other text behind them
    // are refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "wide"}, {"--frames"},           {"--frames", "-3"},          {"--bogus"},
        {"prefs"},          {"prefs", "dump"},       {"prefs", "set", "--data-dir", "/d", "k", "int"},
        {"stray"},          {"--fixed-dt", "2"},    {"--seed", "-1"},            {"--seed", "4294967296"},
        {"--seed", "7x"},
    };
    for (const auto& args : bad) EXPECT_TRUE(ParseOptions(args).error.has_value()) << args[0];
}

TEST(Options, SeedIsOptionalAndTakesTheWholeUnsignedRange) {
    // No seed is an empty optional, kept apart from a seed of 0, which is a real choice.
    EXPECT_FALSE(ParseOptions({"--headless"}).options.seed.has_value());
    for (const auto& [text, value] : std::vector<std::pair<std::string, uint32_t>>{{"0", 0u}, {"42", 42u}, {"4294967295", 4294967295u}}) {
        auto r = ParseOptions({"--headless", "--seed", text});
        ASSERT_FALSE(r.error) << text << ": " << *r.error;
        EXPECT_EQ(r.options.seed, value) << text;
    }
}

TEST(Options, SceneNamesTheGameKnowsAreTakenOthersRefused) {
    for (const char* known : {"ui-sample", "gallery", "sandbox", "sandbox:Anvil", "sandbox:WashingMachine"}) {
        auto r = ParseOptions({"--headless", "--scene", known});
        EXPECT_FALSE(r.error) << known << ": " << *r.error;
        EXPECT_EQ(r.options.scene, known);
    }
    // Names are matched exactly: a small letter in anvil, a capital in Sandbox, a trailing space
    // or nothing after the colon is enough for a refusal.
    for (const char* unknown : {"nowhere", "sandbox:", "sandbox:anvil", "sandbox:Teapot", "Sandbox", "ui-sample "}) {
        auto r = ParseOptions({"--headless", "--scene", unknown});
        ASSERT_TRUE(r.error) << unknown;
        // The whole message is compared, so a change to the list of scenes in it has to be made
        // here too.
        EXPECT_EQ(*r.error, std::string("--scene: no scene '") + unknown + "' (ui-sample, gallery, sandbox, sandbox:WEAPON)");
    }
}

TEST(Options, RecordAndReplayTakeOnlyWhatTheyCanKeep) {
    auto record = ParseOptions({"--headless", "--bot", "--record", "run.tape", "--seed", "3"});
    ASSERT_FALSE(record.error) << *record.error;
    EXPECT_EQ(record.options.record, "run.tape");
    // A replay still takes flags that say where files go and how the picture is shown.
    auto replay = ParseOptions({"--replay", "run.tape", "--data-dir", "/d", "--dump-state", "s.json", "--screenshot",
                                "s.png", "--draw-every-frame", "--fullscreen", "--cloud-dir", "/c"});
    ASSERT_FALSE(replay.error) << *replay.error;
    EXPECT_EQ(replay.options.replay, "run.tape");
    // A bot, a script, or a seed, clock, size, language or cloud setting given beside --replay
    // would compete with what the tape already holds, and the replay could part from the recorded
    // run.
    const std::vector<std::vector<std::string>> refused = {
        {"--record", "r.tape"},                                   // a window's own touches are not recorded
        {"--headless", "--record", "r.tape", "--fixed-dt", "0"},  // the real frame time does not replay
        {"--replay", "r.tape", "--bot"},
        {"--replay", "r.tape", "--bot2"},
        {"--replay", "r.tape", "--script", "s.txt"},
        {"--replay", "r.tape", "--seed", "1"},
        {"--replay", "r.tape", "--clock", "2026-01-01T00:00:00Z"},
        {"--replay", "r.tape", "--size", "800x400"},
        {"--replay", "r.tape", "--lang", "de"},
        {"--replay", "r.tape", "--frames", "10"},
        {"--replay", "r.tape", "--record", "again.tape"},
        {"--replay", "r.tape", "--cloud", "slow"},
        {"--replay"},
    };
    for (const auto& args : refused) {
        // The whole row is joined for the message, since the first word, often --replay, would not
        // tell the rows apart.
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_TRUE(ParseOptions(args).error.has_value()) << line;
    }
}
