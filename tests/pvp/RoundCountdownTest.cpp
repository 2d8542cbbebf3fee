// The round countdown's timeline: the title for 1.2 s, three numbers growing for a
// second each, the fight word growing for half a second, then nothing.
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/FrameClock.h"
#include "game/modes/rounds/RoundCountdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One moment of the timeline. An empty text means that no frame is expected, and the scale is then
// not looked at.
struct FrameCase {
    double seconds;
    std::string text;  // "" for the end
    float scale;
};

class CountdownTimeline : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CountdownTimeline, ShowsWhatTheClockSays) {
    const FrameCase& c = GetParam();
    // The frame depends only on the seconds and the two texts passed in, so moments can be checked
    // without a clock or a scheduler.
    const auto frame = CountdownAt(c.seconds, "Round 2", "FIGHT!");
    if (c.text.empty()) {
        EXPECT_FALSE(frame.has_value()) << c.seconds;
        return;
    }
    ASSERT_TRUE(frame.has_value()) << c.seconds;
    EXPECT_EQ(frame->Text, c.text) << c.seconds;
    EXPECT_NEAR(frame->Scale, c.scale, 1e-5f) << c.seconds;
}

// Sizes grow in steps of 0.025 s, by 0.05 for a number and by 0.1 for the fight word. At 2.199 s
// the number has had 0.999 s, which is 39 whole steps and gives 1.95. At 4.699 s the word has had
// 19 steps, giving 1.9.
INSTANTIATE_TEST_SUITE_P(Table, CountdownTimeline,
                         ::testing::Values(FrameCase{0.0, "Round 2", 2.0f}, FrameCase{1.19, "Round 2", 2.0f},
                                           FrameCase{1.2, "3", 0.0f}, FrameCase{1.225, "3", 0.05f},
                                           FrameCase{1.249, "3", 0.05f}, FrameCase{2.199, "3", 1.95f},
                                           FrameCase{2.2, "2", 0.0f}, FrameCase{3.2, "1", 0.0f},
                                           FrameCase{3.7, "1", 1.0f}, FrameCase{4.2, "FIGHT!", 0.0f},
                                           FrameCase{4.225, "FIGHT!", 0.1f}, FrameCase{4.699, "FIGHT!", 1.9f},
                                           FrameCase{4.7, "", 0.0f}, FrameCase{60.0, "", 0.0f}));

// Run at 60 frames a second with the game paused: wall-clock time drives it.
TEST(CountdownRoutine, RunsOnUnscaledTimeAndEndsAfterFourPointSevenSeconds) {
    engine::FrameClock clock;
    clock.fixedDelta = 1.0 / 60.0;
    clock.timeScale = 0.0;
    engine::RoutineScheduler routines;
    std::vector<std::string> shown;
    engine::RoutineHandle h = routines.Start(RunRoundCountdown(clock, "Round 1", "FIGHT!", [&](const CountdownFrame& f) {
        // A text is noted only when it differs from the last one, so many frames of one text leave
        // one entry.
        if (shown.empty() || shown.back() != f.Text) shown.push_back(f.Text);
    }));
    int frames = 0;
    // The frame limit makes a routine that never ends fail the test instead of hanging it.
    while (h.IsRunning() && frames < 1000) {
        clock.Advance(1.0 / 60.0);
        routines.Tick(clock);
        ++frames;
    }
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(shown, (std::vector<std::string>{"Round 1", "3", "2", "1", "FIGHT!"}));
    // 4.7 s is 282 frames at this rate, and two frames either way are allowed.
    EXPECT_NEAR(frames / 60.0, 4.7, 2.0 / 60.0);
}

}  // namespace
