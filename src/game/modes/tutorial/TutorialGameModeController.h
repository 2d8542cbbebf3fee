#pragma once
// The rules of the tutorial battle, by the kill count: throwing at a fixed angle until
// the first kill, aiming by dragging until the third, then the weapon queue (every
// thrown weapon back in the pool, the hand and the queue started anew, once); the
// seventh kill ends it on the win panel with one gold chest, and the tutorial flag is
// set and saved so that it never comes back. Skipping sets and saves the flag too
// and goes to the main menu, paying nothing.
//
// The kill and spawn events belong to this battle's pieces, which the next mode switch
// tears down; the subscriptions end whichever side goes first (see BattleCountEvents).
#include "engine/events/Event.h"
#include "game/modes/switching/BattleCountEvents.h"
#include "game/progress/CurrecyAddData.h"
#include "game/progress/ExpAddData.h"

class GlobalContext;
class Player;
class TutorialGameModeModel;

class TutorialGameModeController {
public:
    static constexpr int ANGLE_CHANGE_FIRST_KILL = 1;
    static constexpr int WEAPONS_QUEUE_FIRST_KILL = 3;
    // What the end panel shows: three stars, a fixed experience line and the chest.
    static constexpr int END_STARS = 3;

    TutorialGameModeController(GlobalContext& globalContext, Player& currentPlayer, TutorialGameModeModel& model);
    TutorialGameModeController(const TutorialGameModeController&) = delete;
    TutorialGameModeController& operator=(const TutorialGameModeController&) = delete;

    // Subscribes to the kills and to the spawner, answers the spawner's count and
    // shows the first step. Called by the mode switch once the UI state is set.
    void Activate();
    void Dispose();

    void OnKillEnemy();
    void OnEnemySpawned();
    void SetTutorialStep();
    // The skip button: the flag set and saved, nothing paid, then the main menu.
    void Skip();

    // What the end panel is filled with (shown, not paid: only the chest is given).
    static ExpAddData EndExpData();
    static CurrecyAddData EndCurrencyData();

private:
    void StartWeaponsQueue();
    void EndTutorial();
    void SaveTutorialThrown();

    GlobalContext& _globalContext;
    Player& _currentPlayer;
    TutorialGameModeModel& _model;
    BattleCountEvents _events;
    engine::Subscription _spawnedHook;
};
