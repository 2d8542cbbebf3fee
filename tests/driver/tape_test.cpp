/*
 * Checks the text form of a recorded run. A tape holds settings, acts tied to frames, and digests
 * of frames in order. The first test writes a tape, reads it back, compares the fields and writes
 * it again to show that the text is stable. The second feeds hand-written text, for which the
 * reader has to give a line number and a reason.
 */
#include "driver/replay/Tape.h"

#include <gtest/gtest.h>

using driver::Command;
using driver::CommandKind;
using driver::ReadTape;
using driver::Tape;
using driver::WriteTape;

namespace {

// Builds a command with zeros and empty text for what an act does not use. number stands last, so
// acts that need it must also pass the values before it.
Command Act(CommandKind kind, int arg = 0, float x = 0, float y = 0, std::string text = {}, double number = 0) {
    Command c;
    c.kind = kind;
    c.arg = arg;
    c.x = x;
    c.y = y;
    c.text = std::move(text);
    c.number = number;
    return c;
}

}  // namespace

TEST(Tape, EveryActAndSettingReadsBackExactly) {
    Tape t;
    t.settings.build = "00ff00ff00ff00ff";
    t.settings.data = "1234";
    t.settings.saves = "abcd";
    t.settings.seed = 4294967295u;
    t.settings.clock = "2026-12-23T13:05:09.1234567Z";
    // 1 / 60 has no exact decimal form, so the writer must give enough digits for the reader to
    // land on the same double.
    t.settings.fixedDt = 1.0 / 60.0;
    t.settings.width = 2400;
    t.settings.height = 1080;
    t.settings.lang = "de";
    t.settings.scene = "sandbox:Anvil";
    t.settings.safeAreaLeft = 80;
    t.settings.cloud = "slow";
    t.settings.remoteConfig = "/tmp/remote config.json";
    // Some of these points need up to nine digits to come back unchanged: 0.99999994 is the float
    // just below 1 and would read back as 1 if cut to six digits.
    const std::vector<Command> acts = {
        Act(CommandKind::FingerDown, 7, 669.232666f, 334.158447f),
        Act(CommandKind::FingerMove, 0, 0.1f, 1e-7f),
        Act(CommandKind::FingerUp, 8, 1559.99988f, 719.5f),
        Act(CommandKind::CastSpell, 1, 0, 0, {}, 2),
        Act(CommandKind::DeclineContinue),
        Act(CommandKind::TakeContinue),
        Act(CommandKind::Clock, 0, 0, 0, {}, 3600.125),
        Act(CommandKind::FocusLost),
        Act(CommandKind::FocusGained),
        Act(CommandKind::Network, 0),
        Act(CommandKind::Mode, 12, 0, 0, "campaign"),
        Act(CommandKind::Mode, 0, 0, 0, "infinity"),
        Act(CommandKind::State, 0, 0, 0, "CampaignMap"),
        Act(CommandKind::Spend),
        Act(CommandKind::Key, 0, 0, 0, "space"),
        Act(CommandKind::KeyUp, 0, 0, 0, "left"),
        Act(CommandKind::PadDown, 0, 0, 0, "dpad-up"),
        Act(CommandKind::PadStick, 0, -0.333333343f, 0.99999994f, "left-stick"),
        Act(CommandKind::PadTrigger, 0, 0.7f, 0, "right-trigger"),
    };
    // Two acts before frame 0, the rest spread over frames; a quit after the last frame.
    for (size_t i = 0; i < acts.size(); ++i) t.events.push_back({static_cast<int>(i / 2), acts[i]});
    // Nine digests cover frames 0 to 8. The last act, number 18, falls on frame 18 / 2 = 9, behind
    // them all and beside the quit. The product wraps at 64 bits, which is well defined for
    // unsigned numbers.
    for (int f = 0; f < 9; ++f) t.digests.push_back(0x9e3779b97f4a7c15ull * static_cast<uint64_t>(f + 1));
    t.events.push_back({9, Act(CommandKind::Quit)});

    const auto read = ReadTape(WriteTape(t));
    ASSERT_FALSE(read.error) << *read.error;
    const Tape& r = read.tape;
    EXPECT_EQ(r.settings.seed, t.settings.seed);
    EXPECT_EQ(r.settings.clock, t.settings.clock);
    EXPECT_EQ(r.settings.fixedDt, t.settings.fixedDt);
    EXPECT_EQ(r.settings.width, 2400);
    EXPECT_EQ(r.settings.lang, "de");
    EXPECT_EQ(r.settings.scene, "sandbox:Anvil");
    EXPECT_EQ(r.settings.safeAreaLeft, 80);
    EXPECT_EQ(r.settings.remoteConfig, t.settings.remoteConfig);
    EXPECT_EQ(r.digests, t.digests);
    ASSERT_EQ(r.events.size(), t.events.size());
    for (size_t i = 0; i < t.events.size(); ++i) {
        const Command &a = t.events[i].command, &b = r.events[i].command;
        // Names the act in the message of a failure below, which the bare numbers would not show.
        SCOPED_TRACE(driver::ActText(a));
        EXPECT_EQ(r.events[i].frame, t.events[i].frame);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.arg, a.arg);
        EXPECT_EQ(b.x, a.x);  // bit for bit: a replayed touch lands where the recorded one did
        EXPECT_EQ(b.y, a.y);
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.number, a.number);
    }
    // Written again, it is the same text.
    EXPECT_EQ(WriteTape(r), WriteTape(t));
}

TEST(Tape, BrokenTapesNameTheLine) {
    const std::string head = "anvilarc-replay 1\n";
    const struct {
        std::string text, error;
    } cases[] = {
        {"", "line 1: the file is empty"},
        {"anvilarc-replay 2\n", "line 1: not a recording"},
        {head + "seed -1\n", "line 2: bad seed '-1'"},
        {head + "fixed-dt 0\n", "line 2: bad fixed-dt '0'"},
        {head + "size 100\n", "line 2: bad size '100'"},
        {head + "colour red\n", "line 2: unknown line 'colour'"},
        {head + "d 1 ff\n", "line 2: digest of frame 1 where frame 0 was due"},
        {head + "d 0 xyz\n", "line 2: bad digest 'xyz'"},
        {head + "d 0 1\ne 0 touch 1 down 1 2\n", "line 3: act at frame 0 where frame 1 was due"},
        {head + "e 0 touch 1 press 1 2\n", "line 2: 'touch' takes down, move or up, got 'press'"},
        {head + "e 0 touch -1 down 1 2\n", "line 2: bad touch id '-1'"},
        {head + "e 0 spell 1\n", "line 2: 'spell' takes SEAT SLOT"},
        {head + "e 0 wait 3\n", "line 2: 'wait 3' is not an act a run records"},
        {head + "e 0 mode nowhere\n", "line 2: line 1: unknown mode 'nowhere'"},
        {head + "e x quit\n", "line 2: bad frame 'x'"},
    };
    for (const auto& c : cases) {
        const auto r = ReadTape(c.text);
        ASSERT_TRUE(r.error) << c.text;
        // Compares just the start: a message may go on after the wanted part, but the line number
        // has to come first.
        EXPECT_EQ(r.error->substr(0, c.error.size()), c.error) << *r.error;
    }
}
