/*
 * Carries a duel from spawn to payout. StartPvP() builds the opponent, sets the lives and starts a
 * countdown routine that restores both fighters and then opens the fight. A mortal wound stops the
 * battle, and either costs a life and leads to the next countdown or goes on to Finish(). The
 * model's BattleEnded flag is the latch: once Finish() sets it, later wounds and endings return at
 * once. The opponent is reached through two plain pointers, _enemyController and the model's
 * PVPEnemy, into an enemy the roster owns, which is why Dispose() clears both.
 */
#include "game/modes/pvp/PvPModeGameController.h"

#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Transform.h"
#include "game/combat/characters/CharacterBase.h"
#include "game/combat/effects/WorldSpaceObjectsPool.h"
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
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyModel.h"
#include "game/enemies/PVPEnemyController.h"
#include "game/modes/league/PvPManager.h"
#include "game/modes/ModeLevelFinish.h"
#include "game/modes/pvp/PvPAnalytics.h"
#include "game/modes/pvp/PvPModeGameModel.h"
#include "game/modes/rounds/RoundCountdown.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/CurrencyGrant.h"
#include "game/progress/GlobalDataManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/LM.h"
#include "game/services/Media.h"
#include "game/ui/StateMachine.h"

#include <string>

namespace {

// The winner's ribbon.
constexpr int kWinnerTextId = 81;

// Null while there is no Media instance; SendBattleEnd() then reports nothing and the duel still
// ends as usual.
AMAnalatics* Analytics() { return Media::Instance ? Media::Instance->AMAnalytics() : nullptr; }

std::string Word(const GlobalContext& ctx, int id) { return ctx.LM->Word(id); }

}  // namespace

PvPModeGameController::PvPModeGameController(GlobalContext& globalContext, PvPModeGameModel& model)
    : _globalContext(globalContext), _model(model) {}

PvPModeGameController::~PvPModeGameController() = default;

void PvPModeGameController::StartPvP() {
    // The opponent comes before the timer, because the round start calls Restore(), which fails
    // without one.
    SpawnPvPEnemy();
    _model.SetEnemyLivesCount(LIVES_COUNT);
    _model.SetPlayerLivesCount(LIVES_COUNT);
    StartTimer();
}

// An early return leaves _enemyController and the model's PVPEnemy as they were. For a new duel
// that is null, so Restore() returns false and RoundStart() takes its fallback.
void PvPModeGameController::SpawnPvPEnemy() {
    PvPManager* pvp = _globalContext.PvPManager;
    EnemyManager* enemies = _globalContext.EnemyManager;
    if (!enemies->Model || !enemies->Controller) {
        engine::Log::Error("PvPModeGameController: no roster; the duel has no opponent");
        return;
    }
    // A duel entered before the PvP menu was ever opened has no league yet.
    if (!pvp->Model.CurrentLeague) pvp->Controller.UpdateLeagueRatings();
    const LeagueRange* band = pvp->Model.CurrentLeagueRange();
    if (!band) {
        engine::Log::Error("PvPModeGameController: PvPConfig has no league bands; the duel has no opponent");
        return;
    }
    std::unique_ptr<Enemy> enemy =
        enemies->Controller->Builder().GetPVPEnemy(_globalContext.ScenesConfig->PVP_ENEMY_POS.XY(), *band);
    if (!enemy) return;  // the builder has logged why
    // Taken before the move below, after which `enemy` is empty. A controller of another type
    // gives null here, and Restore() treats that as having no opponent.
    _enemyController = dynamic_cast<PVPEnemyController*>(enemy->Controller.get());
    _model.PVPEnemy = enemies->Model->AddEnemy(std::move(enemy));
    // Raised once PVPEnemy is set, so that a listener can read the new opponent from the model.
    _model.OnPVPEnemyChanged.Raise();
}

void PvPModeGameController::StartTimer() {
    // Two countdowns at once would both write the timer text, and the first to finish would open
    // the fight while the other still counts.
    _startingCts.Cancel();
    _startingCts = _globalContext.Platform->Routines->Start(RoundStart());
}

engine::Routine PvPModeGameController::RoundStart() {
    // Restoring comes before the count, so the fighters already stand while the title and numbers
    // show.
    if (!Restore()) {
        engine::Log::Error("Start pvp error");
        StartFightAnyway();
        co_return;
    }
    co_await CountRoundDown(_globalContext, _model);
    BeginFight();
}

// A round whose opponent could not be restored goes straight to the fight, with no countdown, as
// long as there is a roster.
void PvPModeGameController::StartFightAnyway() {
    if (_globalContext.EnemyManager->Model) BeginFight();
}

void PvPModeGameController::BeginFight() {
    // The ribbon over the last round's winner stays through the countdown, not the fight.
    HideWinner();
    // The countdown routine ends with the fight word still showing; the empty text takes it off
    // the screen.
    _model.SetStartTimer("", 1.0f);
    _model.SetBattleStarted(true);
    SetEnemiesActive(true);
}

