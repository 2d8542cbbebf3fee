/*
 * Runs the rounds of a battle between two fighters on one device as a loop of countdown, fight and
 * fall. StartBattle fills the model from the scenario and starts the timer; the timer's routine
 * restores both fighters, waits for the countdown and opens the fight. PlayerDestroyed closes the
 * round and either starts the timer again or ends the battle. The model carries the state between
 * these steps, and its winner field doubles as the mark that the battle is over. At most one
 * countdown is held at a time, in the scoped routine.
 */
#include "game/modes/two_players/TwoPlayersGameModeController.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerManager.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/core/UIMonoInstaller.h"
#include "game/modes/ModeLevelFinish.h"
#include "game/modes/rounds/RoundCountdown.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/two_players/TwoPlayersGameModeModel.h"
#include "game/modes/TwoPlayersScenariosConfig.h"
#include "game/progress/GlobalDataManager.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"

#include <string>

namespace {

// The round winner's ribbon.
constexpr int kWinnerTextId = 81;


}  // namespace

TwoPlayersGameModeController::TwoPlayersGameModeController(GlobalContext& globalContext, TwoPlayersGameModeModel& model)
    : _globalContext(globalContext), _model(model) {}

TwoPlayersGameModeController::~TwoPlayersGameModeController() = default;

// Both getters lend a pointer that the player manager owns; it can be null, so callers check it.
Player* TwoPlayersGameModeController::First() const { return _globalContext.PlayerManager->PlayerOne.get(); }

Player* TwoPlayersGameModeController::Second() const { return _globalContext.PlayerManager->PlayerTwo.get(); }

const TwoPlayersModeScenario* TwoPlayersGameModeController::Scenario() const {
    return _globalContext.TwoPlayersScenariosConfig->FindScenario(BattleQueriesOf(_globalContext).SelectedScenario());
}

void TwoPlayersGameModeController::StartBattle() {
    const TwoPlayersModeScenario* scenario = Scenario();
    // Returning here leaves the timer unstarted, so no fight opens and the lives are not touched.
    if (!scenario) {
        engine::Log::Error("TwoPlayersGameModeController: no scenario is picked; the battle has no rounds");
        return;
    }
    _model.SetPlayerFirstLivesCount(scenario->Lives);
    _model.SetPlayerSecondLivesCount(scenario->Lives);
    for (Player* player : {First(), Second()})
        if (player) ApplyScenario(*player, *scenario);
    StartTimer();
}

void TwoPlayersGameModeController::ApplyScenario(Player& player, const TwoPlayersModeScenario& scenario) {
    if (!player.Model) return;
    // The full health set here is what StandUp refills from before every round, so the scenario's
    // value holds for the whole battle. Armour is written only here and not in StandUp.
    player.Model->SetFullHealth(scenario.Healths);
    player.Model->SetHealth(scenario.Healths);
    player.Model->SetArmor(scenario.Armor);
}

void TwoPlayersGameModeController::StartTimer() {
    // A countdown left running beside the new one would reach BeginFight as well and open the
    // fight too early.
    _startingCts.Cancel();
    _startingCts = _globalContext.Platform->Routines->Start(RoundStart());
}

engine::Routine TwoPlayersGameModeController::RoundStart() {
    Restore();
    // Cancelling the routine during this wait keeps BeginFight from running; StopBattle and
    // Dispose rely on that.
    co_await CountRoundDown(_globalContext, _model);
    BeginFight();
}

void TwoPlayersGameModeController::BeginFight() {
    // The ribbon over the last round's winner stays through the countdown.
    HideWinner();
    _model.SetStartTimer("", 1.0f);
    _model.SetBattleStarted(true);
}

void TwoPlayersGameModeController::Restore() {
    const ScenesConfig& places = *_globalContext.ScenesConfig;
    if (Player* second = Second()) StandUp(*second, places.TWO_PLAYERS_MOD_SECOND_PLAYER_POS.XY());
    if (Player* first = First()) StandUp(*first, places.SINGLE_MODE_PLAYER_POS.XY());
    // Raised after both fighters are back in place, so listeners never meet one restored and one
    // still fallen.
    _model.OnRoundRestored.Raise();
}

// Helmets stay as they are in this mode: a knocked-off one is gone for the battle.
void TwoPlayersGameModeController::StandUp(Player& player, engine::Vec2 position) {
    // Model, view, controller and trajectory are checked one by one, so a fighter lacking one part
    // still gets the others reset.
    if (player.Model) player.Model->SetHealth(player.Model->FullHealth());
    if (player.View) player.View->Ressurection(position);
    if (player.Controller) {
        player.Controller->RemoveCurrentWeapon();
        player.Controller->ReloadWeapon();
    }
    if (player.TrajectoryManager && player.TrajectoryManager->Controller)
        player.TrajectoryManager->Controller->ResetInput();
}

