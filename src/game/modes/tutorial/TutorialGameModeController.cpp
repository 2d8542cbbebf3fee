/*
 * Turns the kill and spawn events of the running battle into lesson steps. Each kill is written to
 * the model first, then SetTutorialStep picks the step from the new total, so the step depends on
 * the count alone. The model holds the shared state: the step, both counts and the flag that lets
 * the ending run once. Activate must come before the first kill and Dispose before the controller
 * goes, because the subscriptions and the bound query call back into it.
 */
#include "game/modes/tutorial/TutorialGameModeController.h"

#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/core/GlobalConstants.h"
#include "game/core/GlobalContext.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/switching/ModeAnalytics.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/modes/tutorial/TutorialGameModeModel.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

TutorialGameModeController::TutorialGameModeController(GlobalContext& globalContext, Player& currentPlayer,
                                                       TutorialGameModeModel& model)
    : _globalContext(globalContext), _currentPlayer(currentPlayer), _model(model) {}

void TutorialGameModeController::Activate() {
    _events.Subscribe(_globalContext, _currentPlayer, [this] { OnKillEnemy(); }, [this] { OnEnemySpawned(); },
                      "TutorialGameModeController");
    // The query reads the model on each call, so the spawner gets the current count and not the
    // one at binding time.
    _spawnedHook = _globalContext.EnemyManager->Queries.TutorialSpawnedEnemies.Bind([this] { return _model.SpawnedEnemies; });
    SetTutorialStep();
}

void TutorialGameModeController::Dispose() {
    _events.Dispose();
    _spawnedHook.Reset();
}

void TutorialGameModeController::OnKillEnemy() {
    // Listeners of the kill count run inside this call and still see the previous step; the step
    // changes only on the next line.
    _model.SetKilledEnemies(_model.KilledEnemies() + 1);
    SetTutorialStep();
}

void TutorialGameModeController::OnEnemySpawned() { _model.SpawnedEnemies += 1; }

// Thresholds are tested from the highest down. With 0 kills the step is SwingOnly, with 1 or 2
// AngleChange, and the third kill starts the weapon queue.
void TutorialGameModeController::SetTutorialStep() {
    const int kills = _model.KilledEnemies();
    if (kills >= GlobalConstants::TUTORIAL_THIRD_STEP_SPAWN_COUNT_ENEMIES) return EndTutorial();
    if (kills >= WEAPONS_QUEUE_FIRST_KILL) {
        // The queue starts once; the later kills of this step change nothing.
        if (_model.CurrentStep != TutorialStep::WeaponsQueue) StartWeaponsQueue();
        return;
    }
    _model.ShowStep(kills >= ANGLE_CHANGE_FIRST_KILL ? TutorialStep::AngleChange : TutorialStep::SwingOnly);
}

void TutorialGameModeController::StartWeaponsQueue() {
    // Written directly, without raising the event, so that code reading the step during the reload
    // already finds WeaponsQueue. ShowStep announces it once the new weapon is in place.
    _model.CurrentStep = TutorialStep::WeaponsQueue;
    _globalContext.ThrowObjectsPoolManager->Controller->Dispose();
    // Reloading restarts the queue, now of mixed weapons.
    if (PlayerController* hand = _currentPlayer.Controller.get()) {
        hand->RemoveCurrentWeapon();
        hand->ReloadWeapon();
    }
    _model.ShowStep(TutorialStep::WeaponsQueue);
}

ExpAddData TutorialGameModeController::EndExpData() {
    ExpAddData exp;
    exp.PreviousLevel = 1;
    exp.ResultLevel = 1;
    exp.ResultExp = 1;
    exp.AddedExp = 1;
    exp.ResultNormalizedExp = 0.1f;
    exp.PreviousNormalizedExp = 0.0f;
    return exp;
}

CurrecyAddData TutorialGameModeController::EndCurrencyData() {
    CurrecyAddData currency;
    // Must match the chest that EndTutorial adds, since the panel's number and the stock are set
    // separately.
    currency.GoldChest = 1;
    return currency;
}

void TutorialGameModeController::EndTutorial() {
    // A later kill still reaches this method through SetTutorialStep; without the check it would
    // add another chest and send the report again.
    if (_model.IsGameEnded) return;
    _model.IsGameEnded = true;
    // The win panel fills itself from EndExpData and EndCurrencyData with this state.
    _globalContext.StateMachine->SetState(State::CampaignBattleEnd);
    ChestsModel& chests = _globalContext.ChestsManager->Model;
    chests.AddChest(ChestItem::GoldChest);
    chests.SaveCurrentData();
    SaveTutorialThrown();
    ModeAnalytics::Send("tutorial_complete", {});
    ModeAnalytics::Flush();
}

void TutorialGameModeController::Skip() {
    // Saved first: the switch below tears the battle down.
    SaveTutorialThrown();
    _globalContext.GlobalDataManager->Model.SaveCurrentData();
    _globalContext.ScenesManager->ActivateGameMode(Mode::MainMenu);
}

void TutorialGameModeController::SaveTutorialThrown() {
    SettingsDataModel& settings = _globalContext.GlobalDataManager->SettingsModel;
    settings.IsTutorialThrown = true;
    settings.SaveCurrentData();
}
