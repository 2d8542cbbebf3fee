/*
 * Runs a campaign battle from its first spawn to its paid and saved result. Kill and spawn events
 * move the counters in the shared battle model, and the kill that completes the level's list leads
 * to the win. A fall goes through TryEndBattle, which either opens the continue screen or settles
 * the loss. Both endings compute the payout, add it to the saved progress, save, set IsGameEnded,
 * and then report to analytics. Activate has to run first, since without it no event reaches the
 * counters.
 */
#include "game/modes/campaign/CampaignModeGameController.h"

#include "engine/log/Log.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/queue/ThrowObjectsPoolManager.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GlobalContext.h"
#include "game/core/TimeService.h"
#include "game/economy/chests/ChestsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemiesModel.h"
#include "game/enemies/EnemyManager.h"
#include "game/modes/campaign/CampaignAnalytics.h"
#include "game/modes/campaign/CampaignBattleRules.h"
#include "game/modes/campaign/CampaignModeGameModel.h"
#include "game/modes/CampaignConfig.h"
#include "game/modes/InfinityModeConfig.h"
#include "game/modes/switching/BattleContinue.h"
#include "game/modes/switching/ModeAnalytics.h"
#include "game/modes/switching/ScenesManager.h"
#include "game/progress/CurrencyGrant.h"
#include "game/progress/GlobalDataManager.h"
#include "game/ui/StateMachine.h"

#include <string>

using ModeAnalytics::Flush;
using ModeAnalytics::Send;

// Only stores references, so the context, the player and the model have to outlive their use here.
// Nothing is subscribed until Activate.
CampaignModeGameController::CampaignModeGameController(GlobalContext& globalContext, Player& currentPlayer,
                                                       CampaignModeGameModel& model)
    : _globalContext(globalContext), _currentPlayer(currentPlayer), _model(model) {}

// The events this controller listens to are usually gone by now (see the header); the
// subscriptions end either way, and the spawner's hooks then answer as if no battle ran.
CampaignModeGameController::~CampaignModeGameController() = default;

void CampaignModeGameController::Activate() {
    _events.Subscribe(_globalContext, _currentPlayer, [this] { OnKillEnemy(); }, [this] { OnEnemySpawned(); },
                      "CampaignModeGameController");
    // The spawner walks the level's list by this battle's spawn count, and a restore
    // that clears the field gives the cleared enemies back to the list.
    EnemyManager& enemies = *_globalContext.EnemyManager;
    // The hooks capture this, so their subscriptions are kept as members and cannot outlast the
    // controller.
    _spawnedHook = enemies.Queries.CampaignSpawnedEnemies.Bind([this] { return _model.SpawnedEnemies; });
    // Takes back one spawn per call and leaves the kills alone: three calls bring 15 spawned down
    // to 12, and the spawner goes on from there.
    _loweredHook = enemies.Queries.LowerCampaignSpawnedEnemies.Bind([this] { _model.SpawnedEnemies -= 1; });
    CheckOpenWeapons();
}

void CampaignModeGameController::CheckOpenWeapons() {
    _globalContext.InventoryManager->Controller.CheckOpenWeapons();
}

// Ends the kill and spawn events only; the two spawner hooks stay bound until the controller is
// destroyed.
void CampaignModeGameController::Dispose() { _events.Dispose(); }

// The count is written first, so the screen's counter shows the last kill before the win starts.
// Equality makes the win fire on exactly the completing kill: with 12 enemies, the twelfth. A kill
// that lands after a loss is still counted, but IsGameEnded keeps it from winning.
void CampaignModeGameController::OnKillEnemy() {
    _model.SetKilledEnemies(_model.KilledEnemies() + 1);
    if (_model.KilledEnemies() == _model.EnemiesCount() && !_model.IsGameEnded) WinCampaignLevel();
}

void CampaignModeGameController::OnEnemySpawned() { _model.SpawnedEnemies += 1; }

