#pragma once
// The tutorial battle: the lesson it is on, the kills and spawns so far. The spawner
// reads the step and the spawn count to place the tutorial's enemies; the tutorial
// screen follows the kills and the step.
#include "game/combat/input/TutorialStep.h"
#include "game/core/GuardedEvent.h"
#include "game/core/Interfaces.h"

class TutorialGameModeModel : public IModel {
public:
    TutorialGameModeModel() = default;
    TutorialGameModeModel(const TutorialGameModeModel&) = delete;
    TutorialGameModeModel& operator=(const TutorialGameModeModel&) = delete;

    // Raised on every write of the kill count.
    GuardedEvent<> OnKillsCountChanged{"TutorialGameModeModel.OnKillsCountChanged"};
    // Raised whenever the step is set, changed or not (the screen shows the step's hint).
    GuardedEvent<> OnStepShown{"TutorialGameModeModel.OnStepShown"};
    TutorialStep CurrentStep = TutorialStep::SwingOnly;
    bool IsGameEnded = false;
    int SpawnedEnemies = 0;

    int KilledEnemies() const { return _killedEnemies; }
    void SetKilledEnemies(int value) {
        _killedEnemies = value;
        OnKillsCountChanged.Raise();
    }

    void ShowStep(TutorialStep step) {
        CurrentStep = step;
        OnStepShown.Raise();
    }

private:
    int _killedEnemies = 0;
};
