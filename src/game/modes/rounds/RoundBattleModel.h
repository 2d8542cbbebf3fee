#pragma once
// What a battle fought in rounds (the PvP duel, the two-players battle) shows of its
// rounds: the rounds finished, whether one is being fought, the countdown's text and
// scale, and when both fighters stand again. Every setter raises its event, also
// when the value did not change.
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

#include <string>

class RoundBattleModel : public IModel {
public:
    // `owner` names the events in the log ("PvPModeGameModel.OnBattleStartedChanged").
    explicit RoundBattleModel(const std::string& owner)
        : OnBattleStartedChanged(owner + ".OnBattleStartedChanged"),
          OnRoundRestored(owner + ".OnRoundRestored"),
          OnStartTimerChanged(owner + ".OnStartTimerChanged") {}
    RoundBattleModel(const RoundBattleModel&) = delete;
    RoundBattleModel& operator=(const RoundBattleModel&) = delete;

    GuardedEvent<> OnBattleStartedChanged;
    // Both fighters stand again for the next round (the screen refreshes its bars).
    GuardedEvent<> OnRoundRestored;
    GuardedEvent<> OnStartTimerChanged;

    // Rounds finished so far; the countdown shows RoundsEnded + 1.
    int RoundsEnded = 0;

    // True while a round is being fought.
    bool BattleStarted() const { return _battleStarted; }
    void SetBattleStarted(bool value) {
        _battleStarted = value;
        OnBattleStartedChanged.Raise();
    }
    // The countdown text and its scale; "" between countdowns.
    const std::string& StartTimerText() const { return _startTimerText; }
    float StartTimerScale() const { return _startTimerScale; }
    void SetStartTimer(std::string text, float scale) {
        _startTimerText = std::move(text);
        _startTimerScale = scale;
        OnStartTimerChanged.Raise();
    }

private:
    bool _battleStarted = false;
    std::string _startTimerText;
    float _startTimerScale = 1.0f;
};
