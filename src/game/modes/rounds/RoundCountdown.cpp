/*
 * Turns elapsed time into the countdown's text and scale, and plays them frame by frame.
 * CountdownAt() depends only on the seconds passed in, so a slow frame skips ahead instead of
 * stretching the count. RunRoundCountdown() asks it once a frame until it answers nullopt, and
 * CountRoundDown() ties that loop to a model.
 */
#include "game/modes/rounds/RoundCountdown.h"

#include "engine/time/FrameClock.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/modes/rounds/RoundBattleModel.h"
#include "game/services/LM.h"

#include <cmath>

namespace {
constexpr double kTitleSeconds = 1.2;
constexpr double kNumberSeconds = 1.0;
constexpr double kFightSeconds = 0.5;
constexpr double kStepSeconds = 0.025;
constexpr float kNumberGrowth = 0.05f;
constexpr float kFightGrowth = 0.1f;
constexpr float kTitleScale = 2.0f;
const char* const kNumbers[] = {"3", "2", "1"};
// The round word and the fight word.
constexpr int kRoundTextId = 508;
constexpr int kFightTextId = 513;

// The scale after the whole steps of `seconds` (a tiny margin so that 0.05 s, a sum
// of frames, counts as the two steps it is).
float Grown(double seconds, float perStep) {
    // For a number at 0.06 s, 2.4 steps floor to 2 and the scale is 2 * 0.05 = 0.1.
    return static_cast<float>(std::floor(seconds / kStepSeconds + 1e-9)) * perStep;
}
}  // namespace

std::optional<CountdownFrame> CountdownAt(double seconds, const std::string& roundTitle, const std::string& fightWord) {
    if (seconds < 0.0) seconds = 0.0;
    if (seconds < kTitleSeconds) return CountdownFrame{roundTitle, kTitleScale};
    double t = seconds - kTitleSeconds;
    // At 2.5 s, t starts as 1.3; "3" uses up 1.0, so "2" shows at 0.3 s with scale 12 * 0.05 =
    // 0.6.
    for (const char* number : kNumbers) {
        if (t < kNumberSeconds) return CountdownFrame{number, Grown(t, kNumberGrowth)};
        t -= kNumberSeconds;
    }
    if (t < kFightSeconds) return CountdownFrame{fightWord, Grown(t, kFightGrowth)};
    return std::nullopt;
}

engine::Routine RunRoundCountdown(const engine::FrameClock& clock, std::string roundTitle, std::string fightWord,
                                  std::function<void(const CountdownFrame&)> show) {
    const double start = clock.unscaledTime;
    while (auto frame = CountdownAt(clock.unscaledTime - start, roundTitle, fightWord)) {
        if (show) show(*frame);
        co_await engine::NextFrame();
    }
}

// The routine holds the model by reference, so the model must outlive it or the routine be
// cancelled first.
engine::Routine CountRoundDown(const GlobalContext& context, RoundBattleModel& model) {
    const std::string title = context.LM->Word(kRoundTextId) + " " + std::to_string(model.RoundsEnded + 1);
    co_await RunRoundCountdown(*context.Platform->Clock, title, context.LM->Word(kFightTextId),
                               [&model](const CountdownFrame& frame) { model.SetStartTimer(frame.Text, frame.Scale); });
}
