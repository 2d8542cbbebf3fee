#pragma once
// The rules of one two-players battle. The scenario picked in the two-players menu
// fixes both fighters' health, armour and lives (and, through hit resolution, the
// weapons and multipliers). Rounds: a countdown on wall-clock time (nobody can aim),
// then the fight until a fighter falls; the fallen one loses a life and, while it
// has lives left, both stand again for the next round's countdown. The first to run
// out of lives loses: the end is reported and the end panel names the winner.
// Nothing is paid out and nothing is saved.
//
// Made by GameplayManager when the mode starts; the mode switch calls Dispose() when
// it tears the battle's field down, so no countdown outlives the fighters.
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/ScopedRoutine.h"

class GlobalContext;
class Player;
class TwoPlayersGameModeModel;
struct TwoPlayersModeScenario;

class TwoPlayersGameModeController {
public:
    TwoPlayersGameModeController(GlobalContext& globalContext, TwoPlayersGameModeModel& model);
    ~TwoPlayersGameModeController();
    TwoPlayersGameModeController(const TwoPlayersGameModeController&) = delete;
    TwoPlayersGameModeController& operator=(const TwoPlayersGameModeController&) = delete;

    // The scenario's lives, health and armour, then the first countdown. Called by the
    // mode switch once the UI shows the battle.
    void StartBattle();
    // A fighter fell: it loses a life, and the next round or the end follows. Nothing
    // happens once the battle is over.
    void PlayerDestroyed(const Player& player);
    void StartNewRound();
    // Cancels a running countdown and starts the next one.
    void StartTimer();
    // Both fighters stand again at full health with fresh weapons and no aim.
    void Restore();
    void StopBattle();
    void BattleEnd(bool firstPlayerWins);
    // Stops the countdown and lets go of the model's events.
    void Dispose();

    // The scenario picked in the two-players menu; nullptr when it names none (the
    // mode switch does not start the battle then).
    const TwoPlayersModeScenario* Scenario() const;

private:
    engine::Routine RoundStart();
    void BeginFight();
    void ApplyScenario(Player& player, const TwoPlayersModeScenario& scenario);
    void StandUp(Player& player, engine::Vec2 position);
    void ShowWinnerOver(const Player* winner);
    void HideWinner();
    void ReturnThrownObjects();
    void SendLevelFinish();
    Player* First() const;
    Player* Second() const;

    GlobalContext& _globalContext;
    TwoPlayersGameModeModel& _model;
    engine::ScopedRoutine _startingCts;  // the countdown ends with the controller
};
