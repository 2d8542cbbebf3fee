#pragma once
// One campaign battle: the level being played, the kills and spawns so far, whether
// the battle is over and whether its one continue has been offered.
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"
#include "game/modes/CampaignConfig.h"

class CampaignModeGameModel : public IModel {
public:
    CampaignModeGameModel() = default;
    CampaignModeGameModel(const GameLevelModel& level, int levelId) : LevelID(levelId), Level(level) {}
    CampaignModeGameModel(const CampaignModeGameModel&) = delete;
    CampaignModeGameModel& operator=(const CampaignModeGameModel&) = delete;

    // Raised on every write of the kill count (the battle screen's counter listens).
    GuardedEvent<> OnKillsCountChanged{"CampaignModeGameModel.OnKillsCountChanged"};
    int LevelID = 0;
    // A copy: the level chosen on the map may change while this battle's end is shown.
    GameLevelModel Level;
    bool IsGameEnded = false;
    int SpawnedEnemies = 0;
    int CollectedGold = 0;  // kept with the battle; no rule pays it
    bool IsSaveUsed = false;

    int KilledEnemies() const { return _killedEnemies; }
    void SetKilledEnemies(int value) {
        _killedEnemies = value;
        OnKillsCountChanged.Raise();
    }

    // The kills needed to win: the length of the level's enemy list.
    int EnemiesCount() const { return static_cast<int>(Level.EnemiesList.size()); }

private:
    int _killedEnemies = 0;
};
