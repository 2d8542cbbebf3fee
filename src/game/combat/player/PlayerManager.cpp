/*
 * Turns the current battle mode into one or two fighters and owns them until the next teardown.
 * Prepare() builds them through InitalizePlayer() and BuildPlayer(), then gives them a trajectory
 * and a weapon manager; Activate() connects those to the controllers and starts the weapons, so it
 * has to come second. Disable() drops everything, and InitalizePlayer() calls it first when
 * fighters are still there. Every step rechecks the fighter pointers, because a build can fail and
 * leave one null.
 */
#include "game/combat/player/PlayerManager.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/InputManager.h"
#include "game/combat/player/Player.h"
#include "game/combat/player/PlayerController.h"
#include "game/combat/player/PlayerModel.h"
#include "game/combat/player/PlayerView.h"
#include "game/combat/trajectory/TrajectoryManager.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"
#include "game/progress/GlobalDataManager.h"

PlayerManager::PlayerManager(GlobalContext& globalContext) : _globalContext(globalContext) {
    // The lambda captures this, which is why the destructor has to clear the query. It looks the
    // fighter up on every call instead of holding one, so it follows rebuilt fighters and answers
    // nullptr until PrepareWeapons() has run.
    _globalContext.InputManager->Queries.PlayerTrajectory = [this](ObjectSource source) -> const TrajectoryModel* {
        const Player* player = PlayerBySource(source);
        return player && player->TrajectoryManager ? player->TrajectoryManager->Model.get() : nullptr;
    };
}

// The input service outlives this manager (it is made earlier and dropped later).
PlayerManager::~PlayerManager() { _globalContext.InputManager->Queries.PlayerTrajectory = nullptr; }

Player* PlayerManager::PlayerBySource(ObjectSource source) const {
    switch (source) {
        case ObjectSource::Player1: return PlayerOne.get();
        case ObjectSource::Player2: return PlayerTwo.get();
        case ObjectSource::Enemy: break;
    }
    // Reached for Enemy, which has no fighter here; callers must expect nullptr, also for a player
    // not built in this mode.
    return nullptr;
}

void PlayerManager::Prepare() {
    InitalizePlayer();
    if (PlayerOne) PrepareWeapons(*PlayerOne);
    if (PlayerTwo && BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::TwoPlayers) PrepareWeapons(*PlayerTwo);
}

// Needs a fully built fighter, since the trajectory takes its model and view. The factory is
// passed by value, so ActiveControllerFactory has to be set before Prepare(); a later change
// doesn't reach weapon managers already made.
void PlayerManager::PrepareWeapons(Player& player) {
    player.TrajectoryManager = std::make_unique<::TrajectoryManager>(_globalContext, player.Model.get(), player.View);
    player.ThrowObjectsManager = std::make_unique<::ThrowObjectsManager>(_globalContext, ActiveControllerFactory);
    player.ThrowObjectsManager->Prepare();
}

void PlayerManager::Activate() {
    Enabled = true;
    if (PlayerOne) ActivatePlayer(*PlayerOne);
    // Listeners run after player one has been started but before player two, so they can't count
    // on the second fighter's controller being initialized.
    OnActivate.Raise();
    if (PlayerTwo && BattleQueriesOf(_globalContext).GetCurrentMode() == Mode::TwoPlayers) {
        ActivatePlayer(*PlayerTwo);
        // Player two pulls to the right and throws to the left.
        if (PlayerTwo->TrajectoryManager && PlayerTwo->TrajectoryManager->Model)
            PlayerTwo->TrajectoryManager->Model->InvertedAxisX = true;
    }
}

// The controller receives references to the trajectory and weapon managers, so both must exist
// first; a fighter without them is logged and left inactive. The weapon queue starts last, once
// the controller knows it.
void PlayerManager::ActivatePlayer(Player& player) {
    if (!player.Controller || !player.TrajectoryManager || !player.ThrowObjectsManager) {
        engine::Log::Error("PlayerManager: a fighter is activated before it was prepared");
        return;
    }
    player.Controller->Initialize(*player.TrajectoryManager, *player.ThrowObjectsManager);
    if (TrajectoryView* view = player.TrajectoryManager->View()) view->Initialize(_globalContext);
    player.ThrowObjectsManager->Activate();
}

