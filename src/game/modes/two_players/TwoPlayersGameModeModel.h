#pragma once
// One two-players battle: the lives of both fighters, its rounds (RoundBattleModel)
// and, once it is over, who won. The heads-up screen and the end panel listen to the
// events; every setter raises its event, also when the value did not change.
#include "game/modes/rounds/RoundBattleModel.h"

#include <optional>

class TwoPlayersGameModeModel : public RoundBattleModel {
public:
    TwoPlayersGameModeModel() : RoundBattleModel("TwoPlayersGameModeModel") {}

    GuardedEvent<> OnPlayerOneLivesCountChanged{"TwoPlayersGameModeModel.OnPlayerOneLivesCountChanged"};
    GuardedEvent<> OnPlayerTwoLivesCountChanged{"TwoPlayersGameModeModel.OnPlayerTwoLivesCountChanged"};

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
};
