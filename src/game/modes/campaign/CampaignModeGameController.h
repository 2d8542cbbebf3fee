#pragma once
// The rules of one campaign battle: counts kills and spawns, wins the level at the
// last kill (stars by accuracy, star and level rewards, gold, experience, chests,
// the save), and on a fall either offers the one continue (past the level's safe
// percentage) or ends the level as lost.
//
// The kill and spawn events belong to the first player's hit resolution and to the
// enemy spawner of this battle, which the next mode switch tears down; the controller
// is dropped later, when the next campaign battle replaces it. Its subscriptions, and
// its answers to the spawner's count hooks (EnemyBattleQueries), end whichever side
// goes first.
#include "engine/events/Event.h"
#include "game/modes/switching/BattleCountEvents.h"
#include "game/progress/CurrecyAddData.h"
#include "game/progress/ExpAddData.h"
#include "game/ui/State.h"


class CampaignModeGameModel;
class GlobalContext;
class Player;
namespace CampaignAnalytics {
struct LevelFinishReport;
}

class CampaignModeGameController {
public:
    CampaignModeGameController(GlobalContext& globalContext, Player& currentPlayer, CampaignModeGameModel& model);
    ~CampaignModeGameController();
    CampaignModeGameController(const CampaignModeGameController&) = delete;
    CampaignModeGameController& operator=(const CampaignModeGameController&) = delete;

    // Subscribes to the kills of the first player's throws and to the spawner, tells
    // the spawner this battle's spawn count, and takes the weapons that became owned.
    void Activate();
    void Dispose();

    void OnKillEnemy();
    void OnEnemySpawned();
    // The player fell. byLeave is false for every campaign caller.
    void TryEndBattle(bool byMelee, bool byLeave);
    // The continue, bought with a video (byAds) or with jewels.
    void TryRestorePlayer(bool byAds);
    void ExecuteRestore();
    void WinCampaignLevel();

    // What the last end paid, for the end panel (and for tests).
    const ExpAddData& LastExpData() const { return _expData; }
    const CurrecyAddData& LastCurrencyData() const { return _currencyData; }
    // The stars this run's accuracy earned (the saved best may be higher).
    int LastRunStars() const { return _lastRunStars; }

private:
    // One AddChest per chest won, then the chests are saved.
    void PayChests(const CurrecyAddData& currency);
    // The inventory owns the weapons that became available.
    void CheckOpenWeapons();
    void SendLevelFinish(bool isWin);
    void SetState(State state);

    GlobalContext& _globalContext;
    Player& _currentPlayer;
    CampaignModeGameModel& _model;

    BattleCountEvents _events;
    ExpAddData _expData;
    CurrecyAddData _currencyData;
    int _lastRunStars = 0;
    engine::Subscription _spawnedHook;
    engine::Subscription _loweredHook;
};
