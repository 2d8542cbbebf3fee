#pragma once
// The rules of one infinity run: counts kills (the score) and spawns (they pick the
// band of enemies), and on a fall either offers the one continue (from
// INFINITY_MODE_SAVE_SCREEN_ENEMY_COUNT kills on) or ends the run: experience and gold
// by the kills, a new best saved, the end state, the analytics. Leaving through the
// pause panel ends it the same way.
//
// As in the campaign battle, the kill and spawn events belong to this battle's hit
// resolution and spawner, which the next mode switch tears down before this
// controller is dropped: its subscriptions, and its answer to the spawner's count
// hook, end whichever side goes first.
#include "engine/events/Event.h"
#include "game/modes/switching/BattleCountEvents.h"
#include "game/progress/CurrecyAddData.h"
#include "game/progress/ExpAddData.h"
#include "game/ui/State.h"

class GlobalContext;
class InfinityModeGameModel;
class Player;

class InfinityModeGameController {
public:
    InfinityModeGameController(GlobalContext& globalContext, Player& currentPlayer, InfinityModeGameModel& model);
    ~InfinityModeGameController();
    InfinityModeGameController(const InfinityModeGameController&) = delete;
    InfinityModeGameController& operator=(const InfinityModeGameController&) = delete;

    // Subscribes to the kills of the first player's throws and to the spawner, and
    // tells the spawner this run's spawn count.
    void Activate();
    void Dispose();

    void OnKillEnemy();
    void OnEnemySpawned();
    // The player fell.
    void TryEndBattle();
    // The continue, bought with a video (byAds) or with jewels.
    void TryRestorePlayer(bool byAds);
    void ExecuteRestore();
    // The pause panel's leave.
    void LeaveInfinity();
    void CompleteInfinityMode(bool leave);

    // What the end paid, for the end panel (and for tests).
    const ExpAddData& LastExpData() const { return _expData; }
    const CurrecyAddData& LastCurrencyData() const { return _currencyData; }

private:
    void SendLevelFinish(bool leave);
    void SetState(State state);

    GlobalContext& _globalContext;
    Player& _currentPlayer;
    InfinityModeGameModel& _model;

    BattleCountEvents _events;
    ExpAddData _expData;
    CurrecyAddData _currencyData;
    engine::Subscription _spawnedHook;
};