// With 2 lives each, the second player's first fall leaves 1 and starts a new round; the next
// leaves 0 and calls BattleEnd(true), a win for the first player. When the first player runs out
// instead, the call is BattleEnd(false).
void TwoPlayersGameModeController::PlayerDestroyed(const Player& player) {
    // A weapon still on its way after the last fall must not take a life from the
    // winner and turn the result round.
    if (_model.BattleEnded()) return;
    StopBattle();
    // Whoever is not marked Player2, a fighter without a model included, is counted as the first
    // player.
    const bool secondFell = player.Model && player.Model->SourceType == ObjectSource::Player2;
    int livesLeft = 0;
    if (secondFell) {
        livesLeft = _model.PlayerSecondLivesCount() - 1;
        _model.SetPlayerSecondLivesCount(livesLeft);
    } else {
        livesLeft = _model.PlayerFirstLivesCount() - 1;
        _model.SetPlayerFirstLivesCount(livesLeft);
    }
    // The ribbon goes over the fighter who did not fall. It is placed before the next round
    // starts, and BeginFight takes it away.
    ShowWinnerOver(secondFell ? First() : Second());
    if (livesLeft > 0) StartNewRound();
    else BattleEnd(secondFell);
}

void TwoPlayersGameModeController::StopBattle() {
    // A countdown still running would start the fight it was counting down to.
    _startingCts.Cancel();
    _model.SetBattleStarted(false);
}

void TwoPlayersGameModeController::StartNewRound() {
    // Counts only rounds that are followed by another. A battle of 3 lives won without a loss ends
    // with 2 here, as BattleEnd does not add the last one.
    _model.RoundsEnded += 1;
    // Weapons still in flight go back to the pool before the countdown, so they cannot hit a
    // fighter who has just been stood up.
    ReturnThrownObjects();
    _model.SetBattleStarted(false);
    StartTimer();
}

void TwoPlayersGameModeController::BattleEnd(bool firstPlayerWins) {
    // The result is written once; a second call would otherwise send another report and could
    // replace the winner.
    if (_model.BattleEnded()) return;
    StopBattle();
    ReturnThrownObjects();
    // Has to be set before the state changes below, because the end panel names the winner from
    // it. From here on PlayerDestroyed ignores further falls.
    _model.FirstPlayerWins = firstPlayerWins;
    SendLevelFinish();
    // The two-players battle ends on the duel's end state; its end panel names the winner.
    _globalContext.StateMachine->SetState(State::PvPBattleEnd);
}

void TwoPlayersGameModeController::SendLevelFinish() {
    AMAnalatics* sink = Media::Instance ? Media::Instance->AMAnalytics() : nullptr;
    // Without the media service or its analytics the report is skipped, and the battle still goes
    // on to its end panel.
    if (!sink) return;
    const int starts = _globalContext.GlobalDataManager->SettingsModel.TwoPlayersStartCount();
    const double seconds = _globalContext.ScenesManager->SecondsSinceStart();
    // Someone always wins on a shared screen, so the report says "win".
    sink->LogAppEvent(ModeLevelFinishEvent, ModeLevelFinishParams(Mode::TwoPlayers, starts, "win", seconds));
    sink->BufferSave();
}

void TwoPlayersGameModeController::ShowWinnerOver(const Player* winner) {
    // A winner without a view or an icon point gets no ribbon; the round's result does not depend
    // on it.
    if (!winner || !winner->View || !winner->View->SniperIconPoint) return;
    _globalContext.UIMonoInstaller->WorldSpaceObjectsPool->SetWinnerView(winner->View->SniperIconPoint->Position(),
                                                                         _globalContext.LM->Word(kWinnerTextId));
}

void TwoPlayersGameModeController::HideWinner() { _globalContext.UIMonoInstaller->WorldSpaceObjectsPool->HideWinnerView(); }

void TwoPlayersGameModeController::ReturnThrownObjects() { _globalContext.ThrowObjectsPoolManager->Controller->Dispose(); }

void TwoPlayersGameModeController::Dispose() {
    _startingCts.Cancel();
    // The ribbon belongs to the UI's object pool and not to this battle, so it would stay on
    // screen if the battle were left between rounds.
    HideWinner();
    _model.Dispose();
}
