#pragma once
// One infinity run: the enemies spawned so far (they pick the band), the kills (the
// score), whether the run is over and whether its one continue has been offered.
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

class InfinityModeGameModel : public IModel {
public:
    InfinityModeGameModel() = default;
    InfinityModeGameModel(const InfinityModeGameModel&) = delete;
    InfinityModeGameModel& operator=(const InfinityModeGameModel&) = delete;

    // Raised on every write of the kill count (the battle screen's counter listens).
    GuardedEvent<> OnKillsCountChanged{"InfinityModeGameModel.OnKillsCountChanged"};
    bool IsGameEnded = false;
    int SpawnedEnemies = 0;
    int CollectedGold = 0;  // kept with the run; no rule pays it
    bool IsSaveUsed = false;

    int KilledEnemies() const { return _killedEnemies; }
    void SetKilledEnemies(int value) {
        _killedEnemies = value;
        OnKillsCountChanged.Raise();
    }

private:
    int _killedEnemies = 0;
};
