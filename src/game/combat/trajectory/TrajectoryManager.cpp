/*
 * Wires one fighter's model, controller and arc view together and takes them apart again. The
 * model comes first because the controller takes a reference to it and the view receives pointers
 * to both. The view's object lives in the scene, so it is held by a handle and destroyed
 * explicitly, while the other two are owned here.
 */
#include "game/combat/trajectory/TrajectoryManager.h"

#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/combat/PlayerConfig.h"
#include "game/combat/input/BattleQueries.h"
#include "game/combat/input/TrajectoryController.h"
#include "game/combat/trajectory/TrajectoryModel.h"
#include "game/combat/trajectory/TrajectoryView.h"
#include "game/config/ScenesConfig.h"
#include "game/core/GamePlatform.h"
#include "game/core/GlobalContext.h"

TrajectoryManager::TrajectoryManager(GlobalContext& globalContext, PlayerModel* playerModel, CharacterBase* playerView)
    : _globalContext(globalContext) {
    const PlayerConfig& config = *globalContext.PlayerConfig;
    // The mode is read once, when the fighter's trajectory is built.
    const bool isAvailable = BattleQueriesOf(globalContext).GetCurrentMode() == Mode::Tutorial;
    Model = std::make_unique<TrajectoryModel>(config.ForceMax, config.ForceMin, config.AngleMax, config.AngleMin,
                                              playerModel, playerView, isAvailable);
    Controller = std::make_unique<TrajectoryController>(*Model, globalContext);

    engine::Scene* scene = globalContext.Platform->Scene;
    const engine::Vec2 at = globalContext.ScenesConfig->MAIN_MENU_MODE_PLAYER_POS.XY();
    engine::GameObject* object = engine::PrefabLibrary::Instantiate(*scene, VIEW_TEMPLATE, at, 0.0f);
    TrajectoryView* view = object ? object->GetComponent<TrajectoryView>() : nullptr;
    if (!view) {
        // The aim works without the template; the arc is then a plain dotted line.
        engine::Log::Error(std::string("TrajectoryManager: template ") + VIEW_TEMPLATE +
                           " has no TrajectoryView; using a plain one");
        // An instance without the view is removed first, so the fallback does not leave a stray
        // object in the scene.
        if (object) object->Destroy();
        object = scene->CreateObject("TrajectoryView");
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::LineRenderer>();
        view = object->AddComponent<TrajectoryView>();
    }
    _view = engine::Handle<TrajectoryView>(view);
    // This overload hands over model and controller only; following the hand starts with the
    // overload that takes the context.
    view->Initialize(Model.get(), Controller.get());
    Controller->AddView(view);
}

// Without Disable() (the game shutting down) the time service may already be gone:
// only the view's hold on the model is let go here.
TrajectoryView* TrajectoryManager::View() const { return _view.Get(); }

TrajectoryManager::~TrajectoryManager() {
    if (TrajectoryView* view = _view.Get()) {
        view->Detach();
        view->Owner().Destroy();
    }
}

// The view lets go first because it holds raw pointers to the other two, and the controller goes
// before the model it refers to. The handle is emptied, so a second call or the destructor finds
// nothing left to do.
void TrajectoryManager::Disable() {
    if (TrajectoryView* view = _view.Get()) {
        view->Dispose();
        view->Owner().Destroy();
    }
    _view.Reset();
    if (Controller) Controller->Dispose();
    Controller.reset();
    Model.reset();
}
