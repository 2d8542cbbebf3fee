#pragma once
// The rules of one PvP duel. Rounds: a countdown on wall-clock time (enemies idle,
// the player cannot aim), then the fight until one fighter is mortally wounded; that
// side loses a life and, with lives left on both sides, the next round's countdown
// starts with both fighters standing again. The side that loses its last life loses
// the duel: the rating moves, the league's rewards are paid, the record counts the
// battle, the league follows the rating and all of it is saved. Leaving through the
// pause panel, and quitting the app while the duel runs, lose it too.
//
// Made by GameplayManager when the mode starts and kept until the next duel replaces
// it; the mode switch calls Dispose() when it tears the duel's field down, so the
// controller never reaches into a roster or a fighter that is gone.
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/ScopedRoutine.h"
#include "game/progress/CurrecyAddData.h"
#include "game/progress/ExpAddData.h"
#include "game/ui/State.h"

#include <optional>

class GlobalContext;
class PVPEnemyController;
class PvPModeGameModel;

// How a duel ended, for the end panel.
struct PvPBattleResult {
    bool IsWin = false;
    int RatingBefore = 0;
    int RatingAfter = 0;
    ExpAddData Exp;
    CurrecyAddData Currency;
};

class PvPModeGameController {
public:
    static constexpr int LIVES_COUNT = 3;

    PvPModeGameController(GlobalContext& globalContext, PvPModeGameModel& model);
    ~PvPModeGameController();
    PvPModeGameController(const PvPModeGameController&) = delete;
    PvPModeGameController& operator=(const PvPModeGameController&) = delete;

    // The opponent, three lives a side, the first countdown. Called by the mode switch
    // once the UI shows the duel.
    void StartPvP();
    // Builds the opponent from the current league's band and puts it on the field.
    void SpawnPvPEnemy();
    void EnemyIsMortallyWounded();
    void PlayerIsMortallyWounded();
    // The duel is lost; byLeave for a give-up through the pause panel. Nothing happens
    // once the duel is over.
    void Defeat(bool byLeave);
    void Win();
    void StartNewRound();
    void StopBattle();
    // Both fighters stand again at full health with their helmets and fresh weapons;
    // false when there is no opponent to stand up.
    bool Restore();
    void GiveRewards(const CurrecyAddData& cur);
    // Cancels a running countdown and starts the next one.
    void StartTimer();
    // Stops the countdown and lets go of the opponent and the model's events.
    void Dispose();

    // How the duel ended; empty while it runs.
    const std::optional<PvPBattleResult>& Result() const { return _result; }

private:
    engine::Routine RoundStart();
    // What a failed round start still does, so the duel never hangs in a countdown.
    void StartFightAnyway();
    void BeginFight();
    void ShowWinnerAt(bool overPlayer);
    void HideWinner();
    void ReturnThrownObjects();
    void SetEnemiesActive(bool active);
    void Finish(bool isWin, bool byLeave);
    void SaveEnd();
    void SendBattleEnd(const PvPBattleResult& result, bool byLeave);
    void SetState(State state);

    GlobalContext& _globalContext;
    PvPModeGameModel& _model;
    PVPEnemyController* _enemyController = nullptr;
    std::optional<PvPBattleResult> _result;
    engine::ScopedRoutine _startingCts;  // the countdown ends with the controller
};