// The first fall past the safe percentage only opens the continue screen and pays nothing. A later
// call, or a fall at or below the percentage, settles the battle as lost.
void CampaignModeGameController::TryEndBattle(bool byMelee, bool byLeave) {
    if (_model.IsGameEnded) return;
    const float progress = CampaignBattleRules::Progress(_model.KilledEnemies(), _model.EnemiesCount());
    const int safePercent = _globalContext.CampaignConfig->CAMPAIGN_SAFE_SCREEN_PERCENT;
    if (CampaignBattleRules::IsContinueOffered(_model.IsSaveUsed, progress, safePercent)) {
        // Set when the continue is offered, not when it is bought, so the next call passes this
        // branch and reaches the loss.
        _model.IsSaveUsed = true;
        SetState(State::BattleSafeScreen);
        return;
    }
    PlayerModel* player = _currentPlayer.Model.get();
    // A player already marked destroyed has been settled, so a repeated call cannot pay twice. A
    // missing player model does not stop the loss from being settled.
    if ((player && player->IsDestroyed) || _model.IsGameEnded) return;
    if (player) player->IsDestroyed = true;
    if (EnemiesModel* roster = _globalContext.EnemyManager->Model.get()) roster->PlayActive(false);

    GlobalDataManager& progressManager = *_globalContext.GlobalDataManager;
    const int worldId = progressManager.Model.CurrentWorldId;
    // The last argument is the bonus from new stars, which a lost level does not earn, hence 0
    // here and in the currency call. WinCampaignLevel passes its star gain in the same place.
    _expData = progressManager.Controller.CalculateExpCampaign(_model.KilledEnemies(), worldId, _model.LevelID, 0);
    _currencyData = progressManager.Controller.CalculateCurrencyCampaign(_model.KilledEnemies(), worldId, _model.LevelID, 0);
    AddCurrency(progressManager.Model, _currencyData);
    // A lost level still pays its base gold; kept at once, so closing the game on the
    // defeat panel does not lose it.
    progressManager.Model.SaveCurrentData();
    // Set before the state changes, so whatever reacts to the defeat state finds the battle over,
    // with the payout already in _expData and _currencyData.
    _model.IsGameEnded = true;
    SetState(State::CampaignBattleLose);
    Send(CampaignAnalytics::EndedByEvent, CampaignAnalytics::EndedByParams(byMelee));
    SendLevelFinish(false);
    Flush();
}

// The restore happens only if the payment call reports success; otherwise the battle and its state
// stay as they were.
void CampaignModeGameController::TryRestorePlayer(bool byAds) {
    if (BattleContinue::PayForContinue(_globalContext, byAds)) ExecuteRestore();
}

// The field is restored before the battle state returns. The kill count is kept, while enemies
// cleared from the field may lower the spawn count through the hook bound in Activate.
void CampaignModeGameController::ExecuteRestore() {
    BattleContinue::RestoreOnField(_globalContext, _currentPlayer);
    SetState(State::CampaignBattle);
}

