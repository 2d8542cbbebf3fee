#pragma once
// What aiming, the weapon queue, the flying weapons and the hits ask of the pieces
// around a battle: the mode switcher, the battle dispatch, the PvP and two-players
// battles, the tutorial, the main menu, the new-item panel and the player manager. Those pieces set their hook when
// they are created; each hook may stay unset, and then the answer is the one an
// ordinary battle would give (written next to each field).
//
// One instance lives in InputManager::Queries (the input service is the first combat
// service the start-up creates); BattleQueriesOf(context) finds it.
#include "game/combat/ObjectSource.h"
#include "game/combat/input/TutorialStep.h"
#include "game/modes/Mode.h"
#include "game/modes/TwoPlayerScenarioName.h"

#include <functional>
#include <optional>

class GlobalContext;
class Player;
class ThrowObjectBase;
class TrajectoryModel;
struct GameLevelModel;

struct BattleQueries {
    // The running mode (ScenesManager.CurrentMode). Unset: Mode::None.
    std::function<Mode()> CurrentMode;
    // Whether a button of the main menu is under the finger. Unset: false.
    std::function<bool()> IsMainMenuHovered;
    // Whether the new-item panel is on screen. Unset: false.
    std::function<bool()> IsNewItemPanelShown;
    // Whether the countdown of the PvP / two-players battle is over. Unset: true.
    std::function<bool()> IsPvPBattleStarted;
    std::function<bool()> IsTwoPlayersBattleStarted;
    // The tutorial's current step; nullopt without a tutorial model. Unset: nullopt.
    std::function<std::optional<TutorialStep>()> CurrentTutorialStep;
    // The scenario picked in the two-players menu. Unset: None.
    std::function<TwoPlayerScenarioName()> SelectedTwoPlayersScenario;
    // The trajectory of player one (Player1) or player two (Player2); nullptr when that
    // fighter does not exist. Unset: nullptr.
    std::function<const TrajectoryModel*(ObjectSource)> PlayerTrajectory;
    // The level picked on the map for the campaign battle (ScenesManager). Unset: nullptr.
    std::function<const GameLevelModel*()> CampaignLevel;
    // A fighter fell, killed by throwObject (nullptr for a melee blow): the battle
    // dispatch (GameplayManager.DestroyPlayer) tips the body over and tells the mode.
    // Unset: nothing happens.
    std::function<void(Player& player, ThrowObjectBase* throwObject, bool byMeele)> DestroyPlayer;
    // The PvP opponent fell: the duel takes its life (PvPModeGameController). Unset:
    // nothing happens.
    std::function<void()> PvPEnemyMortallyWounded;

    Mode GetCurrentMode() const { return CurrentMode ? CurrentMode() : Mode::None; }
    bool MainMenuHovered() const { return IsMainMenuHovered && IsMainMenuHovered(); }
    bool NewItemPanelShown() const { return IsNewItemPanelShown && IsNewItemPanelShown(); }
    bool PvPBattleStarted() const { return !IsPvPBattleStarted || IsPvPBattleStarted(); }
    bool TwoPlayersBattleStarted() const { return !IsTwoPlayersBattleStarted || IsTwoPlayersBattleStarted(); }
    std::optional<TutorialStep> TutorialStepNow() const {
        return CurrentTutorialStep ? CurrentTutorialStep() : std::nullopt;
    }
    TwoPlayerScenarioName SelectedScenario() const {
        return SelectedTwoPlayersScenario ? SelectedTwoPlayersScenario() : TwoPlayerScenarioName::None;
    }
    const TrajectoryModel* TrajectoryOf(ObjectSource source) const {
        return PlayerTrajectory ? PlayerTrajectory(source) : nullptr;
    }
    const GameLevelModel* PickedCampaignLevel() const { return CampaignLevel ? CampaignLevel() : nullptr; }
    void PlayerDestroyed(Player& player, ThrowObjectBase* throwObject, bool byMeele) const {
        if (DestroyPlayer) DestroyPlayer(player, throwObject, byMeele);
    }
    void PvPEnemyFell() const {
        if (PvPEnemyMortallyWounded) PvPEnemyMortallyWounded();
    }
};

// The context's queries (the input service holds them).
const BattleQueries& BattleQueriesOf(const GlobalContext& context);
