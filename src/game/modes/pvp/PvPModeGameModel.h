#pragma once
// One PvP duel: the lives of both sides, the rounds fought, whether a round is being
// fought or the duel is over, the opponent, and what the round countdown shows. The
// heads-up screen listens to the events; every setter raises its event, also when
// the value did not change.
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

#include <string>

class Enemy;

class PvPModeGameModel : public IModel {
public:
    PvPModeGameModel() = default;
    PvPModeGameModel(const PvPModeGameModel&) = delete;
    PvPModeGameModel& operator=(const PvPModeGameModel&) = delete;

    GuardedEvent<> OnPlayerLivesCountChanged{"PvPModeGameModel.OnPlayerLivesCountChanged"};
    GuardedEvent<> OnEnemyLivesCountChanged{"PvPModeGameModel.OnEnemyLivesCountChanged"};
    GuardedEvent<> OnBattleStartedChanged{"PvPModeGameModel.OnBattleStartedChanged"};
    // The opponent came onto the field (the screen shows its health and name).
    GuardedEvent<> OnPVPEnemyChanged{"PvPModeGameModel.OnPVPEnemyChanged"};
    // Both fighters stand again for the next round (the screen refreshes its bars).
    GuardedEvent<> OnRoundRestored{"PvPModeGameModel.OnRoundRestored"};
    GuardedEvent<> OnStartTimerChanged{"PvPModeGameModel.OnStartTimerChanged"};

    bool BattleEnded = false;
    // Rounds finished so far; the countdown shows RoundsEnded + 1.
    int RoundsEnded = 0;
    // The roster owns the opponent; nullptr before it is built and once the duel's
    // field is torn down.
    Enemy* PVPEnemy = nullptr;

    bool BattleStarted() const { return _battleStarted; }
    void SetBattleStarted(bool value) {
        _battleStarted = value;
        OnBattleStartedChanged.Raise();
    }
    int PlayerLivesCount() const { return _playerLivesCount; }
    void SetPlayerLivesCount(int value) {
        _playerLivesCount = value;
        OnPlayerLivesCountChanged.Raise();
    }
    int EnemyLivesCount() const { return _enemyLivesCount; }
    void SetEnemyLivesCount(int value) {
        _enemyLivesCount = value;
        OnEnemyLivesCountChanged.Raise();
    }
    // The countdown text and its scale; "" between countdowns.
    const std::string& StartTimerText() const { return _startTimerText; }
    float StartTimerScale() const { return _startTimerScale; }
    void SetStartTimer(std::string text, float scale) {
        _startTimerText = std::move(text);
        _startTimerScale = scale;
        OnStartTimerChanged.Raise();
    }

    // Drops the subscribers of the two lives events.
    void Dispose() {
        OnPlayerLivesCountChanged.Clear();
        OnEnemyLivesCountChanged.Clear();
    }

private:
    bool _battleStarted = false;
    int _playerLivesCount = 0;
    int _enemyLivesCount = 0;
    std::string _startTimerText;
    float _startTimerScale = 1.0f;
};
