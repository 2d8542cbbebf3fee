// The bot's command-line options, and that the rest of the line still parses as before.
#include "driver/Options.h"

#include <gtest/gtest.h>

namespace {

using driver::ParseOptions;

// One command line and what it must parse to. A failing case returns before bot and skill are
// compared, so the false and 0.0f in those rows are fillers.
struct OptionCase {
    std::vector<std::string> args;
    bool ok;
    bool bot;
    float skill;
};

class BotOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(BotOptions, BotAndSkill) {
    const OptionCase c = GetParam();
    const auto parsed = ParseOptions(c.args);
    // parsed.error holds a message on failure, so its absence means success. ASSERT stops here on
    // a mismatch, since the options would then mean nothing.
    ASSERT_EQ(!parsed.error, c.ok) << (parsed.error ? *parsed.error : "parsed");
    if (!c.ok) return;
    EXPECT_EQ(parsed.options.bot, c.bot);
    EXPECT_EQ(parsed.options.botSkill, c.skill);
}

// Both ends of the skill range, 0 and 1, are accepted; 1.5 and -0.1 fall outside and fail, as do a
// word and a missing value. Without --bot-skill the skill is 1.0, bot or not.
INSTANTIATE_TEST_SUITE_P(Table, BotOptions,
                         ::testing::Values(OptionCase{{"--headless"}, true, false, 1.0f},
                                           OptionCase{{"--headless", "--bot"}, true, true, 1.0f},
                                           OptionCase{{"--bot", "--bot-skill", "0.25"}, true, true, 0.25f},
                                           OptionCase{{"--bot-skill", "0", "--bot"}, true, true, 0.0f},
                                           OptionCase{{"--bot", "--bot-skill", "1"}, true, true, 1.0f},
                                           OptionCase{{"--bot", "--bot-skill", "1.5"}, false, false, 0.0f},
                                           OptionCase{{"--bot", "--bot-skill", "-0.1"}, false, false, 0.0f},
                                           OptionCase{{"--bot", "--bot-skill", "high"}, false, false, 0.0f},
                                           OptionCase{{"--bot", "--bot-skill"}, false, false, 0.0f}));

TEST(BotKills, AWholeNumberOrNothing) {
    EXPECT_FALSE(ParseOptions({"--bot"}).options.botKills);
    EXPECT_EQ(ParseOptions({"--bot", "--bot-kills", "2"}).options.botKills, 2);
    // Zero is a valid count, taken here without --bot; -1, the next whole number down, is refused.
    EXPECT_EQ(ParseOptions({"--bot-kills", "0"}).options.botKills, 0);
    EXPECT_TRUE(ParseOptions({"--bot-kills", "-1"}).error);
    EXPECT_TRUE(ParseOptions({"--bot-kills", "two"}).error);
    EXPECT_TRUE(ParseOptions({"--bot-kills"}).error);
}

TEST(BotOptionsKeepTheLine, OtherOptionsParseAlongside) {
    // --bot stands between options that take values: if it took the next word as its own value,
    // --script would be lost.
    const auto parsed =
        ParseOptions({"--headless", "--data-dir", "/tmp/d", "--bot", "--script", "s.txt", "--frames", "9"});
    ASSERT_FALSE(parsed.error);
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options.script, "s.txt");
    EXPECT_EQ(parsed.options.frames, 9);
    EXPECT_TRUE(parsed.options.bot);
}

}  // namespace