// Settles the win in a fixed order: stars, payout, level record, save, reports, weapons, and the
// win screen last. The record's old values decide what is paid, so each is read before it is
// overwritten.
void CampaignModeGameController::WinCampaignLevel() {
    GlobalDataManager& progressManager = *_globalContext.GlobalDataManager;
    const PlayerModel* player = _currentPlayer.Model.get();
    const float accuracy = player ? CampaignBattleRules::Accuracy(player->HitsCount, player->ThrowsCount) : 0.0f;
    _lastRunStars = CampaignBattleRules::StarsForAccuracy(accuracy, _model.Level);
    GlobalDataModel& progress = progressManager.Model;
    const int worldId = progress.CurrentWorldId;
    std::vector<CampaignLevel>& levels = progress.CampaignWorldLevels[worldId];
    // Caught before the cast to size_t, where -1 would become a huge index. The battle is closed
    // without a payout, a report or a win screen.
    if (_model.LevelID < 0) {
        engine::Log::Error("CampaignModeGameController: level id " + std::to_string(_model.LevelID) +
                           " is not a level");
        _model.IsGameEnded = true;
        return;
    }
    // A level beyond the saved list (a config that grew since the save) gets its record now.
    if (static_cast<size_t>(_model.LevelID) >= levels.size()) levels.resize(static_cast<size_t>(_model.LevelID) + 1);
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling. With 10 saved records and level id 12, the list grows to 13 and index 12 is valid.
    CampaignLevel& record = levels[static_cast<size_t>(_model.LevelID)];

    // Has to see the old best: with 2 stars saved and 3 earned now, only the third star pays.
    // Storing the new best first would make the gain empty on every win.
    const CampaignBattleRules::StarRewardGain gain =
        CampaignBattleRules::NewStarRewards(_model.Level.StarRewards, record.StarsReceived, _lastRunStars);
    record.StarsReceived = gain.Stars;
    _expData =
        progressManager.Controller.CalculateExpCampaign(_model.KilledEnemies(), worldId, _model.LevelID, gain.Exp);
    _currencyData = progressManager.Controller.CalculateCurrencyCampaign(_model.KilledEnemies(), worldId,
                                                                         _model.LevelID, gain.Gold);
    // The level's own rewards are paid once, guarded by the flag set further down. They join
    // _currencyData before AddCurrency and PayChests, which both pay from it.
    if (!record.IsRewardRecieved)
        if (const GameLevelModel* level = _globalContext.CampaignConfig->GetGameLevel(worldId, _model.LevelID))
            CampaignBattleRules::AddLevelRewards(level->Rewards, _currencyData);
    AddCurrency(progress, _currencyData);
    PayChests(_currencyData);
    // Asked before IsCompleted is set on the next line, so the map transition is requested only by
    // the first win of this level.
    if (!record.IsCompleted) _globalContext.ScenesManager->IsMapTransitionActivated = true;
    record.IsCompleted = true;
    record.IsRewardRecieved = true;
    progress.SaveCurrentData();
    // Runs once the record is marked completed, so the recalculation works on progress that
    // includes this win.
    progressManager.Controller.RecalculateActiveLevel();
    _model.IsGameEnded = true;

    CampaignAnalytics::LevelWinReport report;
    report.WorldId = worldId;
    report.LevelId = _model.LevelID;
    report.Accuracy = accuracy;
    report.LevelPlayedCount = record.LevelPlayedCount;
    for (const auto& [id, weapon] : _globalContext.InventoryManager->Model.Weapons)
        if (weapon && weapon->IsBought) report.OpenedWeapons.push_back(weapon->Name);
    // Without a player model the list stays empty and the event reports "none".
    if (player)
        for (const auto& [name, casts] : player->SpellsUsedCount) report.SpellsUsedCount.emplace_back(name, casts);
    Send(CampaignAnalytics::LevelWinEvent, CampaignAnalytics::LevelWinParams(report));
    SendLevelFinish(true);
    Flush();

    // Comes after the win report, so weapons that become owned through this check are not in its
    // openedWeapons, and before the win state, so they are owned when that state begins.
    CheckOpenWeapons();
    SetState(State::CampaignBattleWin);
    progressManager.Controller.VibrationPeek();
}

// The chests are saved at once: the level reward is marked received in the same win,
// and a crash before the next full save would otherwise lose them for good.
void CampaignModeGameController::PayChests(const CurrecyAddData& currency) {
    // With no chest won, the chest save is not touched.
    if (currency.GoldChest <= 0 && currency.DiamondChest <= 0) return;
    ChestsModel& chests = _globalContext.ChestsManager->Model;
    for (int i = 0; i < currency.GoldChest; ++i) chests.AddChest(ChestItem::GoldChest);
    for (int i = 0; i < currency.DiamondChest; ++i) chests.AddChest(ChestItem::DiamondChest);
    chests.SaveCurrentData();
}

// Shared by win and loss. The level number comes from the scene manager's current level, while
// boss type and progress come from this battle's own model. A win reports 100 percent, because it
// fires when kills equal the enemy count.
void CampaignModeGameController::SendLevelFinish(bool isWin) {
    CampaignAnalytics::LevelFinishReport report;
    const ScenesManager& scenes = *_globalContext.ScenesManager;
    const GlobalDataManager& progress = *_globalContext.GlobalDataManager;
    report.LevelNumber = scenes.CurrentCampaignLevelId;
    report.LevelCount = progress.SettingsModel.CampaignStartCount();
    const int worldId = progress.Model.CurrentWorldId;
    report.IsBoss = _globalContext.CampaignConfig->GetLevelType(worldId, _model.LevelID) == CampaignType::Boss;
    report.IsWin = isWin;
    report.Seconds = _globalContext.TimeService->GetDateTimeNow().SecondsSince(scenes.StartTime);
    report.Progress = CampaignBattleRules::Progress(_model.KilledEnemies(), _model.EnemiesCount());
    report.IsSaveUsed = _model.IsSaveUsed;
    Send(CampaignAnalytics::LevelFinishEvent, CampaignAnalytics::LevelFinishParams(report));
}

void CampaignModeGameController::SetState(State state) { _globalContext.StateMachine->SetState(state); }
