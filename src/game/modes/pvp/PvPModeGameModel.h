#pragma once
// One PvP duel: the lives of both sides, its rounds (RoundBattleModel), whether the
// duel is over, and the opponent. The heads-up screen listens to the events; every
// setter raises its event, also when the value did not change.
#include "game/modes/rounds/RoundBattleModel.h"

class Enemy;

class PvPModeGameModel : public RoundBattleModel {
public:
    PvPModeGameModel() : RoundBattleModel("PvPModeGameModel") {}

    GuardedEvent<> OnPlayerLivesCountChanged{"PvPModeGameModel.OnPlayerLivesCountChanged"};
    GuardedEvent<> OnEnemyLivesCountChanged{"PvPModeGameModel.OnEnemyLivesCountChanged"};
    // The opponent came onto the field (the screen shows its health and name).
    GuardedEvent<> OnPVPEnemyChanged{"PvPModeGameModel.OnPVPEnemyChanged"};

    bool BattleEnded = false;
    // The roster owns the opponent; nullptr before it is built and once the duel's
    // field is torn down.
    Enemy* PVPEnemy = nullptr;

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

    // Drops the subscribers of the two lives events.
    void Dispose() {
        OnPlayerLivesCountChanged.Clear();
        OnEnemyLivesCountChanged.Clear();
    }

private:
    int _playerLivesCount = 0;
    int _enemyLivesCount = 0;
};
