#pragma once
// Switches the game between its modes, one at a time. A switch charges the entry
// energy of a battle, asks for a full-screen advert when a battle is left, picks a
// backdrop, tears the previous mode down (thrown weapons, loose helmets, fighters,
// enemies, the map), sets the camera, builds the new mode (fighters, enemies, its
// controller), selects the UI state, counts the start and reports it to analytics.
//
// A request is dropped while the UI guard refuses timed transitions, when it asks for
// the running mode without forcing, and (for a battle) when the player has less than
// the entry energy: then the energy shop opens for that mode and nothing else changes.
// A two-players battle is not entered without a picked scenario (logged).
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "game/core/GuardedEvent.h"
#include "game/modes/Mode.h"
#include "game/modes/TwoPlayerScenarioName.h"
#include "game/ui/State.h"

#include <functional>

class GlobalContext;
struct BattleQueries;
struct GameLevelModel;
namespace engine { class GameObject; }

class ScenesManager : public engine::Component {
public:
    ~ScenesManager() override;

    // Raised at the end of every completed switch.
    GuardedEvent<> OnModeChanged{"ScenesManager.OnModeChanged"};
    // Raised when the old mode is being torn down.
    GuardedEvent<> OnModeChanging{"ScenesManager.OnModeChanging"};
    engine::GameObject* PlayersShadow = nullptr;  // set in the scene; shown only in the main menu
    Mode CurrentMode = Mode::None;
    Mode PreviousMode = Mode::None;
    // The level picked on the map for the next campaign battle (the config's own record).
    const GameLevelModel* CurrentCampaignLevel = nullptr;
    int CurrentCampaignLevelId = 0;
    // The scenario picked in the two-players menu for the next two-players battle.
    TwoPlayerScenarioName SelectedTwoPlayersScenario = TwoPlayerScenarioName::None;
    // Set after a first win of a level, so the map plays its move to the next one.
    bool IsMapTransitionActivated = false;
    // When the running battle's energy was charged; battle durations count from here.
    engine::DateTime StartTime;
    // Seconds from StartTime to now (the battle's length in its end reports).
    double SecondsSinceStart() const;

    void Initialize(GlobalContext& globalContext);
    // The aiming and weapon code asks the running mode through these queries.
    void ProvideQueries(BattleQueries& queries);
    // CurrentMode for those that may outlive this component (None once it is gone).
    std::function<Mode()> CurrentModeQuery() const;

    void ActivateGameMode(Mode mode, bool isForceUpdate = false);
    // The same mode again, charged and counted again.
    void Restart();
    void SetCampaignLevel(const GameLevelModel& level, int id);
    // Game time stops (time scale 0) or runs (1).
    void SetPause(bool isPaused);
    static bool IsBattleMode(Mode mode);

private:
    // A two-players battle needs the scenario picked in its menu (logged when none is).
    bool IsScenarioPicked() const;
    bool TryChargeEntry(Mode mode);
    void DisableAll();
    void SetCameraSize();
    void SetUpMode();
    void SetUpCampaign();
    void SetUpCampaignMap();
    void SetUpInfinity();
    void SetUpTwoPlayers();
    void SetUpPvP();
    void SetUpTutorial();
    void SetUpMainMenu();
    // Fighters ready: the player manager prepares and activates the mode's fighters.
    void PrepareFighters();
    // The roster, when the mode loaded one, takes part from now on.
    void ActivateEnemies();
    void SetState(State state);
    void CountBattlePlayed();
    void SendStartAnalytics(int startCount);

    GlobalContext* _globalContext = nullptr;
};