bool PvPModeGameController::Restore() {
    const ScenesConfig& places = *_globalContext.ScenesConfig;
    if (Player* player = _globalContext.PlayerManager->PlayerOne.get()) {
        if (player->Model) player->Model->SetHealth(player->Model->FullHealth());
        if (player->Controller) player->Controller->RestoreHelmet();
        if (player->View) player->View->Ressurection(places.SINGLE_MODE_PLAYER_POS.XY());
        if (player->Controller) {
            player->Controller->RemoveCurrentWeapon();
            player->Controller->ReloadWeapon();
        }
        if (player->TrajectoryManager && player->TrajectoryManager->Controller)
            player->TrajectoryManager->Controller->ResetInput();
    }
    Enemy* enemy = _model.PVPEnemy;
    // The player has been restored by this point, so false speaks only of the opponent.
    // OnRoundRestored is not raised in that case.
    if (!enemy || !enemy->Model || !_enemyController) return false;
    EnemyModel& opponent = *enemy->Model;
    opponent.SetHealth(opponent.FullHealth());
    _enemyController->RestoreHelmet();
    if (CharacterBase* view = _enemyController->View()) view->Ressurection(places.PVP_ENEMY_POS.XY());
    _enemyController->ReloadWeapon();
    // The opponent enters the round unprepared and with its preparation value back at AttackSpeed,
    // so an attack half prepared in the last round does not carry over.
    opponent.PrepareActivated = false;
    opponent.AttackSpeedPrepareTmp = opponent.AttackSpeed;
    // Comes last, because the screen refreshes its bars on this event and must find both healths
    // already full.
    _model.OnRoundRestored.Raise();
    return true;
}

void PvPModeGameController::EnemyIsMortallyWounded() {
    if (_model.BattleEnded) return;
    ShowWinnerAt(true);
    StopBattle();
    // The count is read before the life is taken, so 1 means this was the last. From 3 lives, the
    // first two wounds leave 2 and 1 and start new rounds; the third leaves 0 and calls Win().
    const int lives = _model.EnemyLivesCount();
    _model.SetEnemyLivesCount(lives - 1);
    if (lives == 1) Win();
    else StartNewRound();
}

// A lost duel ends with the player's count at 1, while a won one ends with the enemy's at 0. To
// learn whether the duel is over, read BattleEnded or Result(), not the lives.
void PvPModeGameController::PlayerIsMortallyWounded() {
    if (_model.BattleEnded) return;
    ShowWinnerAt(false);
    StopBattle();
    // The last life is not taken off: the lost duel's screen still shows it.
    if (_model.PlayerLivesCount() == 1) {
        Defeat(false);
        return;
    }
    _model.SetPlayerLivesCount(_model.PlayerLivesCount() - 1);
    StartNewRound();
}

// Puts the ribbon over the fighter still standing: overPlayer is true when the enemy fell.
void PvPModeGameController::ShowWinnerAt(bool overPlayer) {
    const CharacterBase* winner = nullptr;
    if (overPlayer) {
        const Player* player = _globalContext.PlayerManager->PlayerOne.get();
        winner = player ? player->View : nullptr;
    } else if (_enemyController) {
        winner = _enemyController->View();
    }
    // With no view or no point to hang it on there is no ribbon, and the round ends all the same.
    if (!winner || !winner->SniperIconPoint) return;
    _globalContext.UIMonoInstaller->WorldSpaceObjectsPool->SetWinnerView(winner->SniperIconPoint->Position(), Word(_globalContext, kWinnerTextId));
}

void PvPModeGameController::StopBattle() {
    // A countdown still running would start the fight it was counting down to.
    _startingCts.Cancel();
    _model.SetBattleStarted(false);
    SetEnemiesActive(false);
}

void PvPModeGameController::StartNewRound() {
    // Must go up before StartTimer(), since the countdown builds its title from RoundsEnded + 1:
    // after the first round this becomes 1 and the title says 2.
    _model.RoundsEnded += 1;
    ReturnThrownObjects();
    _model.SetBattleStarted(false);
    StartTimer();
}

void PvPModeGameController::Win() {
    if (_model.BattleEnded) return;
    Finish(true, false);
}

void PvPModeGameController::Defeat(bool byLeave) {
    // A give-up does not pass through the wound handlers and their check, so the ending is guarded
    // here too; whichever ending comes first stands.
    if (_model.BattleEnded) return;
    Finish(false, byLeave);
}

