#pragma once
// The countdown before each round of a duel, on wall-clock time (it runs on through
// a pause): the round's title at scale 2 for 1.2 s; then "3", "2" and "1", each
// growing from scale 0 by 0.05 every 0.025 s for a second; then the fight word,
// growing by 0.1 every 0.025 s for half a second; then the text clears.
#include "engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace engine { class FrameClock; }
class GlobalContext;
class RoundBattleModel;

struct CountdownFrame {
    std::string Text;
    float Scale = 1.0f;
};

// What the countdown shows `seconds` after it began; nullopt once it is over.
std::optional<CountdownFrame> CountdownAt(double seconds, const std::string& roundTitle, const std::string& fightWord);

// Shows every frame of the countdown through `show` (from the first frame on, with
// the clock's unscaled time) and ends when it is over, without clearing the text.
engine::Routine RunRoundCountdown(const engine::FrameClock& clock, std::string roundTitle, std::string fightWord,
                                  std::function<void(const CountdownFrame&)> show);

// The countdown of the model's next round (the round word with RoundsEnded + 1, then
// the numbers and the fight word, in the game's language) shown through the model's
// countdown text.
engine::Routine CountRoundDown(const GlobalContext& context, RoundBattleModel& model);
