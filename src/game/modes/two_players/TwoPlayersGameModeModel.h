#pragma once
// One two-players battle: the lives of both fighters, the rounds fought, whether a
// round is being fought, what the round countdown shows and, once it is over, who
// won. The heads-up screen and the end panel listen to the events; every setter
// raises its event, also when the value did not change.
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

#include <optional>
#include <string>

class TwoPlayersGameModeModel : public IModel {
public:
    TwoPlayersGameModeModel() = default;
    TwoPlayersGameModeModel(const TwoPlayersGameModeModel&) = delete;
    TwoPlayersGameModeModel& operator=(const TwoPlayersGameModeModel&) = delete;

    GuardedEvent<> OnPlayerOneLivesCountChanged{"TwoPlayersGameModeModel.OnPlayerOneLivesCountChanged"};
    GuardedEvent<> OnPlayerTwoLivesCountChanged{"TwoPlayersGameModeModel.OnPlayerTwoLivesCountChanged"};
    GuardedEvent<> OnBattleStartedChanged{"TwoPlayersGameModeModel.OnBattleStartedChanged"};
    // Both fighters stand again for the next round (the screen refreshes its bars).
    GuardedEvent<> OnRoundRestored{"TwoPlayersGameModeModel.OnRoundRestored"};
    GuardedEvent<> OnStartTimerChanged{"TwoPlayersGameModeModel.OnStartTimerChanged"};

    // Rounds finished so far; the countdown shows RoundsEnded + 1.
    int RoundsEnded = 0;

    int PlayerFirstLivesCount() const { return _playerFirstLivesCount; }
    void SetPlayerFirstLivesCount(int value) {
        _playerFirstLivesCount = value;
        OnPlayerOneLivesCountChanged.Raise();
    }
    int PlayerSecondLivesCount() const { return _playerSecondLivesCount; }
    void SetPlayerSecondLivesCount(int value) {
        _playerSecondLivesCount = value;
        OnPlayerTwoLivesCountChanged.Raise();
    }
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

    // Whether the first player won; empty while the battle runs.
    std::optional<bool> FirstPlayerWins;
    bool BattleEnded() const { return FirstPlayerWins.has_value(); }

    // Drops the subscribers of the two lives events.
    void Dispose() {
        OnPlayerOneLivesCountChanged.Clear();
        OnPlayerTwoLivesCountChanged.Clear();
    }

private:
    int _playerFirstLivesCount = 0;
    int _playerSecondLivesCount = 0;
    bool _battleStarted = false;
    std::string _startTimerText;
    float _startTimerScale = 1.0f;
};