// The steps a won and a lost duel share: the field stops, the end panel is told the
// rating before and after, the rating moves and the rewards are paid; then the
// record, the league and the save, with the report of a win sent before the league
// moves and that of a defeat after.
void PvPModeGameController::Finish(bool isWin, bool byLeave) {
    StopBattle();
    ReturnThrownObjects();
    // Set before anything is paid, so a wound or a leave that arrives during the steps below
    // cannot move the rating or pay the rewards again.
    _model.BattleEnded = true;
    PvPManager* pvp = _globalContext.PvPManager;
    GlobalDataManager* progress = _globalContext.GlobalDataManager;
    PvPBattleResult result;
    result.IsWin = isWin;
    // The old rating has to be copied now, because the model's value is overwritten further down.
    result.RatingBefore = pvp->Model.Rating;
    result.RatingAfter = pvp->Controller.GetNewRating(isWin);
    result.Currency = progress->Controller.GetCurrencyPvP(isWin);
    result.Exp = progress->Controller.CalculateExpPVP(isWin);
    // Stored before the state changes, so that the end panel finds it in Result() when it opens.
    _result = result;
    SetState(State::PvPBattleEnd);

    pvp->Model.Rating = result.RatingAfter;
    GiveRewards(result.Currency);
    if (isWin) {
        // Both branches count the duel before they call SendBattleEnd(), so MatchesPlayed includes
        // it: with 4 wins and 2 defeats, a win reports 7. The saturating add keeps the counter at
        // its limit instead of overflowing.
        pvp->Model.PvPWins = engine::SaturatingAdd(pvp->Model.PvPWins, 1);
        SendBattleEnd(result, byLeave);
        pvp->Controller.UpdateLeagueRatings();
        SaveEnd();
        progress->Controller.VibrationPeek();
    } else {
        pvp->Controller.UpdateLeagueRatings();
        pvp->Model.PvPDefeats = engine::SaturatingAdd(pvp->Model.PvPDefeats, 1);
        SaveEnd();
        SendBattleEnd(result, byLeave);
    }
}

// The new rating and the rewards it paid are kept together or not at all.
void PvPModeGameController::SaveEnd() {
    // Both models write into one group, which takes effect at Commit(). A failed commit is only
    // logged; the new values stay in the models.
    engine::PreferenceStore::Group together = _globalContext.SaveLoadManager->Prefs().BeginGroup();
    _globalContext.PvPManager->Model.SaveCurrentData();
    _globalContext.GlobalDataManager->Model.SaveCurrentData();
    if (!together.Commit())
        engine::Log::Error("PvPModeGameController: the duel's end was not saved; the quit save writes it");
}

void PvPModeGameController::GiveRewards(const CurrecyAddData& cur) {
    AddCurrency(_globalContext.GlobalDataManager->Model, cur);
}

void PvPModeGameController::SendBattleEnd(const PvPBattleResult& result, bool byLeave) {
    AMAnalatics* sink = Analytics();
    if (!sink) return;
    const PvPModel& pvp = _globalContext.PvPManager->Model;
    PvPAnalytics::BattleEndReport report;
    report.NewRating = result.RatingAfter;
    report.OldRating = result.RatingBefore;
    // The win is tested first, so byLeave matters only for a lost duel.
    report.Status = result.IsWin ? PvPAnalytics::EndStatus::Win
                                 : (byLeave ? PvPAnalytics::EndStatus::Leave : PvPAnalytics::EndStatus::Defeat);
    const AnalyticsManager& analytics = *_globalContext.AnalyticsManager;
    report.Armors = analytics.GetWearedArmors();
    report.Weapons = analytics.GetOpenedWeapons();
    report.League = analytics.GetPVPLeagueRange();
    report.MatchesPlayed = pvp.PvPWins + pvp.PvPDefeats;
    sink->LogAppEvent(PvPAnalytics::BattleEndEvent, PvPAnalytics::BattleEndParams(report));

    const int starts = _globalContext.GlobalDataManager->SettingsModel.PVPStartCount();
    const double seconds = _globalContext.ScenesManager->SecondsSinceStart();
    // This second event knows two outcomes only: a duel that was left counts as "lose" here,
    // though the first event reports Leave.
    sink->LogAppEvent(ModeLevelFinishEvent, ModeLevelFinishParams(Mode::PvP, starts, result.IsWin ? "win" : "lose", seconds));
    sink->BufferSave();
}

// Runs after each round as well as at the duel's end, so the pool has to remain usable after this
// Dispose() call.
void PvPModeGameController::ReturnThrownObjects() {
    _globalContext.ThrowObjectsPoolManager->Controller->Dispose();
}

void PvPModeGameController::SetEnemiesActive(bool active) {
    // The roster can be missing, as when the opponent could not be built; there is then nobody to
    // switch.
    if (EnemiesModel* roster = _globalContext.EnemyManager->Model.get()) roster->PlayActive(active);
}

void PvPModeGameController::SetState(State state) {
    _globalContext.StateMachine->SetState(state);
}

void PvPModeGameController::HideWinner() { _globalContext.UIMonoInstaller->WorldSpaceObjectsPool->HideWinnerView(); }

void PvPModeGameController::Dispose() {
    // The countdown goes first: resumed later, it would write to the model and open a fight on a
    // field being torn down. With the pointers cleared below, Restore() returns false and
    // ShowWinnerAt() finds no enemy.
    _startingCts.Cancel();
    HideWinner();
    _enemyController = nullptr;
    _model.PVPEnemy = nullptr;
    _model.Dispose();
}
