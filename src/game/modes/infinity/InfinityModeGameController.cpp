/*
 * Runs an endless battle, counting kills and spawns until the player falls or leaves. There is no
 * win: a fall may first open the continue screen, and both the final fall and leaving go through
 * CompleteInfinityMode. That method pays by kill count, raises the saved best, saves, closes the
 * run and reports it. IsGameEnded in the shared model is what keeps a run from being settled
 * twice.
 */
#include "game/modes/infinity/InfinityModeGameController.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerModel.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/infinity/InfinityAnalytics.h"
#include "game/modes/infinity/InfinityModeGameModel.h"
#include "game/modes/switching/BattleContinue.h"
#include "game/modes/switching/ModeAnalytics.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/CurrencyGrant.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

using ModeAnalytics::Flush;
using ModeAnalytics::Send;

// Keeps references only, so the three arguments have to outlive their use here; Activate does the
// subscribing.
InfinityModeGameController::InfinityModeGameController(GlobalContext& globalContext, Player& currentPlayer,
                                                       InfinityModeGameModel& model)
    : _globalContext(globalContext), _currentPlayer(currentPlayer), _model(model) {}

// The events listened to are usually gone by now (see the header); the subscriptions
// end either way.
InfinityModeGameController::~InfinityModeGameController() = default;

void InfinityModeGameController::Activate() {
    _events.Subscribe(_globalContext, _currentPlayer, [this] { OnKillEnemy(); }, [this] { OnEnemySpawned(); },
                      "InfinityModeGameController");
    // The spawner asks for the count on demand, so it gets the current value each time. The
    // binding is held as a member because the lambda captures this.
    _spawnedHook = _globalContext.EnemyManager->Queries.InfinitySpawnedEnemies.Bind([this] { return _model.SpawnedEnemies; });
}

void InfinityModeGameController::Dispose() { _events.Dispose(); }

// A weapon still in flight when the run ended kills for nobody: the score stays the
// one rewarded and saved.
void InfinityModeGameController::OnKillEnemy() {
    if (!_model.IsGameEnded) _model.SetKilledEnemies(_model.KilledEnemies() + 1);
}

void InfinityModeGameController::OnEnemySpawned() { _model.SpawnedEnemies += 1; }

// Offers the continue once, from the threshold upward: with a threshold of 20, a fall at 20 kills
// opens the continue screen and a fall at 19 ends the run. The campaign's check differs, as it
// needs more than its threshold.
void InfinityModeGameController::TryEndBattle() {
    if (_model.IsGameEnded) return;
    const int threshold = _globalContext.InfinityModeConfig->INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT;
    if (!_model.IsSaveUsed && _model.KilledEnemies() >= threshold) {
        // Marks the offer, whether or not it is taken, so the next fall ends the run.
        _model.IsSaveUsed = true;
        SetState(State::BattleSafeScreen);
        return;
    }
    const PlayerModel* player = _currentPlayer.Model.get();
    // A player already marked destroyed is not settled again; a missing model still lets the run
    // end.
    if (player && player->IsDestroyed) return;
    CompleteInfinityMode(false);
}

// Nothing changes on the field unless the payment call reports success.
void InfinityModeGameController::TryRestorePlayer(bool byAds) {
    if (BattleContinue::PayForContinue(_globalContext, byAds)) ExecuteRestore();
}

// The kill and spawn counts stay: the run goes on in the same band.
void InfinityModeGameController::ExecuteRestore() {
    // A finished run has been paid and saved, so it must not return to the battle state.
    if (_model.IsGameEnded) return;
    BattleContinue::RestoreOnField(_globalContext, _currentPlayer);
    SetState(State::InfinityBattle);
}

// Leaving skips the continue offer but is still paid and saved like a fall. CompleteInfinityMode
// sends the battle-end event as well, so a left run reports both, with the same kills, because
// OnKillEnemy stops counting once the run has ended. The guard keeps a second call from sending
// the leave event again.
void InfinityModeGameController::LeaveInfinity() {
    if (_model.IsGameEnded) return;
    CompleteInfinityMode(true);
    Send(InfinityAnalytics::BattleLeaveEvent, InfinityAnalytics::KillsParams(_model.KilledEnemies()));
}

// The order matters: the payout is added and the best raised before the save, and IsGameEnded is
// set before the end state, so whatever reacts to that state sees a closed run with its rewards
// ready.
void InfinityModeGameController::CompleteInfinityMode(bool leave) {
    if (_model.IsGameEnded) return;
    if (PlayerModel* player = _currentPlayer.Model.get()) player->IsDestroyed = true;
    if (EnemiesModel* roster = _globalContext.EnemyManager->Model.get()) roster->PlayActive(false);

    const int kills = _model.KilledEnemies();
    GlobalDataManager& progressManager = *_globalContext.GlobalDataManager;
    _expData = progressManager.Controller.CalculateExpInfinity(kills);
    _currencyData = progressManager.Controller.CalculateCurrencyInfinity(kills);
    GlobalDataModel& progress = progressManager.Model;
    AddCurrency(progress, _currencyData);
    // The best only rises: with 40 saved, a run of 35 leaves it at 40 and a run of 41 replaces it.
    if (kills > progress.InfinityModeMaxKills) progress.InfinityModeMaxKills = kills;
    // The reward and the best are kept at once: closing the game on the end panel
    // loses neither.
    progress.SaveCurrentData();
    _model.IsGameEnded = true;
    // The end panel (SetEndInfinityData) reads LastExpData and LastCurrencyData.
    SetState(State::InfinityBattleEnd);
    Send(InfinityAnalytics::BattleEndEvent, InfinityAnalytics::KillsParams(kills));
    SendLevelFinish(leave);
    Flush();
}

// Seconds run from the scene manager's StartTime to now, so time spent on the continue screen
// counts too.
void InfinityModeGameController::SendLevelFinish(bool leave) {
    InfinityAnalytics::LevelFinishReport report;
    report.StartCount = _globalContext.GlobalDataManager->SettingsModel.InfinityStartCount();
    report.IsLeave = leave;
    report.Seconds = _globalContext.TimeService->GetDateTimeNow().SecondsSince(_globalContext.ScenesManager->StartTime);
    report.IsSaveUsed = _model.IsSaveUsed;
    Send(InfinityAnalytics::LevelFinishEvent, InfinityAnalytics::LevelFinishParams(report));
}

void InfinityModeGameController::SetState(State state) {
    _globalContext.StateMachine->SetState(state);
}