// Can be called with no fighters, or twice. Afterwards PlayerBySource() returns nullptr for both
// players, so the trajectory query does too.
void PlayerManager::Disable() {
    Enabled = false;
    if (PlayerOne) PlayerOne->Disable();
    if (PlayerTwo) PlayerTwo->Disable();
    PlayerOne.reset();
    PlayerTwo.reset();
}

std::unique_ptr<Player> PlayerManager::BuildPlayer(engine::Vec2 position, ObjectSource source) {
    const std::string& templateName = _globalContext.PlayerConfig->PlayerTemplate;
    engine::GameObject* object =
        templateName.empty() ? nullptr : engine::PrefabLibrary::Instantiate(*_globalContext.Platform->Scene, templateName, position);
    PlayerView* view = object ? object->GetComponent<PlayerView>() : nullptr;
    if (!view) {
        engine::Log::Error("PlayerManager: the player template '" + templateName + "' makes no PlayerView");
        // An instance without the view component would otherwise stay in the scene with no fighter
        // owning it.
        if (object) object->Destroy();
        return nullptr;
    }
    // Aim points and spell effects are children, so they are bound once Instantiate() has
    // returned. This also has to precede RotatePlayer(), which mirrors just the points already in
    // the list.
    view->BindThrowObjectsPositions();
    view->BindSpellViews();

    auto player = std::make_unique<Player>();
    player->Model = std::make_unique<PlayerModel>(source);
    // Both fighters get id 0, so the source, not the id, tells them apart.
    player->Model->SetID(0);
    player->View = view;
    player->Controller = std::make_unique<PlayerController>(*player->Model, _globalContext);
    view->Initialize(player->Model.get(), player->Controller.get());
    player->Controller->AddView(view);
    view->SetIDAndSource(0, source);
    return player;
}

void PlayerManager::InitalizePlayer() {
    // A mode switch tears the fighters down first; anything left over goes now.
    if (PlayerOne || PlayerTwo) Disable();
    const ScenesConfig& scenes = *_globalContext.ScenesConfig;
    auto at = [&scenes](Vector3 ScenesConfig::*position) { return (scenes.*position).XY(); };
    GlobalDataModel& progress = _globalContext.GlobalDataManager->Model;
    // The single-player fighter wears what the player wears: the very same dictionaries.
    auto shareProgress = [&progress](PlayerModel& model) {
        // SetSpells() takes its map by value: the fighter has its own slots pointing at the shared
        // spell records. The armour is a plain pointer to the progress dictionary, so later armour
        // changes show up in the model at once.
        model.SetSpells(progress.WearedSpells);
        model.WearedArmor = &progress.WearedArmor;
    };

    switch (BattleQueriesOf(_globalContext).GetCurrentMode()) {
        // Neither fighter gets shareProgress() here, so both keep their own empty armour
        // dictionary and have no spells.
        case Mode::TwoPlayers:
            PlayerOne = BuildPlayer(at(&ScenesConfig::SINGLE_MODE_PLAYER_POS), ObjectSource::Player1);
            PlayerTwo = BuildPlayer(at(&ScenesConfig::TWO_PLAYERS_MOD_SECOND_PLAYER_POS), ObjectSource::Player2);
            if (PlayerTwo) PlayerTwo->View->RotatePlayer(PlayerRotation::OnLeft);
            for (Player* player : {PlayerOne.get(), PlayerTwo.get()})
                if (player) player->Controller->UpdateStats();
            return;
        // Same progress as in the default case, but at the menu position and without
        // WearProgressHelmet().
        case Mode::MainMenu:
        case Mode::CampaignMap:
            PlayerOne = BuildPlayer(at(&ScenesConfig::MAIN_MENU_MODE_PLAYER_POS), ObjectSource::Player1);
            if (!PlayerOne) return;
            shareProgress(*PlayerOne->Model);
            PlayerOne->Controller->UpdateStats();
            return;
        default:
            PlayerOne = BuildPlayer(at(&ScenesConfig::SINGLE_MODE_PLAYER_POS), ObjectSource::Player1);
            if (!PlayerOne) return;
            shareProgress(*PlayerOne->Model);
            PlayerOne->Controller->WearProgressHelmet();
            PlayerOne->Controller->UpdateStats();
            return;
    }
}
